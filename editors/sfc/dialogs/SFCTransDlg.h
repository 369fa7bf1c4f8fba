// The transition's text (dialog 342): the comment a transition shows.
#pragma once
#include <wx/dialog.h>

class wxTextCtrl;

class CSFCTransDlg : public wxDialog {
 public:
  static constexpr int kTextId = 1052;
  static constexpr int kTextLimit = 40;

  CSFCTransDlg(const wxString& text, wxWindow* parent = nullptr);
  wxString GetText() const;
  wxTextCtrl* GetEdit() const { return m_pEdit; }

 private:
  wxTextCtrl* m_pEdit;
};

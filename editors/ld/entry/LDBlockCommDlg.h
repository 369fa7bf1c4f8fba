// Editing the text of a block comment row (at most 128 characters, never
// empty). The caller puts the current text in and takes the text out.
#pragma once
#include <wx/dialog.h>

class wxTextCtrl;

class CLDBlockCommDlg : public wxDialog {
 public:
  static constexpr int kTextId = 1123;
  static constexpr int kMaxLength = 128;

  explicit CLDBlockCommDlg(wxWindow* parent = nullptr);
  void SetText(const wxString& text);
  const wxString& GetText() const { return m_strText; }
  // OK: false with a warning when the text is empty.
  bool TryAccept();
  wxTextCtrl* GetField() const { return m_field; }

 private:
  wxTextCtrl* m_field;
  wxString m_strText;
};

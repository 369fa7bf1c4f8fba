// The instruction wizard chooser: lists the wizards found and returns the
// one picked.
#pragma once
#include <wx/dialog.h>

#include <vector>

class wxListBox;
class wxTextCtrl;

class CInstructionDlg : public wxDialog {
 public:
  enum { ID_NEXT = 1233, ID_LIST = 1236, ID_TEXT = 1237 };
  explicit CInstructionDlg(wxWindow* parent);

  // The names to offer (not owned; null is ignored).
  void SetWizardList(const std::vector<wxString>* names);
  wxString GetSelectedWizard() const { return m_chosen; }

  // Picks a listed name as a click would; false when it is not listed.
  bool Select(const wxString& name);
  // Next: with a choice ends with OK, without one says so and stays.
  bool TryNext();
  wxString GetDescription() const;

 private:
  void Fill();
  void OnSelect(wxCommandEvent& event);

  const std::vector<wxString>* m_names = nullptr;
  wxString m_chosen;
  wxListBox* m_list;
  wxTextCtrl* m_text;
};

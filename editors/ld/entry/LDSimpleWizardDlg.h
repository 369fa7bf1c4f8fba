// Entering a contact, coil or step point as an element name and a number.
#pragma once
#include <wx/dialog.h>

class CLDDoc;
class CMultiBaseSpin;
class IInstructionQueryer;
class wxChoice;
class wxTextCtrl;

class CLDSimpleWizardDlg : public wxDialog {
 public:
  static constexpr int kNameListId = 1045;
  static constexpr int kNumberId = 1065;
  static constexpr int kSpinId = 1066;

  // `elementKind`: 0 normally open, 1 normally closed, 4 step point, 6 coil
  // (12 and 13 the edge contacts).
  CLDSimpleWizardDlg(const wxString& mnemonic, int elementKind, CLDDoc* doc,
                     IInstructionQueryer* queryer, wxWindow* parent = nullptr);

  // OK: checks "mnemonic element" and places it; true when the document took it.
  bool TryAccept();
  // A choice of element name, as the list's selection change does it.
  void SelectName(int index);

  wxChoice* GetNameList() const { return m_names; }
  wxTextCtrl* GetNumber() const { return m_number; }
  CMultiBaseSpin* GetSpin() const { return m_spin; }

 private:
  wxString m_strMnemonic;
  int m_nKind;
  CLDDoc* m_doc;
  wxChoice* m_names;
  wxTextCtrl* m_number;
  CMultiBaseSpin* m_spin;
};

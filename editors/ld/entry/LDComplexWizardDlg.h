// The instruction wizard: an application instruction or a comparison
// contact built from choices, operand by operand (element kind, number or
// constant, bit-group count, index register), checked and placed at the
// ladder cursor.
#pragma once
#include <wx/dialog.h>

#include <array>
#include <vector>

class CLDDoc;
class CMultiBaseSpin;
class IInstructionQueryer;
class wxBitmapButton;
class wxChoice;
class wxFlexGridSizer;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;
struct tagOperandRow;

class CLDComplexWizardDlg : public wxDialog {
 public:
  static constexpr int kRowCount = 10;
  static constexpr int kTypeListId = 1045;
  static constexpr int kNameListId = 1067;
  static constexpr int kDescriptionId = 1354;
  static constexpr int kHelpButtonId = 1055;
  static constexpr int kIPRow = 6;  // the row (from 0) that may hold an IP address

  struct tagRowControls {
    wxStaticText* label;
    wxChoice* kinds;
    wxStaticText* valueLabel;
    wxTextCtrl* value;
    CMultiBaseSpin* valueSpin;
    wxStaticText* countLabel;
    wxTextCtrl* count;
    CMultiBaseSpin* countSpin;
    wxStaticText* indexLabel;
    wxTextCtrl* index;
    CMultiBaseSpin* indexSpin;
    // Per kind list entry: whether it may carry an index register.
    std::vector<bool> indexable;
    int operand = -1;       // the operand the row shows
    wxString kindCode;      // "X", "D", "Dx.y"; empty for constants, strings, IP
    wxString lastKindText;  // the kind handled last
  };

  // `allGroups`: every instruction group, else the comparison group only;
  // `preselected`: the instruction to start with (shown form), or empty.
  CLDComplexWizardDlg(CLDDoc* doc, IInstructionQueryer* queryer, bool allGroups,
                      const wxString& preselected, wxWindow* parent = nullptr);

  // What the controls do; tests call them as the user's choices.
  void SelectType(int index);
  void SelectName(const wxString& shownName);
  void SelectKind(int row, const wxString& kindText);
  bool TryAccept();
  void ShowHelp();

  wxChoice* GetTypeList() const { return m_types; }
  wxChoice* GetNameList() const { return m_names; }
  wxTextCtrl* GetDescription() const { return m_description; }
  const tagRowControls& GetRow(int row) const { return m_rows[row]; }
  // The IP address's four numbers (row 7 of the network instructions).
  const std::array<wxSpinCtrl*, 4>& GetIPFields() const { return m_ip; }
  bool IsRowShown(int row) const;

 private:
  void FillNames();
  void HideAllRows();
  void ShowOperandRows();
  void ResetRow(int row);
  // The row's operand text; empty when incomplete (its field has the focus).
  wxString BuildRowOperand(int row);
  tagOperandRow RowValues(int row) const;

  CLDDoc* m_doc;
  IInstructionQueryer* m_queryer;
  bool m_bAllGroups;
  wxString m_strCurrentName;
  std::vector<int> m_groupIds;
  wxChoice* m_types;
  wxChoice* m_names;
  wxTextCtrl* m_description;
  wxBitmapButton* m_help;
  wxFlexGridSizer* m_rowSizer;
  std::array<tagRowControls, kRowCount> m_rows;
  wxWindow* m_ipPanel;
  std::array<wxSpinCtrl*, 4> m_ip;
};

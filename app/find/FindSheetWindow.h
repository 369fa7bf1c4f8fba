// The window of the find sheet: a notebook with the Find, Replace and Go To
// pages. It moves values between its controls and CFindReplaceDlg.
#pragma once
#include <wx/dialog.h>

class CFindReplaceDlg;
class wxButton;
class wxCheckBox;
class wxNotebook;
class wxBookCtrlEvent;
class wxRadioButton;
class wxTextCtrl;

// Control and command ids of the pages.
enum {
  IDC_FIND_EDIT = 1121,
  IDC_REPLACE_EDIT = 1057,
  IDC_MATCH_CASE = 1128,
  IDC_WHOLE_WORD = 1129,
  IDC_UPWARD = 1126,
  IDC_DOWNWARD = 1127,
  IDC_FIND_NEXT = 1130,
  IDC_REPLACE = 1059,
  IDC_REPLACE_ALL = 1058,
  IDC_SHEET_CANCEL = 1304,
};

class CFindSheetWindow : public wxDialog {
 public:
  CFindSheetWindow(wxWindow* parent, CFindReplaceDlg* sheet);
  ~CFindSheetWindow() override;

  // The sheet object is going away before this window.
  void DetachSheet() { m_sheet = nullptr; }
  void SelectPage(int page);
  // The active page's find text takes the keyboard, all of it selected, so
  // that typing replaces it.
  void FocusFindText();
  int GetActivePage() const;
  void EnableReplaceButtons(bool enabled);

  // The controls of one page (tests reach them too).
  struct Page {
    wxWindow* panel = nullptr;
    wxTextCtrl* find = nullptr;
    wxTextCtrl* replace = nullptr;
    wxCheckBox* matchCase = nullptr;
    wxCheckBox* wholeWord = nullptr;
    wxRadioButton* upward = nullptr;
    wxRadioButton* downward = nullptr;
    wxButton* replaceButton = nullptr;
    wxButton* replaceAllButton = nullptr;
  };
  Page& GetPage(int page) { return m_pages[page]; }
  // Writes the page's controls into the sheet (the page is left or a button pressed).
  void ReadPage(int page);
  // The page's controls from the sheet (the page is shown).
  void FillPage(int page);
  // A button of a page, as if it were clicked.
  void PressButton(int page, int id);

 private:
  void BuildFindPage(bool replace);
  void BuildGotoPage();
  void AddPageKeys(wxWindow* panel, int enterButton);
  void OnPageChanging(wxBookCtrlEvent& event);
  void OnPageChanged(wxBookCtrlEvent& event);
  void OnButton(wxCommandEvent& event);
  void OnShow(wxShowEvent& event);
  void OnCloseWindow(wxCloseEvent& event);
  // Checks and sends a request; false (message shown, focus moved) when refused.
  bool Request(int page, int request);

  CFindReplaceDlg* m_sheet;
  wxNotebook* m_book = nullptr;
  Page m_pages[3];
};

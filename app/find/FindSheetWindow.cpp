/*
 * Shows a notebook of three pages and keeps its controls in step with the values held by the
 * sheet. A page is read into the sheet when it is left or one of its requests is made, and filled
 * from the sheet when it is shown. Button clicks, accelerator keys and PressButton meet in
 * OnButton, which passes requests through Request for checking and sending. The sheet can detach
 * before the window is destroyed, so the event handlers test m_sheet before using it.
 */
#include "app/find/FindSheetWindow.h"

#include <wx/notebook.h>
#include <wx/valtext.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/find/FindReplaceDlg.h"

namespace {
constexpr int IDS_SHEET_CAPTION = 62757;  // "Find/Replace/Goto"
constexpr int IDS_CANCEL = 64401;
constexpr int IDS_PAGE_FIND = 64760;
constexpr int IDS_PAGE_REPLACE = 64761;
constexpr int IDS_PAGE_GOTO = 64762;
constexpr int IDS_FIND_WHAT = 64763;
constexpr int IDS_FIND_CONTENT = 64764;
constexpr int IDS_REPLACE_WITH = 64765;
constexpr int IDS_FIND_OPTION = 64766;
constexpr int IDS_MATCH_CASE = 64767;
constexpr int IDS_WHOLE_WORD = 64768;
constexpr int IDS_DIRECTION = 64769;
constexpr int IDS_UPWARD = 64770;
constexpr int IDS_DOWNWARD = 64771;
constexpr int IDS_FIND_NEXT = 64772;
constexpr int IDS_REPLACE = 64773;
constexpr int IDS_REPLACE_ALL = 64774;
constexpr int IDS_LINE_NO = 64775;
constexpr int IDS_GO_TO = 64776;
}  // namespace

CFindSheetWindow::CFindSheetWindow(wxWindow* parent, CFindReplaceDlg* sheet)
    : wxDialog(parent, wxID_ANY, CResString(IDS_SHEET_CAPTION), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_sheet(sheet) {
  m_book = new wxNotebook(this, wxID_ANY);
  // The build order must match EnumFindPage, because notebook positions are used directly as
  // indexes into m_pages.
  BuildFindPage(false);
  BuildFindPage(true);
  BuildGotoPage();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_book, 1, wxEXPAND | wxALL, 6);
  SetSizerAndFit(sizer);
  // Bound after the pages are built, so a selection event raised by AddPage cannot reach ReadPage
  // or FillPage while controls are still missing.
  m_book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &CFindSheetWindow::OnPageChanging, this);
  m_book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CFindSheetWindow::OnPageChanged, this);
  Bind(wxEVT_BUTTON, &CFindSheetWindow::OnButton, this);
  Bind(wxEVT_SHOW, &CFindSheetWindow::OnShow, this);
  Bind(wxEVT_CLOSE_WINDOW, &CFindSheetWindow::OnCloseWindow, this);
  // The first page is selected without OnPageChanged running, so it is filled here.
  FillPage(FIND_PAGE_FIND);
}

// Covers a window destroyed by other means than the sheet, such as with its parent: the sheet
// drops its pointer. After DetachSheet there is nobody to tell.
CFindSheetWindow::~CFindSheetWindow() {
  if (m_sheet) m_sheet->OnWindowGone();
}

// Accelerators arrive as menu events, so each is turned into a button event with the same id and
// handed to OnButton. Enter on the Replace page thus arrives as IDC_REPLACE.
void CFindSheetWindow::AddPageKeys(wxWindow* panel, int enterButton) {
  // Enter presses the page's main button, Escape cancels.
  wxAcceleratorEntry keys[2];
  keys[0].Set(wxACCEL_NORMAL, WXK_RETURN, enterButton);
  keys[1].Set(wxACCEL_NORMAL, WXK_ESCAPE, IDC_SHEET_CANCEL);
  panel->SetAcceleratorTable(wxAcceleratorTable(2, keys));
  panel->Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
    wxCommandEvent click(wxEVT_BUTTON, e.GetId());
    click.SetEventObject(this);
    OnButton(click);
  });
}

// Builds either the Find or the Replace page. On the Find page the replace box and the two replace
// buttons stay null, and code shared by both pages must test for that.
void CFindSheetWindow::BuildFindPage(bool replace) {
  Page& p = m_pages[replace ? FIND_PAGE_REPLACE : FIND_PAGE_FIND];
  auto* panel = new wxPanel(m_book, wxID_ANY);
  p.panel = panel;
  auto* grid = new wxFlexGridSizer(2, 4, 6);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(panel, wxID_ANY, CResString(replace ? IDS_FIND_CONTENT : IDS_FIND_WHAT)),
            0, wxALIGN_CENTER_VERTICAL);
  p.find = new wxTextCtrl(panel, IDC_FIND_EDIT, wxString(), wxDefaultPosition, wxSize(220, -1));
  p.find->SetMaxLength(kFindTextLimit);
  grid->Add(p.find, 1, wxEXPAND);
  if (replace) {
    grid->Add(new wxStaticText(panel, wxID_ANY, CResString(IDS_REPLACE_WITH)), 0,
              wxALIGN_CENTER_VERTICAL);
    p.replace = new wxTextCtrl(panel, IDC_REPLACE_EDIT);
    p.replace->SetMaxLength(kFindTextLimit);
    grid->Add(p.replace, 1, wxEXPAND);
  }
  auto* options = new wxStaticBoxSizer(wxVERTICAL, panel, CResString(IDS_FIND_OPTION));
  p.matchCase = new wxCheckBox(options->GetStaticBox(), IDC_MATCH_CASE, CResString(IDS_MATCH_CASE));
  p.wholeWord = new wxCheckBox(options->GetStaticBox(), IDC_WHOLE_WORD, CResString(IDS_WHOLE_WORD));
  options->Add(p.matchCase, 0, wxALL, 3);
  options->Add(p.wholeWord, 0, wxALL, 3);
  auto* direction = new wxStaticBoxSizer(wxVERTICAL, panel, CResString(IDS_DIRECTION));
  // wxRB_GROUP starts the group that the downward button joins, so setting one clears the other.
  // ReadPage can therefore read just the downward button.
  p.upward = new wxRadioButton(direction->GetStaticBox(), IDC_UPWARD, CResString(IDS_UPWARD),
                               wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  p.downward = new wxRadioButton(direction->GetStaticBox(), IDC_DOWNWARD, CResString(IDS_DOWNWARD));
  direction->Add(p.upward, 0, wxALL, 3);
  direction->Add(p.downward, 0, wxALL, 3);
  auto* groups = new wxBoxSizer(wxHORIZONTAL);
  groups->Add(options, 1, wxEXPAND | wxRIGHT, 6);
  groups->Add(direction, 1, wxEXPAND);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  if (replace) {
    p.replaceButton = new wxButton(panel, IDC_REPLACE, CResString(IDS_REPLACE));
    p.replaceAllButton = new wxButton(panel, IDC_REPLACE_ALL, CResString(IDS_REPLACE_ALL));
    buttons->Add(p.replaceButton, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(p.replaceAllButton, 0, wxEXPAND | wxBOTTOM, 4);
  }
  buttons->Add(new wxButton(panel, IDC_FIND_NEXT, CResString(IDS_FIND_NEXT)), 0,
               wxEXPAND | wxBOTTOM, 4);
  buttons->Add(new wxButton(panel, IDC_SHEET_CANCEL, CResString(IDS_CANCEL)), 0, wxEXPAND);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(grid, 0, wxEXPAND | wxBOTTOM, 6);
  left->Add(groups, 0, wxEXPAND);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(left, 1, wxEXPAND | wxALL, 8);
  top->Add(buttons, 0, wxALL, 8);
  panel->SetSizer(top);
  AddPageKeys(panel, replace ? IDC_REPLACE : IDC_FIND_NEXT);
  m_book->AddPage(panel, CResString(replace ? IDS_PAGE_REPLACE : IDS_PAGE_FIND));
}

// Fills only the panel and find members of its Page; the option and replace pointers stay null,
// which is why ReadPage and FillPage return early for this page. Its main button shares
// IDC_FIND_NEXT, and OnButton tells the two uses apart by the selected page.
void CFindSheetWindow::BuildGotoPage() {
  Page& p = m_pages[FIND_PAGE_GOTO];
  auto* panel = new wxPanel(m_book, wxID_ANY);
  p.panel = panel;
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(panel, wxID_ANY, CResString(IDS_LINE_NO)), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  // The validator filters typed characters to digits; with the limit of six, the largest number
  // that can be typed is 999999.
  p.find = new wxTextCtrl(panel, IDC_FIND_EDIT, wxString(), wxDefaultPosition, wxSize(120, -1), 0,
                          wxTextValidator(wxFILTER_DIGITS));
  p.find->SetMaxLength(kGotoLineLimit);
  row->Add(p.find, 1);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(new wxButton(panel, IDC_FIND_NEXT, CResString(IDS_GO_TO)), 0, wxEXPAND | wxBOTTOM, 4);
  buttons->Add(new wxButton(panel, IDC_SHEET_CANCEL, CResString(IDS_CANCEL)), 0, wxEXPAND);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(row, 1, wxALL, 8);
  top->Add(buttons, 0, wxALL, 8);
  panel->SetSizer(top);
  AddPageKeys(panel, IDC_FIND_NEXT);
  m_book->AddPage(panel, CResString(IDS_PAGE_GOTO));
}

void CFindSheetWindow::SelectPage(int page) {
  if (page < 0 || page > FIND_PAGE_GOTO) return;
  if (m_book->GetSelection() == page) {
    FillPage(page);
    return;
  }
  // ChangeSelection sends no page events, unlike a click on a tab, so the old page is read and the
  // new one filled by hand. Reading must come first, or a find text just typed would not reach the
  // new page.
  ReadPage(m_book->GetSelection());
  m_book->ChangeSelection(page);
  FillPage(page);
}

void CFindSheetWindow::FocusFindText() {
  const int page = m_book->GetSelection();
  if (page < 0 || page > FIND_PAGE_GOTO) return;
  wxTextCtrl* find = m_pages[page].find;
  find->SetFocus();
  find->SelectAll();
}

int CFindSheetWindow::GetActivePage() const { return m_book->GetSelection(); }

void CFindSheetWindow::EnableReplaceButtons(bool enabled) {
  m_pages[FIND_PAGE_REPLACE].replaceButton->Enable(enabled);
  m_pages[FIND_PAGE_REPLACE].replaceAllButton->Enable(enabled);
}

// Needs an attached sheet and a valid page index. Only the find text is shared: after "abc" is
// typed on the Find page with match case ticked, the Replace page gets "abc" but keeps its own
// options and direction.
void CFindSheetWindow::ReadPage(int page) {
  Page& p = m_pages[page];
  if (page == FIND_PAGE_GOTO) {
    m_sheet->GotoLine() = p.find->GetValue();
    return;
  }
  tagFindPageValues& v = page == FIND_PAGE_FIND ? m_sheet->FindPage() : m_sheet->ReplacePage();
  v.strFind = p.find->GetValue();
  if (p.replace) v.strReplace = p.replace->GetValue();
  v.bMatchCase = p.matchCase->GetValue();
  v.bWholeWord = p.wholeWord->GetValue();
  v.bDown = p.downward->GetValue();
  // The find text travels to the other page.
  m_sheet->FindPage().strFind = v.strFind;
  m_sheet->ReplacePage().strFind = v.strFind;
}

void CFindSheetWindow::FillPage(int page) {
  Page& p = m_pages[page];
  if (page == FIND_PAGE_GOTO) {
    p.find->ChangeValue(m_sheet->GotoLine());
    return;
  }
  const tagFindPageValues& v = page == FIND_PAGE_FIND ? m_sheet->FindPage() : m_sheet->ReplacePage();
  // ChangeValue, unlike SetValue, sends no text event, so filling a page does not look like
  // typing.
  p.find->ChangeValue(v.strFind);
  if (p.replace) p.replace->ChangeValue(v.strReplace);
  p.matchCase->SetValue(v.bMatchCase);
  p.wholeWord->SetValue(v.bWholeWord);
  (v.bDown ? p.downward : p.upward)->SetValue(true);
  if (page == FIND_PAGE_REPLACE) EnableReplaceButtons(m_sheet->IsReplaceEnabled());
}

void CFindSheetWindow::OnPageChanging(wxBookCtrlEvent& event) {
  event.Skip();
  // The old selection is wxNOT_FOUND when no page was selected before, and m_pages has no entry
  // for that.
  if (m_sheet && event.GetOldSelection() != wxNOT_FOUND) ReadPage(event.GetOldSelection());
}

void CFindSheetWindow::OnPageChanged(wxBookCtrlEvent& event) {
  event.Skip();
  // OnPageChanging has already read the old page, so the shared find text is up to date here.
  if (m_sheet && event.GetSelection() != wxNOT_FOUND) FillPage(event.GetSelection());
}

// Reads the page into the sheet first, because SendFindRequest takes its values from there and not
// from the controls.
bool CFindSheetWindow::Request(int page, int request) {
  ReadPage(page);
  Page& p = m_pages[page];
  const wxString find = page == FIND_PAGE_GOTO ? m_sheet->GotoLine() : p.find->GetValue();
  const wxString replace = p.replace ? p.replace->GetValue() : wxString();
  const int refusal = g_fFindRequestRefusal(request, find, replace);
  if (refusal != 0) {
    g_fMessageBox(CResString(refusal), MB_ICONWARNING, this);
    // Picks the box to correct. With "abc" to find and an empty or identical replacement it is the
    // replace box; with an empty find text, or on a page without a replace box, it is the find
    // box.
    const bool replaceFault = !find.empty() && p.replace;
    (replaceFault ? p.replace : p.find)->SetFocus();
    return false;
  }
  m_sheet->SendFindRequest(request);
  return true;
}

void CFindSheetWindow::PressButton(int page, int id) {
  // OnButton acts on the selected page, so the wanted page must be selected before the click is
  // passed on.
  if (m_book->GetSelection() != page) SelectPage(page);
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(this);
  OnButton(click);
}

void CFindSheetWindow::OnButton(wxCommandEvent& event) {
  if (!m_sheet) return;
  const int page = m_book->GetSelection();
  switch (event.GetId()) {
    case IDC_FIND_NEXT:
      if (page == FIND_PAGE_GOTO) {
        Request(page, FIND_REQUEST_GOTO_LINE);
      } else if (Request(page, FIND_REQUEST_FIND_NEXT)) {
        // The first-search flag drops only after an accepted request has been sent; a refused one
        // leaves it as it was.
        m_sheet->SetFirstSearch(false);
      }
      break;
    case IDC_REPLACE:
      // The enabled state is tested again because Enter and PressButton call OnButton directly,
      // where a disabled button does not stop them.
      if (page == FIND_PAGE_REPLACE && m_sheet->IsReplaceEnabled() &&
          Request(page, FIND_REQUEST_REPLACE))
        m_sheet->SetFirstSearch(false);
      break;
    case IDC_REPLACE_ALL:
      // Unlike a single replace, this leaves the first-search flag alone.
      if (page == FIND_PAGE_REPLACE && m_sheet->IsReplaceEnabled())
        Request(page, FIND_REQUEST_REPLACE_ALL);
      break;
    case IDC_SHEET_CANCEL:
      Close();
      break;
    default:
      event.Skip();
  }
}

void CFindSheetWindow::OnShow(wxShowEvent& event) {
  event.Skip();
  // Hiding ends the run of searches, so the next one counts as a first search.
  if (!event.IsShown() && m_sheet) m_sheet->OnWindowHidden();
}

// The event is not skipped, so wxDialog's own close handling does not run. DestroyWindow saves the
// position, detaches and destroys this window; without a sheet the window destroys itself.
void CFindSheetWindow::OnCloseWindow(wxCloseEvent&) {
  if (m_sheet) m_sheet->DestroyWindow();
  else Destroy();
}

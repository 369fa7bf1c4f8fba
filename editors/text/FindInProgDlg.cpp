/*
 * Lays out the project search dialog, keeps its choices in the stored settings and runs the
 * search. The constructor builds the controls and then loads the settings into them. Find gathers
 * the controls into one options value, checks it, stores it, has the documents saved and passes it
 * to the search with the paths from the host. Either host callback may be empty, and its step is
 * then skipped. The find page is cleared before the heading is written, and the summary follows
 * the search.
 */
#include "editors/text/FindInProgDlg.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
constexpr int IDS_FIND_SUMMARY = 62851;   // "Finished to find, found ""%s"" %d times(%d files)"
constexpr int IDS_FIND_HEADING = 62852;   // "Find "%s"..."
constexpr int IDS_NO_FIND_TEXT = 62939;   // "Please input content to find"
constexpr int IDS_NO_PROGRAM_TYPE = 62940;
constexpr int IDS_TITLE = 64777;          // "Find in project"
constexpr int IDS_FIND_WHAT = 64763;
constexpr int IDS_MATCH_CASE = 64778;
constexpr int IDS_WHOLE_WORD = 64768;
constexpr int IDS_SEARCH_RANGE = 64779;
constexpr int IDS_ALL_PROGRAM = 64780;
constexpr int IDS_OPENED_PROGRAM = 64781;
constexpr int IDS_CURRENT_PROGRAM = 64782;
constexpr int IDS_PROGRAM_TYPE = 64783;
constexpr int IDS_IL = 64784;
constexpr int IDS_LD = 64785;
constexpr int IDS_SFC = 64786;
constexpr int IDS_FIND_BUTTON = 64760;
constexpr int IDS_CANCEL = 64401;

CSimpleDatas& Settings() { return *CResourceCenter::m_pSimpleDatas; }

// A setting's value, or the fallback when it is not stored.
int ReadFlag(const char* key, int fallback) {
  // The result of Read is ignored: a read that leaves the variable alone yields the fallback.
  int value = fallback;
  Settings().Read(key, &value);
  return value;
}

// The format with its "%s" and "%d" filled in order; the find text is
// never read as a format.
wxString FillFormat(const wxString& format, const wxString& text, std::vector<int> numbers) {
  // With the text X1 and the numbers 5 and 2, "%s: %d times(%d files)" becomes "X1: 5 times(2
  // files)". The extra ++i steps over the letter after the percent sign. A "%d" with no number
  // left is copied as it stands.
  wxString out;
  size_t next = 0;
  for (size_t i = 0; i < format.length(); ++i) {
    if (format[i] == '%' && i + 1 < format.length() && format[i + 1] == 's') {
      out << text, ++i;
    } else if (format[i] == '%' && i + 1 < format.length() && format[i + 1] == 'd' && next < numbers.size()) {
      out << numbers[next++], ++i;
    } else {
      out << format[i];
    }
  }
  return out;
}

void AddFindLine(const wxString& text) {
  tagErrorMessage line;
  line.nPage = PAGE_FIND;
  line.nLocateKind = -1;
  line.strText = text;
  CErrorCenter::AddMessage(line);
}
}  // namespace

CFindInProgDlg::CFindInProgDlg(wxWindow* parent, tagFindInProjectHost host)
    : wxDialog(parent, 406, CResString(IDS_TITLE)), m_host(std::move(host)) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* findRow = new wxBoxSizer(wxHORIZONTAL);
  findRow->Add(new wxStaticText(this, wxID_ANY, CResString(IDS_FIND_WHAT)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_find = new wxTextCtrl(this, IDC_FIND_WHAT, wxString(), wxDefaultPosition, wxSize(260, -1));
  findRow->Add(m_find, 1);
  top->Add(findRow, 0, wxEXPAND | wxALL, 8);

  auto* options = new wxBoxSizer(wxHORIZONTAL);
  m_matchCase = new wxCheckBox(this, IDC_MATCH_CASE, CResString(IDS_MATCH_CASE));
  m_wholeWord = new wxCheckBox(this, IDC_WHOLE_WORD, CResString(IDS_WHOLE_WORD));
  options->Add(m_matchCase, 0, wxRIGHT, 12);
  options->Add(m_wholeWord);
  top->Add(options, 0, wxLEFT | wxRIGHT, 8);

  auto* groups = new wxBoxSizer(wxHORIZONTAL);
  auto* range = new wxStaticBoxSizer(wxVERTICAL, this, CResString(IDS_SEARCH_RANGE));
  // The array position is the scope number: GetOptions returns it, the settings store it, and
  // UpdateTypeBoxes indexes m_scopes with FIND_SCOPE_ACTIVE. The order must therefore match
  // EnumFindScope.
  const int scopeIds[] = {IDC_SCOPE_ALL, IDC_SCOPE_OPEN, IDC_SCOPE_ACTIVE};
  const int scopeTexts[] = {IDS_ALL_PROGRAM, IDS_OPENED_PROGRAM, IDS_CURRENT_PROGRAM};
  for (int i = 0; i < 3; ++i) {
    // wxRB_GROUP on the first button starts the group; the next two join it, so choosing one
    // releases the others.
    m_scopes[i] = new wxRadioButton(range->GetStaticBox(), scopeIds[i], CResString(scopeTexts[i]), wxDefaultPosition,
                                    wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    m_scopes[i]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateTypeBoxes(); });
    range->Add(m_scopes[i], 0, wxALL, 2);
  }
  auto* types = new wxStaticBoxSizer(wxVERTICAL, this, CResString(IDS_PROGRAM_TYPE));
  m_ld = new wxCheckBox(types->GetStaticBox(), IDC_SEARCH_LD, CResString(IDS_LD));
  m_il = new wxCheckBox(types->GetStaticBox(), IDC_SEARCH_IL, CResString(IDS_IL));
  m_sfc = new wxCheckBox(types->GetStaticBox(), IDC_SEARCH_SFC, CResString(IDS_SFC));
  for (wxCheckBox* box : {m_ld, m_il, m_sfc}) types->Add(box, 0, wxALL, 2);
  groups->Add(range, 1, wxEXPAND | wxRIGHT, 8);
  groups->Add(types, 1, wxEXPAND);
  top->Add(groups, 0, wxEXPAND | wxALL, 8);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* find = new wxButton(this, wxID_OK, CResString(IDS_FIND_BUTTON));
  find->SetDefault();
  // The event is not skipped, so the dialog's own handling of wxID_OK, which would close it, does
  // not run. A refused or failed Find leaves the dialog open with its input.
  find->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (Find()) EndModal(wxID_OK);
  });
  buttons->Add(find, 0, wxRIGHT, 8);
  buttons->Add(new wxButton(this, wxID_CANCEL, CResString(IDS_CANCEL)));
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
  SetSizerAndFit(top);
  // Must come after the controls are created, because it writes into them.
  LoadSettings();
}

void CFindInProgDlg::LoadSettings() {
  wxString find;
  Settings().Read("FindWhat", &find);
  m_find->SetValue(find);
  m_matchCase->SetValue(ReadFlag("bMatchCase", 0) != 0);
  m_wholeWord->SetValue(ReadFlag("bWholeWord", 0) != 0);
  m_il->SetValue(ReadFlag("bFindInIL", 1) != 0);
  m_ld->SetValue(ReadFlag("bFindInLD", 1) != 0);
  m_sfc->SetValue(ReadFlag("bFindInSFC", 1) != 0);
  int scope = ReadFlag("FindOption", 0);
  // The stored number is used as an index into m_scopes, so a value such as 7 falls back to 0.
  if (scope < 0 || scope > 2) scope = 0;
  m_scopes[scope]->SetValue(true);
  // SetValue on a radio button sends no event, so the language boxes have to be brought in line by
  // hand.
  UpdateTypeBoxes();
}

void CFindInProgDlg::UpdateTypeBoxes() {
  const bool chosen = !m_scopes[FIND_SCOPE_ACTIVE]->GetValue();
  // Disabling keeps the ticks, and GetOptions still reads them, so the language choice survives a
  // search in the active program.
  for (wxCheckBox* box : {m_ld, m_il, m_sfc}) box->Enable(chosen);
}

tagFindInProjectOptions CFindInProgDlg::GetOptions() const {
  tagFindInProjectOptions o;
  o.strFind = m_find->GetValue();
  o.bMatchCase = m_matchCase->GetValue();
  o.bWholeWord = m_wholeWord->GetValue();
  o.bIL = m_il->GetValue();
  o.bLD = m_ld->GetValue();
  o.bSFC = m_sfc->GetValue();
  for (int i = 0; i < 3; ++i)
    if (m_scopes[i]->GetValue()) o.nScope = i;
  return o;
}

void CFindInProgDlg::StoreSettings(const tagFindInProjectOptions& o) const {
  Settings().Write("FindOption", o.nScope);
  Settings().Write("FindWhat", o.strFind);
  Settings().Write("bFindInIL", o.bIL ? 1 : 0);
  Settings().Write("bFindInLD", o.bLD ? 1 : 0);
  Settings().Write("bFindInSFC", o.bSFC ? 1 : 0);
  Settings().Write("bMatchCase", o.bMatchCase ? 1 : 0);
  Settings().Write("bWholeWord", o.bWholeWord ? 1 : 0);
}

// Returns false, leaving the dialog open, on an empty find text, on no language chosen or on a
// failed save.
bool CFindInProgDlg::Find() {
  const tagFindInProjectOptions o = GetOptions();
  if (o.strFind.empty()) {
    m_find->SetFocus();
    g_fMessageBox(CResString(IDS_NO_FIND_TEXT), MB_ICONWARNING, this);
    return false;
  }
  // The languages do not matter for the active program, whose boxes are disabled, so having none
  // ticked is accepted there.
  if (o.nScope != FIND_SCOPE_ACTIVE && !o.bIL && !o.bLD && !o.bSFC) {
    g_fMessageBox(CResString(IDS_NO_PROGRAM_TYPE), MB_ICONWARNING, this);
    return false;
  }
  // Stored before saving and searching, so the choices are remembered even if saving the documents
  // fails.
  StoreSettings(o);
  // The busy cursor lasts until the function returns, on whichever path.
  wxBusyCursor wait;
  // What is searched is the saved state of every open document.
  if (m_host.saveAllModified && !m_host.saveAllModified()) return false;
  // Cleared only after the checks and the save have passed, so a refused search keeps the earlier
  // results on the page.
  CErrorCenter::ClearMessage(PAGE_FIND);
  AddFindLine(FillFormat(CResString(IDS_FIND_HEADING), o.strFind, {}));
  // Without a path supplier the list is empty; the heading and summary are still written and Find
  // returns true.
  const std::vector<wxString> paths = m_host.programPaths ? m_host.programPaths(o.nScope) : std::vector<wxString>();
  const tagFindInProjectResult result = g_fSearchProgramFiles(paths, o);
  // The numbers fill the "%d" places in order, matches first and files second, so a translated
  // format has to keep that order.
  AddFindLine(FillFormat(CResString(IDS_FIND_SUMMARY), o.strFind, {result.nTotal, result.nFiles}));
  return true;
}

void g_fRunFindInProject(wxWindow* parent, tagFindInProjectHost host) {
  // The dialog lives on the stack and owns the host callbacks, so whatever they refer to must last
  // until the modal call returns.
  CFindInProgDlg dialog(parent, std::move(host));
  g_fUserInteraction().RunModal(dialog);
}

/*
 * Lets the user edit a copy of a unit record and hands back the changed copy. The properties
 * dialog reads the model's interrupt events once, when it is built, and uses them both for the
 * event text and for the list dialog it opens. Its OK button goes through TryAccept, which ends
 * the dialog only after the name has passed, and GetResult is read after that. The list dialog
 * shows the rows computed by g_fBuildInterruptChoice and keeps the chosen number, which the
 * properties dialog takes over on OK.
 */
#include "app/unitprops/FilePropDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/project/ProjCenter.h"
#include "app/services/AppServices.h"
#include "app/unitprops/UnitProperties.h"
#include "platform/base/FileRoutines.h"
#include "platform/query/IHardwareQueryer.h"

namespace {
// Missing services or a missing file list become one shared empty list, so callers need no null
// test. It is static, so the returned reference stays valid after the call.
const std::list<tagFileProp>& FilesOf(CAppServices* services) {
  static const std::list<tagFileProp> none;
  const std::list<tagFileProp>* files = services ? services->GetFileList() : nullptr;
  return files ? *files : none;
}
}  // namespace

CFilePropDlg::CFilePropDlg(CAppServices* services, const tagFileProp& record, bool editable,
                           wxWindow* parent)
    : wxDialog(parent, wxID_ANY, record.strName),
      m_services(services),
      m_record(record),
      m_bInterrupt(record.nProgType == 2),
      m_nNumber(record.nNumber) {
  // Without services, hardware or an event table m_bHasEvents stays false, and later calls pass
  // null rather than the empty map, because the text and list functions take null to mean that
  // there is no table.
  IHardwareQueryer* hardware = services ? services->GetHardwareQueryer() : nullptr;
  m_bHasEvents = hardware && hardware->GetIntEventTable(&m_events);

  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(this, wxID_ANY, CResString(64204)), 0, wxALIGN_CENTER_VERTICAL);
  m_name = new wxTextCtrl(this, wxID_ANY, record.strName);
  m_name->SetMaxLength(kMaxUnitNameLength);
  grid->Add(m_name, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, wxID_ANY, CResString(64205)), 0, wxALIGN_CENTER_VERTICAL);
  m_author = new wxTextCtrl(this, wxID_ANY, record.strAuthor);
  m_author->SetMaxLength(kMaxAuthorLength);
  grid->Add(m_author, 1, wxEXPAND);
  auto* eventLabel = new wxStaticText(this, wxID_ANY, CResString(64206));
  grid->Add(eventLabel, 0, wxALIGN_CENTER_VERTICAL);
  auto* eventRow = new wxBoxSizer(wxHORIZONTAL);
  m_event = new wxTextCtrl(this, wxID_ANY, g_fInterruptEventText(m_nNumber, m_bHasEvents ? &m_events : nullptr),
                           wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
  // As wide as the longest event text of the model, so that none is cut.
  int eventWidth = GetCharWidth() * 36;
  // The width starts at 36 characters and only grows. GetSizeFromTextSize adds the field's own
  // borders to the text extent; without them the longest text would still be clipped.
  if (m_bHasEvents)
    for (const auto& entry : m_events) {
      const wxString text = g_fInterruptEventText(entry.first, &m_events);
      eventWidth = std::max(eventWidth, m_event->GetSizeFromTextSize(m_event->GetTextExtent(text).x).x);
    }
  m_event->SetMinSize(wxSize(eventWidth, -1));
  auto* choose = new wxButton(this, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  eventRow->Add(m_event, 1, wxALIGN_CENTER_VERTICAL);
  eventRow->Add(choose, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 4);
  grid->Add(eventRow, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, wxID_ANY, CResString(64207)), 0);
  m_description = new wxTextCtrl(this, wxID_ANY, record.strDescription, wxDefaultPosition,
                                 wxSize(280, 90), wxTE_MULTILINE);
  // A multi-line field takes no length limit here; the text is cut on OK.
  grid->Add(m_description, 1, wxEXPAND);
  // The event controls are created for each unit, so m_event can be used whatever the program
  // type. They are hidden before SetSizerAndFit, so that the fitted dialog keeps no room for them.
  if (!m_bInterrupt) {
    eventLabel->Hide();
    m_event->Hide();
    choose->Hide();
  }
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 1, wxEXPAND | wxALL, 10);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  // A record that may not be edited can still be looked at; with OK disabled nothing typed is
  // taken over.
  if (!editable) FindWindow(wxID_OK)->Disable();
  // The handler does not call Skip, so wxDialog's own OK handling does not run and the dialog
  // stays open when the name is refused.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryAccept(); }, wxID_OK);
  choose->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseInterrupt(); });
}

// SetMaxLength limits typing, not text set by the program, so the setters cut to the limit
// themselves.
void CFilePropDlg::SetUnitName(const wxString& name) { m_name->ChangeValue(name.Left(kMaxUnitNameLength)); }
void CFilePropDlg::SetAuthor(const wxString& author) { m_author->ChangeValue(author.Left(kMaxAuthorLength)); }
void CFilePropDlg::SetDescription(const wxString& text) {
  m_description->ChangeValue(text.Left(kMaxDescriptionLength));
}
// Number and text change together: GetResult returns m_nNumber and does not parse the field.
void CFilePropDlg::SetInterruptNumber(int number) {
  m_nNumber = number;
  m_event->ChangeValue(g_fInterruptEventText(number, m_bHasEvents ? &m_events : nullptr));
}
wxString CFilePropDlg::GetEventText() const { return m_event->GetValue(); }
bool CFilePropDlg::IsEventShown() const { return m_event->IsShown(); }
bool CFilePropDlg::IsOkEnabled() const { return FindWindow(wxID_OK)->IsEnabled(); }

// The button state is tested first because a direct call does not pass through the button, and a
// read-only dialog must refuse then too. A refusal code is the string id of the message as well as
// the reason to stay open.
bool CFilePropDlg::TryAccept() {
  if (!IsOkEnabled()) return false;
  const wxString name = wxString(m_name->GetValue()).Trim(true).Trim(false);
  int refusal = g_fCheckUnitName(name, m_record.nId, FilesOf(m_services));
  // A file the project does not list (a unit left out when the project was
  // read) must not be renamed over.
  if (!refusal && name != m_record.strName && m_services && m_services->GetProjCenter()) {
    // A copy carrying the new name yields the path the unit would get. If that equals the present
    // path it is the unit's own file and no conflict; any other existing file is refused like a
    // name already taken.
    tagFileProp renamed = m_record;
    renamed.strName = name;
    const wxString path = m_services->GetProjCenter()->GetFilePath(renamed);
    if (!path.empty() && path != m_record.strPath && g_fFileExists(path)) refusal = 62936;
  }
  if (refusal) {
    g_fMessageBox(CResString(refusal), MB_ICONWARNING, this);
    m_name->SetFocus();
    return false;
  }
  // The trimmed name goes back into the field because GetResult reads it from there.
  m_name->ChangeValue(name);
  // EndModal may only be called on a dialog that runs modally; otherwise the return value alone
  // tells the caller the outcome.
  if (IsModal()) EndModal(wxID_OK);
  return true;
}

void CFilePropDlg::ChooseInterrupt() {
  // Starts from m_nNumber, which may differ from the record after an earlier choice. Cancel leaves
  // the number as it is.
  CIntListDlg dialog(m_record.strName, m_bHasEvents ? &m_events : nullptr, FilesOf(m_services),
                     m_nNumber, this);
  if (g_fUserInteraction().RunModal(dialog) == wxID_OK) SetInterruptNumber(dialog.GetChosenNumber());
}

// Starts from the original record, so the id, path and other fields without a control keep their
// values.
tagFileProp CFilePropDlg::GetResult() const {
  tagFileProp result = m_record;
  result.strName = m_name->GetValue();
  result.strAuthor = m_author->GetValue();
  result.strDescription = m_description->GetValue().Left(kMaxDescriptionLength);
  result.nNumber = m_nNumber;
  return result;
}

namespace {
// Every column but the last is as wide as its caption and a margin; the last
// one takes what is left of the list, so captions and events are not cut
// while there is room.
void FitColumnsToCaptions(wxListCtrl* list) {
  constexpr int kCaptionMargin = 15;
  const int columns = list->GetColumnCount();
  int used = 0;
  // Captions 60 and 50 pixels wide give columns of 75 and 65, so a client width of 450 leaves 310
  // for the last one. The lower bound of 0 matters because wxListCtrl reads some negative widths
  // as requests to size the column automatically.
  for (int c = 0; c + 1 < columns; ++c) {
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(c, column);
    const int width = list->GetTextExtent(column.GetText()).x + kCaptionMargin;
    list->SetColumnWidth(c, width);
    used += width;
  }
  if (columns > 0) list->SetColumnWidth(columns - 1, std::max(list->GetClientSize().x - used, 0));
}
}  // namespace

CIntListDlg::CIntListDlg(const wxString& caption, const std::map<int, wxString>* table,
                         const std::list<tagFileProp>& files, int chosen, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, caption), m_nChosen(chosen) {
  m_free = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(340, 240),
                          wxLC_REPORT | wxLC_SINGLE_SEL);
  m_allocated = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(460, 240),
                               wxLC_REPORT | wxLC_SINGLE_SEL);
  m_free->AppendColumn(CResString(62992));
  m_free->AppendColumn(CResString(62993));
  m_allocated->AppendColumn(CResString(62994));
  m_allocated->AppendColumn(CResString(62992));
  m_allocated->AppendColumn(CResString(62993));
  const tagInterruptChoice rows = g_fBuildInterruptChoice(table, files, chosen);
  if (table) {
    for (const tagInterruptRow& r : rows.allocated) {
      const long i = m_allocated->InsertItem(m_allocated->GetItemCount(), r.program);
      m_allocated->SetItem(i, 1, wxString::Format("%d", r.number));
      m_allocated->SetItem(i, 2, r.event);
      m_allocated->SetItemData(i, r.number);
    }
    // The number is also stored as item data, so ChooseFreeRow can read it back without parsing
    // the cell text. The row for -1 is stored the same way.
    for (const tagInterruptRow& r : rows.free) {
      const long i = m_free->InsertItem(m_free->GetItemCount(), wxString::Format("%d", r.number));
      m_free->SetItem(i, 1, r.event);
      m_free->SetItemData(i, r.number);
    }
  }
  m_current = new wxTextCtrl(this, wxID_ANY, wxString::Format("%d", chosen), wxDefaultPosition,
                             wxSize(60, -1), wxTE_READONLY);
  auto* groups = new wxBoxSizer(wxHORIZONTAL);
  auto* idle = new wxStaticBoxSizer(wxVERTICAL, this, CResString(64208));
  idle->Add(m_free, 1, wxEXPAND);
  auto* used = new wxStaticBoxSizer(wxVERTICAL, this, CResString(64209));
  used->Add(m_allocated, 1, wxEXPAND);
  groups->Add(idle, 1, wxEXPAND | wxRIGHT, 8);
  groups->Add(used, 1, wxEXPAND);
  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  bottom->Add(new wxStaticText(this, wxID_ANY, CResString(64210)), 0, wxALIGN_CENTER_VERTICAL);
  bottom->Add(m_current, 0, wxLEFT, 4);
  bottom->AddStretchSpacer();
  bottom->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(groups, 1, wxEXPAND | wxALL, 10);
  sizer->Add(bottom, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  // Must follow SetSizerAndFit, since the last column is computed from the client width the layout
  // gives the list.
  FitColumnsToCaptions(m_free);
  FitColumnsToCaptions(m_allocated);
  // Only the free list reacts to a selection; the allocated list just shows which unit holds which
  // number.
  m_free->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) { ChooseFreeRow(e.GetIndex()); });
}

// With 5 rows, 0 to 4 give the number stored in the row; any other index gives -1, no interrupt.
void CIntListDlg::ChooseFreeRow(long row) {
  m_nChosen = (row >= 0 && row < m_free->GetItemCount()) ? static_cast<int>(m_free->GetItemData(row)) : -1;
  m_current->ChangeValue(wxString::Format("%d", m_nChosen));
}

tagFileProp g_fRunFileProperties(CAppServices* services, const tagFileProp& record, bool editable) {
  CFilePropDlg dialog(services, record, editable, nullptr);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return record;
  return dialog.GetResult();
}

/*
 * Lets the user pick a subprogram and type a value for each of its parameters, then turns both
 * into one CALL line for the ladder document. SelectCallee drives the display: it has
 * LoadCalleeParameters rebuild the grid from the callee's local variables and, for the callee of
 * the line being edited, puts the old values back. TryAccept reads the grid, builds the line and
 * hands it to the placement check. The choice list and m_calleeIds share one index, so their order
 * has to stay the same.
 */
#include "editors/ld/entry/LDCallDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "app/services/AppServices.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/entry/InstructionPlacement.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/BaseData.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ladder/LDData.h"
#include "editors/ld/entry/EntryTexts.h"

namespace {

constexpr int IDS_SELECT_CALLEE = 63078;
constexpr int IDS_GRID_HEADER = 63079;
constexpr int kColumns = 6;

CLVTList* LocalsOf(CBaseData* data) {
  if (auto* ladder = dynamic_cast<CLDData*>(data)) return ladder->GetLVTList();
  if (auto* list = dynamic_cast<CILData*>(data)) return list->GetLVTList();
  return nullptr;  // charts have none yet
}

}  // namespace

CLDCallDlg::CLDCallDlg(CLDDoc* doc, const std::list<tagFileProp>* files,
                       const wxString& existingLine, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "CALL", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_doc(doc),
      m_strExistingLine(existingLine),
      m_parsed(g_fParseCallLine(existingLine)) {
  // The dialog works on its own copy of the list; a null list leaves no callees to choose from.
  if (files) m_files = *files;
  m_callees = new wxChoice(this, kCalleeListId);
  m_grid = new wxGrid(this, kGridId, wxDefaultPosition, FromDIP(wxSize(640, 220)));
  m_grid->CreateGrid(0, kColumns);
  m_grid->HideRowLabels();
  // The headings come as one string with "|" between them. The escape character '\0' switches off
  // wxSplit's backslash escaping.
  const wxArrayString header = wxSplit(CResString(IDS_GRID_HEADER), '|', '\0');
  for (int c = 0; c < kColumns && c < static_cast<int>(header.size()); ++c)
    m_grid->SetColLabelValue(c, header[c]);
  // A seventh of the grid each, or wider when the heading needs it.
  for (int c = 0; c < kColumns - 1; ++c) {
    m_grid->AutoSizeColLabelSize(c);
    m_grid->SetColSize(c, std::max(m_grid->GetColSize(c), FromDIP(640) / 7));
  }
  // At 100 % scaling the first five columns get at least 91 each (640 / 7) and this one 182, which
  // makes 637 of the 640 when no heading needs more.
  m_grid->SetColSize(kColumns - 1, FromDIP(640) * 2 / 7);
  m_grid->DisableDragRowSize();
  // Long headings (the English ones) widen the grid, so the last column is
  // not cut at the dialog's edge; room is kept for the vertical scroll bar.
  int columnsWidth = 0;
  for (int c = 0; c < kColumns; ++c) columnsWidth += m_grid->GetColSize(c);
  // GetMetric gives -1 for a metric the platform doesn't know, hence the lower bound of 0 below.
  const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_grid);
  m_grid->SetMinSize(wxSize(std::max(FromDIP(640), columnsWidth + std::max(scrollBar, 0)), FromDIP(220)));

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(m_callees, 0, wxEXPAND | wxALL, 8);
  top->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);

  // The calling program itself is never offered; the list is sorted.
  m_calleeIds = g_fCallableSubprograms(m_files, doc ? doc->GetFileID() : -1);
  // Sorting has to come before the names are appended, because SelectCallee and TryAccept use the
  // list's selection directly as an index into m_calleeIds.
  std::stable_sort(m_calleeIds.begin(), m_calleeIds.end(),
                   [](const tagCallee& a, const tagCallee& b) { return a.name.CmpNoCase(b.name) < 0; });
  for (const tagCallee& callee : m_calleeIds) m_callees->Append(callee.name);
  // The listed names are upper-cased for this comparison, so the parsed callee has to be in upper
  // case to match. Without a match nothing is selected and the grid stays empty.
  if (!m_parsed.callee.empty()) {
    for (size_t i = 0; i < m_calleeIds.size(); ++i) {
      if (m_calleeIds[i].name.Upper() == m_parsed.callee) {
        SelectCallee(static_cast<int>(i));
        break;
      }
    }
  }

  m_callees->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { SelectCallee(m_callees->GetSelection()); });
  m_grid->Bind(wxEVT_KEY_DOWN, &CLDCallDlg::OnGridKey, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (TryAccept() && IsModal()) EndModal(wxID_OK);
  }, wxID_OK);
}

void CLDCallDlg::SelectCallee(int index) {
  if (index < 0 || index >= static_cast<int>(m_calleeIds.size())) return;
  m_callees->SetSelection(index);
  const wxString name = m_calleeIds[index].name;
  // Choosing the same callee again returns here, so values already typed into the grid aren't
  // thrown away by a reload.
  if (name == m_strLastCallee) return;
  m_strLastCallee = name;
  wxBusyCursor wait;
  LoadCalleeParameters(m_calleeIds[index].fileId);
  // The rows must exist by now, since the old values are split to fit their number. Going to
  // another callee and back brings back the values of the edited line, not those typed meanwhile.
  if (name.Upper() == m_parsed.callee) {
    const wxArrayString values = g_fSplitCallValues(m_parsed.parameters, m_grid->GetNumberRows());
    for (size_t row = 0; row < values.size(); ++row)
      m_grid->SetCellValue(static_cast<int>(row), kValueColumn, values[row]);
  }
}

void CLDCallDlg::LoadCalleeParameters(int fileId) {
  // The old rows go first, so each early return below leaves an empty grid and not the parameters
  // of the previous callee.
  if (m_grid->GetNumberRows() > 0) m_grid->DeleteRows(0, m_grid->GetNumberRows());
  const auto record = std::find_if(m_files.begin(), m_files.end(),
                                   [&](const tagFileProp& f) { return f.nId == fileId; });
  if (record == m_files.end()) return;
  std::vector<tagCallParameter> parameters;
  // A callee open in an editor is read from its document in memory; otherwise a temporary data
  // object loads it from its file.
  if (CMDIDocBase* open = g_fFindOpenDocument(fileId)) {
    if (CLVTList* locals = open->GetLVTList()) parameters = g_fCallParameters(*locals);
  } else if (!record->strPath.empty()) {
    CAppServices* services = g_fDocumentHost().GetServices();
    std::unique_ptr<CBaseData> data = services ? services->CreateDataObject(record->nFileType) : nullptr;
    // The list is looked up before the file is opened, so a data type without local variables is
    // not loaded at all. The parameters are copied out while the data object still exists.
    CLVTList* locals = LocalsOf(data.get());
    if (locals && data->OpenFile(record->strPath)) parameters = g_fCallParameters(*locals);
  }
  if (parameters.empty()) return;
  m_grid->AppendRows(static_cast<int>(parameters.size()));
  const wxColour shade = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  for (int row = 0; row < static_cast<int>(parameters.size()); ++row) {
    const tagCallParameter& p = parameters[row];
    const wxString cells[kColumns] = {p.name, p.address, p.ioType, p.dataType, wxString(), p.comment};
    for (int c = 0; c < kColumns; ++c) {
      m_grid->SetCellValue(row, c, cells[c]);
      if (c == kValueColumn) continue;
      // Only the values to pass are edited.
      m_grid->SetReadOnly(row, c);
      m_grid->SetCellBackgroundColour(row, c, shade);
    }
  }
}

void CLDCallDlg::OnGridKey(wxKeyEvent& event) {
  // Delete empties the value cell under the cursor without opening its editor. Other keys, and
  // Delete in other columns, go on to the grid's own handling.
  if (event.GetKeyCode() == WXK_DELETE && m_grid->GetGridCursorCol() == kValueColumn &&
      m_grid->GetGridCursorRow() >= 0) {
    m_grid->SetCellValue(m_grid->GetGridCursorRow(), kValueColumn, wxString());
    return;
  }
  event.Skip();
}

bool CLDCallDlg::TryAccept() {
  const int index = m_callees->GetSelection();
  if (index == wxNOT_FOUND) {
    g_fWarnEntry(IDS_SELECT_CALLEE, this);
    m_callees->SetFocus();
    return false;
  }
  // Text in a cell editor that is still open isn't in the grid yet; without this the value typed
  // last would be missing from the line.
  if (m_grid->IsCellEditControlEnabled()) m_grid->SaveEditControlValue();
  wxArrayString values;
  for (int row = 0; row < m_grid->GetNumberRows(); ++row)
    values.Add(m_grid->GetCellValue(row, kValueColumn));
  int badRow = 0, messageId = 0;
  const wxString line = g_fBuildCallLine(m_calleeIds[index].name, values, &badRow, &messageId);
  // An empty line means a value was refused. badRow counts from 1 for the message, so a badRow of
  // 2 puts the cursor on grid row 1.
  if (line.empty()) {
    g_fMessageBox(wxString::Format(CResString(messageId), badRow), MB_ICONWARNING, this);
    m_grid->SetGridCursor(badRow - 1, kValueColumn);
    m_grid->SetFocus();
    return false;
  }
  if (!m_doc) return false;
  // An edited line replaces the one at the cursor, a new call is placed there. If the document
  // refuses it, the dialog stays open with its values.
  const bool placed = g_fCheckAndPlace(*m_doc, line,
                                       m_strExistingLine.empty() ? PLACE_AT_CURSOR : REPLACE_AT_CURSOR,
                                       -1, IDS_SETTING_ERROR, this);
  if (!placed) m_grid->SetFocus();
  return placed;
}

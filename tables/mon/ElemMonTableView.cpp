/*
 * Ties the monitor sheet's rules to a wx view: it builds the grid, the table over the document's
 * rows and the sender, then passes grid events and menu commands on to them. CreateTableWindow has
 * to run first; until then m_table is null and the handlers return at once. Handlers that check,
 * prepare or run something call RefreshContext first, so the sheet judges by the frame's present
 * state. Commands go through RunCommand, which offers them to the shared edit commands before its
 * own switch. Whatever may put other elements on screen flags the watch list.
 */
#include "tables/mon/ElemMonTableView.h"

#include <wx/filedlg.h>

#include <algorithm>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/docbase/DocumentHost.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/ResourceCenter.h"
#include "tables/LinkElemSender.h"
#include "tables/mon/ElemMonDoc.h"
#include "tables/mon/ElemMonExchange.h"
#include "tables/base/TableCommandIds.h"

namespace {
constexpr int ID_COPY_FILL = 33083, ID_SEQUENCE_FILL = 33082, ID_WRITE_SELECTED = 32966, ID_WRITE_ALL = 33017,
              ID_FORCE = 32895, ID_UNFORCE = 32896, ID_UNFORCE_ALL = 32897, ID_READ_ALL_FORCED = 32898,
              ID_EXPORT_TABLE = 33095, ID_IMPORT_TABLE = 33096;
constexpr int IDR_ELEMMON_MENU = 235;

// The constructor binds both the command and the update handler from this list, so an id left out
// here reaches neither RunCommand nor IsCommandEnabled through the view's events.
constexpr int kMonitorTableCommands[] = {
    ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_CLEAR, ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_FIND,
    ID_EDIT_PASTE, ID_EDIT_REPLACE, ID_EDIT_SELECT_ALL, ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_GOTO,
    ID_INSERT_ROW, ID_DELETE_ROW, ID_APPEND_ROW, ID_INSERT_NODE, ID_COPY_FILL, ID_SEQUENCE_FILL,
    ID_WRITE_SELECTED, ID_WRITE_ALL, ID_FORCE, ID_UNFORCE, ID_UNFORCE_ALL, ID_READ_ALL_FORCED,
    ID_EXPORT_TABLE, ID_IMPORT_TABLE, ID_INDICATOR_POSITION};

// Bound in CreateTableWindow and unbound in the destructor from this one list, which keeps the two
// in step.
const wxEventTypeTag<wxScrollWinEvent> kScrollEvents[] = {
    wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE, wxEVT_SCROLLWIN_LINEDOWN,
    wxEVT_SCROLLWIN_LINEUP,     wxEVT_SCROLLWIN_PAGEDOWN,     wxEVT_SCROLLWIN_PAGEUP};

// The commands that IsCommandEnabled allows in monitor mode only.
bool IsDebugCommand(int id) {
  return id == ID_WRITE_SELECTED || id == ID_WRITE_ALL || id == ID_FORCE || id == ID_UNFORCE ||
         id == ID_UNFORCE_ALL || id == ID_READ_ALL_FORCED;
}

// The static is built on first use, so the frame may install its hooks at any time. Until then the
// members are empty, which is why callers test each one before calling it.
CElemMonWindow::Hooks& InstalledHooks() {
  static CElemMonWindow::Hooks hooks;
  return hooks;
}
}  // namespace

// Replaces the whole set. Views read the hooks at each use, so views already open follow the new
// set.
void g_fSetElemMonTableHooks(const CElemMonWindow::Hooks& hooks) { InstalledHooks() = hooks; }
const CElemMonWindow::Hooks& g_fGetElemMonTableHooks() { return InstalledHooks(); }

CElemMonTableView::CElemMonTableView() {
  for (int id : kMonitorTableCommands) {
    Bind(wxEVT_MENU, &CElemMonTableView::OnCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &CElemMonTableView::OnUpdateCommand, this, id);
  }
}

CElemMonTableView::~CElemMonTableView() {
  // The grid window may outlive the view until its frame is deleted.
  if (m_grid) {
    // The table, the lambdas and the bound methods all lead back into this view, so a grid that
    // lives on must let go of them. Each Unbind has to name the same event, method and object as
    // its Bind, or it finds nothing to remove.
    m_grid->SetTable(nullptr);
    m_grid->onCellEdited = nullptr;
    m_grid->onKey = nullptr;
    m_grid->onContextMenu = nullptr;
    m_grid->Unbind(wxEVT_GRID_SELECT_CELL, &CElemMonTableView::OnSelectCell, this);
    m_grid->Unbind(wxEVT_GRID_CELL_LEFT_DCLICK, &CElemMonTableView::OnDoubleClick, this);
    for (const auto& type : kScrollEvents) m_grid->Unbind(type, &CElemMonTableView::OnRowsMoved, this);
    m_grid->Unbind(wxEVT_SIZE, &CElemMonTableView::OnResized, this);
  }
}

int CElemMonTableView::GetViewKind() const { return FILE_TYPE_MONITOR; }

wxWindow* CElemMonTableView::CreateTableWindow(wxWindow* parent) {
  auto* doc = wxStaticCast(GetDocument(), CElemMonDoc);
  m_sender = std::make_unique<CLinkElemSender>(g_fDocumentHost().GetMainWindow());
  // The parent window owns the grid; the view keeps only a weak reference, which turns null when
  // the window is destroyed.
  m_grid = new CElemMonTableGrid(parent);
  // The table refers to the document's own array instead of holding a copy, so edits land in the
  // document's data.
  m_table = std::make_unique<CElemMonTable>(*m_grid, *doc->GetData().GetElemMonArray());
  m_grid->SetTable(m_table.get());
  m_table->onModified = [doc] {
    doc->Modify(true);
    doc->UpdateModifiedTitle();
  };
  m_grid->onCellEdited = [this](int row, int column) {
    // The order matters: the context is renewed before the edit is checked, and the editor is
    // chosen last, from the cell as the edit left it.
    RefreshContext();
    m_table->AfterEdit(row, column);
    m_grid->SetCellEdit(row, column, m_table->GetSheet().PrepareCell(row, column));
  };
  m_grid->onKey = [this](int key) { return m_table->OnKeyDown(key); };
  m_grid->onContextMenu = [this](const wxPoint& at) { PopupTableMenu(IDR_ELEMMON_MENU, m_grid.get(), at); };
  m_grid->Bind(wxEVT_GRID_SELECT_CELL, &CElemMonTableView::OnSelectCell, this);
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &CElemMonTableView::OnDoubleClick, this);
  for (const auto& type : kScrollEvents) m_grid->Bind(type, &CElemMonTableView::OnRowsMoved, this);
  m_grid->Bind(wxEVT_SIZE, &CElemMonTableView::OnResized, this);
  // The context goes in before the first fill, and the mode is set once the rows exist.
  RefreshContext();
  m_table->FillGrid();
  SetMonitorMode(g_fDocumentHost().IsMonitoring());
  return m_grid;
}

// Other rows come into view: they are watched from the next tick on.
void CElemMonTableView::OnRowsMoved(wxScrollWinEvent& event) {
  // Skip lets the grid do its own scrolling; without it this handler would swallow the event.
  event.Skip();
  if (m_table) m_table->GetSheet().SetWatchListChanged(true);
}

void CElemMonTableView::OnResized(wxSizeEvent& event) {
  event.Skip();
  if (m_table) m_table->GetSheet().SetWatchListChanged(true);
}

void CElemMonTableView::RefreshContext() {
  if (!m_table) return;
  CElemMonSheet& sheet = m_table->GetSheet();
  // Without an installed hook the sheet keeps the context it has.
  if (InstalledHooks().context) sheet.SetContext(InstalledHooks().context());
  // Names typed here follow View > symbol addressing as the editors do.
  int showSymbol = 0;
  // The value starts at 0, so symbols stay off if the read leaves it untouched.
  CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &showSymbol);
  sheet.SetShowSymbol(showSymbol);
}

void CElemMonTableView::OnSelectCell(wxGridEvent& event) {
  event.Skip();
  // Labels carry the index -1 and have no cell to prepare.
  if (!m_table || event.GetRow() < 0 || event.GetCol() < 0) return;
  RefreshContext();
  // wxGrid counts cells from 0, while the sheet counts from 1 and keeps row 0 for the header: grid
  // cell (0, 2) is row 1, column 3 here.
  const int row = event.GetRow() + 1, column = event.GetCol() + 1;
  m_grid->SetCellEdit(row, column, m_table->GetSheet().PrepareCell(row, column));
}

void CElemMonTableView::OnDoubleClick(wxGridEvent& event) {
  if (!m_table) return;
  RefreshContext();
  const wxString refusal = m_table->GetSheet().DoubleClickRefusal(event.GetRow() + 1, event.GetCol() + 1);
  // Skipping the event lets the grid go on with the double-click; a refused cell shows the reason
  // instead.
  if (refusal.empty()) event.Skip();
  else g_fMessageBox(refusal, MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
}

void CElemMonTableView::SetMonitorMode(bool on) {
  if (!m_table) return;
  // An open edit is committed while the old mode still applies.
  if (on) CommitCellEdit();
  m_table->GetSheet().SetMonitorMode(on);
  if (auto* doc = dynamic_cast<CMDIDocBase*>(GetDocument())) doc->SetWatchListDirty(true);
}

void CElemMonTableView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  // Rows added from the editors while the table was in the background.
  if (activate && m_table) {
    CElemMonSheet& sheet = m_table->GetSheet();
    // A row count that differs from the array's shows that rows came or went elsewhere. The open
    // edit is committed before FillGrid rewrites the cells.
    if (sheet.GetLastRow() != wxStaticCast(GetDocument(), CElemMonDoc)->GetData().GetElemMonArray()->GetSize()) {
      CommitCellEdit();
      m_table->FillGrid();
    }
    // If the modes differ, nothing is marked here; SetMonitorMode marks the list itself when it
    // switches the sheet.
    if (sheet.IsMonitorMode() == g_fDocumentHost().IsMonitoring())
      if (auto* doc = dynamic_cast<CMDIDocBase*>(GetDocument())) doc->SetWatchListDirty(true);
  }
  CTableWorkspaceView::OnActivateView(activate, activeView, deactiveView);
}

void CElemMonTableView::OnCommand(wxCommandEvent& event) {
  if (!m_table) return;
  RunCommand(event.GetId());
}

void CElemMonTableView::RunCommand(int id) {
  if (!m_table) return;
  RefreshContext();
  CElemMonSheet& sheet = m_table->GetSheet();
  if (RunEditCommand(id, m_grid.get())) {
    // Undo, redo, paste or cut may have changed the elements on screen.
    sheet.SetWatchListChanged(true);
    return;
  }
  // Rows count from 1, as in the Write All call below, which starts at row 1.
  const tagTableSelection s = m_table->GetSelection();
  switch (id) {
    case ID_INSERT_ROW: m_table->InsertRowCommand(); break;
    case ID_DELETE_ROW: m_table->DeleteRowsCommand(); break;
    case ID_APPEND_ROW: m_table->AppendRowCommand(); break;
    case ID_COPY_FILL: m_table->FillCommand(false); break;
    case ID_SEQUENCE_FILL: m_table->FillCommand(true); break;
    case ID_WRITE_SELECTED:
    case ID_FORCE:
      // A value still being typed is only in the cell editor; the commit brings it into the sheet
      // before the rows are sent.
      CommitCellEdit();
      sheet.WriteOrForce(s.row1, s.row2, id == ID_FORCE, *m_sender);
      break;
    case ID_WRITE_ALL:
      CommitCellEdit();
      // Write All is Write Selected over rows 1 to the last, without forcing.
      sheet.WriteOrForce(1, sheet.GetLastRow(), false, *m_sender);
      break;
    case ID_UNFORCE: sheet.Unforce(s.row1, s.row2, *m_sender); break;
    case ID_UNFORCE_ALL:
      if (InstalledHooks().unforceAll) InstalledHooks().unforceAll();
      break;
    case ID_READ_ALL_FORCED:
      if (InstalledHooks().readAllForced) InstalledHooks().readAllForced();
      break;
    case ID_EXPORT_TABLE: ExportFile(); break;
    case ID_IMPORT_TABLE: ImportFile(); break;
    case ID_FILE_PRINT: PrintTable(m_grid, false, CElemMonTable::PrintWidths()); break;
    case ID_FILE_PRINT_PREVIEW: PrintTable(m_grid, true, CElemMonTable::PrintWidths()); break;
    default: break;
  }
}

bool CElemMonTableView::IsCommandEnabled(int id) const {
  if (!m_table) return false;
  const CElemMonSheet& sheet = m_table->GetSheet();
  if (IsDebugCommand(id)) return sheet.IsMonitorMode();
  switch (id) {
    case ID_EDIT_UNDO: return m_table->CanUndo();
    case ID_EDIT_REDO: return m_table->CanRedo();
    // The count includes the header row, so 1 means an empty table and 2 means one element.
    case ID_EDIT_SELECT_ALL: return m_grid->GetRowCount() > 1;
    case ID_EDIT_REPLACE: return m_table->CanReplace();
    // With a cell editor open, copy and paste are available whatever the table selection allows.
    case ID_EDIT_COPY: return m_grid->IsEditing() || m_table->CanCopy();
    case ID_EDIT_PASTE: return m_grid->IsEditing() || m_table->CanPaste();
    case ID_COPY_FILL:
    case ID_SEQUENCE_FILL: {
      int row = 0, column = 0;
      m_grid->GetCursor(&row, &column);
      const auto states = sheet.GetMenuStates(m_table->GetSelection(), row, column, false);
      return id == ID_COPY_FILL ? states.copyFill : states.sequenceFill;
    }
    case ID_INSERT_NODE: return false;
    // Ids without a rule of their own, such as Insert Row or Import, stay enabled.
    default: return true;
  }
}

void CElemMonTableView::OnUpdateCommand(wxUpdateUIEvent& event) {
  if (!m_table) return;
  if (event.GetId() == ID_INDICATOR_POSITION) event.SetText(wxString());
  event.Enable(IsCommandEnabled(event.GetId()));
}

void CElemMonTableView::ExportFile() {
  wxFileDialog dialog(g_fDocumentHost().GetMainWindow(), wxString(), wxString(), wxString(),
                      CResString(IDS_XLS_FILTER), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  wxString path = dialog.GetPath();
  // The comparison ignores case: "Mon.XLS" stays as it is and "Mon" becomes "Mon.xls".
  if (!path.Lower().EndsWith(".xls")) path += ".xls";
  // The export is handed the grid, so an open edit has to be in its cell first.
  CommitCellEdit();
  g_fElemMonExportFile(*m_grid, path);
}

void CElemMonTableView::ImportFile() {
  wxFileDialog dialog(g_fDocumentHost().GetMainWindow(), wxString(), wxString(), wxString(),
                      CResString(IDS_XLS_FILTER), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  CommitCellEdit();
  // When the import reports failure, the watch list is left alone.
  if (!m_table->ImportFile(dialog.GetPath())) return;
  if (auto* doc = dynamic_cast<CMDIDocBase*>(GetDocument())) doc->SetWatchListDirty(true);
}

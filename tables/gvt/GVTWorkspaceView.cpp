/*
 * Ties a CTableGridWindow to a CGVTView and routes menu commands, keys and edits between them.
 * CreateGridWindow builds both, installs the callbacks, sets the lock states and calls Refill,
 * which fetches the list, keywords and hardware model from the services and fills the grid from
 * the list. Refill runs again on activation and after a CGlobalListChangedHint. An edit travels
 * back from the grid to CGVTView::AfterEdit, and onModified then flags both the document and the
 * data centre. Methods that can run before the grid is built test m_table first.
 */
#include "tables/gvt/GVTWorkspaceView.h"

#include <wx/filedlg.h>
#include <wx/tokenzr.h>

#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/docbase/GlobalListChangedHint.h"
#include "app/docbase/MDIDocBase.h"
#include "app/services/AppServices.h"
#include "platform/datamodel/DataManageCenter.h"
#include "tables/base/TableGridWindow.h"
#include "tables/base/TableCommandIds.h"

namespace {
constexpr int ID_EXPORT_GVT = 33093;
constexpr int ID_IMPORT_GVT = 33094;
constexpr int IDR_GVT_CONTEXT = 190;

constexpr int IDS_GVT_HEADER = 62198;   // "|  Variable Name| Variable addr.| Comments|Error Code"
constexpr int IDS_EXPORT_TITLE = 63681;
constexpr int IDS_IMPORT_TITLE = 63682;

constexpr int kCommands[] = {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_CLEAR, ID_EDIT_COPY,
                             ID_EDIT_CUT, ID_EDIT_FIND, ID_EDIT_PASTE, ID_EDIT_REPLACE,
                             ID_EDIT_SELECT_ALL, ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_GOTO,
                             ID_INSERT_ROW, ID_DELETE_ROW, ID_APPEND_ROW, ID_INSERT_NODE,
                             ID_EXPORT_GVT, ID_IMPORT_GVT, ID_INDICATOR_POSITION};

// Printed widths in characters: row numbers, name, address, comment, hidden.
const std::vector<int> kPrintWidths = {10, 22, 22, 40, 0};

CAppServices* Services() { return g_fDocumentHost().GetServices(); }
}  // namespace

CGVTWorkspaceView::CGVTWorkspaceView() {
  // One pair of handlers serves every id in kCommands, so a new command needs an entry there as
  // well as a case in OnCommand.
  for (int id : kCommands) {
    Bind(wxEVT_MENU, &CGVTWorkspaceView::OnCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &CGVTWorkspaceView::OnUpdateCommand, this, id);
  }
}

CGVTWorkspaceView::~CGVTWorkspaceView() {
  // The grid window may outlive the view until its frame is deleted.
  if (m_grid) {
    // The table dies with the view and the callbacks capture `this`, so a surviving window must
    // lose all of them. The weak reference is null if the window went first.
    m_grid->SetTable(nullptr);
    m_grid->onCellEdited = nullptr;
    m_grid->onKey = nullptr;
    m_grid->onContextMenu = nullptr;
  }
}

wxWindow* CGVTWorkspaceView::CreateGridWindow(wxWindow* parent) {
  m_grid = new CTableGridWindow(parent, GVT_COL_COUNT);
  m_table = std::make_unique<CGVTView>(*m_grid);
  m_grid->SetTable(m_table.get());
  // The header string starts with a bar, and keeping empty tokens makes titles[0] the empty title
  // of the number column. Each later index then equals its GVT_COL value: titles[1] is the name.
  // Dropping empty tokens would shift every title by one.
  wxArrayString titles = wxStringTokenize(CResString(IDS_GVT_HEADER), "|", wxTOKEN_RET_EMPTY_ALL);
  for (int column = GVT_COL_NAME; column < GVT_COL_COUNT && column < static_cast<int>(titles.size()); ++column)
    m_grid->SetText(0, column, titles[column].Trim(false));
  m_grid->SetRowLabelSize(m_grid->FromDIP(53));
  // The number column is the grid's row label, so the wxGrid column index is one less than the
  // GVT_COL value: the name, 1, is grid column 0.
  m_grid->SetColSize(GVT_COL_NAME - 1, m_grid->FromDIP(120));
  m_grid->SetColSize(GVT_COL_ADDRESS - 1, m_grid->FromDIP(120));
  m_grid->SetColSize(GVT_COL_COMMENT - 1, m_grid->FromDIP(260));
  m_grid->SetColumnHidden(GVT_COL_CHECK, true);
  m_grid->onCellEdited = [this](int row, int column) { m_table->AfterEdit(row, column); };
  m_grid->onKey = [this](int key) { return m_table->OnKeyDown(key); };
  m_grid->onContextMenu = [this](const wxPoint& at) { ShowContextMenu(at); };
  m_table->onModified = [this] {
    if (auto* doc = dynamic_cast<CMDIDocBase*>(GetDocument())) {
      doc->Modify(true);
      doc->UpdateModifiedTitle();
    }
    if (CAppServices* services = Services())
      if (CDataManageCenter* center = services->GetDataManageCenter()) center->SetModifyFlag(true);
  };
  // The lock states are set before Refill, so the table already knows whether it may be edited
  // when BeginCellEdit is called.
  SetMonitorState(g_fDocumentHost().IsMonitoring());
  SetOnlineEditState(g_fDocumentHost().IsOnlineEditing() ? 1 : 0);
  Refill();
  return m_grid;
}

void CGVTWorkspaceView::Refill() {
  if (!m_table) return;
  CAppServices* services = Services();
  CDataManageCenter* center = services ? services->GetDataManageCenter() : nullptr;
  // The context is fetched on each refill instead of being kept, so the table follows the list the
  // data centre holds now. Without services all three pointers are null.
  m_table->SetContext(center ? center->GetGVTList() : nullptr, services ? services->GetKeyWord() : nullptr,
                      center ? center->GetHardwareQueryer() : nullptr);
  m_table->FillGrid();
  m_table->BeginCellEdit();
}

void CGVTWorkspaceView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  if (activate && m_table) {
    // Another table may have renamed variables meanwhile.
    SetMonitorState(g_fDocumentHost().IsMonitoring());
    SetOnlineEditState(g_fDocumentHost().IsOnlineEditing() ? 1 : 0);
    // Refill overwrites the cells from the list, so text still in an open editor has to reach its
    // item first.
    CommitCellEdit();
    Refill();
  }
  CTableWorkspaceView::OnActivateView(activate, activeView, deactiveView);
}

void CGVTWorkspaceView::OnUpdate(wxView* sender, wxObject* hint) {
  if (!m_table || !dynamic_cast<CGlobalListChangedHint*>(hint)) {
    CTableWorkspaceView::OnUpdate(sender, hint);
    return;
  }
  Refill();
  // The recorded commands name rows of the list as it was before the change, so they cannot be
  // undone on the new rows.
  m_table->GetHistory().ClearAll();
}

void CGVTWorkspaceView::SetMonitorState(bool on) {
  if (!m_table) return;
  // AfterEdit ignores an edit once the table is locked, so the open cell is committed before the
  // state changes. SetOnlineEditState keeps the same order.
  if (on) CommitCellEdit();
  m_table->SetMonitorState(on);
}

void CGVTWorkspaceView::SetOnlineEditState(int mode) {
  if (!m_table) return;
  if (mode) CommitCellEdit();
  m_table->SetOnlineEditState(mode);
}

void CGVTWorkspaceView::OnCommand(wxCommandEvent& event) {
  // RunEditCommand gets the first chance at each command; only what it does not take reaches the
  // switch.
  if (!m_table || RunEditCommand(event.GetId(), m_grid.get())) return;
  switch (event.GetId()) {
    case ID_INSERT_ROW: m_table->InsertRowCommand(); break;
    case ID_DELETE_ROW: m_table->DeleteRowsCommand(); break;
    case ID_APPEND_ROW: m_table->AppendRowCommand(); break;
    case ID_EXPORT_GVT: ExportFile(); break;
    case ID_IMPORT_GVT: ImportFile(); break;
    case ID_FILE_PRINT: Print(false); break;
    case ID_FILE_PRINT_PREVIEW: Print(true); break;
    default: event.Skip();
  }
}

void CGVTWorkspaceView::OnUpdateCommand(wxUpdateUIEvent& event) {
  if (!m_table) return;
  const bool editing = m_grid->IsEditing();
  const bool editable = m_table->IsEditable();
  switch (event.GetId()) {
    case ID_EDIT_UNDO: event.Enable(m_table->CanUndo()); break;
    case ID_EDIT_REDO: event.Enable(m_table->CanRedo()); break;
    case ID_EDIT_SELECT_ALL: event.Enable(m_grid->GetRowCount() > 1); break;
    case ID_EDIT_REPLACE: event.Enable(m_table->CanReplace()); break;
    case ID_EDIT_COPY:
      // While a cell editor is open, the states of copy, cut, clear and paste are left untouched
      // here.
      if (!editing) event.Enable(m_table->CanCopy());
      break;
    case ID_EDIT_CUT:
    case ID_EDIT_CLEAR:
      if (!editing) event.Enable(editable);
      break;
    case ID_EDIT_PASTE:
      if (!editing) event.Enable(m_table->CanPaste());
      break;
    case ID_INSERT_ROW:
    case ID_DELETE_ROW:
    case ID_APPEND_ROW:
    // Row commands and import also need a list, because an editable table without a project has
    // nothing to change.
    case ID_IMPORT_GVT: event.Enable(editable && m_table->GetList()); break;
    case ID_INSERT_NODE: event.Enable(false); break;
    case ID_INDICATOR_POSITION:
      event.SetText(wxString());
      event.Enable(true);
      break;
    default: event.Enable(true);
  }
}

void CGVTWorkspaceView::ShowContextMenu(const wxPoint& at) { PopupTableMenu(IDR_GVT_CONTEXT, m_grid.get(), at); }

void CGVTWorkspaceView::ExportFile() {
  wxFileDialog dialog(g_fDocumentHost().GetMainWindow(), CResString(IDS_EXPORT_TITLE), wxString(), wxString(),
                      CResString(IDS_XLS_FILTER), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  wxString path = dialog.GetPath();
  if (!path.Lower().EndsWith(".xls")) path += ".xls";
  // The export reads the grid's cells, so the text in an open editor is committed first or it
  // would be missing from the file.
  CommitCellEdit();
  m_table->ExportFile(path);
}

void CGVTWorkspaceView::ImportFile() {
  if (!m_table->IsEditable()) return;
  wxFileDialog dialog(g_fDocumentHost().GetMainWindow(), CResString(IDS_IMPORT_TITLE), wxString(), wxString(),
                      CResString(IDS_XLS_FILTER), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  // The open edit is finished while its row still exists, before the import replaces all rows.
  CommitCellEdit();
  m_table->ImportFile(dialog.GetPath());
}

// The widths hold one entry for each GVT_COL value, so a new column needs an entry there too.
void CGVTWorkspaceView::Print(bool preview) { PrintTable(m_grid, preview, kPrintWidths); }

/*
 * Builds the local variable table's pane, a grid window that contains its own table logic in
 * m_table. The constructor sets titles, widths and drop-down editors, then connects the grid's
 * events to the table and the table's callbacks to the document and the host. The owner supplies
 * the list through SetLVTList, which refills the grid only when the list or its length differs.
 * Menu commands go straight to m_table, and SaveGridToData finishes an open edit before the table
 * stores its rows.
 */
#include "tables/lvt/LVTPaneWindow.h"

#include <wx/menu.h>
#include <wx/tokenzr.h>

#include "app/common/ResString.h"
#include "app/docbase/MDIDocBase.h"
#include "app/services/AppServices.h"
#include "app/services/EditorContextMenu.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/tables/LVTList.h"
#include "tables/base/TableCommandIds.h"

namespace {
constexpr int IDS_LVT_HEADER = 62197;     // "Variable addr.|Variable Name|Variable Type|Data Type|Comments|Error Code"
constexpr int IDS_IO_TYPES = 62195;       // "IN|IN_OUT|OUT|"
constexpr int IDS_DATA_TYPES = 62196;     // "BOOL||WORD|INT|DWORD|DINT|REAL"
constexpr int IDR_TABLE_CONTEXT = 190;
constexpr int kPaneCommands[] = {ID_EDIT_CLEAR, ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_SELECT_ALL,
                             ID_EDIT_UNDO, ID_EDIT_REDO, ID_INSERT_ROW, ID_DELETE_ROW, ID_APPEND_ROW,
                             ID_INSERT_NODE};

// The list items of a drop-down string, empty items left out.
wxArrayString ListItems(int stringId) {
  // Strtok mode skips empty tokens: the data type string with its double bar gives 6 items from
  // BOOL to REAL, and the trailing bar of the IN|IN_OUT|OUT| string adds no blank choice.
  return wxStringTokenize(CResString(stringId), "|", wxTOKEN_STRTOK);
}
}  // namespace

CLVTPaneWindow::CLVTPaneWindow(wxWindow* parent, CMDIDocBase* document)
    : CTableGridWindow(parent, LVT_COL_COUNT), m_document(document), m_table(*this) {
  SetTable(&m_table);
  // Empty tokens are kept here, so that a title's index stays equal to its column number. The
  // first title belongs to the row labels and goes to the corner.
  wxArrayString titles = wxStringTokenize(CResString(IDS_LVT_HEADER), "|", wxTOKEN_RET_EMPTY_ALL);
  SetCornerLabelValue(titles.empty() ? wxString() : titles[0]);
  for (int column = LVT_COL_NAME; column < LVT_COL_COUNT && column < static_cast<int>(titles.size()); ++column)
    SetText(0, column, titles[column]);
  SetRowLabelSize(FromDIP(110));
  // wxGrid does not count the row label as a column, so its indexes are one less than the LVT_COL
  // values.
  SetColSize(LVT_COL_NAME - 1, FromDIP(120));
  SetColSize(LVT_COL_IOTYPE - 1, FromDIP(120));
  SetColSize(LVT_COL_DATATYPE - 1, FromDIP(100));
  SetColSize(LVT_COL_COMMENT - 1, FromDIP(220));
  SetColumnHidden(LVT_COL_CHECK, true);
  // The attribute takes over the editor and the grid takes over the attribute, so neither is
  // deleted here.
  auto* ioTypes = new wxGridCellAttr;
  ioTypes->SetEditor(new wxGridCellChoiceEditor(ListItems(IDS_IO_TYPES)));
  SetColAttr(LVT_COL_IOTYPE - 1, ioTypes);
  auto* dataTypes = new wxGridCellAttr;
  dataTypes->SetEditor(new wxGridCellChoiceEditor(ListItems(IDS_DATA_TYPES)));
  SetColAttr(LVT_COL_DATATYPE - 1, dataTypes);
  onCellEdited = [this](int row, int column) {
    // A data type picked from the list has its own path through DataTypeChosen; the other columns
    // take the general one.
    if (column == LVT_COL_DATATYPE) m_table.DataTypeChosen(row, GetText(row, column));
    else m_table.AfterEdit(row, column);
  };
  // Outside a subprogram typed keys open no editor; a click still does.
  onKey = [this](int key) {
    // Returning true takes the key. The range covers codes 32 to 126, so 'A' (65) can be blocked,
    // while Enter (13) and the arrow keys pass.
    int row = 0, column = 0;
    GetCursor(&row, &column);
    return key >= WXK_SPACE && key < WXK_DELETE && !m_table.CanTypeInCell(row, column);
  };
  onContextMenu = [this](const wxPoint& at) { ShowContextMenu(at); };
  m_table.onModified = [this] {
    if (!m_document) return;
    m_document->Modify(true);
    m_document->UpdateModifiedTitle();
  };
  // The lock is worked out whenever the table asks, so a change in the host or the document counts
  // without a call to the pane. Without a document only the host's states matter.
  m_table.isLocked = [this] {
    IDocumentHost& host = g_fDocumentHost();
    return host.IsMonitoring() || host.IsOnlineEditing() ||
           (m_document && (m_document->IsEncrypted() || m_document->IsEmbeddedLadder()));
  };
  for (int id : kPaneCommands) {
    Bind(wxEVT_MENU, &CLVTPaneWindow::OnCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &CLVTPaneWindow::OnUpdateCommand, this, id);
  }
  // A click on a cell opens its editor where the table allows it.
  Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent& event) {
    // Skip lets the grid handle the click and move its cursor. Opening the editor is put off with
    // CallAfter, because it acts on the cursor cell, which is not yet the clicked one. The event
    // counts from 0 and the table from 1.
    event.Skip();
    if (m_table.CanClickOpenEditor(event.GetRow() + 1, event.GetCol() + 1))
      CallAfter([this] { EnableCellEditControl(); });
  });
  RefreshContext();
  m_table.FillGrid();
}

void CLVTPaneWindow::RefreshContext() {
  CAppServices* services = g_fDocumentHost().GetServices();
  CDataManageCenter* center = services ? services->GetDataManageCenter() : nullptr;
  // The list is passed back unchanged; only the keywords and the hardware model are renewed.
  m_table.SetContext(m_table.GetList(), services ? services->GetKeyWord() : nullptr,
                     center ? center->GetHardwareQueryer() : nullptr);
}

void CLVTPaneWindow::SetLVTList(CLVTList* list) {
  // This is worked out before the table gets the new list, since it compares against the old one.
  // The header is left out of the count: 5 items match 6 grid rows, and the same list is then not
  // filled again.
  const bool changed = list != m_table.GetList() || (list && list->GetSize() != GetRowCount() - 1);
  m_table.SetLVTList(list);
  RefreshContext();
  if (!changed) return;
  CommitEdit();
  m_table.FillGrid();
  // The role keeps its value; it is set again after FillGrid so that the table can apply it to the
  // new rows.
  m_table.SetProgramRole(m_table.GetProgramRole());
}

void CLVTPaneWindow::SetProgramRole(int role) { m_table.SetProgramRole(role); }

void CLVTPaneWindow::SetMonitorState(bool on) {
  // The open edit is finished before the state changes, while the table is still in its former
  // mode.
  if (on) CommitEdit();
  m_table.SetMonitorState(on);
}

void CLVTPaneWindow::SetOnlineEditState(int mode) {
  if (mode) CommitEdit();
  m_table.SetOnlineEditState(mode);
}

void CLVTPaneWindow::SaveGridToData() {
  // Text in an open editor is not yet in the grid, and the table saves from the grid.
  CommitEdit();
  m_table.SaveGridToData();
}

void CLVTPaneWindow::OnCommand(wxCommandEvent& event) {
  switch (event.GetId()) {
    case ID_EDIT_UNDO: m_table.Undo(); break;
    case ID_EDIT_REDO: m_table.Redo(); break;
    case ID_EDIT_SELECT_ALL: m_table.SelectAll(); break;
    case ID_EDIT_COPY: m_table.Copy(); break;
    case ID_EDIT_CUT: m_table.Cut(); break;
    case ID_EDIT_CLEAR: m_table.Delete(); break;
    case ID_EDIT_PASTE: m_table.Paste(); break;
    case ID_INSERT_ROW: m_table.InsertRowCommand(); break;
    case ID_DELETE_ROW: m_table.DeleteRowsCommand(); break;
    case ID_APPEND_ROW: m_table.AppendRowCommand(); break;
    // ID_INSERT_NODE is bound but has no case, so it is skipped and goes on to other handlers.
    default: event.Skip();
  }
}

void CLVTPaneWindow::OnUpdateCommand(wxUpdateUIEvent& event) {
  // Without a list, or while the table is locked, the items handled below are disabled, copying
  // included.
  const bool editable = m_table.IsEditable() && m_table.GetList();
  switch (event.GetId()) {
    case ID_EDIT_UNDO: event.Enable(editable && m_table.CanUndo()); break;
    case ID_EDIT_REDO: event.Enable(editable && m_table.CanRedo()); break;
    case ID_EDIT_COPY: event.Enable(editable && m_table.CanCopy()); break;
    case ID_EDIT_PASTE: event.Enable(editable && m_table.CanPaste()); break;
    case ID_INSERT_NODE: event.Enable(false); break;
    default: event.Enable(editable);
  }
}

void CLVTPaneWindow::ShowContextMenu(const wxPoint& at) {
  std::unique_ptr<wxMenu> menu(g_fBuildEditorContextMenu(IDR_TABLE_CONTEXT, nullptr, false));
  // The point is relative to the inner grid window, while PopupMenu expects the pane's
  // coordinates, hence the way through the screen. The menu stays owned here and is freed after it
  // closes.
  if (!menu) return;
  // The pane's own handlers answer the menu's commands.
  PopupMenu(menu.get(), ScreenToClient(GetGridWindow()->ClientToScreen(at)));
}

void g_fInstallLVTPane() {
  // The factory has to be installed before a pane is asked for. The new window is a child of
  // `parent`, which destroys it.
  g_fSetLVTPaneFactory([](wxWindow* parent, CMDIDocBase* document) -> ILVTPane* {
    return new CLVTPaneWindow(parent, document);
  });
}

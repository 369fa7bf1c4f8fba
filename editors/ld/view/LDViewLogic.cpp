/*
 * Keeps the cursor cell, the range and the selection rectangle of a ladder grid, and turns keys,
 * mouse events and command ids into moves or into edits on the document. RunCommand is the hub: it
 * collects the state for an id, asks the rule table whether the id is handled and enabled, then
 * calls the document or a dialog. Range commands read m_selection, not the cursor, so code that
 * moves the cursor must refresh the selection before running one. Text typed in the entry box
 * comes back through AcceptEntry, and dropped or named instructions through
 * InsertInstructionByName. Changes reach the window through m_surface.
 */
#include "editors/ld/view/LDViewLogic.h"

#include <wx/defs.h>

#include <algorithm>

#include "app/common/Clipboard.h"
#include "app/common/CommonRoutines.h"
#include "app/common/RefusedInput.h"
#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "app/services/AppServices.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/entry/LDEntryDialogs.h"
#include "editors/ld/view/LDCommandIds.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/MnemonicForm.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/query/IInstructionQueryer.h"

namespace {
constexpr int IDS_BLOCK_COMMENT_ROW = 62265;
constexpr int IDS_ROW_HAS_ELEMENTS = 62264;
constexpr int IDS_CALL_NO_COMMENT = 63255;
// Copy, cut, paste and the paste command's state all use this one name; a different name in any of
// them would stop paste from finding what copy stored.
const char kClipFormat[] = "LD Clip Format";

void Warn(int id) { g_fMessageBox(CResString(id), MB_ICONWARNING, g_fDocumentHost().GetMainWindow()); }

// RunCommand stores 0, 2 or 4 here, where 0 hides the comments.
long CommentLines() {
  long lines = 0;
  CResourceCenter::m_pSimpleDatas->Read("nElemCommentLine", &lines);
  return lines;
}
}  // namespace

// ELEM_NONE stands for every failure: no services, no queryer or an unknown name. The drop and
// insert code below treats it as a refusal.
int g_fLDInstructionKind(const wxString& name) {
  CAppServices* services = g_fDocumentHost().GetServices();
  IInstructionQueryer* queryer = services ? services->GetInstructionQueryer() : nullptr;
  int kind = CLDElement::ELEM_NONE;
  if (!queryer || !queryer->GetInstructionKind(name, &kind)) return CLDElement::ELEM_NONE;
  return kind;
}

// Works on a copy of the shared grid, in which the document's own left margin replaces the shared
// one when it is above zero. Hit tests and rectangles must both start from this copy, or a click
// would land beside the cell that is drawn.
tagLDGrid CLDViewLogic::Grid() const {
  tagLDGrid grid = g_fCurrentLDGrid();
  grid.nMargin = m_doc.GetLeftMargin() > 0 ? m_doc.GetLeftMargin() : grid.nMargin;
  return grid;
}

int CLDViewLogic::LastRow() const {
  return m_doc.GetModel() ? m_doc.GetModel()->GetLastRow() : CLDData::kMinLastRow;
}

// Setting the same mode again does nothing, which spares a recheck of the whole document. The
// address lists are cleared only on the step from 1 to 0; other changes of mode keep them.
void CLDViewLogic::SetMonitoring(int mode) {
  if (mode == m_nMonitoring) return;
  m_doc.MarkAllForRecheck();
  if (m_nMonitoring == 1 && mode == 0) m_doc.ClearAllAddrLists();
  m_nMonitoring = mode;
}

// Mode 1 locks the ladder unless online editing is on, while a pending action locks it in every
// mode. Other monitoring modes do not lock by themselves.
bool CLDViewLogic::IsEditingLocked() const {
  IDocumentHost& host = g_fDocumentHost();
  return (!host.IsOnlineEditing() && m_nMonitoring == 1) || host.IsActionPending();
}

bool CLDViewLogic::IsEncrypted() const { return const_cast<CLDDoc&>(m_doc).IsEncrypted(); }

// Finds a wide element from any cell it covers, so the element's own column can lie left of
// m_nCol. The pointer is raw and does not keep the element alive, so use it before an edit, not
// after.
CLDElement* CLDViewLogic::GetCursorElement() const {
  CLDData* model = m_doc.GetModel();
  return model ? model->GetCoveringElem(m_nRow, m_nCol).get() : nullptr;
}

// A block comment is looked up in the first column only, and finding one there closes the whole
// row whatever column the cursor is in. Without a model the row counts as editable.
bool CLDViewLogic::CanEditCursorRow() const {
  CLDData* model = m_doc.GetModel();
  const SmartPtr<CLDElement> first = model ? model->GetElemByCoor(m_nRow, CLDData::nMinCol) : nullptr;
  return !(first && first->GetType() == CLDElement::ELEM_BLOCK_COMMENT);
}

wxRect CLDViewLogic::GetElementRect(int row, int& column) const {
  const int width = m_doc.GetModel() ? g_fLDElementSpan(*m_doc.GetModel(), row, column) : 1;
  return g_fLDCellRect(Grid(), row, column, width);
}

// The cursor column is handed over by reference, so the end cell is copied from the cursor only
// after the call. Over a wide element the rectangle takes the element's full span, not one cell.
void CLDViewLogic::SelectCursorCell() {
  m_selection = GetElementRect(m_nRow, m_nCol);
  m_nEndRow = m_nRow;
  m_nEndCol = m_nCol;
}

// With `collapse` the selection is rebuilt from the cursor and the anchor follows it; without it
// the caller must have set m_selection already. Rectangle and range flag are both in place before
// the surface is told, so it can read the new state back.
void CLDViewLogic::RefreshSelection(bool collapse, bool scroll, bool range) {
  if (collapse) SelectCursorCell();
  m_bRange = range;
  m_surface.SelectionChanged(scroll);
  if (collapse) {
    m_nAnchorRow = m_nRow;
    m_nAnchorCol = m_nCol;
  }
  m_surface.CursorMoved();
}

// The column is held within both limits, the row only from below. Without `refresh` the selection
// rectangle stays on the old cell and only the shown position changes, so a range command would
// still act on the old cells.
void CLDViewLogic::SetCursorCell(int row, int column, bool refresh) {
  m_nCol = std::clamp(column, CLDData::nMinCol, CLDData::nMaxCol);
  m_nRow = std::max(row, CLDData::nMinRow);
  if (refresh) RefreshSelection(true, true, false);
  else m_surface.CursorMoved();
}

// Steps past the end of the element under the cursor. With an element of width 3 at column 2 and
// the cursor at column 3, the step is 3 - (3 - 2) = 2 and the cursor lands on column 5. A block
// comment gives a step of zero or less, so the cursor stays.
void CLDViewLogic::MoveRight() {
  const CLDElement* element = GetCursorElement();
  int step = 1;
  if (element) {
    step = element->GetType() == CLDElement::ELEM_BLOCK_COMMENT ? 0 : element->GetWidth();
    // A wide element covering the cursor from further left: step from its end.
    step -= m_nCol - element->GetCol();
  }
  // A step that would pass the last column is dropped whole, not shortened. AdvanceCursor relies
  // on the unchanged column to see that the row is finished.
  if (step > 0 && m_nCol <= CLDData::nMaxCol - step) m_nCol += step;
}

void CLDViewLogic::MoveDown() {
  if (m_nRow < LastRow()) ++m_nRow;
}

// Moves on through OnKeyDown, so the selection is refreshed as for a typed arrow key. An empty
// cell under the cursor leaves everything as it is.
void CLDViewLogic::AdvanceCursor(bool toNextRow) {
  const CLDElement* element = GetCursorElement();
  if (!element) return;
  if (toNextRow) {
    OnKeyDown(WXK_DOWN, false, false);
    return;
  }
  const int kind = element->GetType();
  if ((kind == CLDElement::ELEM_COIL || kind == CLDElement::ELEM_BOX) && m_nRow != LastRow()) {
    // The column is set before the key call, so that its single refresh covers both the new column
    // and the new row.
    m_nCol = CLDData::nMinCol;
    OnKeyDown(WXK_DOWN, false, false);
    return;
  }
  const int before = m_nCol;
  OnKeyDown(WXK_RIGHT, false, false);
  // An unchanged column means MoveRight found no room, so the cursor wraps to the start of the
  // next row. On the last row it stays put.
  if (m_nCol == before && m_nRow != LastRow()) {
    m_nCol = CLDData::nMinCol;
    OnKeyDown(WXK_DOWN, false, false);
  }
}

// Returns true when the key is used up, even if a lock kept it from doing anything. Cases that end
// in `break` only move the cursor or run a command and share the refresh at the bottom; cases that
// return have done all they need.
bool CLDViewLogic::OnKeyDown(int keyCode, bool shift, bool ctrl) {
  const bool editable = !IsEditingLocked() && !IsEncrypted();
  // The visible rectangle is in document units, so its height is scaled back to window pixels: 400
  // units at 150 percent make 600 pixels.
  const int pageRows = g_fLDPageRows(Grid(), m_surface.GetVisibleDocRect().height *
                                                 m_surface.GetZoomPercent() / 100,
                                     m_surface.GetZoomPercent());
  switch (keyCode) {
    case WXK_BACK:
      // The very first cell has nothing before it to delete. From the first column of any other
      // row, backspace goes to the last column of the row above.
      if (!editable || (m_nRow == CLDData::nMinRow && m_nCol == CLDData::nMinCol)) return true;
      if (m_nCol > CLDData::nMinCol) {
        --m_nCol;
      } else {
        --m_nRow;
        m_nCol = CLDData::nMaxCol;
      }
      // kDelete works on m_selection, so the selection must move to the new cell first; otherwise
      // the old cell would be deleted. If a wide element covers the new cell, the whole element is
      // selected and goes.
      RefreshSelection(true, true, false);
      RunCommand(ldcmd::kDelete);
      return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      OnDoubleClick();
      return true;
    case WXK_SPACE:
      // No lock test is needed here because RunCommand asks the command rules itself. The refresh
      // after the switch then collapses any range to the cursor.
      RunCommand(ldcmd::kInsertNode);
      break;
    case WXK_PAGEUP:
      m_nRow = std::max(CLDData::nMinRow, m_nRow - pageRows);
      break;
    case WXK_PAGEDOWN:
      m_nRow = std::min(LastRow(), m_nRow + pageRows);
      break;
    case WXK_HOME:
      m_nCol = CLDData::nMinCol;
      if (ctrl) m_nRow = CLDData::nMinRow;
      break;
    case WXK_END:
      m_nCol = CLDData::nMaxCol;
      if (ctrl) m_nRow = LastRow();
      break;
    case WXK_LEFT:
      if (m_nCol > CLDData::nMinCol) --m_nCol;
      break;
    case WXK_UP:
      if (m_nRow > CLDData::nMinRow) --m_nRow;
      break;
    case WXK_DOWN:
      MoveDown();
      break;
    case WXK_RIGHT:
      MoveRight();
      break;
    case WXK_INSERT:
      if (!shift && !ctrl) g_fDocumentHost().ToggleOverwriteMode();
      return true;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
      if (editable) RunCommand(ldcmd::kDelete);
      return true;
    default:
      return false;
  }
  RefreshSelection(true, true, false);
  return true;
}

// A letter opens the entry box with that letter already in it; -1 says that no element kind is
// chosen yet. While the box is open the letter is still reported as used, but no second box is
// opened.
bool CLDViewLogic::OnChar(int ch) {
  if (IsEditingLocked() || IsEncrypted() || !CanEditCursorRow()) return false;
  if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
    if (!m_surface.IsEntryOpen()) m_surface.OpenEntry(LDENTRY_INSERT, wxString(wxUniChar(ch)), -1);
    return true;
  }
  if (ch == '/') {
    RunCommand(ldcmd::kBlockComment);
    return true;
  }
  return false;
}

void CLDViewLogic::OnLeftDown(const wxPoint& point, bool shift) {
  if (IsEncrypted()) return;
  // Must be set before OnDrag, which ignores the cursor's own cell unless a range is on. With
  // shift the cursor stays as the fixed corner of the range.
  m_bRange = shift;
  if (shift) {
    OnDrag(point);
    return;
  }
  const tagLDGrid grid = Grid();
  int row = 0;
  int column = 0;
  if (!grid.IsMeasured()) return;
  // Even when the point is not on a cell, the row that comes back is used: the whole row is
  // selected and the cursor goes to its first column. The refresh must not collapse here, or the
  // row would shrink to one cell.
  if (!g_fLDCellAtPoint(grid, point, LastRow(), row, column)) {
    m_nRow = row;
    m_nCol = CLDData::nMinCol;
    m_selection = g_fLDRowRect(grid, row);
    RefreshSelection(false, false, true);
    return;
  }
  m_nRow = row;
  m_nCol = column;
  RefreshSelection(true, true, false);
}

// Stretches the range from the cursor cell, which does not move, to the cell under the pointer.
// Returns true only when the selection changed.
bool CLDViewLogic::OnDrag(const wxPoint& point) {
  const tagLDGrid grid = Grid();
  if (!grid.IsMeasured()) return false;
  int row = 0;
  int column = 0;
  const bool inGrid = g_fLDCellAtPoint(grid, point, LastRow(), row, column);
  // Until the pointer leaves the first cell there is no range, so a slight movement during a click
  // still selects a single cell.
  if (row == m_nRow && column == m_nCol && !m_bRange) return false;
  m_nEndRow = row;
  m_nEndCol = column;
  // The drag may go up or left, so the corners are sorted. From row 5, column 4 to row 3, column 6
  // the range is rows 3 to 5 and columns 4 to 6. A pointer outside the cells selects those rows at
  // full width.
  const int firstRow = std::min(m_nRow, row);
  const int lastRow = std::max(m_nRow, row);
  const wxRect range = inGrid ? g_fLDRangeRect(grid, firstRow, lastRow, std::min(m_nCol, column),
                                               std::max(m_nCol, column))
                              : g_fLDRangeRect(grid, firstRow, lastRow, CLDData::nMinCol, CLDData::nMaxCol);
  if (range == m_selection && m_bRange) return false;
  m_selection = range;
  m_bRange = true;
  m_surface.SelectionChanged(false);
  return true;
}

// Records only the end cell and leaves the selection alone. Points left of the margin or above the
// grid are turned away first because integer division rounds toward zero and would count them as
// column or row 0. With a margin of 40 and cells 50 wide, x = 145 gives 105 / 50 = column 2.
void CLDViewLogic::OnLeftUp(const wxPoint& point) {
  const tagLDGrid grid = Grid();
  if (!grid.IsMeasured() || point.x < grid.nMargin || point.y < 0) return;
  m_nEndCol = std::min((point.x - grid.nMargin) / grid.nWidth, CLDData::nMaxCol);
  m_nEndRow = std::min(point.y / grid.nHeight, LastRow());
}

// An existing range is kept, so that a command from the right-click menu can act on all of it.
// Without a range the cursor moves to the clicked cell first.
void CLDViewLogic::OnRightDown(const wxPoint& point) {
  if (m_bRange || IsEncrypted()) return;
  int row = 0;
  int column = 0;
  if (!g_fLDCellAtPoint(Grid(), point, LastRow(), row, column)) return;
  m_nRow = row;
  m_nCol = column;
  RefreshSelection(true, true, false);
}

// Also serves the Enter key. An empty cell opens the box for a new element, while an existing
// element is offered for replacement; a vertical line has nothing to edit.
void CLDViewLogic::OnDoubleClick() {
  if (IsEditingLocked() || IsEncrypted()) return;
  const CLDElement* element = GetCursorElement();
  if (!element) {
    if (!m_surface.IsEntryOpen()) m_surface.OpenEntry(LDENTRY_INSERT, wxString(), CLDElement::ELEM_HLINE);
    return;
  }
  switch (element->GetType()) {
    case CLDElement::ELEM_BLOCK_COMMENT:
      m_surface.OpenEntry(LDENTRY_EDIT_BLOCK_COMMENT, element->GetText(), CLDElement::ELEM_BLOCK_COMMENT);
      return;
    case CLDElement::ELEM_VLINE:
      return;
    default:
      break;
  }
  // CALL is edited in its own dialog and never in the entry box.
  if (element->GetInstructionName().Upper() == "CALL") {
    g_fRunCallDialog(m_doc, element->GetWholeInstruction(), g_fDocumentHost().GetMainWindow());
    return;
  }
  if (m_surface.IsEntryOpen()) return;
  wxString text;
  switch (element->GetType()) {
    case CLDElement::ELEM_RISING_FLOW: text = "EU"; break;
    case CLDElement::ELEM_FALLING_FLOW: text = "ED"; break;
    case CLDElement::ELEM_INVERT: text = "INV"; break;
    default: text = element->GetWholeInstruction();
  }
  m_surface.OpenEntry(LDENTRY_REPLACE, text, element->GetType());
}

bool CLDViewLogic::SelectionHasElements() const {
  CLDData* model = m_doc.GetModel();
  if (!model) return false;
  const tagLDCellRange r = g_fLDCellsOfRect(Grid(), m_selection);
  // Through the stored elements of the rows, not every cell: a selection of
  // a whole long program is asked about at every menu update.
  const CLDElemMap& elements = model->GetElemMap();
  // The map is ordered by row first, so the walk starts at the first selected cell and stops at
  // the first row below the selection. Elements outside the columns still turn up between the two
  // and are skipped.
  for (auto it = elements.lower_bound(CLDElement::MakeKey(r.nFirstRow, r.nFirstCol));
       it != elements.end() && it->second->GetRow() <= r.nLastRow; ++it) {
    const CLDElement& e = *it->second;
    if (e.GetCol() < r.nFirstCol || e.GetCol() > r.nLastCol) continue;
    // A vertical line on the last selected row does not count. With rows 3 to 4 selected, a lone
    // vertical line on row 4 gives false, the same line on row 3 gives true.
    if (!(e.GetRow() == r.nLastRow && e.GetType() == CLDElement::ELEM_VLINE)) return true;
  }
  return false;
}

// The clipboard and online flags are filled only for the commands that need them, so a state taken
// for one id must not be reused for another. Id 0 fills the online flags but leaves
// clipboardHasLadder false.
tagLDCommandState CLDViewLogic::GetCommandState(int commandId) const {
  tagLDCommandState s;
  s.locked = IsEditingLocked();
  s.encrypted = IsEncrypted();
  s.monitoring = m_nMonitoring == 1;
  s.canUndo = m_doc.CanUndo();
  s.canRedo = m_doc.CanRedo();
  s.selectionHasElements = SelectionHasElements();
  s.clipboardHasLadder = commandId == ldcmd::kPaste && g_fClipboard().HasData(kClipFormat);
  s.embedded = m_doc.GetDocKind() != LDDOC_STANDALONE;
  const CLDElement* element = GetCursorElement();
  // -1 marks an empty cell, as distinct from any element's type.
  s.cursorKind = element ? element->GetType() : -1;
  s.commentLines = static_cast<int>(CommentLines());
  // The model is asked only for the online commands' rules.
  const bool onlineCommand = commandId == 0 || commandId == ldcmd::kWrite || commandId == ldcmd::kForce ||
                              commandId == ldcmd::kUnforce || commandId == ldcmd::kAddToElementMonitor ||
                              (commandId >= kMonitorMenuFirstCommand &&
                               commandId < kMonitorMenuFirstCommand + kMonitorMenuEntries);
  const tagLDOnlineAccess online = onlineCommand ? GetOnlineAccess() : tagLDOnlineAccess();
  s.canWrite = online.canWrite;
  s.canForce = online.canForce;
  s.canUnforce = online.canUnforce;
  s.hasVariableOperand = online.hasVariableOperand;
  return s;
}

tagLDOnlineAccess CLDViewLogic::GetOnlineAccess() const {
  if (m_nMonitoring != 1) return {};
  CAppServices* services = g_fDocumentHost().GetServices();
  return g_fLDOnlineAccess(GetCursorElement(), services ? services->GetHardwareQueryer() : nullptr,
                           g_fDocumentHost().GetForceTable());
}

// `mode` is 0 to force, 1 to write and 2 to unforce, as RunCommand passes it. An element that puts
// nothing in the map opens no dialog.
void CLDViewLogic::OpenValueDialog(int mode) {
  const CLDElement* element = GetCursorElement();
  CSoftAddrMap elements;
  if (element && element->AppendToMap(&elements)) g_fDocumentHost().ShowElemValueDialog(mode, &elements);
}

void CLDViewLogic::AddCursorOperandsToElementMonitor() {
  if (const CLDElement* element = GetCursorElement())
    for (const tagLDWatchedOperand& operand : element->GetAddrList())
      g_fDocumentHost().AddToElementMonitor(operand.strAddress, operand.nDataType);
}

// The menu id goes to the service unchanged, once for each operand of the element.
void CLDViewLogic::AddCursorOperandsToMonitorTable(int command) {
  const CLDElement* element = GetCursorElement();
  CAppServices* services = g_fDocumentHost().GetServices();
  if (!element || !services) return;
  for (const tagLDWatchedOperand& operand : element->GetAddrList())
    services->AddToMonitorTable(command, operand.strAddress, operand.nDataType);
}

void CLDViewLogic::SelectAll() {
  m_bRange = true;
  m_nRow = CLDData::nMinRow;
  m_nCol = CLDData::nMinCol;
  CLDData* model = m_doc.GetModel();
  // An empty program still selects the first row.
  int endRow = model ? std::max(model->GetMaxElemRow(), CLDData::nMinRow) : CLDData::nMinRow;
  if (model) {
    // A connection on the last element row leads into the row below, so that row is taken in as
    // well: with the last element on row 7 and a connection there, the selection ends at row 8.
    // One row is added however many columns are connected.
    for (int column = CLDData::nMinCol; column <= CLDData::nMaxCol; ++column)
      if (model->HasConnection(endRow, column)) {
        ++endRow;
        break;
      }
  }
  m_nEndRow = endRow;
  m_nEndCol = CLDData::nMaxCol;
  m_selection = g_fLDRangeRect(Grid(), m_nRow, endRow, m_nCol, CLDData::nMaxCol);
  m_surface.SelectionChanged(false);
}

void CLDViewLogic::DeleteSelection() {
  const tagLDCellRange r = g_fLDCellsOfRect(Grid(), m_selection);
  m_doc.DeleteRange(r.nFirstRow, r.nLastRow, r.nFirstCol, r.nLastCol, nullptr);
  RefreshSelection(true, false, false);
}

void CLDViewLogic::DeleteRows() {
  const tagLDGrid grid = Grid();
  if (!grid.IsMeasured()) return;
  // The one-pixel shifts keep both edges inside the selected rows. With rows 20 high and a
  // selection from y = 40 with height 40, the results are 41 / 20 = 2 and 79 / 20 = 3; without the
  // -1, 80 / 20 would take row 4 too.
  const int first = (m_selection.y + 1) / grid.nHeight;
  const int last = (m_selection.y + m_selection.height - 1) / grid.nHeight;
  m_doc.DeleteRows(first, last);
  RefreshSelection(true, false, false);
}

// True means blocked, the opposite sense of CanEditCursorRow, so callers stop on true.
bool CLDViewLogic::WarnIfBlockCommentRow() {
  if (CanEditCursorRow()) return false;
  Warn(IDS_BLOCK_COMMENT_ROW);
  return true;
}

// These elements have no operands to type, so the check result is filled in by hand and the line
// checker is not involved.
bool CLDViewLogic::InsertDirect(int kind) {
  if (WarnIfBlockCommentRow()) return false;
  if (!m_doc.CheckPlacement(kind, false, m_nRow, m_nCol, g_fDocumentHost().IsOverwriteMode() != 0, true))
    return false;
  tagCheckResult result;
  result.nInsClass = 3;
  result.nElemKind = static_cast<uint16_t>(kind);
  return m_doc.InsertElement(&result, nullptr, false, false);
}

bool CLDViewLogic::InsertVerticalLine() {
  if (WarnIfBlockCommentRow()) return false;
  if (!m_doc.CheckPlacement(CLDElement::ELEM_VLINE, true, m_nRow, m_nCol,
                            g_fDocumentHost().IsOverwriteMode() != 0, true))
    return false;
  return m_doc.InsertVLine(nullptr, false);
}

// Overwrite mode is switched off for this one insertion and back on whether or not it succeeded. A
// return added between the two toggles would leave the user's mode changed.
void CLDViewLogic::InsertNode() {
  IDocumentHost& host = g_fDocumentHost();
  const bool overwrite = host.IsOverwriteMode() != 0;
  if (overwrite) host.ToggleOverwriteMode();
  InsertDirect(CLDElement::ELEM_HLINE);
  if (overwrite) host.ToggleOverwriteMode();
}

// Not a silent test, as it can show the block comment warning. The dialog commands call it first,
// so that nobody fills in a dialog for a cell that cannot take the element.
bool CLDViewLogic::CanInsertAtCursor(int kind) {
  if (WarnIfBlockCommentRow()) return false;
  return m_doc.CheckPlacement(kind, false, m_nRow, m_nCol, g_fDocumentHost().IsOverwriteMode() != 0, true);
}

void CLDViewLogic::InsertSimpleElement(int kind, const wxString& mnemonic, int captionId) {
  if (CanInsertAtCursor(kind))
    g_fRunSimpleElementDialog(m_doc, mnemonic, kind, captionId, g_fDocumentHost().GetMainWindow());
}

void CLDViewLogic::InsertComplexElement(int kind, int captionId, bool allGroups, const wxString& name) {
  if (CanInsertAtCursor(kind))
    g_fRunInstructionWizard(m_doc, allGroups, captionId, name, g_fDocumentHost().GetMainWindow());
}

void CLDViewLogic::InsertCall() {
  if (CanInsertAtCursor(CLDElement::ELEM_BOX))
    g_fRunCallDialog(m_doc, wxString(), g_fDocumentHost().GetMainWindow());
}

// A block comment needs the row to itself, so any element on the row refuses it. Here the box is
// only opened; the comment is inserted when AcceptEntry receives the text.
void CLDViewLogic::InsertBlockComment() {
  if (m_doc.GetModel() && m_doc.GetModel()->RowHasElements(m_nRow)) {
    Warn(IDS_ROW_HAS_ELEMENTS);
    return;
  }
  if (!m_surface.IsEntryOpen())
    m_surface.OpenEntry(LDENTRY_BLOCK_COMMENT, wxString(), CLDElement::ELEM_BLOCK_COMMENT);
}

void CLDViewLogic::ModifyElementComment() {
  const CLDElement* element = GetCursorElement();
  ICompileExecuter* checker = g_fLDLineChecker();
  if (!element || !checker) return;
  tagCheckResult result;
  // The dialog works on a check result rather than on the element, so the element's text is run
  // through the checker again to get one.
  if (!checker->Verify(element->GetWholeInstruction(), &result, 0)) {
    g_fReportRefusedInput(result);
    return;
  }
  if (result.strInsName.Upper() == "CALL") {
    Warn(IDS_CALL_NO_COMMENT);
    return;
  }
  // The ladder shows the new comments under the elements.
  if (g_fRunElementCommentDialog(result, g_fDocumentHost().GetMainWindow())) m_doc.OnCommentLinesChanged();
}

void CLDViewLogic::SetCommentLines(int lines) {
  if (CommentLines() == lines) return;
  // Stored before the views are laid out again, so that a layout reading the setting finds the new
  // number.
  CResourceCenter::m_pSimpleDatas->Write("nElemCommentLine", static_cast<long>(lines));
  g_fDocumentHost().RelayoutLDViews();
  m_doc.OnCommentLinesChanged();
}

// Returns a count of columns, not an index, hence the + 1 on both limits. A setting of 0 means as
// many as fit the visible width: 640 wide with a margin of 40 and cells of 60 gives 600 / 60 = 10.
int CLDViewLogic::OptimizeColumns() const {
  long columns = 0;
  CResourceCenter::m_pSimpleDatas->Read("LDAlignCol", &columns);
  if (columns == 0) {
    const tagLDGrid grid = Grid();
    const wxRect visible = m_surface.GetVisibleDocRect();
    columns = grid.nWidth > 0 ? std::max(0, (visible.width - grid.nMargin) / grid.nWidth) : 0;
  }
  return std::clamp(static_cast<int>(columns), CLDData::nMinCol + 1, CLDData::nMaxCol + 1);
}

// A command that is known but disabled returns true, so the caller does not look for another
// handler; false means the id is not handled here.
bool CLDViewLogic::RunCommand(int id) {
  using namespace ldcmd;
  const tagLDCommandRule rule = g_fLDCommandRule(id, GetCommandState(id));
  if (!rule.handled) return false;
  if (!rule.enabled) return true;
  if (id >= kMonitorMenuFirstCommand && id < kMonitorMenuFirstCommand + kMonitorMenuEntries) {
    AddCursorOperandsToMonitorTable(id);
    return true;
  }
  // Taken before the switch, because deleting collapses the selection. Cut must copy these cells
  // before DeleteSelection empties them.
  const tagLDCellRange cells = g_fLDCellsOfRect(Grid(), m_selection);
  switch (id) {
    case kUndo: m_doc.Undo(); break;
    case kRedo: m_doc.Redo(); break;
    case kCopy:
      m_doc.CopyToClipboard(cells.nFirstRow, cells.nLastRow, cells.nFirstCol, cells.nLastCol, kClipFormat);
      break;
    case kCut:
      m_doc.CopyToClipboard(cells.nFirstRow, cells.nLastRow, cells.nFirstCol, cells.nLastCol, kClipFormat);
      DeleteSelection();
      break;
    case kDelete: DeleteSelection(); break;
    case kPaste:
      if (m_doc.Paste(m_nRow, m_nCol, kClipFormat)) m_surface.SelectionChanged(false);
      break;
    case kSelectAll: SelectAll(); break;
    case kInsertRow:
      if (m_doc.InsertRow(m_nRow)) RefreshSelection(true, false, false);
      break;
    case kDeleteRow: DeleteRows(); break;
    case kInsertNode: InsertNode(); break;
    case kInvertContact: m_doc.InvertContact(m_nRow, m_nCol); break;
    case kOpenContact: InsertSimpleElement(CLDElement::ELEM_NO_CONTACT, "LD", IDS_CAPTION_NO_CONTACT); break;
    case kClosedContact: InsertSimpleElement(CLDElement::ELEM_NC_CONTACT, "LDI", IDS_CAPTION_NC_CONTACT); break;
    case kStepPoint: InsertSimpleElement(CLDElement::ELEM_STEP, "STL", IDS_CAPTION_STEP); break;
    case kCoil: InsertSimpleElement(CLDElement::ELEM_COIL, "OUT", IDS_CAPTION_COIL); break;
    case kComparison: InsertComplexElement(CLDElement::ELEM_COMPARE, IDS_CAPTION_COMPARISON, false, wxString()); break;
    case kApplication: InsertComplexElement(CLDElement::ELEM_BOX, IDS_CAPTION_APPLY_INSTRUCTION, true, wxString()); break;
    case kSubprogram: InsertCall(); break;
    case kRisingEdge: InsertDirect(CLDElement::ELEM_RISING_FLOW); break;
    case kFallingEdge: InsertDirect(CLDElement::ELEM_FALLING_FLOW); break;
    case kHorizontalLine: InsertDirect(CLDElement::ELEM_HLINE); break;
    case kReverse: InsertDirect(CLDElement::ELEM_INVERT); break;
    case kVerticalLine: InsertVerticalLine(); break;
    case kDeleteVerticalLine:
      if (m_doc.DeleteVLine(m_nRow, m_nCol)) m_surface.SelectionChanged(false);
      break;
    case kBlockComment: InsertBlockComment(); break;
    case kElementComment: ModifyElementComment(); break;
    case kHideComments: SetCommentLines(0); break;
    case kTwoCommentLines: SetCommentLines(2); break;
    case kFourCommentLines: SetCommentLines(4); break;
    case kOptimizeDisplay: m_doc.FormatDiagram(OptimizeColumns()); break;
    case kForce: OpenValueDialog(0); break;
    case kWrite: OpenValueDialog(1); break;
    case kUnforce: OpenValueDialog(2); break;
    case kUnforceAll: g_fDocumentHost().UnforceAll(); break;
    case kReadAllForced: g_fDocumentHost().ReadAllForced(); break;
    case kAddToElementMonitor: AddCursorOperandsToElementMonitor(); break;
    default: return false;  // printing and the rest belong to the window
  }
  return true;
}

bool CLDViewLogic::AcceptEntry(EnumLDEntryMode mode, int /*kind*/, const wxString& text) {
  // Asked again here because monitoring or a pending action may have started while the box was
  // open.
  if (IsEditingLocked() || IsEncrypted()) return false;
  // Both block comment modes skip the line checker, since their text is free and not an
  // instruction.
  if (mode == LDENTRY_BLOCK_COMMENT) return m_doc.InsertBlockComment(text, nullptr, false);
  if (mode == LDENTRY_EDIT_BLOCK_COMMENT) {
    tagCheckResult result;
    result.nInsClass = 3;
    result.nElemKind = CLDElement::ELEM_BLOCK_COMMENT;
    result.strComment = text;
    return m_doc.ReplaceElement(&result);
  }
  ICompileExecuter* checker = g_fLDLineChecker();
  if (!checker) return false;
  tagCheckResult result;
  if (!checker->Verify(text.Strip(wxString::both), &result, 0)) {
    g_fReportRefusedInput(result);
    return false;
  }
  // A replacement must also suit the type of the element already there. With no element under the
  // cursor that test is skipped and ReplaceElement decides alone.
  if (mode == LDENTRY_REPLACE) {
    const CLDElement* element = GetCursorElement();
    if (element && !m_doc.CanModifyElement(&result, element->GetType())) return false;
    return m_doc.ReplaceElement(&result);
  }
  return m_doc.InsertElement(&result, nullptr, false, false);
}

// More than a question: it moves the cursor and the highlight to the cell under the pointer. The
// cursor has to move first because CanEditCursorRow looks at the cursor's row.
bool CLDViewLogic::CanDropInstructionAt(const wxString& name, const wxPoint& point) {
  const tagLDGrid grid = Grid();
  int row = 0;
  int column = 0;
  if (!g_fLDCellAtPoint(grid, point, LastRow(), row, column)) return false;
  m_bRange = true;
  m_nRow = row;
  m_nCol = column;
  // The anchor holds the last highlighted cell, so the surface is told only when the pointer
  // enters another one.
  if (row != m_nAnchorRow || column != m_nAnchorCol) {
    m_selection = g_fLDCellRect(grid, row, column);
    m_surface.SelectionChanged(false);
    m_nAnchorRow = row;
    m_nAnchorCol = column;
  }
  wxString stored = name.Upper();
  g_fConvertString(stored, 0);
  const int kind = g_fLDInstructionKind(stored);
  // The tests stop at the first failure, so CheckPlacement is never asked about ELEM_NONE.
  return CanEditCursorRow() && !m_doc.IsInsideWideElement(row, column) && kind != CLDElement::ELEM_NONE &&
         m_doc.CheckPlacement(kind, kind == CLDElement::ELEM_VLINE, row, column,
                              g_fDocumentHost().IsOverwriteMode() != 0, false) &&
         !IsEditingLocked();
}

// Returns true even when the instruction is refused, so the result does not tell whether anything
// was inserted. Without a point the cursor cell is used, as with `atCursor`.
bool CLDViewLogic::InsertInstructionByName(const wxString& name, const wxPoint* point, bool atCursor) {
  const wxString upper = name.Upper();
  wxString stored = upper;
  g_fConvertString(stored, 0);
  const int kind = g_fLDInstructionKind(stored);
  bool allowed = false;
  if (atCursor || !point) {
    allowed = CanEditCursorRow() && !m_doc.IsInsideWideElement(m_nRow, m_nCol) &&
              kind != CLDElement::ELEM_NONE &&
              m_doc.CheckPlacement(kind, kind == CLDElement::ELEM_VLINE, m_nRow, m_nCol,
                                   g_fDocumentHost().IsOverwriteMode() != 0, false);
    if (allowed) RefreshSelection(false, true, false);
  } else {
    allowed = CanDropInstructionAt(name, *point);
    // Collapsing ends the range that CanDropInstructionAt switched on and selects the drop cell.
    if (allowed) RefreshSelection(true, false, false);
  }
  // The cursor path has not looked at the lock yet, so it is tested here for both paths before a
  // dialog can open.
  if (!allowed || IsEditingLocked()) return true;
  using namespace ldcmd;
  // The contacts pass the stored name on, because the dialog needs the exact mnemonic. Kinds sent
  // through RunCommand go through the command rules once more.
  switch (kind) {
    case CLDElement::ELEM_NO_CONTACT: InsertSimpleElement(kind, stored, IDS_CAPTION_NO_CONTACT); break;
    case CLDElement::ELEM_NC_CONTACT: InsertSimpleElement(kind, stored, IDS_CAPTION_NC_CONTACT); break;
    case CLDElement::ELEM_RISING_CONTACT: InsertSimpleElement(kind, stored, IDS_CAPTION_RISING_CONTACT); break;
    case CLDElement::ELEM_FALLING_CONTACT: InsertSimpleElement(kind, stored, IDS_CAPTION_FALLING_CONTACT); break;
    case CLDElement::ELEM_RISING_FLOW: RunCommand(kRisingEdge); break;
    case CLDElement::ELEM_FALLING_FLOW: RunCommand(kFallingEdge); break;
    case CLDElement::ELEM_HLINE: RunCommand(kHorizontalLine); break;
    case CLDElement::ELEM_VLINE: RunCommand(kVerticalLine); break;
    case CLDElement::ELEM_INVERT: RunCommand(kReverse); break;
    case CLDElement::ELEM_STEP: RunCommand(kStepPoint); break;
    case CLDElement::ELEM_COIL: RunCommand(kCoil); break;
    case CLDElement::ELEM_BOX:
      // Compared in upper case but before g_fConvertString, and the wizard gets that same form of
      // the name.
      if (upper == "CALL")
        RunCommand(kSubprogram);
      else
        InsertComplexElement(kind, IDS_CAPTION_APPLY_INSTRUCTION, true, upper);
      break;
    case CLDElement::ELEM_COMPARE: InsertComplexElement(kind, IDS_CAPTION_COMPARISON, false, upper); break;
    default:
      break;
  }
  return true;
}

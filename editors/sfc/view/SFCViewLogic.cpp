/*
 * Turns cells, rectangles and pointer positions into a cursor, a selection rectangle and a list of
 * selected elements. Client pixels become a chart point clamped to the grid, then a cell, and
 * SetCursorCell scrolls to it, selects it and places the cursor. The selection mark sits on the
 * elements themselves, so the list and the marks have to change together, which SelectInRect sees
 * to. The press point and last pointer point are kept so that a page move can first bring the
 * cursor to the pointer.
 */
#include "editors/sfc/view/SFCViewLogic.h"

#include <algorithm>

namespace {
// Right and bottom are exclusive: with cells 100 wide, the first column holds x 5 to 104, and 105
// belongs to the next.
bool Contains(const tagSFCRect& rect, const wxPoint& point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}
}  // namespace

CSFCViewLogic::~CSFCViewLogic() {
  for (const SmartPtr<CSFCElemBase>& element : m_selection) element->Select(false);
}

void CSFCViewLogic::SetCellSize(int width, int height) {
  if (width > 0) m_grid.nWidth = width;
  if (height > 0) m_grid.nHeight = height;
}

bool CSFCViewLogic::UpdateGrid() { return g_fSFCGrowGrid(m_grid, m_chart->GetLastRow(), m_chart->GetLastCol()); }

void CSFCViewLogic::SetCursorCell(int row, int column) {
  if (!g_fSFCCellInGrid(m_grid, row, column)) return;
  const tagSFCRect cell = g_fSFCCellToRect(m_grid, row, column);
  EnsureRectVisible(cell);
  SetSelectionRect(cell);
  PlaceCursor(row, column);
}

void CSFCViewLogic::PlaceCursor(int row, int column) {
  m_nCursorRow = row;
  m_nCursorCol = column;
  m_surface.CursorMoved(row, column);
}

void CSFCViewLogic::GoToKey(uint32_t key) {
  const tagSFCCoordinate cell = CSFCElemBase::GetCoordByKey(key, CSFCElemBase::m_lMaxCols);
  SetCursorCell(cell.nRow, cell.nCol);
}

bool CSFCViewLogic::SetSelectionRect(const tagSFCRect& rect) {
  // The chart may have changed under the same rectangle, so its elements are read again while the
  // previous rectangle stays as it was.
  if (rect == m_rcSelect) {
    SelectInRect();
    return false;
  }
  m_rcPrevSelect = m_rcSelect;
  m_rcSelect = rect;
  SelectInRect();
  return true;
}

int CSFCViewLogic::SelectInRect() {
  if (m_rcSelect == tagSFCRect()) return -1;
  CSFCElemPtrSet before(m_selection);
  m_selection.clear();
  m_chart->GetElemInArea(m_rcSelect, m_selection);
  // Earse drops an element from the old set and tells whether it was there. Going from A, B to B,
  // C marks C, leaves B alone and leaves A in the old set to be unmarked.
  for (const SmartPtr<CSFCElemBase>& element : m_selection)
    if (!before.Earse(element)) element->Select(true);
  for (const SmartPtr<CSFCElemBase>& left : before.ToList()) left->Select(false);
  return static_cast<int>(m_selection.size());
}

void CSFCViewLogic::EnsureRectVisible(const tagSFCRect& rect) {
  const tagSFCViewport view = m_surface.GetViewport();
  const wxPoint scroll = g_fSFCScrollToShow(view, rect);
  if (scroll != view.scroll) m_surface.ScrollTo(scroll);
  m_surface.Repaint();
}

wxPoint CSFCViewLogic::ClientToGridPoint(const wxPoint& client) const {
  return g_fSFCClampPointToGrid(m_grid, g_fSFCClientToChart(m_surface.GetViewport(), client));
}

bool CSFCViewLogic::InsideClient(const wxPoint& client) const {
  return wxRect(m_surface.GetViewport().client).Contains(client);
}

void CSFCViewLogic::OnButtonDown(const wxPoint& client) {
  m_ptDown = m_ptLast = ClientToGridPoint(client);
}

void CSFCViewLogic::OnCapturedMove(const wxPoint& client) { m_ptLast = ClientToGridPoint(client); }

void CSFCViewLogic::SyncCursorToPointer() {
  // A press outside the present selection is out of date, for instance after the keys moved the
  // cursor away, and must not pull it back.
  if (!Contains(m_rcSelect, m_ptDown)) return;
  const tagSFCCoordinate cell = g_fSFCPointToCell(m_grid, m_ptLast);
  SetCursorCell(cell.nRow, cell.nCol);
}

void CSFCViewLogic::InsertElementOfKind(int kind) {
  EnsureRectVisible(m_rcSelect);
  if (kind >= 0 && kind <= 5) m_surface.RunInsertCommand(kind);
}

bool CSFCViewLogic::CanDropAt(const wxPoint& client) {
  if (!InsideClient(client)) return false;
  const tagSFCCoordinate cell = g_fSFCPointToCell(m_grid, ClientToGridPoint(client));
  // Staying within one cell causes no further scroll, selection or repaint.
  if (cell.nRow != m_nCursorRow || cell.nCol != m_nCursorCol) SetCursorCell(cell.nRow, cell.nCol);
  return true;
}

void CSFCViewLogic::DropElementAt(const wxPoint& client, int kind) {
  if (!InsideClient(client)) return;
  const tagSFCCoordinate cell = g_fSFCPointToCell(m_grid, ClientToGridPoint(client));
  // The insert command is given a kind but no cell, so the cursor has to be on the drop cell
  // first.
  SetCursorCell(cell.nRow, cell.nCol);
  if (kind >= 0 && kind <= 5) m_surface.RunInsertCommand(kind);
}

void CSFCViewLogic::OnLeftPress(const wxPoint& client, bool shift) {
  m_bStretching = shift;
  if (shift) {
    OnDragTo(client);
    return;
  }
  // Converted before SetCursorCell, which may scroll and so give the same client pixel another
  // chart point.
  const wxPoint point = ClientToGridPoint(client);
  const tagSFCCoordinate cell = g_fSFCPointToCell(m_grid, point);
  SetCursorCell(cell.nRow, cell.nCol);
  m_ptDown = m_ptLast = point;
  m_surface.Repaint();
}

bool CSFCViewLogic::OnDragTo(const wxPoint& client) {
  const wxPoint point = ClientToGridPoint(client);
  const tagSFCCoordinate cell = g_fSFCPointToCell(m_grid, point);
  const tagSFCRect from = g_fSFCCellToRect(m_grid, m_nCursorRow, m_nCursorCol);
  const tagSFCRect to = g_fSFCCellToRect(m_grid, cell.nRow, cell.nCol);
  // The cursor cell is the fixed corner, so a drag works in each direction: from (3,3) to (1,2) it
  // spans rows 1 to 3 and columns 2 to 3.
  const bool changed = SetSelectionRect({std::min(from.left, to.left), std::min(from.top, to.top),
                                         std::max(from.right, to.right), std::max(from.bottom, to.bottom)});
  if (changed) EnsureRectVisible(to);
  m_ptLast = point;
  return changed;
}

void CSFCViewLogic::OnRelease(const wxPoint& client) {
  if (m_bStretching) return;
  const tagSFCCoordinate cell = g_fSFCPointToCell(m_grid, ClientToGridPoint(client));
  // SetCursorCell would shrink the dragged selection to this one cell.
  PlaceCursor(cell.nRow, cell.nCol);
}

void CSFCViewLogic::OnRightPress(const wxPoint& client) {
  m_surface.Repaint();
  const wxPoint point = ClientToGridPoint(client);
  if (!Contains(m_rcSelect, point)) {
    const tagSFCCoordinate cell = g_fSFCPointToCell(m_grid, point);
    SetCursorCell(cell.nRow, cell.nCol);
  }
  m_ptDown = m_ptLast = point;
}

int CSFCViewLogic::RowsPerScreen() const {
  const tagSFCRect area = g_fSFCVisibleArea(m_surface.GetViewport(), m_grid);
  // The area includes a margin cell on each side, cut off at 0. A 600 pixel client at zoom 100
  // with rows of 100 gives 690 / 100 = 6 unscrolled, and 7 once scrolled by 200.
  return std::max(1, (area.bottom - area.top - 10) / m_grid.nHeight);
}

void CSFCViewLogic::PageDown() {
  SyncCursorToPointer();
  SetCursorCell(std::min(m_grid.nRows - 1, m_nCursorRow + RowsPerScreen() - 1), m_nCursorCol);
}

void CSFCViewLogic::PageUp() {
  SyncCursorToPointer();
  SetCursorCell(std::max(0, m_nCursorRow - RowsPerScreen() + 1), m_nCursorCol);
}

#include "editors/sfc/view/SFCViewLogic.h"

namespace {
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
  m_nCursorRow = row;
  m_nCursorCol = column;
}

void CSFCViewLogic::GoToKey(uint32_t key) {
  const tagSFCCoordinate cell = CSFCElemBase::GetCoordByKey(key, CSFCElemBase::m_lMaxCols);
  SetCursorCell(cell.nRow, cell.nCol);
}

bool CSFCViewLogic::SetSelectionRect(const tagSFCRect& rect) {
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
  if (cell.nRow != m_nCursorRow || cell.nCol != m_nCursorCol) SetCursorCell(cell.nRow, cell.nCol);
  return true;
}

void CSFCViewLogic::DropElementAt(const wxPoint& client, int kind) {
  if (!InsideClient(client)) return;
  const tagSFCCoordinate cell = g_fSFCPointToCell(m_grid, ClientToGridPoint(client));
  SetCursorCell(cell.nRow, cell.nCol);
  if (kind >= 0 && kind <= 5) m_surface.RunInsertCommand(kind);
}

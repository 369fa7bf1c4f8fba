// The chart view's cursor, selection and grid apart from any window: what
// the view does with a cell, a rectangle, a pointer or a drop, against a
// small surface that scrolls, repaints and runs the insert commands. Tests
// drive it with a fake surface.
#pragma once
#include "editors/sfc/view/SFCViewGeometry.h"
#include "platform/datamodel/sfc/SFCElemMap.h"

class ISFCViewSurface {
 public:
  virtual ~ISFCViewSurface() = default;
  virtual tagSFCViewport GetViewport() const = 0;
  // Scrolls to the position (device pixels); the view clamps it.
  virtual void ScrollTo(const wxPoint& scroll) = 0;
  virtual void Repaint() = 0;
  // The insert command of an element kind (0 initial step .. 5 reset).
  virtual void RunInsertCommand(int kind) = 0;
  // The cursor moved (the status pane shows it).
  virtual void CursorMoved(int, int) {}
};

class CSFCViewLogic {
 public:
  CSFCViewLogic(const CSFCElemMap& chart, ISFCViewSurface& surface) : m_chart(&chart), m_surface(surface) {}
  ~CSFCViewLogic();

  // The document read another chart into its place.
  void SetChart(const CSFCElemMap& chart) { m_chart = &chart; }
  const tagSFCGrid& GetGrid() const { return m_grid; }
  void SetCellSize(int width, int height);
  // Grows the shown grid to the chart; false when the chart lies beyond its limits.
  bool UpdateGrid();

  int GetCursorRow() const { return m_nCursorRow; }
  int GetCursorCol() const { return m_nCursorCol; }
  // A cell outside the shown grid (or negative) changes nothing; otherwise
  // it is scrolled into view and becomes the selection.
  void SetCursorCell(int row, int column);
  void GoToKey(uint32_t key);

  const tagSFCRect& GetSelectionRect() const { return m_rcSelect; }
  const tagSFCRect& GetPreviousSelectionRect() const { return m_rcPrevSelect; }
  const CSFCElemList& GetSelection() const { return m_selection; }
  // The elements of the rectangle become the selection (marked); those that
  // leave it lose their mark. False for the rectangle already selected,
  // which is only read again.
  bool SetSelectionRect(const tagSFCRect& rect);
  // Reads the elements of the selection rectangle again; their count, -1
  // without a rectangle.
  int SelectInRect();

  void EnsureRectVisible(const tagSFCRect& rect);

  // Pointer presses and captured moves, in client pixels.
  void OnButtonDown(const wxPoint& client);
  void OnCapturedMove(const wxPoint& client);
  // A left press: the cursor to the cell; with Shift the selection
  // stretches from the cursor cell instead.
  void OnLeftPress(const wxPoint& client, bool shift);
  // A drag: the selection spans the cursor cell and the pointer's cell;
  // true when it changed.
  bool OnDragTo(const wxPoint& client);
  // The release puts the cursor on its cell, leaving the selection (not
  // after a Shift press, whose cursor stays the selection's anchor).
  void OnRelease(const wxPoint& client);
  // A right press outside the selection moves the cursor; inside it keeps it.
  void OnRightPress(const wxPoint& client);
  // Page moves by the rows of the visible area.
  void PageUp();
  void PageDown();
  int RowsPerScreen() const;
  // After a click or a drag the cursor goes to where the pointer was last
  // seen, when the press was inside the selection.
  void SyncCursorToPointer();

  // The instruction tree's double-click and drop (client pixels).
  void InsertElementOfKind(int kind);
  bool CanDropAt(const wxPoint& client);
  void DropElementAt(const wxPoint& client, int kind);

 private:
  wxPoint ClientToGridPoint(const wxPoint& client) const;
  void PlaceCursor(int row, int column);
  bool InsideClient(const wxPoint& client) const;

  const CSFCElemMap* m_chart;
  ISFCViewSurface& m_surface;
  tagSFCGrid m_grid;
  int m_nCursorRow = 0;
  int m_nCursorCol = 0;
  tagSFCRect m_rcSelect;
  tagSFCRect m_rcPrevSelect;
  CSFCElemList m_selection;
  wxPoint m_ptDown{CSFCElemBase::kGridOrigin, CSFCElemBase::kGridOrigin};
  wxPoint m_ptLast{CSFCElemBase::kGridOrigin, CSFCElemBase::kGridOrigin};
  // A Shift press stretches the selection; its release keeps the cursor.
  bool m_bStretching = false;
};

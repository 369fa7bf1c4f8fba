/*
 * Drives the view logic with no window: the tests hand it a plain element map and a fake surface,
 * call it as the window would, then read back its cursor, selection, grid and the recorded
 * inserts. The logic asks the surface for the viewport and scrolls through it, so a cursor move
 * can shift where a chart cell lies in the client. A client point therefore has to be computed
 * after zoom and scroll are set, and again after a move. Elements put into the map directly reach
 * the logic when it next reads the chart.
 */
#include <gtest/gtest.h>

#include "editors/sfc/view/SFCViewLogic.h"

namespace {
// Scrolls where asked (no clamping) and records repaints and inserts.
class FakeSurface : public ISFCViewSurface {
 public:
  tagSFCViewport GetViewport() const override { return view; }
  void ScrollTo(const wxPoint& scroll) override {
    // Kept in the viewport, so the next GetViewport and CentreOf already use the new position.
    view.scroll = scroll;
    ++scrolls;
  }
  void Repaint() override { ++repaints; }
  void RunInsertCommand(int kind) override { inserted.push_back({kind, 0}); }

  // At 100 % this client shows 10 columns of 72 and 20 rows of 22, less than the 32 × 16 starting
  // grid, so far cells need scrolling.
  tagSFCViewport view{{720, 440}, {0, 0}, 100};
  int scrolls = 0, repaints = 0;
  std::vector<std::pair<int, int>> inserted;
};

class SFCViewLogicTest : public testing::Test {
 protected:
  SmartPtr<CSFCElemBase> Put(int type, int row, int col) {
    const tagSFCCoordinate cell{row, col};
    // Goes round the logic: the element is stored under the key of its cell, and a second Put on
    // the same cell uses the same key.
    SmartPtr<CSFCElemBase> element = CSFCElemBase::CreateElem(type, &cell);
    chart.SetAt(element->GetItemKey(CSFCElemBase::m_lMaxCols), element);
    return element;
  }
  tagSFCCoordinate Cursor() const { return {logic.GetCursorRow(), logic.GetCursorCol()}; }
  // The client point of a chart cell's centre.
  wxPoint CentreOf(int row, int col) const {
    // Cell (6, 4) at 200 % with scroll (300, 100): the chart centre (329, 148) becomes the client
    // point (358, 196).
    const tagSFCRect r = g_fSFCCellToRect(logic.GetGrid(), row, col);
    return g_fSFCChartToClient(surface.view, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }

  CSFCElemMap chart;
  FakeSurface surface;
  // Built from references to chart and surface, so it stays declared after both.
  CSFCViewLogic logic{chart, surface};
};

TEST_F(SFCViewLogicTest, CursorOutsideTheGridChangesNothing) {
  logic.SetCursorCell(2, 3);
  const tagSFCRect before = logic.GetSelectionRect();
  for (auto [row, col] : {std::pair{-1, 0}, {0, -1}, {32, 0}, {0, 16}, {-5, -5}}) {
    logic.SetCursorCell(row, col);
    EXPECT_EQ(Cursor(), (tagSFCCoordinate{2, 3})) << row << "," << col;
    EXPECT_EQ(logic.GetSelectionRect(), before);
  }
  logic.SetCursorCell(31, 15);
  EXPECT_EQ(Cursor(), (tagSFCCoordinate{31, 15}));
  EXPECT_EQ(logic.GetSelectionRect(), (tagSFCRect{1085, 687, 1157, 709}));
  EXPECT_GT(surface.scrolls, 0);  // the far corner was scrolled to
}

TEST_F(SFCViewLogicTest, SameRectangleIsOnlyReadAgainAndLeaversLoseTheirMark) {
  const SmartPtr<CSFCElemBase> a = Put(SFC_ELEM_STEP, 0, 0);
  const SmartPtr<CSFCElemBase> b = Put(SFC_ELEM_TRANSITION, 1, 0);
  const tagSFCRect both{5, 5, 77, 49};
  EXPECT_TRUE(logic.SetSelectionRect(both));
  EXPECT_TRUE(a->IsSelected());
  EXPECT_TRUE(b->IsSelected());
  EXPECT_EQ(logic.GetSelection().size(), 2u);

  // The chart changed under the rectangle: the same rectangle reads it again.
  chart.RemoveKey(b->GetItemKey(CSFCElemBase::m_lMaxCols));
  const SmartPtr<CSFCElemBase> c = Put(SFC_ELEM_JUMP, 1, 0);
  // False says that the rectangle is unchanged, even though its members were replaced: c took b's
  // cell.
  EXPECT_FALSE(logic.SetSelectionRect(both));
  EXPECT_EQ(logic.GetSelection(), (CSFCElemList{a, c}));
  EXPECT_FALSE(b->IsSelected());
  EXPECT_TRUE(c->IsSelected());

  EXPECT_TRUE(logic.SetSelectionRect(g_fSFCCellToRect(logic.GetGrid(), 1, 0)));
  EXPECT_FALSE(a->IsSelected());
  EXPECT_TRUE(c->IsSelected());
  EXPECT_EQ(logic.GetPreviousSelectionRect(), both);
}

TEST_F(SFCViewLogicTest, AfterADragTheInsertGoesWhereThePointerWasLastSeen) {
  logic.SetCursorCell(1, 1);
  logic.OnButtonDown(CentreOf(1, 1));  // inside the selection
  logic.OnCapturedMove(CentreOf(2, 2));
  logic.OnCapturedMove(CentreOf(4, 3));
  // The captured moves leave the cursor alone until this call takes the last point, here (4, 3)
  // and not (2, 2).
  logic.SyncCursorToPointer();
  EXPECT_EQ(Cursor(), (tagSFCCoordinate{4, 3}));

  // A press outside the selection leaves the cursor.
  logic.OnButtonDown(CentreOf(8, 8));
  logic.OnCapturedMove(CentreOf(9, 9));
  logic.SyncCursorToPointer();
  EXPECT_EQ(Cursor(), (tagSFCCoordinate{4, 3}));
}

TEST_F(SFCViewLogicTest, DropsLandUnderThePointerAndNeverOutsideTheClient) {
  struct Case {
    int zoom;
    wxPoint scroll;
    int row, col;
  } cases[] = {{100, {0, 0}, 3, 2}, {200, {300, 100}, 6, 4}, {50, {40, 20}, 20, 9}};
  for (const Case& c : cases) {
    surface.view.zoomPercent = c.zoom;
    surface.view.scroll = c.scroll;
    const wxPoint at = CentreOf(c.row, c.col);
    ASSERT_TRUE(wxRect(surface.view.client).Contains(at)) << c.zoom;
    surface.inserted.clear();
    logic.DropElementAt(at, 1);
    EXPECT_EQ(Cursor(), (tagSFCCoordinate{c.row, c.col})) << c.zoom;
    EXPECT_EQ(surface.inserted.size(), 1u);
  }
  surface.inserted.clear();
  const tagSFCCoordinate before = Cursor();
  // The client is 720 × 440, so x = 720 and y = 440 are the first points outside.
  for (wxPoint outside : {wxPoint(-1, 10), wxPoint(10, 440), wxPoint(720, 5)}) {
    logic.DropElementAt(outside, 1);
    EXPECT_FALSE(logic.CanDropAt(outside));
  }
  EXPECT_TRUE(surface.inserted.empty());
  EXPECT_EQ(Cursor(), before);
}

TEST_F(SFCViewLogicTest, DragFeedbackMovesTheCursorAndUnknownKindsInsertNothing) {
  EXPECT_TRUE(logic.CanDropAt(CentreOf(5, 6)));
  EXPECT_EQ(Cursor(), (tagSFCCoordinate{5, 6}));
  // The point is inside the client; the kind alone stops the insert.
  logic.DropElementAt(CentreOf(2, 2), 7);
  logic.InsertElementOfKind(-1);
  EXPECT_TRUE(surface.inserted.empty());
  logic.InsertElementOfKind(3);
  EXPECT_EQ(surface.inserted.size(), 1u);
}

TEST_F(SFCViewLogicTest, GridFollowsTheChartAndKeepsItsSize) {
  Put(SFC_ELEM_STEP, 40, 20);
  EXPECT_TRUE(logic.UpdateGrid());
  EXPECT_EQ(logic.GetGrid().nRows, 42);
  EXPECT_EQ(logic.GetGrid().nCols, 22);
  chart.RemoveAll();
  EXPECT_TRUE(logic.UpdateGrid());
  EXPECT_EQ(logic.GetGrid().nRows, 42);
  // This cell exists because the grid kept its 42 × 22 size; in a 32 × 16 grid the move would be
  // refused.
  logic.SetCursorCell(41, 21);
  EXPECT_EQ(Cursor(), (tagSFCCoordinate{41, 21}));
}
}  // namespace

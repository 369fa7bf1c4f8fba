/*
 * Tests editing in the chart window by sending it events and reading back the cells, cursor,
 * selection, scroll position and tooltips. Menu commands go to the frame, mouse and key events to
 * the canvas, and the handlers run before each helper returns, so an expectation can follow
 * directly. Within a test the cursor and selection carry over from one event to the next, so the
 * order of the steps matters.
 */
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/tooltip.h>

#include "editors/ld/LDDoc.h"
#include "editors/ld/view/LDView.h"
#include "editors/sfc/dialogs/SFCInputDlg.h"
#include "editors/sfc/dialogs/SFCEditCtrl.h"
#include "editors/sfc/view/SFCCanvas.h"
#include "editors/sfc/view/SFCCommandRules.h"
#include "editors/sfc/view/tests/SFCWindowFixture.h"
#include "editors/sfc/tests/SFCCells.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
constexpr int kRowColumnPane = 59139;

class SFCEditingWindowTest : public SFCWindowTest {
 protected:
  CSFCCanvas* Canvas() const { return view_->GetCanvas(); }
  // The client point in the middle of a cell.
  wxPoint At(int row, int col) const {
    // Worked out from the present scroll and zoom, so a point must be asked for again after the
    // chart has scrolled.
    const tagSFCRect r = g_fSFCCellToRect(view_->GetLogic()->GetGrid(), row, col);
    return g_fSFCChartToClient(view_->GetViewport(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  void Mouse(wxEventType type, const wxPoint& at, bool shift = false) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.m_shiftDown = shift;
    // A motion is sent with the left button held, as a drag would send it.
    event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
    event.SetEventObject(Canvas());
    Canvas()->ProcessWindowEvent(event);
  }
  void Key(int code, int modifiers = wxMOD_NONE) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    // Only the Ctrl and Shift bits reach the event; another modifier passed here has no effect.
    event.m_keyCode = code;
    event.m_controlDown = modifiers & wxMOD_CONTROL;
    event.m_shiftDown = modifiers & wxMOD_SHIFT;
    event.SetEventObject(Canvas());
    Canvas()->ProcessWindowEvent(event);
  }
  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    // Sent to the frame, as the menu bar would, so the way from the frame to the chart is tested
    // too.
    frame_->ProcessWindowEvent(event);
  }
  size_t Selected() const { return view_->GetLogic()->GetSelection().size(); }
};

TEST_F(SFCEditingWindowTest, TheMenuKeysBuildAChartAndThePaneCountsFromOne) {
  EXPECT_EQ(frame_->GetShownMenuId(), 181);
  wxMenuBar* bar = frame_->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->FindItem(sfccmd::kInitialStep), nullptr);
  EXPECT_EQ(bar->FindItem(sfccmd::kInitialStep)->GetItemLabel(), "&Initial Step...\tCtrl+2");
  // The chart enables its commands; the frame alone would not.
  bar->UpdateMenus();
  EXPECT_TRUE(bar->FindItem(sfccmd::kInitialStep)->IsEnabled());
  // The chart is still empty, so there is no element to modify.
  EXPECT_FALSE(bar->FindItem(sfccmd::kModify)->IsEnabled());
  // Each insertion moves the cursor on, so no cursor calls are needed in between. The first three
  // commands fill one cell each in rows 0 to 2; the branch adds two cells in row 3 and two in row
  // 4.
  for (int id : {sfccmd::kInitialStep, sfccmd::kTransition, sfccmd::kStep, sfccmd::kSelectBranch}) Command(id);
  EXPECT_EQ(Cells(*doc_->GetSFCData()),
            (CellList{"0,0 0 S0", "1,0 3", "2,0 1 S20", "3,0 6", "3,1 6", "4,0 3", "4,1 3"}));
  // The cursor ends below the branch at index 5, which the status pane shows as row 6.
  EXPECT_EQ(Cursor(), std::make_pair(5, 0));
  EXPECT_EQ(frame_->GetStatusPaneText(kRowColumnPane), "Row:    6, Col:    1");
  // The four cells of the branch are one undo step, so 7 cells drop to 3 and redo brings back 7.
  Command(sfccmd::kUndo);
  EXPECT_EQ(Cells(*doc_->GetSFCData()).size(), 3u);
  Command(sfccmd::kRedo);
  EXPECT_EQ(Cells(*doc_->GetSFCData()).size(), 7u);
}

TEST_F(SFCEditingWindowTest, ClicksDragsAndTheRightButtonMoveCursorAndSelection) {
  // The steps lie on a diagonal, so a rectangle from one to the other holds exactly these two.
  Add(SFC_ELEM_STEP, 1, 1, "S20");
  Add(SFC_ELEM_STEP, 2, 2, "S21");
  Mouse(wxEVT_LEFT_DOWN, At(1, 1));
  Mouse(wxEVT_LEFT_UP, At(1, 1));
  EXPECT_EQ(Cursor(), std::make_pair(1, 1));
  // Shift stretches the selection; the cursor stays.
  Mouse(wxEVT_LEFT_DOWN, At(2, 2), true);
  // This release carries no Shift. The cursor still stays, because the logic remembers how the
  // press began.
  Mouse(wxEVT_LEFT_UP, At(2, 2));
  EXPECT_EQ(Selected(), 2u);
  EXPECT_EQ(Cursor(), std::make_pair(1, 1));
  // A right click inside keeps both, outside moves both.
  Mouse(wxEVT_RIGHT_DOWN, At(2, 2));
  EXPECT_EQ(Selected(), 2u);
  EXPECT_EQ(Cursor(), std::make_pair(1, 1));
  // Cell (5,5) is empty, so the selection moves there and holds no elements.
  Mouse(wxEVT_RIGHT_DOWN, At(5, 5));
  EXPECT_EQ(Selected(), 0u);
  EXPECT_EQ(Cursor(), std::make_pair(5, 5));
  // A drag selects its rectangle; the release sets the cursor only.
  Mouse(wxEVT_LEFT_DOWN, At(0, 0));
  // Rows 0 to 2 and columns 0 to 3 take in both steps, and the release at (2,3) does not select
  // again.
  Mouse(wxEVT_MOTION, At(2, 3));
  Mouse(wxEVT_LEFT_UP, At(2, 3));
  EXPECT_EQ(Selected(), 2u);
  EXPECT_EQ(Cursor(), std::make_pair(2, 3));
}

// While a drag is held below the window, each tick of the scroll timer
// repeats the drag at the pointer, so the chart keeps scrolling down.
TEST_F(SFCEditingWindowTest, ADragHeldBelowTheWindowScrollsOnEveryTimerTick) {
  Mouse(wxEVT_LEFT_DOWN, At(1, 1));
  ASSERT_TRUE(Canvas()->HasCapture());
  // The x stays within the column, so the pointer leaves the client area only at the bottom.
  const wxPoint below(At(1, 1).x, Canvas()->GetClientSize().y + 40);
  Mouse(wxEVT_MOTION, below);
  // Events made by hand do not move the real pointer, which is where the tick repeats the drag.
  Canvas()->WarpPointer(below.x, below.y);
  int rows[3] = {};
  for (int& row : rows) {
    // Read before its own tick: the first value shows the scroll after the motion, the next two
    // what one and two ticks added.
    row = Canvas()->GetViewStart().y;
    wxTimer tickSource;
    wxTimerEvent tick(tickSource);
    // The tick is sent by hand, so the result does not depend on waiting for a real timer.
    Canvas()->ProcessWindowEvent(tick);
    wxTheApp->ProcessPendingEvents();
  }
  EXPECT_LT(rows[0], rows[1]);
  EXPECT_LT(rows[1], rows[2]);
  Mouse(wxEVT_LEFT_UP, below);
  EXPECT_FALSE(Canvas()->HasCapture());
  // Without a drag a tick moves nothing.
  const int after = Canvas()->GetViewStart().y;
  wxTimer tickSource;
  wxTimerEvent tick(tickSource);
  Canvas()->ProcessWindowEvent(tick);
  wxTheApp->ProcessPendingEvents();
  // The pointer was left below the window, so it is the end of the drag that stops the scrolling.
  EXPECT_EQ(Canvas()->GetViewStart().y, after);
}

TEST_F(SFCEditingWindowTest, CursorKeysPagesAndEnds) {
  const int rows = view_->GetLogic()->RowsPerScreen();
  ASSERT_GT(rows, 2);
  // Each step starts from the cursor the one before it left. Page down therefore begins at row 1
  // and lands on 1 + rows - 1 = rows, while End reaches column 15 of 16 and Ctrl+End also row 31
  // of 32. Up and Left at the first cell change nothing.
  const struct {
    int key, modifiers;
    std::pair<int, int> cursor;
  } steps[] = {
      {WXK_DOWN, wxMOD_NONE, {1, 0}},         {WXK_RIGHT, wxMOD_NONE, {1, 1}},
      {WXK_END, wxMOD_NONE, {1, 15}},         {WXK_HOME, wxMOD_NONE, {1, 0}},
      {WXK_PAGEDOWN, wxMOD_NONE, {rows, 0}},  {WXK_END, wxMOD_CONTROL, {31, 15}},
      {WXK_HOME, wxMOD_CONTROL, {0, 0}},
      {WXK_UP, wxMOD_NONE, {0, 0}},           {WXK_LEFT, wxMOD_NONE, {0, 0}},
  };
  for (const auto& step : steps) {
    Key(step.key, step.modifiers);
    EXPECT_EQ(Cursor(), step.cursor) << step.key;
  }
  // A page up goes back by the rows shown now (one more once scrolled).
  view_->GetLogic()->SetCursorCell(31, 0);
  // Asked for after the cursor has moved to the last row, because the scroll this causes can
  // change the count. With 8 rows shown, page up goes from 31 to 24.
  const int shown = view_->GetLogic()->RowsPerScreen();
  Key(WXK_PAGEUP);
  EXPECT_EQ(Cursor(), std::make_pair(31 - shown + 1, 0));
}

TEST_F(SFCEditingWindowTest, EnterModifiesOnlyWhereEditingIsAllowed) {
  Add(SFC_ELEM_STEP, 0, 0, "S20");
  view_->GetLogic()->SetCursorCell(0, 0);
  frame_->SetMonitoring(true);
  // Counted beforehand, so the check concerns only dialogs opened by this key.
  const size_t asked = ui_.DialogTitles().size();
  Key(WXK_RETURN);
  EXPECT_EQ(ui_.DialogTitles().size(), asked);
  frame_->SetMonitoring(false);
  // The answer must be waiting before the key is sent, since the dialog is opened while the key is
  // handled.
  ui_.QueueDialog([](wxDialog& d) {
    // The cast to a reference throws if some other dialog appears, so a wrong dialog cannot pass
    // unnoticed.
    auto& dialog = dynamic_cast<CSFCInputDlg&>(d);
    dialog.GetStepEdit()->ChangeValue("S40");
    return dialog.PressOK();
  });
  Key(WXK_RETURN);
  EXPECT_EQ(Cells(*doc_->GetSFCData()), (CellList{"0,0 1 S40"}));
}

TEST_F(SFCEditingWindowTest, TheTooltipNamesTheElementAndMarksAnEmptyNetwork) {
  SmartPtr<CSFCElemBase> step = Add(SFC_ELEM_STEP, 0, 0, "S20");
  // The star stands for a step whose ladder is empty; adding one contact below removes it.
  EXPECT_EQ(view_->GetTipText(At(0, 0)), "S20*");
  CSFCElemList ladder{step};
  step->GetLDData()->AddElem(CLDData::CreateCorrespondElem(CLDElement::ELEM_NO_CONTACT));
  EXPECT_EQ(view_->GetTipText(At(0, 0)), "S20");
  EXPECT_EQ(view_->GetTipText(At(3, 3)), "");
  // The same text must also reach the canvas through its own motion handling, not just through
  // GetTipText.
  Mouse(wxEVT_MOTION, At(0, 0));
  ASSERT_NE(Canvas()->GetToolTip(), nullptr);
  EXPECT_EQ(Canvas()->GetToolTipText(), "S20");
}

TEST_F(SFCEditingWindowTest, GoingToAPositionWithALadderCellOpensTheLadderThere) {
  Add(SFC_ELEM_STEP, 3, 1, "S20");
  // As the output window passes a find result: ladder cell, then chart cell.
  const wxString path = app_.GetFileList()->front().strPath;
  ASSERT_TRUE(app_.GotoPosition(path, 2, 4, 3, 1));
  EXPECT_EQ(Cursor(), std::make_pair(3, 1));
  SmartPtr<CSFCElemBase> step = doc_->GetSFCMap()->At(3, 1);
  // The ladder document is looked up by its step, so finding one shows that the jump opened it.
  CLDDoc* ladder = doc_->FindEmbeddedLadder(step);
  ASSERT_NE(ladder, nullptr);
  auto* view = dynamic_cast<CLDView*>(ladder->GetFirstView());
  ASSERT_NE(view, nullptr);
  // Starting at -1 keeps a cursor that was never filled in from looking like a real cell.
  int row = -1, column = -1;
  view->GetCursorCell(row, column);
  EXPECT_EQ(std::make_pair(row, column), std::make_pair(2, 4));
}

TEST_F(SFCEditingWindowTest, APieceCutGoesThroughTheSystemClipboardAndPastesBack) {
  // Inserted at the starting cursor, the branch covers rows 0 and 1 and columns 0 and 1.
  Command(sfccmd::kSelectBranch);
  view_->GetLogic()->SetCursorCell(0, 0);
  Command(sfccmd::kSelectAll);
  Command(sfccmd::kCut);
  EXPECT_TRUE(Cells(*doc_->GetSFCData()).empty());
  ASSERT_TRUE(wxTheClipboard->Open());
  EXPECT_TRUE(wxTheClipboard->IsSupported(wxDataFormat("SFC Clip Format")));
  // Closed before the paste, because an open clipboard cannot be opened a second time.
  wxTheClipboard->Close();
  view_->GetLogic()->SetCursorCell(4, 2);
  Command(sfccmd::kPaste);
  // The piece keeps its shape and moves by 4 rows and 2 columns, so its top left cell lands on the
  // cursor at (4,2).
  EXPECT_EQ(Cells(*doc_->GetSFCData()), (CellList{"4,2 6", "4,3 6", "5,2 3", "5,3 3"}));
}
}  // namespace

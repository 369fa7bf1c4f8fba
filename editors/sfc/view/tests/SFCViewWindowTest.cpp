/*
 * Exercises the chart window inside the real frame: zoom and wheel, printing, the ladder windows
 * opened from steps and transitions, and the routing of commands. Commands are sent to the frame
 * as events, which passes them to the active child, so some tests check which child is active
 * first. The chart document keeps at most one ladder window for an element and follows the element
 * itself, not its cell. Closing windows takes effect through the event loop, so the tests settle
 * the windows before counting them.
 */
#include <wx/aui/auibook.h>
#include <wx/choice.h>

#include "app/childframe/ChildFrame.h"
#include "app/testing/ScopedEnglish.h"
#include "app/testing/WindowScreenshot.h"
#include "editors/ld/view/LDView.h"
#include "mainframe/CommandIdsFrame.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCCanvas.h"
#include "editors/sfc/view/SFCPrintout.h"
#include "editors/sfc/view/SFCView.h"
#include "mainframe/tests/LadderTestSupport.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"
#include "editors/sfc/view/tests/SFCWindowFixture.h"

namespace {
constexpr int kPositionSFCElement = 33050;
constexpr int kCopy = 57634;

TEST_F(SFCWindowTest, TheChartIsViewKindTwoAndItsScreenshotIsKept) {
  EXPECT_EQ(view_->GetViewKind(), 2);
  Add(SFC_ELEM_INITIAL_STEP, 0, 0, "S0");
  Add(SFC_ELEM_TRANSITION, 1, 0, "start");
  Add(SFC_ELEM_STEP, 2, 0, "S20");
  Add(SFC_ELEM_JUMP, 3, 0, "S0");
  view_->GetCanvas()->Refresh();
  const tagWindowScreenshot shot = g_fShootWindow(view_->GetCanvas(), "sfc_view_screenshot.png");
  EXPECT_FALSE(shot.strFile.empty());
  EXPECT_GT(shot.nColours, 2u) << "the chart looks blank; see " << shot.strFile;
}

TEST_F(SFCWindowTest, TheZoomCommandsAndTheWheelMoveTheChart) {
  CSFCCanvas* canvas = view_->GetCanvas();
  // 100 % comes last so that the wheel part runs unscaled. The 32 × 16 grid is 1162 × 714 with its
  // borders, so 200 % gives 2324 × 1428 and 50 % gives 581 × 357.
  for (auto [command, percent] : {std::pair{ID_ZOOM_LAST, 200}, {ID_ZOOM_FIRST, 50}, {ID_ZOOM_FIRST + 2, 100}}) {
    wxCommandEvent zoom(wxEVT_MENU, command);
    frame_->ProcessWindowEvent(zoom);
    SettleWindows();
    EXPECT_EQ(view_->GetZoomPercent(), percent);
    EXPECT_EQ(canvas->GetTotalSize(), wxSize((16 * 72 + 10) * percent / 100, (32 * 22 + 10) * percent / 100));
  }
  // One line a notch, down and back up.
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  // Rotation divided by delta is the number of notches: -120 / 120 is one notch down.
  wheel.m_wheelRotation = -120;
  wheel.m_wheelDelta = 120;
  wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
  canvas->ProcessWindowEvent(wheel);
  EXPECT_EQ(canvas->GetScrollPosition().y, canvas->GetLineSize().y);
  wheel.m_wheelRotation = 120;
  canvas->ProcessWindowEvent(wheel);
  EXPECT_EQ(canvas->GetScrollPosition().y, 0);
}

TEST_F(SFCWindowTest, APrintedPageCarriesTheHeaderTheChartAndItsNumber) {
  Add(SFC_ELEM_INITIAL_STEP, 0, 0, "S0");
  Add(SFC_ELEM_STEP, 2, 0, "S20");
  // A page of 8.5 × 11 inches at 100 pixels an inch, without margins.
  wxPageSetupDialogData setup;
  setup.SetMarginTopLeft(wxPoint(0, 0));
  setup.SetMarginBottomRight(wxPoint(0, 0));
  CSFCPrintout printout(*doc_, view_->GetLogic()->GetGrid(), setup);
  wxBitmap paper(850, 1100);
  wxMemoryDC dc(paper);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // No print framework runs here, so the test supplies DC, resolution and page size itself. They
  // have to be set before OnPreparePrinting, after which header and pagination are read.
  printout.SetDC(&dc);
  printout.SetPPIPrinter(100, 100);
  printout.SetPageSizePixels(850, 1100);
  printout.OnPreparePrinting();
  // An assertion that stops the test, because the next line indexes the header.
  ASSERT_EQ(printout.GetHeader().size(), 6u);
  EXPECT_EQ(printout.GetHeader()[1], "Program name: MAIN");
  EXPECT_EQ(printout.GetPagination().nLastPage, 1);
  EXPECT_TRUE(printout.HasPage(1));
  EXPECT_FALSE(printout.HasPage(2));
  ASSERT_TRUE(printout.OnPrintPage(1));
  // The bitmap has to be out of the DC before it is converted to an image.
  dc.SelectObject(wxNullBitmap);
  const wxImage page = paper.ConvertToImage();
  // Any pixel that is not pure white counts as ink, since the paper was cleared to white.
  auto inked = [&page](const wxRect& area) {
    for (int y = area.y; y < area.GetBottom(); ++y)
      for (int x = area.x; x < area.GetRight(); ++x)
        if (page.GetRed(x, y) != 255 || page.GetGreen(x, y) != 255 || page.GetBlue(x, y) != 255) return true;
    return false;
  };
  // The chart starts below this height. At 100 pixels an inch cell (0, 0) keeps its size, 72 × 22
  // at (5, 5), moved down by the header.
  const int rest = printout.GetPagination().nHeaderRestHeight;
  EXPECT_TRUE(inked(wxRect(0, 0, 400, rest))) << "header";
  EXPECT_TRUE(inked(wxRect(5, rest + 5, 72, 22))) << "the initial step below the header";
  EXPECT_TRUE(inked(wxRect(200, 1100 - 40, 450, 40))) << "page number";
  // The chart fills rows 0 to 2 of column 0, so this area to the right must stay blank.
  EXPECT_FALSE(inked(wxRect(400, 300, 400, 600)));
}

TEST_F(SFCWindowTest, ASecondOpenActivatesTheFirstWindowAndTitlesNameTheElement) {
  const SmartPtr<CSFCElemBase> step = Add(SFC_ELEM_STEP, 2, 0, "S20");
  const SmartPtr<CSFCElemBase> trans = Add(SFC_ELEM_TRANSITION, 3, 0, "go");
  CLDDoc* ladder = doc_->OpenEmbeddedLadder(step);
  ASSERT_NE(ladder, nullptr);
  EXPECT_EQ(ladder->GetTitle(), "Embed-S20");
  EXPECT_EQ(ladder->GetDocKind(), LDDOC_SFC_STEP);
  CLDDoc* transLadder = doc_->OpenEmbeddedLadder(trans);
  ASSERT_NE(transLadder, nullptr);
  EXPECT_EQ(transLadder->GetTitle(), "Embed - transfer label");
  EXPECT_EQ(transLadder->GetDocKind(), LDDOC_SFC_TRANSITION);
  // The transition's ladder was opened last and is in front. Asking for the step again returns the
  // same document, keeps the count at 2 and brings the step's window forward.
  EXPECT_EQ(doc_->OpenEmbeddedLadder(step), ladder);
  EXPECT_EQ(doc_->GetEmbeddedLadderCount(), 2);
  EXPECT_EQ(ActiveChild(), dynamic_cast<CWorkspaceView*>(ladder->GetFirstView())->GetChildFrame());
  const tagWindowScreenshot shot = g_fShootWindow(frame_, "sfc_embedded_ladder.png");
  EXPECT_FALSE(shot.strFile.empty());
  // A jump has no ladder to open.
  EXPECT_EQ(doc_->OpenEmbeddedLadder(Add(SFC_ELEM_JUMP, 4, 0, "S0")), nullptr);
}

TEST_F(SFCWindowTest, LadderEditsBelongToTheChartUntilItIsSaved) {
  const SmartPtr<CSFCElemBase> step = Add(SFC_ELEM_STEP, 2, 0, "S20");
  // Starts from a saved chart, so the modified state below can come from the ladder edit alone.
  ASSERT_TRUE(doc_->Save());
  ASSERT_FALSE(doc_->IsModified());
  CLDDoc* ladder = doc_->OpenEmbeddedLadder(step);
  ASSERT_NE(ladder, nullptr);
  ASSERT_TRUE(PlaceLadderLine(app_, *ladder, "LD X0", 0, 0));
  EXPECT_TRUE(ladder->HasUnsavedChanges());
  EXPECT_TRUE(doc_->IsModified());
  // Saving the chart also clears the ladder's unsaved state, as the ladder's content is stored in
  // the step.
  ASSERT_TRUE(doc_->Save());
  EXPECT_FALSE(ladder->HasUnsavedChanges());
  EXPECT_FALSE(doc_->IsModified());

  // Closing a changed ladder window leaves the chart to be saved.
  ASSERT_TRUE(PlaceLadderLine(app_, *ladder, "LD X1", 1, 0));
  // Forced, so the close cannot be refused over the unsaved edit.
  manager_->CloseDocument(ladder, true);
  SettleWindows();
  EXPECT_EQ(doc_->GetEmbeddedLadderCount(), 0);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(step->GetLDData()->GetElemByCoor(1, 0) != nullptr, true) << "the edit stays in the chart";
}

TEST_F(SFCWindowTest, DeletingAnElementClosesItsWindowAndUndoDoesNotReopenIt) {
  const SmartPtr<CSFCElemBase> step = Add(SFC_ELEM_STEP, 2, 0, "S20");
  ASSERT_NE(doc_->OpenEmbeddedLadder(step), nullptr);
  ASSERT_TRUE(doc_->DeleteElements(CSFCElemList{step}));
  SettleWindows();
  EXPECT_EQ(doc_->GetEmbeddedLadderCount(), 0);
  doc_->Undo();
  // Compares pointers: undo puts back the same element object, not a copy.
  EXPECT_EQ(doc_->GetSFCMap()->At(2, 0), step);
  EXPECT_EQ(doc_->GetEmbeddedLadderCount(), 0);
}

TEST_F(SFCWindowTest, PositionSFCElementFindsTheElementAfterRowsMove) {
  const SmartPtr<CSFCElemBase> step = Add(SFC_ELEM_STEP, 2, 1, "S20");
  Add(SFC_ELEM_STEP, 0, 0, "S21");
  CLDDoc* ladder = doc_->OpenEmbeddedLadder(step);
  ASSERT_NE(ladder, nullptr);
  ASSERT_TRUE(doc_->InsertRow(0));
  // The row inserted at 0 moves the step from row 2 to row 3, so its key changes while its ladder
  // window stays open.
  ASSERT_EQ(step->GetRow(), 3);
  // The same element's window, not a second one on its new cell.
  EXPECT_EQ(doc_->OpenEmbeddedLadderAt(CSFCElemBase::GetItemKeyByCoordinate({3, 1}, CSFCElemBase::m_lMaxCols)),
            ladder);
  EXPECT_EQ(doc_->GetEmbeddedLadderCount(), 1);
  // The menu command of the ladder window, enabled there, as the frame routes it.
  ASSERT_EQ(ActiveChild(), dynamic_cast<CWorkspaceView*>(ladder->GetFirstView())->GetChildFrame());
  wxUpdateUIEvent state(kPositionSFCElement);
  frame_->ProcessWindowEvent(state);
  // Both parts matter: a fresh update event reads as enabled even when no handler answered, and
  // GetSetEnabled shows that one did.
  EXPECT_TRUE(state.GetSetEnabled() && state.GetEnabled());
  wxCommandEvent position(wxEVT_MENU, kPositionSFCElement);
  frame_->ProcessWindowEvent(position);
  SettleWindows();
  // The cursor goes to the step's present cell (3, 1), not to (2, 1) where it was when the ladder
  // was opened.
  EXPECT_EQ(Cursor(), std::make_pair(3, 1));
  EXPECT_EQ(ActiveChild(), view_->GetChildFrame());

  // Deleting the element's row closes its window.
  ASSERT_TRUE(doc_->DeleteRow(3));
  SettleWindows();
  EXPECT_EQ(doc_->GetEmbeddedLadderCount(), 0);
}

TEST_F(SFCWindowTest, ARowDeletionDroppedFromAFullHistoryWithAWindowOpenIsSafe) {
  const SmartPtr<CSFCElemBase> step = Add(SFC_ELEM_STEP, 1, 0, "S20");
  Add(SFC_ELEM_STEP, 5, 0, "S21");
  CLDDoc* ladder = doc_->OpenEmbeddedLadder(step);
  ASSERT_NE(ladder, nullptr);
  // Closes up the rows: S21 moves from row 5 to row 4, the cell that the loop below modifies. Each
  // pass adds one history entry, until the deletion is pushed out.
  ASSERT_TRUE(doc_->DeleteRow(1));
  // The deletion leaves the history: its element goes with it.
  for (unsigned int i = 0; i < CSFCDoc::kHistoryCapacity; ++i)
    ASSERT_TRUE(doc_->ModifyElement(doc_->GetSFCMap()->At(4, 0), CSFCElemBase::CloneElem(*doc_->GetSFCMap()->At(4, 0))));
  SettleWindows();
  EXPECT_EQ(doc_->GetEmbeddedLadderCount(), 0);
  EXPECT_EQ(manager_->GetDocuments().GetCount(), 1u) << "only the chart is open";
}

TEST_F(SFCWindowTest, CopyWhileTheZoomBoxHasTheKeysLeavesTheChartAlone) {
  int copies = 0;
  view_->Bind(wxEVT_MENU, [&copies](wxCommandEvent&) { ++copies; }, kCopy);
  // The zoom bar is shown first, so that the frame has a zoom box to return.
  wxCommandEvent showBar(wxEVT_MENU, ID_TOOLBAR_ZOOM);
  frame_->ProcessWindowEvent(showBar);
  wxChoice* box = frame_->GetZoomBox();
  ASSERT_NE(box, nullptr);
  // Sends the focus events straight to the box, so the test does not depend on the desktop giving
  // it real focus.
  auto focus = [box](wxEventType type) {
    wxFocusEvent event(type, box->GetId());
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
  };
  focus(wxEVT_SET_FOCUS);
  ASSERT_TRUE(frame_->IsZoomBoxFocused());
  wxCommandEvent copy(wxEVT_MENU, kCopy);
  frame_->ProcessWindowEvent(copy);
  EXPECT_EQ(copies, 0);
  focus(wxEVT_KILL_FOCUS);
  // The same command again, now with the box out of focus, reaches the view's handler. This shows
  // that the zero above came from the focus and not from missing routing.
  frame_->ProcessWindowEvent(copy);
  EXPECT_EQ(copies, 1);
}
}  // namespace

/*
 * Drives the view logic with keys, characters, mouse points and command ids, and compares the
 * outcome with the document model. A test places instructions as text at a row and column, acts at
 * a cursor cell or a selection, and reads back the cells, the cursor, the warnings, the opened
 * entries or the host's counters. The surface merely records a request to open an entry, so
 * AcceptEntry is called by hand where a confirmed line is needed. Expected rectangles rest on the
 * fixture's 100 × 60 cells and 40-unit margin.
 */
#include <wx/defs.h>

#include "app/common/MemoryClipboard.h"
#include "editors/ld/view/LDCommandIds.h"
#include "platform/datamodel/ResourceCenter.h"
#include "editors/ld/view/tests/LDViewLogicFixture.h"

using Cell = std::pair<int, int>;

TEST_F(LDViewLogicTest, RightJumpsOverAWideBoxAndStopsOnABlockCommentRow) {
  ASSERT_TRUE(Place("MOV D0 D1", 0, 0));
  logic().SetCursorCell(0, 0, true);
  logic().OnKeyDown(WXK_RIGHT, false, false);
  // The box covers columns 0 to 2, so one step right from its first cell lands on column 3 and not
  // inside it.
  EXPECT_EQ(Cursor(), Cell(0, 3));

  logic().SetCursorCell(2, 0, false);
  ASSERT_TRUE(doc.InsertBlockComment("note", nullptr, false));
  logic().SetCursorCell(2, 0, true);
  logic().OnKeyDown(WXK_RIGHT, false, false);
  EXPECT_EQ(Cursor(), Cell(2, 0));
}

TEST_F(LDViewLogicTest, BackspaceDeletesTheLastCellOfTheRowAbove) {
  ASSERT_TRUE(Place("LD X0", 0, 30));
  ASSERT_TRUE(Place("LD X1", 0, 31));
  // Column 31 is the last one, so the cell before (1, 0) is (0, 31). Backspace both moves there
  // and deletes LD X1, while its neighbour in column 30 stays.
  logic().SetCursorCell(1, 0, true);
  logic().OnKeyDown(WXK_BACK, false, false);
  EXPECT_EQ(Cursor(), Cell(0, 31));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,30 LD X0"}));

  // At the very first cell nothing happens.
  ASSERT_TRUE(Place("LD X2", 0, 0));
  logic().SetCursorCell(0, 0, true);
  logic().OnKeyDown(WXK_BACK, false, false);
  EXPECT_EQ(Cursor(), Cell(0, 0));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X2", "0,30 LD X0"}));
}

TEST_F(LDViewLogicTest, PageAndEndKeysStayWithinTheReachableRows) {
  // An empty program reaches row 49; ten rows are visible.
  logic().SetCursorCell(45, 4, true);
  // A page is the ten visible rows, 600 / 60. Down from 45 would give 55 and is held at 49; up
  // from 49 gives 39. The column stays at 4 throughout.
  logic().OnKeyDown(WXK_PAGEDOWN, false, false);
  EXPECT_EQ(Cursor(), Cell(49, 4));
  logic().OnKeyDown(WXK_PAGEUP, false, false);
  EXPECT_EQ(Cursor(), Cell(39, 4));
  // The last argument is the Ctrl state. With it End goes to the last cell of the reachable grid;
  // without it Home, two steps below, keeps to the current row.
  logic().OnKeyDown(WXK_END, false, true);
  EXPECT_EQ(Cursor(), Cell(49, 31));
  logic().OnKeyDown(WXK_HOME, false, false);
  EXPECT_EQ(Cursor(), Cell(49, 0));
  logic().OnKeyDown(WXK_HOME, false, true);
  EXPECT_EQ(Cursor(), Cell(0, 0));
  logic().OnKeyDown(WXK_UP, false, false);
  logic().OnKeyDown(WXK_LEFT, false, false);
  EXPECT_EQ(Cursor(), Cell(0, 0));
}

TEST_F(LDViewLogicTest, TypingOpensTheEntryOrInsertsABlockComment) {
  logic().SetCursorCell(1, 2, true);
  EXPECT_TRUE(logic().OnChar('m'));
  EXPECT_TRUE(logic().OnChar('/'));
  using E = FakeSurface::Entry;
  // The typed letter becomes the first text of an insert entry, whereas the slash merely selects
  // the block comment entry and is not passed on as text.
  EXPECT_EQ(surface.entries, (std::vector<E>{{LDENTRY_INSERT, "m", -1}, {LDENTRY_BLOCK_COMMENT, "", 11}}));

  // An open entry is not opened again; digits open nothing.
  surface.entryOpen = true;
  logic().OnChar('x');
  surface.entryOpen = false;
  logic().OnChar('7');
  EXPECT_EQ(surface.entries.size(), 2u);

  // On a block comment row typing does nothing.
  logic().SetCursorCell(3, 0, false);
  ASSERT_TRUE(doc.InsertBlockComment("note", nullptr, false));
  logic().SetCursorCell(3, 4, true);
  EXPECT_FALSE(logic().OnChar('m'));
  EXPECT_EQ(surface.entries.size(), 2u);
}

TEST_F(LDViewLogicTest, EnterOpensTheEntryWithWhatTheElementHolds) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  // Placing an element moves the cursor on, so it has to be put back on the contact before Enter
  // can open that contact.
  logic().SetCursorCell(0, 0, true);
  logic().OnKeyDown(WXK_RETURN, false, false);
  logic().SetCursorCell(4, 4, true);
  logic().OnDoubleClick();
  // A rising edge of the power flow opens as "EU"; a vertical line opens nothing.
  ASSERT_TRUE(Place("LD X1", 2, 0));
  logic().SetCursorCell(2, 1, true);
  ASSERT_TRUE(logic().RunCommand(ldcmd::kRisingEdge));
  ASSERT_TRUE(Place("LD X2", 3, 0));
  logic().SetCursorCell(2, 2, true);
  ASSERT_TRUE(logic().RunCommand(ldcmd::kVerticalLine));
  logic().SetCursorCell(2, 1, true);
  logic().OnDoubleClick();
  logic().SetCursorCell(2, 2, true);
  // The line must really be there for the next double-click to test it: a bare empty cell, as at
  // (4, 4) above, would open an insert entry. The four openings therefore leave three records.
  ASSERT_TRUE(doc.GetModel()->HasConnection(2, 2));
  logic().OnDoubleClick();
  using E = FakeSurface::Entry;
  EXPECT_EQ(surface.entries, (std::vector<E>{{LDENTRY_REPLACE, "LD X0", 0},
                                             {LDENTRY_INSERT, "", 7},
                                             {LDENTRY_REPLACE, "EU", 2}}));
}

TEST_F(LDViewLogicTest, TheEntryHandsACheckedLineToTheDocument) {
  logic().SetCursorCell(0, 0, true);
  EXPECT_TRUE(logic().AcceptEntry(LDENTRY_INSERT, -1, "LD X0"));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0"}));
  // Past the contact just placed.
  EXPECT_EQ(Cursor(), Cell(0, 1));
  // A line the checker refuses places nothing and keeps the entry open.
  EXPECT_FALSE(logic().AcceptEntry(LDENTRY_INSERT, -1, "LD Q99"));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0"}));
}

TEST_F(LDViewLogicTest, DeleteRowRemovesEverySelectedRow) {
  for (int row = 3; row <= 6; ++row) ASSERT_TRUE(Place(wxString::Format("LD X%d", row), row, 0));
  logic().OnLeftDown(MarginPoint(3), false);
  logic().OnDrag(MarginPoint(5));
  ASSERT_TRUE(logic().RunCommand(ldcmd::kDeleteRow));
  // The drag from row 3 to row 5 takes three rows out. The rows below close up, so LD X6 moves
  // from row 6 to row 3.
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"3,0 LD X6"}));
}

TEST_F(LDViewLogicTest, DeletingSeveralRowsIsOneUndoableAction) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("OUT Y0", 0, 1));
  ASSERT_TRUE(Place("OR X1", 1, 0));
  ASSERT_TRUE(Place("LD X2", 2, 0));
  ASSERT_TRUE(Place("OUT Y2", 2, 1));
  ASSERT_TRUE(Place("LD X3", 3, 0));
  const CellList before = Cells(*doc.GetModel());
  // Counted after the placements, so the comparison below measures just what the deletion adds:
  // one step, however many rows it removes.
  const std::size_t done = doc.GetHistory().GetUndoCount();
  logic().OnLeftDown(MarginPoint(1), false);
  logic().OnDrag(MarginPoint(2));
  ASSERT_TRUE(logic().RunCommand(ldcmd::kDeleteRow));
  // Rows 1 and 2 are gone, and with them the OR branch of the first network. LD X3 moves up from
  // row 3 to row 1.
  const CellList after{"0,0 LD X0", "0,1 OUT Y0", "1,0 LD X3"};
  EXPECT_EQ(Cells(*doc.GetModel()), after);
  EXPECT_EQ(doc.GetHistory().GetUndoCount(), done + 1);
  ASSERT_TRUE(logic().RunCommand(ldcmd::kUndo));
  EXPECT_EQ(Cells(*doc.GetModel()), before);
  ASSERT_TRUE(logic().RunCommand(ldcmd::kRedo));
  EXPECT_EQ(Cells(*doc.GetModel()), after);
}

TEST_F(LDViewLogicTest, MarginClickSelectsTheRowDottedAndShiftExtends) {
  logic().OnLeftDown(MarginPoint(2), false);
  EXPECT_TRUE(logic().IsRange());
  // The whole row without its margin: x starts at 40, y at 2 × 60, and the width is 32 columns ×
  // 100.
  EXPECT_EQ(logic().GetSelection(), wxRect(40, 120, 3200, 60));
  EXPECT_EQ(Cursor(), Cell(2, 0));

  logic().OnLeftDown(CellPoint(1, 1), false);
  EXPECT_FALSE(logic().IsRange());
  EXPECT_EQ(logic().GetSelection(), wxRect(140, 60, 100, 60));
  logic().OnLeftDown(CellPoint(3, 4), true);
  EXPECT_TRUE(logic().IsRange());
  // From cell (1, 1) to cell (3, 4), both included: 4 columns × 100 by 3 rows × 60, starting at 40
  // + 100 and 60. The cursor stays on the anchor cell and does not follow the far corner.
  EXPECT_EQ(logic().GetSelection(), wxRect(140, 60, 400, 180));
  EXPECT_EQ(Cursor(), Cell(1, 1));
}

TEST_F(LDViewLogicTest, AdvanceAfterACoilGoesToTheNextRowStart) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("OUT Y0", 0, 1));
  // Placing a line advances the cursor by itself. After a contact it would go one cell to the
  // right, but a coil ends its row, so it goes to column 0 of the next one.
  EXPECT_EQ(Cursor(), Cell(1, 0));
}

TEST_F(LDViewLogicTest, LockedOrEncryptedViewsIgnoreEditsButStillMove) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  // The host's state and the logic's own flag are set together. Delete and typing are then
  // refused, while the arrow key still works because it changes no element.
  host.monitoring = true;
  logic().SetMonitoring(1);
  logic().SetCursorCell(0, 0, true);
  logic().OnKeyDown(WXK_DELETE, false, false);
  EXPECT_FALSE(logic().OnChar('a'));
  logic().OnKeyDown(WXK_RIGHT, false, false);
  EXPECT_EQ(Cursor(), Cell(0, 1));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0"}));
  // Online editing lifts the lock.
  host.onlineEditing = true;
  // The right arrow above moved the cursor to the empty cell (0, 1). It must be back on the
  // contact, or Delete would have nothing to remove.
  logic().SetCursorCell(0, 0, true);
  logic().OnKeyDown(WXK_DELETE, false, false);
  EXPECT_TRUE(Cells(*doc.GetModel()).empty());
}

TEST_F(LDViewLogicTest, BlockCommentsAreWrittenAndEditedThroughTheEntry) {
  logic().SetCursorCell(1, 3, true);
  ASSERT_TRUE(logic().OnChar('/'));
  ASSERT_TRUE(logic().AcceptEntry(LDENTRY_BLOCK_COMMENT, 11, "mixing"));
  // The cursor stood in column 3, but the comment is stored in column 0, the place where the
  // double-click below looks for it.
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"1,0 // mixing"}));

  logic().SetCursorCell(1, 0, true);
  logic().OnDoubleClick();
  using E = FakeSurface::Entry;
  EXPECT_EQ(surface.entries.back(), (E{LDENTRY_EDIT_BLOCK_COMMENT, "mixing", 11}));
  ASSERT_TRUE(logic().AcceptEntry(LDENTRY_EDIT_BLOCK_COMMENT, 11, "stirring"));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"1,0 // stirring"}));
}

TEST_F(LDViewLogicTest, InsertionsOnABlockCommentRowOrCommentsBesideElementsAreRefused) {
  logic().SetCursorCell(1, 0, false);
  ASSERT_TRUE(doc.InsertBlockComment("note", nullptr, false));
  ASSERT_TRUE(Place("LD X0", 2, 0));
  logic().SetCursorCell(1, 2, true);
  logic().RunCommand(ldcmd::kRisingEdge);
  logic().RunCommand(ldcmd::kCoil);
  logic().SetCursorCell(2, 4, true);
  logic().RunCommand(ldcmd::kBlockComment);
  // The first two warnings come from the edge and the coil on the comment's row, the third from
  // the block comment beside LD X0. A refusal comes before an entry is opened, so none is
  // recorded.
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            "The line is for block comment, and element cannot be added. ",
                            "The line is for block comment, and element cannot be added. ",
                            "There exists other element in the line, and the block comment cannot be added.",
                        }));
  EXPECT_TRUE(surface.entries.empty());
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"1,0 // note", "2,0 LD X0"}));
}

TEST_F(LDViewLogicTest, SelectAllCopyAndPasteThroughTheCommands) {
  MemoryClipboard clipboard;
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("OUT Y0", 0, 1));
  EXPECT_FALSE(g_fLDCommandRule(ldcmd::kPaste, logic().GetCommandState(ldcmd::kPaste)).enabled);

  logic().RunCommand(ldcmd::kSelectAll);
  EXPECT_TRUE(logic().IsRange());
  // Just row 0 holds elements, so selecting everything gives one full row of 32 × 100 by 60, not
  // the whole reachable grid.
  EXPECT_EQ(logic().GetSelection(), wxRect(40, 0, 3200, 60));
  ASSERT_TRUE(logic().RunCommand(ldcmd::kCopy));
  EXPECT_TRUE(g_fLDCommandRule(ldcmd::kPaste, logic().GetCommandState(ldcmd::kPaste)).enabled);

  logic().SetCursorCell(3, 0, true);
  ASSERT_TRUE(logic().RunCommand(ldcmd::kPaste));
  // The cursor's row 3 becomes the first row of the pasted block, and both elements keep their
  // columns.
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 OUT Y0", "3,0 LD X0", "3,1 OUT Y0"}));

  // Cut of the first rung leaves the pasted one.
  logic().OnLeftDown(MarginPoint(0), false);
  ASSERT_TRUE(logic().RunCommand(ldcmd::kCut));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"3,0 LD X0", "3,1 OUT Y0"}));
  logic().RunCommand(ldcmd::kUndo);
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 OUT Y0", "3,0 LD X0", "3,1 OUT Y0"}));
}

TEST_F(LDViewLogicTest, AnEditedElementIsReplacedWhenItsCategoryAllowsIt) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  logic().SetCursorCell(0, 0, true);
  EXPECT_TRUE(logic().AcceptEntry(LDENTRY_REPLACE, 0, "LDI X5"));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LDI X5"}));

  logic().SetCursorCell(0, 0, true);
  // LDI for LD was accepted because both are inputs. A coil is an output, so the entry is refused,
  // the contact stays as it was and the user gets a warning.
  EXPECT_FALSE(logic().AcceptEntry(LDENTRY_REPLACE, 1, "OUT Y0"));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LDI X5"}));
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            "The input instruction and output instruction cannot be mutually modified "}));
}

TEST_F(LDViewLogicTest, AVerticalLineOnTheLastSelectedRowIsNothingToCopy) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("LD X1", 1, 0));
  logic().SetCursorCell(0, 1, true);
  ASSERT_TRUE(logic().RunCommand(ldcmd::kVerticalLine));
  ASSERT_TRUE(doc.GetModel()->HasConnection(0, 1));

  // The line in cell (0, 1) leads down to row 1. With row 0 alone selected its lower end lies
  // outside, so it does not count; dragging on to row 1 takes in both ends. The last selection
  // counts because it includes LD X1.
  logic().OnLeftDown(CellPoint(0, 1), false);
  EXPECT_FALSE(logic().SelectionHasElements());
  logic().OnDrag(CellPoint(1, 1));
  EXPECT_TRUE(logic().SelectionHasElements());
  logic().OnLeftDown(CellPoint(1, 1), false);
  logic().OnDrag(CellPoint(1, 0));
  EXPECT_TRUE(logic().SelectionHasElements());
}

TEST_F(LDViewLogicTest, SpaceInsertsANodeEvenInOverwriteModeAndKeepsTheMode) {
  SetMode(true);
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("AND X1", 0, 1));
  logic().SetCursorCell(0, 1, true);
  logic().OnKeyDown(WXK_SPACE, false, false);
  // Overwriting would have replaced AND X1 in column 1. Instead a piece of line, listed as "-",
  // goes in and the contact moves to column 2, with overwrite mode still on afterwards.
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 -", "0,2 AND X1"}));
  EXPECT_EQ(host.overwrite, 1);
}

TEST_F(LDViewLogicTest, ElementCommentsOfACallAreRefused) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("CALL SBR_1", 0, 1));
  logic().SetCursorCell(0, 1, true);
  ASSERT_TRUE(logic().RunCommand(ldcmd::kElementComment));
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{"The \"CALL\" instruction does not support this operation."}));
  EXPECT_TRUE(surface.entries.empty());

  // Any other element opens the comment dialog.
  logic().SetCursorCell(0, 0, true);
  ASSERT_TRUE(logic().RunCommand(ldcmd::kElementComment));
  EXPECT_EQ(script->DialogTitles().size(), 1u);
  EXPECT_TRUE(surface.entries.empty());
}

TEST_F(LDViewLogicTest, OptimizeDisplayAlignsOutputsToTheSettingOrTheVisibleWidth) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("OUT Y0", 0, 1));
  CResourceCenter::m_pSimpleDatas->Write("LDAlignCol", 4L);
  ASSERT_TRUE(logic().RunCommand(ldcmd::kOptimizeDisplay));
  // The setting counts columns from 1, so 4 means index 3. The gap in columns 1 and 2 is filled
  // with line pieces to keep the coil connected.
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 -", "0,2 -", "0,3 OUT Y0"}));

  // 0: the whole cells right of the margin in the visible width, (1000 - 40) / 100.
  CResourceCenter::m_pSimpleDatas->Write("LDAlignCol", 0L);
  EXPECT_EQ(logic().OptimizeColumns(), 9);
  surface.visible = wxRect(0, 0, 90, 600);
  // (90 - 40) / 100 gives 0, which is raised to one column. The huge width below gives 999, which
  // is cut to the 32 columns of the grid.
  EXPECT_EQ(logic().OptimizeColumns(), 1);
  surface.visible = wxRect(0, 0, 99999, 600);
  EXPECT_EQ(logic().OptimizeColumns(), 32);
}

TEST_F(LDViewLogicTest, CommentLineCommandsStoreTheSettingAndRelayoutOnlyOnAChange) {
  CResourceCenter::m_pSimpleDatas->Write("nElemCommentLine", 0L);
  ASSERT_TRUE(logic().RunCommand(ldcmd::kFourCommentLines));
  long lines = -1;
  ASSERT_TRUE(CResourceCenter::m_pSimpleDatas->Read("nElemCommentLine", &lines));
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(host.relayouts, 1);
  EXPECT_EQ(g_fLDCommandRule(ldcmd::kFourCommentLines, logic().GetCommandState()).check, 1);
  // Choosing the setting already in force must not lay the ladder out again, so the count stays at
  // 1 until the comments are hidden.
  logic().RunCommand(ldcmd::kFourCommentLines);
  EXPECT_EQ(host.relayouts, 1);
  logic().RunCommand(ldcmd::kHideComments);
  ASSERT_TRUE(CResourceCenter::m_pSimpleDatas->Read("nElemCommentLine", &lines));
  EXPECT_EQ(lines, 0);
  EXPECT_EQ(host.relayouts, 2);
}

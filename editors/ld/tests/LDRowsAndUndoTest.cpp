// Row insertion and deletion, vertical lines, range deletion, moves and
// formatting, each checked after the edit and after undoing it, together
// with the networks the model derives from the grid.
#include "editors/ld/LDUndoCommands.h"
#include "editors/ld/tests/LDDocFixture.h"

namespace {

// Rung 0: X0 || X2 then Y0 (rows 0 and 1); rung 1: X3 then Y1 (row 2).
struct BranchedProgram : LDDocFixture {
  // Five placements and one link make six history entries, a number that a later test relies on.
  BranchedProgram() {
    EXPECT_TRUE(Place("LD X0", 0, 0));
    EXPECT_TRUE(Place("OUT Y0", 0, 1));
    EXPECT_TRUE(Place("LD X2", 1, 0));
    // Placing X2 moved the cursor to (1,1). It has to go back to (0,1) first, because the link is
    // added at the cursor.
    doc.SetCursorCell(0, 1);
    EXPECT_TRUE(doc.InsertVLine(nullptr, false));
    EXPECT_TRUE(Place("LD X3", 2, 0));
    EXPECT_TRUE(Place("OUT Y1", 2, 1));
  }
  const CellList original{"0,0 LD X0", "0,1 OUT Y0 v", "1,0 LD X2", "2,0 LD X3", "2,1 OUT Y1"};
};

TEST_F(BranchedProgram, DeletingARowThenUndoingRestoresItsElementsAndLinks) {
  ASSERT_EQ(Cells(*doc.GetModel()), original);
  // Row 1 held the lower end of the link, so the "v" on OUT Y0 goes with it. The rung below moves
  // up from row 2 to row 1, and the second network now starts there.
  ASSERT_TRUE(doc.DeleteRow(1));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 OUT Y0", "1,0 LD X3", "1,1 OUT Y1"}));
  EXPECT_EQ(*doc.GetNetworks(), (std::vector<int>{0, 1}));
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()), original);
  // The networks follow the restored grid, so the second one starts at row 2 again.
  EXPECT_EQ(*doc.GetNetworks(), (std::vector<int>{0, 2}));
  doc.Redo();
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 OUT Y0", "1,0 LD X3", "1,1 OUT Y1"}));
}

TEST_F(BranchedProgram, AnInsertedRowCarriesTheLinksThatRanPastIt) {
  // The new row separates the two ends of the link. Cell (1,1) therefore gets a link of its own,
  // shown as a bare "|", or X2, now in row 2, would be cut off from Y0.
  ASSERT_TRUE(doc.InsertRow(1));
  EXPECT_EQ(Cells(*doc.GetModel()),
            (CellList{"0,0 LD X0", "0,1 OUT Y0 v", "1,1 |", "2,0 LD X2", "3,0 LD X3", "3,1 OUT Y1"}));
  EXPECT_EQ(*doc.GetNetworks(), (std::vector<int>{0, 3}));
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()), original);
}

TEST_F(BranchedProgram, RowsBeyondTheLastElementRowAreNotEdited) {
  // Elements fill rows 0 to 2, so 3 is the first row refused, for inserting as well as for
  // deleting.
  EXPECT_FALSE(doc.InsertRow(3));
  EXPECT_FALSE(doc.DeleteRow(3));
  EXPECT_EQ(Cells(*doc.GetModel()), original);
  EXPECT_EQ(doc.GetHistory().GetUndoCount(), 6u);
}

TEST_F(BranchedProgram, ALinkJoinsTwoRungsIntoOneNetworkAndDeletingItSplitsThemAgain) {
  ASSERT_EQ(*doc.GetNetworks(), (std::vector<int>{0, 2}));
  // This link runs from row 1 to row 2 at column 1. With the one on (0,1) it ties all three rows
  // together, so only the network starting at row 0 is left.
  doc.SetCursorCell(1, 1);
  ASSERT_TRUE(doc.InsertVLine(nullptr, false));
  EXPECT_EQ(*doc.GetNetworks(), std::vector<int>{0});
  ASSERT_TRUE(doc.DeleteVLine(1, 1));
  EXPECT_EQ(*doc.GetNetworks(), (std::vector<int>{0, 2}));
  // The link is already gone, and a second deletion reports false.
  EXPECT_FALSE(doc.DeleteVLine(1, 1));
}

TEST_F(LDDocFixture, ALinkOnTheRailOrOnALinkedCellIsNotAddedAndTheCursorMovesDown) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  const std::size_t done = doc.GetHistory().GetUndoCount();
  // Column 0 is the rail and takes no link, while column 1 gets one. The cursor moves to row 1 in
  // both cases.
  for (int column : {0, 1}) {
    doc.SetCursorCell(0, column);
    ASSERT_TRUE(doc.InsertVLine(nullptr, false));
    EXPECT_EQ(view.row, 1);
  }
  doc.SetCursorCell(0, 1);
  ASSERT_TRUE(doc.InsertVLine(nullptr, false));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 |"}));
  // Three calls succeeded, but just the first one on (0,1) changed the grid and entered the
  // history.
  EXPECT_EQ(doc.GetHistory().GetUndoCount(), done + 1);
}

TEST_F(BranchedProgram, DeletingARangeThenUndoingPutsEverythingBack) {
  // The arguments are first row, last row, first column, last column. Both ends of the link lie
  // inside, so it is deleted too. The emptied rows stay, and X3 remains in row 2.
  doc.DeleteRange(0, 1, 0, 1, nullptr);
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"2,0 LD X3", "2,1 OUT Y1"}));
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()), original);
}

TEST_F(BranchedProgram, ALinkLeavingARangeDownwardsOutlivesTheDeletion) {
  // Only row 0 is cleared, but its link leads to row 1 outside the range. It remains as a bare "|"
  // on (0,1) after OUT Y0 has gone.
  doc.DeleteRange(0, 0, 0, 1, nullptr);
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,1 |", "1,0 LD X2", "2,0 LD X3", "2,1 OUT Y1"}));
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()), original);
}

TEST_F(BranchedProgram, AMovedElementTakesItsDownLinkAlong) {
  // The offset is columns first, then rows, so the coil goes from (0,1) to (0,3). Its link moves
  // to column 3 with it, unlike the insertion before a branch, where the link keeps its column.
  auto* move = new CLDMoveCommand(&doc, 2, 0);
  move->SetElements({doc.GetModel()->GetElemByCoor(0, 1)});
  ASSERT_TRUE(doc.GetHistory().Do(move));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,3 OUT Y0 v", "1,0 LD X2", "2,0 LD X3", "2,1 OUT Y1"}));
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()), original);
}

TEST_F(BranchedProgram, RemovingALinkThatIsGoneAlreadyDoesNothingAndSucceeds) {
  // Neither cell holds a link: (1,1) is empty and (5,5) lies beyond the program. The command must
  // still succeed.
  auto* remove = new CLDVLineCommand(&doc, false, true);
  remove->AddCoordinate(1, 1);
  remove->AddCoordinate(5, 5);
  EXPECT_TRUE(doc.GetHistory().Do(remove));
  EXPECT_EQ(Cells(*doc.GetModel()), original);
}

TEST_F(LDDocFixture, FormattingDropsEmptyRowsEndsRungsAtTheColumnAndEmptiesTheHistory) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("OUT Y0", 0, 1));
  ASSERT_TRUE(Place("LD X1", 3, 0));
  ASSERT_TRUE(Place("OUT Y1", 3, 1));
  // Taking back OUT Y1 leaves something to redo, so the checks below can show that formatting
  // empties both directions of the history.
  doc.Undo();
  ASSERT_TRUE(doc.CanRedo());
  // With 4 columns the coil ends at column 3, and horizontal lines, shown as "-", fill columns 1
  // and 2. Empty rows 1 and 2 vanish, so X1 moves from row 3 to row 1. Its rung has no output and
  // is not extended.
  doc.FormatDiagram(4);
  EXPECT_EQ(Cells(*doc.GetModel()),
            (CellList{"0,0 LD X0", "0,1 -", "0,2 -", "0,3 OUT Y0", "1,0 LD X1"}));
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.CanRedo());
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(LDDocFixture, ABlockCommentTakesTheWholeRow) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("OUT Y0", 0, 1));
  // The cursor stands at column 3, yet the comment starts at column 0 and replaces both elements
  // of the row.
  doc.SetCursorCell(0, 3);
  ASSERT_TRUE(doc.InsertBlockComment("start", nullptr, false));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 // start"}));
  EXPECT_EQ(doc.GetModel()->GetElemByCoor(0, 0)->GetWidth(), CLDData::nMaxCol + 1);
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 OUT Y0"}));
}

}  // namespace

// Three rungs joined at column 1 by links that pass through row 1's coil.
struct JoinedThroughACoil : LDDocFixture {
  JoinedThroughACoil() {
    EXPECT_TRUE(Place("LD X0", 0, 0));
    EXPECT_TRUE(Place("OUT Y0", 0, 1));
    EXPECT_TRUE(Place("LD X1", 1, 0));
    EXPECT_TRUE(Place("OUT Y1", 1, 1));
    EXPECT_TRUE(Place("LD X2", 2, 0));
    EXPECT_TRUE(Place("OUT Y2", 2, 1));
    // The link on (0,1) joins rows 0 and 1, the one on (1,1) joins rows 1 and 2. The second is
    // stored on the coil's cell, so it lies in the row that the test deletes.
    for (int row : {0, 1}) {
      doc.SetCursorCell(row, 1);
      EXPECT_TRUE(doc.InsertVLine(nullptr, false));
    }
  }
};

TEST_F(JoinedThroughACoil, UndoingARowDeletionJoinsTheNetworksAgain) {
  ASSERT_EQ(*doc.GetNetworks(), std::vector<int>{0});
  ASSERT_TRUE(doc.DeleteRow(1));
  // Copied by value, because the undo in between changes the networks and the redo must give this
  // same list again.
  const std::vector<int> afterDeletion = *doc.GetNetworks();
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()),
            (CellList{"0,0 LD X0", "0,1 OUT Y0 v", "1,0 LD X1", "1,1 OUT Y1 v", "2,0 LD X2", "2,1 OUT Y2"}));
  EXPECT_EQ(*doc.GetNetworks(), std::vector<int>{0});
  doc.Redo();
  EXPECT_EQ(*doc.GetNetworks(), afterDeletion);
}

// Placing checked instructions on the ladder grid: where they land, what is
// refused with which message, and what moves aside in insert mode.
#include "editors/ld/LDDoc.h"
#include "editors/ld/LDLadderOwner.h"
#include "editors/ld/tests/LDDocFixture.h"

namespace {

TEST_F(LDDocFixture, APlacedContactLandsAtTheCursorWhichMovesPastIt) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  // Each string reads "row,column instruction", and the whole list is compared, so a stray extra
  // element would fail the test as well.
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0"}));
  EXPECT_EQ(view.row, 0);
  EXPECT_EQ(view.column, 1);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(doc.CanUndo());
}

TEST_F(LDDocFixture, APlacedCoilSendsTheCursorToTheNextRow) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("OUT Y0", 0, 1));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 OUT Y0"}));
  // A coil ends its rung, so the cursor goes from (0,1) to the start of row 1 instead of on to
  // column 2.
  EXPECT_EQ(view.row, 1);
  EXPECT_EQ(view.column, 0);
}

TEST_F(LDDocFixture, ACoilOnAContactIsRefusedInInsertModeAndReplacesItInOverwriteMode) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  // False selects insert mode. Inserting the coil here would push LD X0 to its right, and a
  // contact may not stand after an output.
  SetMode(false);
  EXPECT_FALSE(Place("OUT Y0", 0, 0));
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            "The output element and application instruction cannot be inserted "
                            "before other element"}));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0"}));

  // Overwriting shifts nothing, so no contact is left behind the coil and the same line is
  // accepted.
  SetMode(true);
  ASSERT_TRUE(Place("OUT Y0", 0, 0));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 OUT Y0"}));
  // A single undo brings the contact back, so removing it and placing the coil form one action.
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0"}));
}

TEST_F(LDDocFixture, RefusedPlacementsShowTheirMessageAndChangeNothing) {
  struct Case {
    const char* line;
    int row, column;
    const char* message;
  };
  // A later test places MOV D0 D1 at nMaxCol - 2, so nMaxCol - 1 is the first start where it no
  // longer fits. The longer BMOV is refused one column earlier. The third case is on row 0, right
  // behind the coil set up at column 1.
  const Case cases[] = {
      {"MOV D0 D1", 1, CLDData::nMaxCol - 1,
       "Exceed the max. column limit of ladder chart, input disallowed"},
      {"BMOV D0 D1 K2", 1, CLDData::nMaxCol - 2,
       "Exceed the max. column limit of ladder chart, input disallowed"},
      {"AND X1", 0, 2, "Other element cannot be input after the output element or application instruction"},
  };
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("OUT Y0", 0, 1));
  const CellList before = Cells(*doc.GetModel());
  for (const Case& c : cases) {
    // A new script for each case keeps the messages of the previous case out of the comparison.
    script.emplace();
    EXPECT_FALSE(Place(c.line, c.row, c.column)) << c.line;
    EXPECT_EQ(Warnings(), std::vector<std::string>{c.message}) << c.line;
    EXPECT_EQ(Cells(*doc.GetModel()), before) << c.line;
  }
  // The two placements of the setup are the two entries; the three refused ones leave nothing to
  // undo.
  EXPECT_EQ(doc.GetHistory().GetUndoCount(), 2u);
}

TEST_F(LDDocFixture, AnOrContactBelowAContactIsJoinedInParallelByTwoLinks) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("AND X1", 0, 1));
  ASSERT_TRUE(Place("OUT Y0", 0, 2));
  // A link is stored on the upper cell and runs down along that cell's left edge. X2 fills column
  // 1 of row 1, so its left end needs a link on (0,1) and its right end one on (0,2). The trailing
  // "v" in the expected cells marks them.
  ASSERT_TRUE(Place("OR X2", 1, 1));
  EXPECT_EQ(Cells(*doc.GetModel()),
            (CellList{"0,0 LD X0", "0,1 AND X1 v", "0,2 OUT Y0 v", "1,1 OR X2"}));
  // The list holds the first row of each network. Row 1 adds no entry because the links make it
  // part of the network starting at row 0.
  EXPECT_EQ(*doc.GetNetworks(), std::vector<int>{0});
  // One user action, undone at once.
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 AND X1", "0,2 OUT Y0"}));
}

TEST_F(LDDocFixture, InsertModeMovesTheRestOfTheRungRight) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("AND X1", 0, 1));
  ASSERT_TRUE(Place("OUT Y0", 0, 2));
  SetMode(false);
  // Cells from the cursor on move one column: X1 from 1 to 2 and Y0 from 2 to 3, while X0 on the
  // left stays.
  ASSERT_TRUE(Place("AND X2", 0, 1));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 AND X2", "0,2 AND X1", "0,3 OUT Y0"}));
  // The shift and the new contact go back together in one step.
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 AND X1", "0,2 OUT Y0"}));
}

TEST_F(LDDocFixture, InsertingBeforeAParallelBranchKeepsTheBranchJoined) {
  // X0 || X2, then X1 and Y0: the branch joins at column 1.
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("AND X1", 0, 1));
  ASSERT_TRUE(Place("OUT Y0", 0, 2));
  ASSERT_TRUE(Place("LD X2", 1, 0));
  // The link goes on the cursor cell. On (0,1) it runs down the right side of X0 and X2 and closes
  // the branch around X0.
  doc.SetCursorCell(0, 1);
  ASSERT_TRUE(doc.InsertVLine(nullptr, false));
  SetMode(false);
  ASSERT_TRUE(Place("AND X3", 0, 1));
  // The link stays at column 1 although AND X1, which carried it, moves to column 2. Had it moved
  // along, X2 would end at column 1 with nothing to join and the branch would be open.
  EXPECT_EQ(Cells(*doc.GetModel()),
            (CellList{"0,0 LD X0", "0,1 AND X3 v", "0,2 AND X1", "0,3 OUT Y0", "1,0 LD X2"}));
  EXPECT_EQ(*doc.GetNetworks(), std::vector<int>{0});
}

TEST_F(LDDocFixture, ABoxThatWouldBePushedPastTheLastColumnRefusesTheInsertion) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  // This is the last column where the box fits, so a shift by one is already too much. The empty
  // cells between X0 and the box do not absorb the shift.
  ASSERT_TRUE(Place("MOV D0 D1", 0, CLDData::nMaxCol - 2));
  SetMode(false);
  const CellList before = Cells(*doc.GetModel());
  EXPECT_FALSE(Place("AND X1", 0, 1));
  EXPECT_EQ(Warnings(), std::vector<std::string>{
                            "Exceed the max. column limit of ladder chart, input disallowed"});
  EXPECT_EQ(Cells(*doc.GetModel()), before);
}

TEST_F(LDDocFixture, ASecondTransInOneTransitionIsRefused) {
  CLDData transition;
  FakeOwner owner;
  CLDDoc ladder;
  // Declared last, so it is destroyed first, while the model and the owner whose addresses it was
  // given still exist.
  ladder.AttachEmbeddedLadder(&transition, LDDOC_SFC_TRANSITION, &owner);
  ASSERT_TRUE(Place(ladder, "LD X0", 0, 0));
  ASSERT_TRUE(Place(ladder, "TRANS", 0, 1));
  ASSERT_TRUE(Place(ladder, "LD X1", 1, 0));
  // The first TRANS is on another rung, so the limit holds for the whole ladder and not for one
  // row.
  EXPECT_FALSE(Place(ladder, "TRANS", 1, 1));
  EXPECT_EQ(Warnings(), std::vector<std::string>{
                            "Multiple \"TRANS\" cannot be used in the same transfer label, delete "
                            "other \"TRANS\""});
  EXPECT_EQ(Cells(transition), (CellList{"0,0 LD X0", "0,1 TRANS", "1,0 LD X1"}));
  // Overwriting the TRANS itself is no second one.
  SetMode(true);
  EXPECT_TRUE(Place(ladder, "TRANS", 0, 1));
}

}  // namespace

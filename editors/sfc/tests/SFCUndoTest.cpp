// Element and row edits of a chart as undoable steps.
#include "editors/sfc/tests/SFCDocFixture.h"

namespace {

// Keeps pointers to its four elements, so that tests can tell the element itself from an equal
// copy after Undo.
struct SmallChart : SFCDocFixture {
  SmartPtr<CSFCElemBase> s0, trans, s20, jump;
  SmallChart() {
    s0 = Make(SFC_ELEM_INITIAL_STEP, 0, 0, "S0");
    trans = Make(SFC_ELEM_TRANSITION, 1, 0, "go");
    s20 = Make(SFC_ELEM_STEP, 2, 0, "S20");
    jump = Make(SFC_ELEM_JUMP, 3, 1, "S0");
    // The result counts the occupied cells that were replaced, none in an empty chart.
    EXPECT_EQ(Add({s0, trans, s20, jump}), 0);
    doc->GetHistory().MarkSaved();
  }
};

// Of the five elements, two lie outside and are dropped, two replace s20 and jump, and one takes a
// free cell: hence the result 2 and the three left in the list.
TEST_F(SmallChart, AddingOverOccupiedCellsReplacesThemAndUndoRestoresExactlyThose) {
  auto newStep = Make(SFC_ELEM_STEP, 2, 0, "S21");
  auto newJump = Make(SFC_ELEM_JUMP, 3, 1, "S21");
  auto free = Make(SFC_ELEM_RESET, 4, 0, "S20");
  // Rows count from 0, so GetMaxRows() is the first row outside the chart.
  auto pastRows = Make(SFC_ELEM_RESET, CSFCElemBase::GetMaxRows(), 0, "S0");
  auto pastCols = Make(SFC_ELEM_RESET, 0, CSFCElemBase::GetMaxCols(), "S0");
  CSFCElemList list{newStep, pastRows, newJump, pastCols, free};
  EXPECT_EQ(doc->AddElements(list), 2);
  EXPECT_EQ(list, (CSFCElemList{newStep, newJump, free}));  // those outside the chart dropped
  // A cell reads as row, column, kind and text: "2,0 1 S21" is a step (kind 1) in row 2, column 0.
  EXPECT_EQ(Cells(*doc->GetSFCData()),
            (CellList{"0,0 0 S0", "1,0 3 go", "2,0 1 S21", "3,1 4 S21", "4,0 5 S20"}));
  EXPECT_TRUE(doc->IsModified());
  doc->Undo();
  EXPECT_EQ(Cells(*doc->GetSFCData()), (CellList{"0,0 0 S0", "1,0 3 go", "2,0 1 S20", "3,1 4 S0"}));
  EXPECT_EQ(doc->GetSFCMap()->At(2, 0), s20);  // the very element, not a copy
  EXPECT_EQ(doc->GetSFCMap()->At(3, 1), jump);
  EXPECT_FALSE(doc->IsModified());
  doc->Redo();
  EXPECT_EQ(doc->GetSFCMap()->At(2, 0), newStep);
  EXPECT_EQ(doc->GetSFCMap()->At(4, 0), free);
}

TEST_F(SmallChart, InsertingRowsAtTheLastUsedRowMovesItAndBeyondItDoesNothing) {
  EXPECT_TRUE(doc->InsertRow(3));
  EXPECT_EQ(Cells(*doc->GetSFCData()), (CellList{"0,0 0 S0", "1,0 3 go", "2,0 1 S20", "4,1 4 S0"}));
  EXPECT_EQ(doc->GetSFCMap()->At(4, 1), jump);
  EXPECT_FALSE(doc->InsertRow(5));  // one beyond the last used row
  EXPECT_TRUE(Warnings().empty());
  EXPECT_TRUE(doc->InsertRow(0));
  EXPECT_EQ(Cells(*doc->GetSFCData()), (CellList{"1,0 0 S0", "2,0 3 go", "3,0 1 S20", "5,1 4 S0"}));
  // Two calls are enough, for the rows inserted at 0 and 3, as the refused InsertRow(5) recorded
  // no step.
  doc->Undo();
  doc->Undo();
  EXPECT_EQ(Cells(*doc->GetSFCData()), (CellList{"0,0 0 S0", "1,0 3 go", "2,0 1 S20", "3,1 4 S0"}));
  EXPECT_FALSE(doc->IsModified());
}

// With the last row occupied, a new row would push its element out of the chart, so InsertRow
// refuses and leaves both the cells and the history alone.
TEST_F(SmallChart, AFullChartRefusesAnotherRowWithAWarning) {
  Add({Make(SFC_ELEM_JUMP, CSFCElemBase::GetMaxRows() - 1, 0, "S0")});
  const CellList before = Cells(*doc->GetSFCData());
  const std::size_t undoable = doc->GetHistory().GetUndoCount();
  EXPECT_FALSE(doc->InsertRow(2));
  EXPECT_EQ(Warnings(), std::vector<std::string>{
                            "It has reached the max. allowable number of the rows, no row can be inserted"});
  EXPECT_EQ(Cells(*doc->GetSFCData()), before);
  EXPECT_EQ(doc->GetHistory().GetUndoCount(), undoable);
}

TEST_F(SmallChart, DeletingARowTakesItsElementsAndUndoPutsThemBack) {
  Add({Make(SFC_ELEM_RESET, 2, 3, "S0")});
  auto reset = doc->GetSFCMap()->At(2, 3);
  // Takes out s20 and the reset and moves the jump from row 3 up to row 2. Row 2 is then the last
  // used one, which puts row 3 past the end for the next call.
  EXPECT_TRUE(doc->DeleteRow(2));
  EXPECT_EQ(Cells(*doc->GetSFCData()), (CellList{"0,0 0 S0", "1,0 3 go", "2,1 4 S0"}));
  EXPECT_FALSE(doc->DeleteRow(3));  // past the last used row: nothing recorded
  doc->Undo();
  EXPECT_EQ(Cells(*doc->GetSFCData()),
            (CellList{"0,0 0 S0", "1,0 3 go", "2,0 1 S20", "2,3 5 S0", "3,1 4 S0"}));
  EXPECT_EQ(doc->GetSFCMap()->At(2, 0), s20);
  EXPECT_EQ(doc->GetSFCMap()->At(2, 3), reset);
}

TEST_F(SmallChart, ModifyThenUndoPutsTheSameElementBack) {
  // The change is made to a clone, because Undo puts s20 itself back: writing to s20 would change
  // what Undo restores.
  auto changed = CSFCElemBase::CloneElem(*s20);
  changed->SetSoftAddr("S25");
  EXPECT_TRUE(doc->ModifyElement(s20, changed));
  EXPECT_EQ(doc->GetSFCMap()->At(2, 0), changed);
  doc->Undo();
  EXPECT_EQ(doc->GetSFCMap()->At(2, 0), s20);
  EXPECT_EQ(s20->GetSoftAddr(false, nullptr), "S20");
  doc->Redo();
  EXPECT_EQ(doc->GetSFCMap()->At(2, 0)->GetSoftAddr(false, nullptr), "S25");
}

TEST_F(SmallChart, DeletingElementsIsOneStepAndTheHistoryKeepsAThousand) {
  EXPECT_TRUE(doc->DeleteElements({s0, jump}));
  EXPECT_EQ(Cells(*doc->GetSFCData()), (CellList{"1,0 3 go", "2,0 1 S20"}));
  doc->Undo();
  EXPECT_EQ(doc->GetSFCMap()->GetCount(), 4);
  // Each round adds one step, and from the second on the jump replaces the one before it in the
  // same cell. The 1005 steps exceed the capacity, so the count stays at kHistoryCapacity.
  for (int i = 0; i < 1005; ++i) Add({Make(SFC_ELEM_JUMP, 5, 0, wxString::Format("S%d", i))});
  EXPECT_EQ(doc->GetHistory().GetUndoCount(), CSFCDoc::kHistoryCapacity);
  EXPECT_FALSE(doc->CanRedo());
  EXPECT_GT(view.refreshes, 1000);
}

}  // namespace

// The element monitor table's edits on the table base: undo and redo of
// fills, pastes and row commands, the header sort, replace, and imports.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "platform/base/FileBytes.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "tables/base/SpreadsheetFile.h"
#include "tables/mon/ElemMonTable.h"
#include "tables/tests/ElemModelFixture.h"
#include "tables/tests/MemoryTableGrid.h"

namespace {
using MonRowTexts = std::vector<wxString>;
}  // namespace

// Runs the whole table, not just its sheet, on an in-memory grid, so edits pass through the undo
// history. modified_ counts the calls of onModified, and tests reset it just before the command
// they measure.
class ElemMonTableEditTest : public ElemModelFixture {
 protected:
  ElemMonTableEditTest() : grid_(MON_COL_COUNT), table_(grid_, rows_) {
    tagElemBatchContext context;
    context.model = model_;
    context.forced = &forced_;
    table_.GetSheet().SetContext(context);
    table_.onModified = [this] { ++modified_; };
    table_.FillGrid();
  }
  // Types into a cell and ends the edit, as the user does.
  void Type(int row, int column, const wxString& text) {
    // Rows are added through the sheet, not through a table command, and so leave no undo step;
    // tests that count steps rely on this.
    if (row >= grid_.GetRowCount()) table_.GetSheet().AppendRows(row - grid_.GetRowCount() + 1);
    grid_.SetCursor(row, column);
    // Keeps the order of a real edit. BeginCellEdit runs while the cell still holds its old text,
    // which an undo has to bring back and which SetText overwrites.
    table_.BeginCellEdit();
    grid_.SetText(row, column, text);
    table_.AfterEdit(row, column);
  }
  // Name, type, format, new value and check result of a row, as shown.
  MonRowTexts Row(int row) const {
    return {grid_.GetText(row, MON_COL_NAME), grid_.GetText(row, MON_COL_TYPE), grid_.GetText(row, MON_COL_FORMAT),
            grid_.GetText(row, MON_COL_NEW), grid_.GetText(row, MON_COL_ERROR)};
  }
  // The same of the table's data, as it is saved.
  MonRowTexts Item(int index) const {
    // Index 0 is grid row 1. The format appears as its stored number, 1 for Decimal and 0 for
    // Binary.
    const CElemMonItem* item = rows_.GetAt(index);
    return {item->GetElemName(), item->GetDataTypeStr(), wxString::Format("%d", item->GetDisplayType()),
            item->GetNewValue(), wxString::Format("%d", item->CheckFlags())};
  }

  MemoryTableGrid grid_;
  CElemMonArray rows_;
  CForceTable forced_;
  CElemMonTable table_;
  int modified_ = 0;
};

TEST_F(ElemMonTableEditTest, ASequenceFillIsUndoneAndRedoneAsOneStep) {
  Type(1, MON_COL_NAME, "X6");
  table_.GetSheet().AppendRows(3);
  grid_.SelectRange(1, MON_COL_NAME, 4, MON_COL_NAME);
  modified_ = 0;
  // True asks for the counting fill, false for a plain copy. Three cells change here, yet the
  // table reports one modification.
  table_.FillCommand(true);
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"X6", "X7", "X10", "X11"}));
  EXPECT_EQ(modified_, 1);

  table_.Undo();
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"X6", "", "", ""}));
  // The fill had turned this row to Binary along with the name X10, so undo must restore the
  // dependent cells as well as the name.
  EXPECT_EQ(Row(3), (MonRowTexts{"", "BOOL", "Decimal", "", "0"}));
  EXPECT_EQ(rows_.GetAt(2)->GetElemName(), "");
  // The typed X6 is the step before.
  table_.Undo();
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"", "", "", ""}));

  // The first redo brings back the typed X6, the second the whole fill.
  table_.Redo();
  table_.Redo();
  EXPECT_EQ(Row(3), (MonRowTexts{"X10", "BOOL", "Binary", "", "0"}));
  EXPECT_EQ(Item(3), (MonRowTexts{"X11", "BOOL", "0", "", "0"}));
  EXPECT_FALSE(table_.CanRedo());
}

TEST_F(ElemMonTableEditTest, ACopyFillSkipsRowsWhoseElementRefusesTheTypeAndUndoRestoresEachRow) {
  Type(1, MON_COL_NAME, "D0");
  Type(1, MON_COL_TYPE, "DINT");
  Type(2, MON_COL_NAME, "D2");
  Type(3, MON_COL_NAME, "M0");  // a bit: no 32-bit type
  Type(4, MON_COL_NAME, "D4");
  Type(4, MON_COL_NEW, "70000");  // too big for a WORD: flagged
  grid_.SelectRange(1, MON_COL_TYPE, 4, MON_COL_TYPE);
  table_.FillCommand(false);
  EXPECT_EQ(grid_.Column(MON_COL_TYPE), (MonRowTexts{"DINT", "DINT", "BOOL", "DINT"}));
  // 70000 fits into 32 bits, so the new type clears the flag although the value itself was not
  // touched.
  EXPECT_EQ(Row(4), (MonRowTexts{"D4", "DINT", "Decimal", "70000", "0"}));

  table_.Undo();
  EXPECT_EQ(grid_.Column(MON_COL_TYPE), (MonRowTexts{"DINT", "WORD", "BOOL", "WORD"}));
  // With WORD restored, the same value is too big again and its result 2 must return.
  EXPECT_EQ(Row(4), (MonRowTexts{"D4", "WORD", "Decimal", "70000", "2"}));
  EXPECT_EQ(Item(1), (MonRowTexts{"D2", "WORD", "1", "", "0"}));
}

TEST_F(ElemMonTableEditTest, APasteThatAddedRowsIsUndoneWithItsRows) {
  Type(1, MON_COL_NAME, "M0");
  const std::vector<tagGridCellData> cells = {{MON_COL_NAME, 1, "D0", ""},
                                              {MON_COL_NAME, 2, "D1", ""},
                                              {MON_COL_NAME, 3, "X7", ""}};
  grid_.SetCursor(1, MON_COL_NAME);
  // The paste starts at row 1, so D0 replaces M0 and the other two cells need a row each.
  ASSERT_TRUE(table_.PasteCells(cells));
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"D0", "D1", "X7"}));
  EXPECT_EQ(rows_.GetSize(), 3);

  // Undo has to take away the two added rows and also give row 1 its old element with the BOOL
  // type and Binary format.
  table_.Undo();
  EXPECT_EQ(grid_.GetRowCount(), 2);
  EXPECT_EQ(rows_.GetSize(), 1);
  EXPECT_EQ(Row(1), (MonRowTexts{"M0", "BOOL", "Binary", "", "0"}));
  table_.Redo();
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"D0", "D1", "X7"}));
  EXPECT_EQ(Item(2), (MonRowTexts{"X7", "BOOL", "0", "", "0"}));
}

TEST_F(ElemMonTableEditTest, DeletingEveryRowLeavesOneEmptyRowAndUndoBringsThemAllBack) {
  Type(1, MON_COL_NAME, "D0");
  Type(1, MON_COL_TYPE, "INT");
  Type(1, MON_COL_NEW, "-5");
  Type(2, MON_COL_NAME, "M1");
  Type(2, MON_COL_NEW, "ON");
  Type(3, MON_COL_NAME, "Y10");
  grid_.SelectRange(1, MON_COL_NAME, 3, MON_COL_NEW);
  // Whole rows go, whatever columns the selection covers.
  table_.DeleteRowsCommand();
  EXPECT_EQ(grid_.GetRowCount(), 2);
  EXPECT_EQ(rows_.GetSize(), 1);
  EXPECT_EQ(grid_.GetText(1, MON_COL_NAME), "");

  // The empty row left by the deletion must make way again: the result is three rows, not four.
  table_.Undo();
  EXPECT_EQ(Row(1), (MonRowTexts{"D0", "INT", "Decimal", "-5", "0"}));
  EXPECT_EQ(Row(2), (MonRowTexts{"M1", "BOOL", "Binary", "ON", "0"}));
  EXPECT_EQ(Row(3), (MonRowTexts{"Y10", "BOOL", "Binary", "", "0"}));
  EXPECT_EQ(Item(0), (MonRowTexts{"D0", "INT", "1", "-5", "0"}));
  EXPECT_EQ(grid_.Column(MON_COL_NUMBER), (MonRowTexts{" 1 ", " 2 ", " 3 "}));

  table_.Redo();
  EXPECT_EQ(grid_.GetRowCount(), 2);
  EXPECT_EQ(rows_.GetSize(), 1);
  EXPECT_EQ(grid_.GetText(1, MON_COL_NAME), "");
}

TEST_F(ElemMonTableEditTest, InsertedAndAppendedRowsAreUndoneAndRedone) {
  Type(1, MON_COL_NAME, "D0");
  Type(2, MON_COL_NAME, "D1");
  grid_.SetCursor(2, MON_COL_NAME);
  // The new row goes in at the cursor, pushing D1 to row 3, while the appended one goes to the
  // end. They are two separate steps.
  table_.InsertRowCommand();
  table_.AppendRowCommand();
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"D0", "", "D1", ""}));
  table_.Undo();
  table_.Undo();
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"D0", "D1"}));
  EXPECT_EQ(rows_.GetSize(), 2);
  EXPECT_EQ(rows_.GetAt(1)->GetElemName(), "D1");
  // One redo repeats only the insertion, so there are three rows and not four.
  table_.Redo();
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"D0", "", "D1"}));
  EXPECT_EQ(rows_.GetSize(), 3);
}

TEST_F(ElemMonTableEditTest, AHeaderSortOrdersElementsByAddressAndMovesTheirRowsData) {
  Type(1, MON_COL_NAME, "D10");
  Type(1, MON_COL_NEW, "7");
  Type(2, MON_COL_NAME, "M3");
  Type(3, MON_COL_NAME, "D2");
  Type(3, MON_COL_TYPE, "INT");
  // Numbers are compared as numbers: D2 comes before D10, which a comparison of texts would
  // reverse. The new value 7 has to travel with D10 and the type INT with D2.
  table_.SortOnColumn(MON_COL_NAME);
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"D2", "D10", "M3"}));
  EXPECT_EQ(Item(0), (MonRowTexts{"D2", "INT", "1", "", "0"}));
  EXPECT_EQ(Item(1), (MonRowTexts{"D10", "WORD", "1", "7", "0"}));
  EXPECT_EQ(Item(2), (MonRowTexts{"M3", "BOOL", "0", "", "0"}));
  // A sort cannot be undone.
  EXPECT_FALSE(table_.CanUndo());
  // A second sort on the same column turns the order round.
  table_.SortOnColumn(MON_COL_NAME);
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"M3", "D10", "D2"}));
  EXPECT_EQ(rows_.GetAt(0)->GetElemName(), "M3");
}

TEST_F(ElemMonTableEditTest, ReplaceChangesOnlyTypedColumnsAndEachCellUndoesAlone) {
  Type(1, MON_COL_NAME, "D1");
  Type(1, MON_COL_NEW, "11");
  Type(2, MON_COL_NAME, "D10");
  // The count is of cells, not of matches: D1, 11 and D10 make 3, although 11 holds the text twice
  // and becomes 22.
  tagTableFindOptions options;
  options.find = "1";
  options.replace = "2";
  // "WORD" is chosen from a list and never replaced; names and new values are.
  EXPECT_EQ(table_.ReplaceAll(options), 3);
  EXPECT_EQ(Row(1), (MonRowTexts{"D2", "WORD", "Decimal", "22", "0"}));
  EXPECT_EQ(Row(2), (MonRowTexts{"D20", "WORD", "Decimal", "", "0"}));
  options.find = "WORD";
  options.replace = "INT";
  EXPECT_EQ(table_.ReplaceAll(options), 0);
  // Takes back only the last replaced cell, D20, and leaves both changes in row 1.
  table_.Undo();
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"D2", "D10"}));
  EXPECT_EQ(Item(0), (MonRowTexts{"D2", "WORD", "1", "22", "0"}));
}

TEST_F(ElemMonTableEditTest, AnImportEmptiesTheUndoHistory) {
  Type(1, MON_COL_NAME, "D0");
  ASSERT_TRUE(table_.CanUndo());
  const wxString path = wxFileName::CreateTempFileName("montable");
  // The first row holds the column titles and the first column the row numbers, as in an exported
  // table.
  const SpreadsheetRows file = {{"", "Element Name", "data type", "display format", "current value", "new value"},
                                {" 1 ", "M7", "BOOL", "Binary", "", "ON"}};
  wxString error;
  ASSERT_TRUE(g_fWriteFileAtomic(path, g_fWriteSpreadsheet(file), &error)) << error;
  modified_ = 0;
  // The steps recorded so far belong to rows that the import replaces, so none of them may remain.
  // The import as a whole counts as one modification.
  ASSERT_TRUE(table_.ImportFile(path));
  wxRemoveFile(path);
  EXPECT_EQ(Row(1), (MonRowTexts{"M7", "BOOL", "Binary", "ON", "0"}));
  EXPECT_FALSE(table_.CanUndo());
  EXPECT_EQ(modified_, 1);
}

TEST_F(ElemMonTableEditTest, AnElementAddedFromAnEditorIsNotTakenAwayByUndo) {
  table_.AppendRowCommand();
  Type(1, MON_COL_NAME, "D0");
  // This element does not come from a table command. Adding it drops the earlier steps too, the
  // appended row and the typed D0, so the Undo below finds nothing to do.
  table_.AddElement("M5", 1);
  EXPECT_FALSE(table_.CanUndo());
  table_.Undo();
  EXPECT_EQ(grid_.Column(MON_COL_NAME), (MonRowTexts{"D0", "M5"}));
  EXPECT_EQ(rows_.GetSize(), 2);
}

// The table base's edits on the global variable table: copy, paste and
// delete, undo and redo, the header sort.
#include <functional>

#include "tables/base/GridCommand.h"
#include "tables/tests/GVTFixture.h"

// Fixture for edits made through the view. Tests check the grid's cells, the variable list behind
// it and the command history together, because an edit has to keep all three in step.
class TableEditTest : public GVTFixture {
 protected:
  // Takes both rows first and then both columns, while Select takes row, column pairs; the call
  // below reorders them.
  void CopyRows(int row1, int row2, int col1, int col2) {
    Select(row1, col1, row2, col2);
    view_.Copy();
  }
  // Undo and redo move a command from one stack to the other, so the sum stays the same unless
  // something new is recorded.
  std::size_t Commands() const {
    return view_.GetHistory().GetUndoCount() + view_.GetHistory().GetRedoCount();
  }
};

TEST_F(TableEditTest, PasteAtAnotherColumnIsRefused) {
  Load({{"a", "D0", ""}, {"b", "D1", ""}});
  CopyRows(1, 1, GVT_COL_NAME, GVT_COL_NAME);
  // The clip comes from the name column, so the address column is a different target even though
  // one row would fit.
  grid_.SetCursor(2, GVT_COL_ADDRESS);
  EXPECT_FALSE(view_.Paste());
  // The trailing space belongs to the expected message.
  EXPECT_EQ(Shown(), (Texts{"The paste operation is allowed only when the number of rows is the same. "
                            "The operation is cancelled "}));
  EXPECT_EQ(grid_.Column(GVT_COL_ADDRESS), (Texts{"D0", "D1"}));
  EXPECT_FALSE(view_.GetHistory().CanUndo());
}

TEST_F(TableEditTest, PastePastTheLastRowAppendsTheMissingRowsAndUndoRemovesThem) {
  Load({{"a", "D0", "one"}, {"b", "D1", "two"}, {"c", "D2", "three"}});
  // Three rows pasted at row 2 need rows 2 to 4, but the table ends at row 3, so one row has to be
  // appended.
  CopyRows(1, 3, GVT_COL_NAME, GVT_COL_ADDRESS);
  grid_.SetCursor(2, GVT_COL_NAME);
  ASSERT_TRUE(view_.Paste());
  EXPECT_EQ(Names(), (Texts{"a", "a", "b", "c"}));
  EXPECT_EQ(grid_.Column(GVT_COL_ADDRESS), (Texts{"D0", "D0", "D1", "D2"}));
  // The comment column is not in the clip: rows 1 to 3 keep their comments and the appended row 4
  // has none.
  EXPECT_EQ(grid_.Column(GVT_COL_COMMENT), (Texts{"one", "two", "three", ""}));
  EXPECT_EQ(grid_.Column(GVT_COL_NUMBER), (Texts{" 1 ", " 2 ", " 3 ", " 4 "}));
  EXPECT_EQ(ListNames(), (Texts{"a", "a", "b", "c"}));
  // The appended row and the pasted texts form one command, so a single undo takes back both.
  EXPECT_EQ(Commands(), 1u);
  view_.Undo();
  EXPECT_EQ(Names(), (Texts{"a", "b", "c"}));
  EXPECT_EQ(grid_.Column(GVT_COL_ADDRESS), (Texts{"D0", "D1", "D2"}));
  EXPECT_EQ(ListNames(), (Texts{"a", "b", "c"}));
  // The paste had put "a" and "D0" in two rows; with that gone, the check column has to be back at
  // "0" as well.
  EXPECT_EQ(grid_.Column(GVT_COL_CHECK), (Texts{"0", "0", "0"}));
  view_.Redo();
  EXPECT_EQ(ListNames(), (Texts{"a", "a", "b", "c"}));
  EXPECT_EQ(Commands(), 1u);  // undo and redo recorded nothing
}

TEST_F(TableEditTest, PastedDuplicatesAreMarkedInBothColumns) {
  Load({{"a", "D0", ""}, {"b", "D1", ""}, {"c", "D2", ""}});
  CopyRows(1, 1, GVT_COL_NAME, GVT_COL_ADDRESS);
  grid_.SetCursor(3, GVT_COL_NAME);
  ASSERT_TRUE(view_.Paste());
  // Rows 1 and 3 now hold the same name and address and get the same check value; row 2 repeats
  // nothing and stays "0".
  EXPECT_EQ(grid_.Column(GVT_COL_CHECK), (Texts{"17", "0", "17"}));
  // Pairs are row, column: both the name and the address are marked in each of the two rows.
  EXPECT_EQ(grid_.marks, (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {3, 1}, {3, 2}}));
  view_.Undo();
  EXPECT_EQ(grid_.Column(GVT_COL_CHECK), (Texts{"0", "0", "0"}));
  EXPECT_TRUE(grid_.marks.empty());
}

TEST_F(TableEditTest, ADamagedOrForeignStreamPastesNothing) {
  Load({{"a", "D0", ""}, {"b", "D1", ""}});
  CopyRows(1, 2, GVT_COL_NAME, GVT_COL_COMMENT);
  // A real copy serves as the base, so the first stream below differs from a good one just by its
  // missing end.
  const std::vector<uint8_t> whole = clipboard_.bytes;
  // The last stream is well formed and its first cell would fit, but the second names column 9.
  // The paste has to refuse all of it instead of keeping the cell that fits.
  const std::vector<std::vector<uint8_t>> streams = {
      std::vector<uint8_t>(whole.begin(), whole.end() - 3),  // cut short
      {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'x'},                    // no cell stream
      g_fWriteCellClip({{GVT_COL_NAME, 1, "n", ""}, {9, 1, "far right", ""}}),  // a column we lack
  };
  for (const auto& bytes : streams) {
    clipboard_.bytes = bytes;
    grid_.SetCursor(2, GVT_COL_NAME);
    EXPECT_FALSE(view_.Paste());
    EXPECT_EQ(Names(), (Texts{"a", "b"}));
    // The header and two data rows: no row was appended before the refusal.
    EXPECT_EQ(grid_.GetRowCount(), 3);
  }
  // One message for each of the three streams.
  EXPECT_EQ(Shown(), Texts(3, "Operation failed"));
  EXPECT_FALSE(view_.GetHistory().CanUndo());
}

TEST_F(TableEditTest, APasteThatWouldPassTheRowLimitIsRefusedBeforeAppending) {
  // The header takes one of the kMaxRows rows, so kMaxRows - 2 variables leave room for exactly
  // one more.
  list_.AddElemToEnd(CTableView::kMaxRows - 2);  // the grid's last row is 65534
  view_.FillGrid();
  std::vector<tagGridCellData> cells(3);
  // The clip's rows are 1 to 3. Pasted with the cursor on row 65534 they would land on 65534 to
  // 65536, one past the last row allowed.
  for (int i = 0; i < 3; ++i) cells[i] = tagGridCellData{GVT_COL_NAME, i + 1, "n", ""};
  grid_.SetCursor(CTableView::kMaxRows - 2, GVT_COL_NAME);
  EXPECT_FALSE(view_.PasteCells(cells));
  EXPECT_EQ(Shown(), (Texts{"Operation failed"}));
  // Grid and list keep their sizes, so the limit is checked before a row is added to either.
  EXPECT_EQ(grid_.GetRowCount(), CTableView::kMaxRows - 1);
  EXPECT_EQ(list_.GetSize(), CTableView::kMaxRows - 2);
  // Two cells need rows 65534 and 65535, which brings the row count to exactly kMaxRows.
  cells.pop_back();  // ends on row 65535, the last a table holds
  EXPECT_TRUE(view_.PasteCells(cells));
  EXPECT_EQ(grid_.GetRowCount(), CTableView::kMaxRows);
}

TEST_F(TableEditTest, EveryKindOfEditIsUndoneAndRedone) {
  struct Case {
    const char* what;
    std::function<void()> edit;
  };
  // One entry for each kind of command. The lambdas run after Load, so their row numbers refer to
  // the four rows loaded in the loop.
  const Case cases[] = {
      {"cell edit", [&] { Type(2, GVT_COL_NAME, "typed"); }},
      {"insert row", [&] { Select(2, 1, 2, 1); view_.InsertRowCommand(); }},
      {"append row", [&] { view_.AppendRowCommand(); }},
      {"delete rows", [&] { Select(1, 0, 3, GVT_COL_COUNT - 1); view_.DeleteRowsCommand(); }},
      {"paste", [&] { CopyRows(1, 2, 1, 3); grid_.SetCursor(3, 1); view_.Paste(); }},
      {"delete cells", [&] { Select(1, 1, 2, 3); view_.Delete(); }},
  };
  for (const Case& c : cases) {
    Load({{"a", "D0", "one"}, {"b", "D1", "two"}, {"c", "D2", "three"}, {"d", "D3", "four"}});
    // Whole cells are compared, so row numbers and the hidden check column have to come back too,
    // not just the texts a user types.
    const auto before = grid_.cells;
    const Texts namesBefore = ListNames();
    c.edit();
    const auto after = grid_.cells;
    const Texts namesAfter = ListNames();
    // An edit that changed nothing would make the undo and redo checks below pass without testing
    // anything, so it ends the test here.
    ASSERT_NE(after, before) << c.what;
    // Holds on each pass, which relies on Load starting with an empty history.
    EXPECT_EQ(Commands(), 1u) << c.what;
    view_.Undo();
    EXPECT_EQ(grid_.cells, before) << c.what;
    EXPECT_EQ(ListNames(), namesBefore) << c.what;
    view_.Redo();
    EXPECT_EQ(grid_.cells, after) << c.what;
    EXPECT_EQ(ListNames(), namesAfter) << c.what;
    // Still one command: undo and redo replay the edit without recording it again.
    EXPECT_EQ(Commands(), 1u) << c.what;
  }
}

TEST_F(TableEditTest, UndoOfAMultiRowDeleteReinsertsInAscendingOrderThenRestoresTexts) {
  Load({{"a", "D0", ""}, {"b", "D1", ""}, {"c", "D2", ""}, {"d", "D3", ""}, {"e", "D4", ""}});
  // Column 0 to the last column selects whole rows 2 to 4.
  Select(2, 0, 4, GVT_COL_COUNT - 1);
  view_.DeleteRowsCommand();
  EXPECT_EQ(Names(), (Texts{"a", "e"}));
  // Reaches into the undo stack because the order of the recorded rows cannot be told from the
  // grid. The cast relies on the newest command being a grid command.
  const auto* command = static_cast<CGridCommand*>(view_.GetHistory().m_undo.back().get());
  EXPECT_EQ(command->GetKind(), GRID_CMD_DELETE_ROWS);
  // Ascending order matters on undo. With "a" and "e" left, rows inserted at 2, 3 and 4 each land
  // in their old place, whereas starting at 4 would be past the table's end.
  EXPECT_EQ(command->GetRows(), (std::vector<int>{2, 3, 4}));
  view_.Undo();
  EXPECT_EQ(Names(), (Texts{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(grid_.Column(GVT_COL_ADDRESS), (Texts{"D0", "D1", "D2", "D3", "D4"}));
  EXPECT_EQ(grid_.Column(GVT_COL_NUMBER), (Texts{" 1 ", " 2 ", " 3 ", " 4 ", " 5 "}));
}

TEST_F(TableEditTest, DeletingEveryRowLeavesOneEmptyRowAndUndoAndRedoFollow) {
  Load({{"a", "D0", "one"}, {"b", "D1", "two"}, {"c", "D2", "three"}});
  view_.SelectAll();
  view_.DeleteRowsCommand();
  // The header and one data row: a table keeps a row to type in even when every row is deleted.
  EXPECT_EQ(grid_.GetRowCount(), 2);
  // The remaining row has its number, three empty texts and check value "0".
  EXPECT_EQ(grid_.cells[1], (MemoryTableGrid::Row{" 1 ", "", "", "", "0"}));
  EXPECT_EQ(ListNames(), (Texts{""}));
  view_.Undo();
  EXPECT_EQ(Names(), (Texts{"a", "b", "c"}));
  EXPECT_EQ(grid_.Column(GVT_COL_COMMENT), (Texts{"one", "two", "three"}));
  view_.Redo();
  EXPECT_EQ(grid_.GetRowCount(), 2);
  EXPECT_EQ(grid_.cells[1], (MemoryTableGrid::Row{" 1 ", "", "", "", "0"}));
  // The variable behind the row has to be emptied too, not just the cells on show.
  EXPECT_EQ(list_.GetAt(0)->GetAddress(), "");
  // The only row alone: emptied again by redo, not left with its old texts.
  Load({{"z", "D9", "only"}});
  // One selected cell is enough for DeleteRowsCommand to act on its whole row.
  Select(1, 1, 1, 1);
  view_.DeleteRowsCommand();
  view_.Undo();
  EXPECT_EQ(grid_.cells[1], (MemoryTableGrid::Row{" 1 ", "z", "D9", "only", "0"}));
  view_.Redo();
  EXPECT_EQ(grid_.cells[1], (MemoryTableGrid::Row{" 1 ", "", "", "", "0"}));
  EXPECT_EQ(ListNames(), (Texts{""}));
}

TEST_F(TableEditTest, SelectionsOnTheHeaderOrRowNumbersAreNotCopiedCutOrDeleted) {
  Load({{"a", "D0", "one"}, {"b", "D1", "two"}});
  // Fields are row1, row2, col1, col2: the first range starts on the header row, the second on the
  // row number column.
  const tagTableSelection refused[] = {{0, 2, 1, 3}, {1, 2, 0, 3}};
  for (const tagTableSelection& s : refused) {
    Select(s.row1, s.col1, s.row2, s.col2);
    EXPECT_FALSE(view_.CanCopy());
    EXPECT_FALSE(view_.HasClearableCells());
    view_.Copy();
    view_.Cut();
    view_.Delete();
    // The format stays empty until something is copied, so neither Copy nor Cut reached the
    // clipboard.
    EXPECT_TRUE(clipboard_.format.empty());
    EXPECT_EQ(Names(), (Texts{"a", "b"}));
  }
  // The hidden column is left out of a copy; the cells keep rows and columns.
  CopyRows(1, 2, GVT_COL_ADDRESS, GVT_COL_CHECK);
  EXPECT_EQ(clipboard_.format, "GVT Clip Format");
  std::vector<tagGridCellData> cells;
  ASSERT_TRUE(g_fReadCellClip(clipboard_.bytes, &cells));
  // Each cell is given as column, row and text, row by row. Columns 2 to 4 were selected, and
  // column 4 is the hidden one.
  EXPECT_EQ(cells, (std::vector<tagGridCellData>{{2, 1, "D0", ""}, {3, 1, "one", ""},
                                                 {2, 2, "D1", ""}, {3, 2, "two", ""}}));
  // Cut empties what it copied, as one undo step.
  view_.Cut();
  EXPECT_EQ(grid_.Column(GVT_COL_ADDRESS), (Texts{"", ""}));
  // A count of one also shows that the refused cuts and deletes above recorded nothing.
  EXPECT_EQ(Commands(), 1u);
  // Nothing is copied while monitoring.
  view_.SetMonitorState(true);
  EXPECT_FALSE(view_.CanCopy());
}

TEST_F(TableEditTest, TheAddressHeaderSortsInElementOrderAndEachClickReverses) {
  // As plain text, D10 would come before D2 and D10000 before D9999, so these addresses tell
  // element order from text order.
  Load({{"n10", "D10", ""}, {"n2", "D2", ""}, {"big", "D10000", ""}, {"x", "X7", ""},
        {"nine", "D9999", ""}, {"", "", ""}, {"tail", "", "stays"}});
  // Gives the history an entry, so the check after the sort can show that sorting clears it. Its
  // commands name rows, and a sort moves those.
  Type(1, GVT_COL_COMMENT, "undoable");
  view_.SortOnColumn(GVT_COL_ADDRESS);  // the first click sorts ascending
  EXPECT_EQ(grid_.Column(GVT_COL_ADDRESS), (Texts{"D2", "D10", "D9999", "D10000", "X7", "", ""}));
  // The last address is in row 5, so rows 6 and 7 keep their places, the nameless one ahead of
  // "tail".
  EXPECT_EQ(Names(), (Texts{"n2", "n10", "nine", "big", "x", "", "tail"}));
  EXPECT_EQ(ListNames(), Names());
  EXPECT_EQ(grid_.Column(GVT_COL_NUMBER), (Texts{" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 "}));
  EXPECT_FALSE(view_.GetHistory().CanUndo());
  view_.SortOnColumn(GVT_COL_ADDRESS);
  // Descending order reverses the filled rows; the two empty addresses stay at the bottom.
  EXPECT_EQ(grid_.Column(GVT_COL_ADDRESS), (Texts{"X7", "D10000", "D9999", "D10", "D2", "", ""}));
  // Rows below the last filled cell of the column stay where they are.
  EXPECT_EQ(grid_.GetText(7, GVT_COL_NAME), "tail");
  // Other columns sort on their texts.
  view_.SortOnColumn(GVT_COL_NAME);
  // Plain text order: the empty name comes first and "n10" precedes "n2". "tail" takes part now
  // because its name cell is filled.
  EXPECT_EQ(Names(), (Texts{"", "big", "n10", "n2", "nine", "tail", "x"}));
}

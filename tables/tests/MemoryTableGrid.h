// A table grid in memory: texts, marks, cursor and selection as a window
// would keep them, so table logic runs headless.
#pragma once
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "tables/TableGrid.h"

// Row 0 is the header, so data rows count from 1, and cell texts, cursor and selection share that
// numbering. The state is public, which lets a test set it up or compare it directly without going
// through the interface.
class MemoryTableGrid : public ITableGrid {
 public:
  // Starts with the header row alone, so GetRowCount() is 1 for a table without data.
  explicit MemoryTableGrid(int columns) : columns_(columns) { cells.assign(1, Row(columns)); }
  using Row = std::vector<wxString>;
  std::vector<Row> cells;
  std::set<std::pair<int, int>> marks;
  std::set<int> rowMarks;
  int cursorRow = 0, cursorColumn = 0;
  tagTableSelection selection;  // cursor cell only while row1 == 0 && row2 == 0
  bool selectionSet = false;
  bool editing = false;
  int commits = 0;

  int GetRowCount() const override { return static_cast<int>(cells.size()); }
  // Existing rows keep their texts; added rows hold columns_ empty cells, so every row stays
  // equally wide.
  void SetRowCount(int rows) override { cells.resize(rows, Row(columns_)); }
  void InsertRowAt(int row) override { cells.insert(cells.begin() + row, Row(columns_)); }
  void RemoveRowAt(int row) override {
    cells.erase(cells.begin() + row);
    // With four rows and the cursor on row 3, removing a row leaves three, and min(3, 2) puts the
    // cursor on row 2.
    cursorRow = std::min(cursorRow, GetRowCount() - 1);  // as a grid keeps its cursor on a row
  }
  // at() throws on a row or column outside the table, so a wrong index ends the test instead of
  // reading stray memory.
  wxString GetText(int row, int column) const override { return cells.at(row).at(column); }
  void SetText(int row, int column, const wxString& text) override { cells.at(row).at(column) = text; }
  void SetErrorMark(int row, int column, bool marked) override {
    if (marked) marks.insert({row, column});
    else marks.erase({row, column});
  }
  // The whole table counts as visible. With the header alone, bottom is 0 and lies above top, an
  // empty range.
  void GetVisibleRows(int* top, int* bottom) const override {
    *top = 1;
    *bottom = GetRowCount() - 1;
  }
  int GetColumnCount() const override { return columns_; }
  void GetCursor(int* row, int* column) const override {
    *row = cursorRow;
    *column = cursorColumn;
  }
  // Drops a selected range, so GetSelection() follows the cursor again.
  void SetCursor(int row, int column) override {
    cursorRow = row;
    cursorColumn = column;
    selectionSet = false;
  }
  // Without a range from SelectRange, the selection is the single cursor cell.
  tagTableSelection GetSelection() const override {
    if (selectionSet) return selection;
    return tagTableSelection{cursorRow, cursorRow, cursorColumn, cursorColumn};
  }
  // The arguments come as row, column pairs, but tagTableSelection holds both rows first and then
  // both columns.
  void SelectRange(int row1, int col1, int row2, int col2) override {
    selection = {row1, row2, col1, col2};
    selectionSet = true;
  }
  void SetRowMark(int row, bool marked) override {
    if (marked) rowMarks.insert(row);
    else rowMarks.erase(row);
  }
  // Drops the selected range along with the marks.
  void ClearRowMarks() override {
    rowMarks.clear();
    selectionSet = false;
  }
  bool IsEditing() const override { return editing; }
  void CommitEdit() override {
    editing = false;
    ++commits;
  }

  // Column texts of the data rows, for comparing with literals.
  std::vector<wxString> Column(int column) const {
    std::vector<wxString> texts;
    for (int row = 1; row < GetRowCount(); ++row) texts.push_back(cells[row][column]);
    return texts;
  }

 private:
  int columns_;
};

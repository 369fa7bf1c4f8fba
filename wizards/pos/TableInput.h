// The positioning path as one table, apart from its window: the cell texts
// of the data rows (row 0 here is the grid's first data row, segment 1), the
// editing rules, the row commands and the checks that store the table into
// the configuration.
#pragma once
#include <wx/string.h>

#include <array>
#include <vector>

#include "wizards/pos/StepInput.h"

enum EnumTableColumn {
  TC_NUMBER, TC_TYPE, TC_CENTRE_MODE, TC_ACC_TIME, TC_INIT_SPEED, TC_MAX_SPEED,
  TC_END_X, TC_END_Y, TC_POINT_X, TC_POINT_Y, TC_COUNT
};

using tagTableRow = std::array<wxString, TC_COUNT>;

class CTableInput {
 public:
  CTableInput(tagPOSConfigData* config, IStepInputUser* user);

  std::vector<tagTableRow> rows;  // four empty rows to start with
  // The cell a failed check points at (row, column), for the window.
  int failedRow = -1, failedColumn = -1;

  void LoadConfig() { LoadFrom(*m_pConfig); }
  // The rows of the segments 1..N of `config`.
  void LoadFrom(const tagPOSConfigData& config);
  // Whether a cell may be edited now.
  bool CanEdit(int row, int column) const;
  // A type was chosen in column 1 of `row`: fills what it needs.
  void TypeChosen(int row);
  bool InsertSection(int row);
  bool AddEmptyRow();
  void DeleteRow(int row);  // asks first
  void Renumber();
  // The rows from the first down to the first without a number.
  int FilledCount(int lastRow = -1) const;
  bool CheckTable(int lastRow, bool quiet);
  bool CheckElementRange(int count);
  // Checks all rows and replaces the configuration's segments.
  bool SaveTable(bool quiet);
  // The path of the filled rows up to `lastRow` (-1 all) for the figure
  // display; false (reported) when the check fails.
  bool Path(int lastRow, std::vector<int> arrays[7], int* count);


  static int TypeOf(const tagTableRow& row);
  static wxString ColumnName(int row, int column);

 private:
  bool CheckRows(int count);
  bool IsPassThrough(const tagTableRow& row) const;
  bool Filled(int row) const { return row < static_cast<int>(rows.size()) && !rows[row][TC_NUMBER].empty(); }
  bool RowsAboveFilled(int row) const;
  void Fail(int row, int column, const wxString& text);
  bool ArcCentre(int row, int* cx, int* cy) const;

  tagPOSConfigData* m_pConfig;
  IStepInputUser* m_user;
};

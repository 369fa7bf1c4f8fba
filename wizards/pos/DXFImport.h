// The segments a drawing gave, as the import dialog edits them before they
// fill the path table: delete, move, reverse and reorder rows, check them,
// and turn them into wizard segments with the default speeds.
#pragma once
#include <wx/string.h>

#include <array>
#include <vector>

#include "wizards/pos/StepInput.h"

enum EnumImportColumn {
  IC_NUMBER, IC_TYPE, IC_START_X, IC_START_Y, IC_END_X, IC_END_Y, IC_CENTRE_X, IC_CENTRE_Y, IC_COUNT
};

using tagImportRow = std::array<wxString, IC_COUNT>;

class CDXFImport {
 public:
  explicit CDXFImport(IStepInputUser* user) : m_user(user) {}

  std::vector<tagImportRow> rows;
  int failedRow = -1, failedColumn = -1;

  // At most 256 rows from the drawing's segments (keys from 0); 10043 when cut.
  void Fill(const tagPOSConfigData& drawing);
  void DeleteRow(int row);  // asks first
  void MoveRow(int row, int dx, int dy);
  void ReverseRow(int row);
  bool MoveUp(int row);
  bool MoveDown(int row);
  int FilledCount(int lastRow = -1) const;
  bool CheckTable(int lastRow);
  // The path of the checked rows for the figure display.
  bool Path(int lastRow, std::vector<int> arrays[7], int* count);
  // OK: asks, checks all rows, and replaces `config`'s segments (keys 1..N).
  bool Accept(tagPOSConfigData& config);

 private:
  void Renumber();
  void Fail(int row, int column, const wxString& text);
  IStepInputUser* m_user;
};

// The drive page: the drives on the controller's two serial ports, one grid
// row each (station, model, port). OK checks every row and replaces the
// record's drive list, COM1 entries first.
#pragma once
#include <wx/string.h>

#include <array>
#include <vector>

#include "sysblock/logic/SysBlockPageLogic.h"

constexpr int kMsgDriveRowsFull = 63251;
constexpr int kMsgDriveStationEmpty = 63248;
constexpr int kMsgDriveModelEmpty = 63249;
constexpr int kMsgDriveStationRange = 63250;
constexpr int kMsgDrivePortEmpty = 63261;
constexpr int kMsgDriveRepeated = 63262;
constexpr int kMsgDrivesPerPort = 62806;

class CDrivePageLogic : public ISysBlockPageLogic {
 public:
  enum { kStationColumn = 0, kModelColumn = 1, kPortColumn = 2, kColumns = 3 };
  static constexpr int kMaxRows = 60;
  static constexpr int kGridId = 1409;
  using Row = std::array<wxString, kColumns>;

  void Load(const tagSysBlockInfo& info) override;
  PageCheck Check() const override;
  void Commit(tagSysBlockInfo& info) const override;

  // Row editing; a refusal (63251) when the grid is full. `at` counts drive rows from 0.
  PageCheck AddRow();
  PageCheck InsertRow(int at);
  void DeleteRows(int first, int last);

  // The cell a refusal of Check is about (drive row from 0, column).
  std::pair<int, int> RefusedCell() const { return m_refusedCell; }

  std::vector<Row> rows;

 private:
  PageCheck Refuse(int row, int column, tagPageRefusal refusal) const;

  mutable std::pair<int, int> m_refusedCell{0, 0};
};

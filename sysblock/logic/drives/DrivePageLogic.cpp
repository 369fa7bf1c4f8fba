/*
 * Keeps the drive list as text rows while the user edits and turns them back into stations and
 * model codes on commit. Blank rows may stand anywhere and are skipped by Check and Commit alike.
 * Check must pass before Commit, which converts without testing again. The port of a stored drive
 * is not taken from its item but follows from its position, with the COM1 drives first.
 */
#include "sysblock/logic/drives/DrivePageLogic.h"

#include <algorithm>
#include <cmath>

#include "platform/datamodel/NumberText.h"

namespace {
constexpr int kEmptyRows = 5;
constexpr int kLowestStation = 1;
constexpr int kHighestStation = 247;

wxString Trimmed(const wxString& text) { return wxString(text).Trim(true).Trim(false); }
bool IsEmptyRow(const CDrivePageLogic::Row& row) {
  return std::all_of(row.begin(), row.end(), [](const wxString& cell) { return Trimmed(cell).empty(); });
}
// The station a row names, or 0 when it names none of 1..247.
int StationOf(const wxString& text) {
  double value = 0;
  if (!IsNumberString(Trimmed(text), value)) return 0;
  // Fractions are dropped before the range test: 247.9 counts as 247, while 0.5 becomes 0 and
  // names no station.
  const double whole = std::trunc(value);
  return whole >= kLowestStation && whole <= kHighestStation ? static_cast<int>(whole) : 0;
}
}  // namespace

void CDrivePageLogic::Load(const tagSysBlockInfo& info) {
  const CKVFConfigList& list = info.kvfConfig;
  rows.clear();
  for (size_t i = 0; i < list.m_items.size(); ++i) {
    // With m_byCom1Count at 2, items 0 and 1 show COM1 and the rest COM2.
    const tagKVFConfigItem& item = list.m_items[i];
    rows.push_back({wxString::Format("%u", unsigned{item.wStation}), g_fKVFModelText(item.wModel),
                    i < list.m_byCom1Count ? "COM1" : "COM2"});
  }
  if (rows.empty()) rows.resize(kEmptyRows);
}

PageCheck CDrivePageLogic::AddRow() {
  if (static_cast<int>(rows.size()) >= kMaxRows) return tagPageRefusal{kMsgDriveRowsFull, {}, kGridId};
  rows.emplace_back();
  return std::nullopt;
}

PageCheck CDrivePageLogic::InsertRow(int at) {
  if (static_cast<int>(rows.size()) >= kMaxRows) return tagPageRefusal{kMsgDriveRowsFull, {}, kGridId};
  // An index equal to the row count appends.
  at = std::clamp(at, 0, static_cast<int>(rows.size()));
  rows.insert(rows.begin() + at, Row{});
  return std::nullopt;
}

void CDrivePageLogic::DeleteRows(int first, int last) {
  if (first > last) std::swap(first, last);
  first = std::max(first, 0);
  // DeleteRows(7, 3) on five rows becomes 3 to 4 and removes two; on an empty grid last is -1 and
  // nothing is erased.
  last = std::min(last, static_cast<int>(rows.size()) - 1);
  if (first <= last) rows.erase(rows.begin() + first, rows.begin() + last + 1);
}

PageCheck CDrivePageLogic::Refuse(int row, int column, tagPageRefusal refusal) const {
  // The member is mutable because Check is const, yet its caller has to find the cell through
  // RefusedCell.
  m_refusedCell = {row, column};
  refusal.focusId = kGridId;
  return refusal;
}

PageCheck CDrivePageLogic::Check() const {
  // Rows are numbered for the user from 1, as the grid shows them.
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if (IsEmptyRow(row)) continue;
    const int line = static_cast<int>(i) + 1;
    if (Trimmed(row[kStationColumn]).empty())
      return Refuse(i, kStationColumn, {kMsgDriveStationEmpty, {line}});
    if (!StationOf(row[kStationColumn]))
      return Refuse(i, kStationColumn, {kMsgDriveStationRange, {line, kLowestStation, kHighestStation}});
    if (row[kModelColumn].empty()) return Refuse(i, kModelColumn, {kMsgDriveModelEmpty, {line}});
    if (row[kPortColumn].empty()) return Refuse(i, kPortColumn, {kMsgDrivePortEmpty, {line}});
  }
  // One station twice on a port is one address for two drives: compared as
  // numbers, so "1" and "01" are the same station.
  for (size_t j = 0; j < rows.size(); ++j) {
    if (IsEmptyRow(rows[j])) continue;
    // Compares with earlier rows only, so each pair is tested once; the message names the earlier
    // line first, and the later row's cell is the one recorded.
    for (size_t i = 0; i < j; ++i)
      if (!IsEmptyRow(rows[i]) && StationOf(rows[i][kStationColumn]) == StationOf(rows[j][kStationColumn]) &&
          rows[i][kPortColumn] == rows[j][kPortColumn])
        return Refuse(j, kStationColumn, {kMsgDriveRepeated, {static_cast<int>(i) + 1, static_cast<int>(j) + 1}});
  }
  int com1 = 0, com2 = 0;
  for (const Row& row : rows)
    if (!IsEmptyRow(row)) ++(row[kPortColumn] == "COM1" ? com1 : com2);
  if (com1 > kMaxDrivesPerPort || com2 > kMaxDrivesPerPort) {
    // The limit concerns no single row, so the cell goes back to the first one rather than keep
    // one from an earlier refusal.
    m_refusedCell = {0, 0};
    return tagPageRefusal{kMsgDrivesPerPort, {kMaxDrivesPerPort}, kGridId};
  }
  return std::nullopt;
}

void CDrivePageLogic::Commit(tagSysBlockInfo& info) const {
  std::vector<tagKVFConfigItem> com1, com2;
  for (const Row& row : rows) {
    if (IsEmptyRow(row)) continue;
    // The narrowing to 16 bits loses nothing, as StationOf yields at most 247.
    const tagKVFConfigItem item{static_cast<uint16_t>(StationOf(row[kStationColumn])),
                                g_fKVFModelCode(row[kModelColumn])};
    (row[kPortColumn] == "COM1" ? com1 : com2).push_back(item);
  }
  // Check has refused more than a port takes, so this replaces the list.
  info.kvfConfig.Assign(com1, com2);
}

/*
 * Finds the powered left-edge points of cells in one sweep from the leftmost column to the right.
 * In each column the vertical connections are settled first, then the elements starting there hand
 * power to the point past their last column. A point is therefore final before an element reads
 * it, and nothing is visited twice.
 */
#include "editors/ld/view/LDPowerFlow.h"

#include <vector>

namespace {
// The element's bit as the monitor read it: 1 on, 0 off, -1 unknown.
int BitOf(const CLDElement& element) {
  const auto& operands = element.GetAddrList();
  if (operands.empty() || !operands.front().bValid || operands.front().nDataType != 1) return -1;
  const wxString& value = operands.front().strValue;
  return value == "1" || value.CmpNoCase("ON") == 0 || value.CmpNoCase("TRUE") == 0 ? 1 : 0;
}
}  // namespace

bool g_fLDElementConducts(const CLDElement& element) {
  switch (element.GetType()) {
    case CLDElement::ELEM_HLINE:
      return true;
    case CLDElement::ELEM_NO_CONTACT:
    case CLDElement::ELEM_RISING_CONTACT:
    case CLDElement::ELEM_FALLING_CONTACT:
    case CLDElement::ELEM_STEP:
      // BitOf's -1 matches neither this test nor the one for 0 below, so an unknown bit blocks
      // both kinds of contact.
      return BitOf(element) == 1;
    case CLDElement::ELEM_NC_CONTACT:
      return BitOf(element) == 0;
    default:
      return false;
  }
}

CLDPowerFlow::CLDPowerFlow(const CLDElemMap& elements, int firstRow, int lastRow) {
  const int columns = CLDData::nMaxCol + 2;  // the point right of the last column too
  std::vector<std::vector<const CLDElement*>> starting(columns);
  std::vector<std::vector<int>> vertical(columns);  // rows whose cell joins its point to the one below
  // Relies on the map being ordered by row, then column; this also leaves each list in `vertical`
  // ascending, which the two passes below need.
  for (auto it = elements.lower_bound(CLDElement::MakeKey(firstRow, CLDData::nMinCol));
       it != elements.end() && it->second->GetRow() <= lastRow; ++it) {
    const CLDElement& element = *it->second;
    const int column = element.GetCol();
    if (column < 0 || column >= columns) continue;
    starting[column].push_back(&element);
    if (column > CLDData::nMinCol && (element.GetType() == CLDElement::ELEM_VLINE || element.HasDownLink()))
      vertical[column].push_back(element.GetRow());
  }
  for (int row = firstRow; row <= lastRow; ++row) m_powered.insert(CLDElement::MakeKey(row, CLDData::nMinCol));
  for (int column = CLDData::nMinCol; column < columns; ++column) {
    // Joined points form runs of rows: down, then up, reaches each run whole.
    const auto join = [&](int row) {
      const bool here = IsPowered(row, column), below = IsPowered(row + 1, column);
      if (here != below) {
        m_powered.insert(CLDElement::MakeKey(row, column));
        m_powered.insert(CLDElement::MakeKey(row + 1, column));
      }
    };
    // With links at rows 3 and 4 and power only at 5, the down pass lights 4 but has already left
    // 3; the up pass then lights 3.
    for (auto it = vertical[column].begin(); it != vertical[column].end(); ++it) join(*it);
    for (auto it = vertical[column].rbegin(); it != vertical[column].rend(); ++it) join(*it);
    for (const CLDElement* element : starting[column]) {
      const bool fed = IsPowered(element->GetRow(), column);
      // An inverter passes power exactly when its left point has none, so that point must be
      // settled by now.
      const bool passes = element->GetType() == CLDElement::ELEM_INVERT ? !fed : fed && g_fLDElementConducts(*element);
      if (passes && element->GetLastCol() + 1 < columns)
        m_powered.insert(CLDElement::MakeKey(element->GetRow(), element->GetLastCol() + 1));
    }
  }
}

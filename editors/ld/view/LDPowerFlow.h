// Where power flows in a monitored ladder, read from the values the monitor
// gave the elements: the rail feeds every point of column 0, a vertical
// connection joins a point to the one below, and an element passes power
// from its left point to the point right of it while it conducts. Boxes
// and coils are drawn energised when their left point carries power.
#pragma once
#include <unordered_set>

#include "platform/datamodel/ladder/LDData.h"

// Whether the element passes power as its monitored operand stands: a
// normally open contact (and an edge contact, a step point) while its bit
// is on, a normally closed one while it is off, a line always. Unknown
// values, comparisons and pulses pass nothing.
bool g_fLDElementConducts(const CLDElement& element);

class CLDPowerFlow {
 public:
  // The rows from `firstRow` to `lastRow` of the model, whole rungs.
  CLDPowerFlow(const CLDElemMap& elements, int firstRow, int lastRow);
  // The point on the left edge of the cell.
  bool IsPowered(int row, int column) const { return m_powered.count(CLDElement::MakeKey(row, column)) != 0; }

 private:
  std::unordered_set<int32_t> m_powered;
};

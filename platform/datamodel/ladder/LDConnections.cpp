// Connection upkeep of the ladder model. The networks are derived from the
// grid itself whenever they are asked for after a change, so every edit
// keeps them true at the cost of one mark; the point groups an edit needs
// are found locally from the cells around them.
#include <algorithm>
#include <unordered_map>

#include "platform/datamodel/ladder/LDData.h"

namespace {
// Elements that join two points; vertical lines only join points and
// block comment rows join nothing.
bool JoinsPoints(const CLDElement& element) {
  return element.GetType() != CLDElement::ELEM_VLINE && element.GetType() != CLDElement::ELEM_BLOCK_COMMENT;
}

// Union-find over the left-edge points of the grid.
class PointSets {
 public:
  int64_t Find(int64_t point) {
    auto it = m_parent.find(point);
    if (it == m_parent.end()) {
      m_parent.emplace(point, point);
      return point;
    }
    while (it->second != point) {
      const auto up = m_parent.find(it->second);
      it->second = up->second;  // path halving
      point = it->second;
      it = m_parent.find(point);
    }
    return point;
  }
  void Join(int64_t a, int64_t b) {
    a = Find(a);
    b = Find(b);
    if (a != b) m_parent[a] = b;
  }

 private:
  std::unordered_map<int64_t, int64_t> m_parent;
};

constexpr int64_t kPointsPerRow = CLDData::nMaxCol + 2;
int64_t Point(int row, int column) { return int64_t{row} * kPointsPerRow + column; }
}  // namespace

bool CLDData::HasConnection(int row, int column) const {
  const SmartPtr<CLDElement> element = GetElemByCoor(row, column);
  return element && (element->GetType() == CLDElement::ELEM_VLINE || element->HasDownLink());
}

const std::vector<int>& CLDData::GetNetworks() const {
  if (m_networksValid) return m_networks;
  PointSets points;
  for (const auto& [key, element] : m_elements) {
    const int row = element->GetRow();
    const int column = element->GetCol();
    // Column 0 is the power rail: joining through it would make one network of all.
    if (HasConnection(row, column) && column > nMinCol) points.Join(Point(row, column), Point(row + 1, column));
    if (JoinsPoints(*element) && column > nMinCol)
      points.Join(Point(row, column), Point(row, element->GetLastCol() + 1));
  }
  std::unordered_map<int64_t, int> firstRow;
  for (const auto& [key, element] : m_elements) {
    if (!JoinsPoints(*element)) continue;
    const int64_t set = points.Find(Point(element->GetRow(), element->GetLastCol() + 1));
    firstRow.try_emplace(set, element->GetRow());  // the map runs row by row
  }
  m_networks.clear();
  for (const auto& [set, row] : firstRow) m_networks.push_back(row);
  std::sort(m_networks.begin(), m_networks.end());
  m_networks.erase(std::unique(m_networks.begin(), m_networks.end()), m_networks.end());
  m_networksValid = true;
  return m_networks;
}

void CLDData::UpdateConns(const SmartPtr<CLDElement>& element) {
  if (element) Touched();
}

void CLDData::CombineConns(int /*row*/, int /*column*/) { Touched(); }

void CLDData::BranchConns(int /*row*/, int /*column*/) { Touched(); }

tagLDConnection CLDData::GetConnection(int row, int column) const {
  tagLDConnection conn;
  conn.nColumn = column;
  conn.nTopRow = row;
  conn.nBottomRow = row;
  if (column > nMinCol) {
    while (conn.nTopRow > nMinRow && HasConnection(conn.nTopRow - 1, column)) --conn.nTopRow;
    while (HasConnection(conn.nBottomRow, column)) ++conn.nBottomRow;
  }
  for (int r = conn.nTopRow; r <= conn.nBottomRow; ++r) {
    if (column > nMinCol) {
      const SmartPtr<CLDElement> ending = GetCoveringElem(r, column - 1);
      if (ending && JoinsPoints(*ending) && ending->GetLastCol() == column - 1) conn.members.push_back(ending);
    }
    const SmartPtr<CLDElement> starting = GetElemByCoor(r, column);
    if (starting && JoinsPoints(*starting)) conn.members.push_back(starting);
  }
  return conn;
}

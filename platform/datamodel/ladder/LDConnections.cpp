// Connection upkeep of the ladder model. The network list is renewed after
// every change, but only over the rows the change can reach: a network's
// rows are contiguous (elements join points of one row, vertical
// connections points of two adjacent rows), so a band of rows that no
// vertical connection enters from above or leaves below holds whole
// networks and can be derived on its own.
#include <algorithm>

#include "platform/datamodel/ladder/LDData.h"

namespace {
// Elements that join two points; vertical lines only join points and
// block comment rows join nothing.
bool JoinsPoints(const CLDElement& element) {
  return element.GetType() != CLDElement::ELEM_VLINE && element.GetType() != CLDElement::ELEM_BLOCK_COMMENT;
}

bool LinksDown(const CLDElement& element) {
  // Column 0 is the power rail: joining through it would make one network of all.
  return element.GetCol() > CLDData::nMinCol &&
         (element.GetType() == CLDElement::ELEM_VLINE || element.HasDownLink());
}

constexpr int kPointsPerRow = CLDData::nMaxCol + 2;

// Union-find over the left-edge points of a band of rows.
class PointSets {
 public:
  PointSets(std::vector<int>& parents, int firstRow, int lastRow) : m_parents(parents), m_firstRow(firstRow) {
    m_parents.resize(static_cast<std::size_t>(lastRow - firstRow + 1) * kPointsPerRow);
    for (std::size_t i = 0; i < m_parents.size(); ++i) m_parents[i] = static_cast<int>(i);
    m_seen.assign(m_parents.size(), false);
  }
  int Point(int row, int column) const { return (row - m_firstRow) * kPointsPerRow + column; }
  int Find(int point) {
    while (m_parents[point] != point) {
      m_parents[point] = m_parents[m_parents[point]];  // path halving
      point = m_parents[point];
    }
    return point;
  }
  void Join(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a != b) m_parents[a] = b;
  }
  // True the first time a set is named.
  bool FirstVisit(int set) {
    if (m_seen[set]) return false;
    m_seen[set] = true;
    return true;
  }

 private:
  std::vector<int>& m_parents;
  std::vector<bool> m_seen;
  int m_firstRow;
};
}  // namespace

bool CLDData::HasConnection(int row, int column) const {
  const SmartPtr<CLDElement> element = GetElemByCoor(row, column);
  return element && (element->GetType() == CLDElement::ELEM_VLINE || element->HasDownLink());
}

const std::vector<int>& CLDData::GetNetworks() const {
  RenewPendingNetworks();
  return m_networks;
}

void CLDData::ClearNetworks() const {
  m_pendingRows.clear();
  m_networks.clear();
  if (!m_elements.empty()) RenewNetworks(nMinRow, GetMaxElemRow());
}

bool CLDData::RowLinksDown(int row) const {
  for (auto it = m_elements.lower_bound(CLDElement::MakeKey(row, nMinCol + 1));
       it != m_elements.end() && it->second->GetRow() == row; ++it)
    if (LinksDown(*it->second)) return true;
  return false;
}

void CLDData::RenewPendingNetworks() const {
  if (m_pendingRows.empty()) return;
  std::vector<std::pair<int, int>> bands;
  bands.swap(m_pendingRows);
  std::sort(bands.begin(), bands.end());
  const int lastElemRow = GetMaxElemRow();
  int first = 0, last = -1;
  for (std::size_t i = 0; i <= bands.size(); ++i) {
    if (i < bands.size() && bands[i].first - 1 <= last + 1) {
      last = std::max(last, bands[i].second + 1);
      continue;
    }
    if (last >= first) {
      // A changed row may have joined or parted from its neighbours; the
      // band then grows over every connection that still crosses its edges.
      while (first > nMinRow && RowLinksDown(first - 1)) --first;
      while (last < lastElemRow && RowLinksDown(last)) ++last;
      RenewNetworks(first, last);
    }
    if (i < bands.size()) {
      first = std::max(bands[i].first - 1, static_cast<int>(nMinRow));
      last = std::max(first, bands[i].second + 1);
    }
  }
}

void CLDData::RenewNetworks(int firstRow, int lastRow) const {
  std::vector<int> starts;
  auto it = m_elements.lower_bound(CLDElement::MakeKey(firstRow, nMinCol));
  const auto end = lastRow >= kMaxRow ? m_elements.end() : m_elements.lower_bound(CLDElement::MakeKey(lastRow + 1, nMinCol));
  while (it != end) {
    // One band: rows joined to the next by a vertical connection.
    const auto bandBegin = it;
    const int top = it->second->GetRow();
    int bottom = top;
    for (;;) {
      const int row = it->second->GetRow();
      bool linksDown = false;
      for (; it != end && it->second->GetRow() == row; ++it) linksDown = linksDown || LinksDown(*it->second);
      bottom = row;
      if (!linksDown || it == end || it->second->GetRow() != row + 1) break;
    }
    PointSets points(m_pointParents, top, bottom + 1);
    for (auto e = bandBegin; e != it; ++e) {
      const CLDElement& element = *e->second;
      const int row = element.GetRow();
      const int column = element.GetCol();
      if (LinksDown(element)) points.Join(points.Point(row, column), points.Point(row + 1, column));
      if (JoinsPoints(element) && column > nMinCol)
        points.Join(points.Point(row, column), points.Point(row, element.GetLastCol() + 1));
    }
    // The elements run row by row: the first one seen of a set gives its row.
    for (auto e = bandBegin; e != it; ++e) {
      const CLDElement& element = *e->second;
      if (!JoinsPoints(element)) continue;
      const int set = points.Find(points.Point(element.GetRow(), element.GetLastCol() + 1));
      if (!points.FirstVisit(set)) continue;
      if (starts.empty() || starts.back() != element.GetRow()) starts.push_back(element.GetRow());
    }
  }
  const auto from = std::lower_bound(m_networks.begin(), m_networks.end(), firstRow);
  const auto to = std::upper_bound(from, m_networks.end(), lastRow);
  const auto at = m_networks.erase(from, to);
  m_networks.insert(at, starts.begin(), starts.end());
}

void CLDData::UpdateConns(const SmartPtr<CLDElement>& element) {
  if (element) Touched(element->GetRow(), element->GetRow());
}

void CLDData::CombineConns(int row, int /*column*/) { Touched(row, row + 1); }

// The connection is still there: the rows are renewed with the removal.
void CLDData::BranchConns(int row, int /*column*/) { MarkRows(row, row + 1); }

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

/*
 * Reduces a ladder grid to a graph of numbered nodes and element edges. Overlapping elements are
 * dropped first, then lines and vertical connections merge points in CPointNodes, and only then
 * are the merged points numbered and edges built. A last pass marks what hangs behind an output,
 * and GroupRungs splits the edges into rungs. Faults are collected along the way and do not stop
 * the reading.
 */
#include "platform/compiler/LadderCircuit.h"

#include <unordered_map>

#include "platform/compiler/CompilerMessages.h"

namespace {
constexpr int kRail = tagLadderCircuit::kRailNode;
constexpr int kSink = tagLadderCircuit::kSinkNode;
// Leaves room for the point right of a cell in column nMaxCol, so that it does not share a key
// with a point of the next row.
constexpr int64_t kPointsPerRow = CLDData::nMaxCol + 2;

// Union-find over the left-edge points; the rail (every point of column 0)
// and the sink are the fixed nodes 0 and 1 and stay roots.
class CPointNodes {
 public:
  explicit CPointNodes(std::size_t expected) {
    m_ids.reserve(expected);
    m_parent.reserve(expected + 2);
  }
  // A point is created on first use as its own root. Points in the first column give the rail
  // whatever their row, so they need no joining.
  int Point(int row, int column) {
    if (column <= CLDData::nMinCol) return kRail;
    const int64_t key = int64_t{row} * kPointsPerRow + column;
    const auto [it, added] = m_ids.try_emplace(key, static_cast<int>(m_parent.size()));
    if (added) m_parent.push_back(it->second);
    return it->second;
  }
  int Find(int id) {
    while (m_parent[id] != id) {
      // Path halving: each visited node is hung on its grandparent, which keeps later searches
      // short.
      m_parent[id] = m_parent[m_parent[id]];
      id = m_parent[id];
    }
    return id;
  }
  void Join(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return;
    // The root `a` is hung under `b`, so a fixed node has to be `b`. Joining the rail with root 5
    // swaps them and sets the parent of 5 to 0.
    if (a == kRail || a == kSink) std::swap(a, b);
    m_parent[a] = b;
  }
  int Size() const { return static_cast<int>(m_parent.size()); }

 private:
  std::unordered_map<int64_t, int> m_ids;
  std::vector<int> m_parent{kRail, kSink};
};

bool IsOutput(const CLDElement& e) { return CLDElement::IsOutputKind(e.GetType()); }

bool IsEdgeKind(int kind) {
  switch (kind) {
    case CLDElement::ELEM_HLINE:
    case CLDElement::ELEM_VLINE:
    case CLDElement::ELEM_BLOCK_COMMENT: return false;
    default: return CLDElement::IsLadderKind(kind);
  }
}

// Groups edges that share a node other than the rail and the sink.
std::vector<std::vector<int>> GroupRungs(const std::vector<tagCircuitEdge>& edges, int nodeCount) {
  std::vector<int> parent(nodeCount);
  for (int i = 0; i < nodeCount; ++i) parent[i] = i;
  auto find = [&](int id) {
    while (parent[id] != id) id = parent[id] = parent[parent[id]];
    return id;
  };
  // Nearly every rung touches the rail and the sink, so joining through them would merge separate
  // rungs into one.
  for (const tagCircuitEdge& e : edges)
    if (e.nFrom != kRail && e.nTo != kSink) parent[find(e.nFrom)] = find(e.nTo);
  std::vector<std::vector<int>> rungs;
  std::unordered_map<int, std::size_t> rungOfRoot;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const tagCircuitEdge& e = edges[i];
    // An edge from the rail is filed under its far node, which it shares with the rest of its
    // rung.
    const int node = e.nFrom != kRail ? e.nFrom : e.nTo;
    if (node == kSink) {  // an output straight on the rail is a rung of its own
      rungs.push_back({static_cast<int>(i)});
      continue;
    }
    // The map holds positions in `rungs`, and a new rung is added when its first edge comes up;
    // this gives the promised order of rungs and edges.
    const auto [it, added] = rungOfRoot.try_emplace(find(node), rungs.size());
    if (added) rungs.emplace_back();
    rungs[it->second].push_back(static_cast<int>(i));
  }
  return rungs;
}
}  // namespace

tagLadderFault g_fElementFault(const char* code, const CLDElement& element) {
  wxString text = element.GetWholeInstruction();
  if (text.empty()) text = element.GetType() == CLDElement::ELEM_VLINE ? "|" : "-";
  return tagLadderFault{code, {text}, element.GetRow(), element.GetCol()};
}

tagLadderCircuit g_fReadLadderCircuit(const CLDData& ladder) {
  tagLadderCircuit circuit;
  CPointNodes points(2 * ladder.GetElemCount());

  // Elements that start inside the previous one of their row are refused
  // and left out, so every cell below belongs to one element at most.
  std::vector<SmartPtr<CLDElement>> placed;
  int lastRow = -1;
  int lastEnd = -1;
  for (const auto& [key, element] : ladder.GetElemMap()) {
    // Relies on the map running row by row with columns ascending. A refused element does not move
    // lastEnd: after one in columns 2 to 4, one at 4 is refused and one at 5 accepted. Block
    // comments do occupy their cells here, though they are not placed.
    if (element->GetRow() == lastRow && element->GetCol() <= lastEnd) {
      circuit.faults.push_back(g_fElementFault(E_LD_OVERLAP, *element));
      continue;
    }
    lastRow = element->GetRow();
    lastEnd = element->GetLastCol();
    if (element->GetType() != CLDElement::ELEM_BLOCK_COMMENT) placed.push_back(element);
  }

  for (const auto& element : placed) {
    const int row = element->GetRow();
    const int column = element->GetCol();
    // A vertical connection ties the left edge of this cell to that of the cell below. In the
    // first column both are the rail already.
    if (column > CLDData::nMinCol && ladder.HasConnection(row, column))
      points.Join(points.Point(row, column), points.Point(row + 1, column));
    if (element->GetType() == CLDElement::ELEM_HLINE)
      points.Join(points.Point(row, column), points.Point(row, column + 1));
  }

  // Dense node numbers: rail 0, sink 1, then every root in order of use.
  std::vector<int> dense(points.Size(), -1);
  dense[kRail] = kRail;
  dense[kSink] = kSink;
  // Call only after all joins, since numbers belong to roots and a later join would leave two
  // numbers for one node. Looking up a point can create it, hence the resize. The first root other
  // than the rail gets 2.
  auto node = [&](int row, int column) {
    const int root = points.Find(points.Point(row, column));
    if (root >= static_cast<int>(dense.size())) dense.resize(root + 1, -1);
    if (dense[root] < 0) dense[root] = circuit.nNodeCount++;
    return dense[root];
  };

  std::vector<int> outputRightNodes;
  for (const auto& element : placed) {
    if (!IsEdgeKind(element->GetType())) continue;
    const int row = element->GetRow();
    const int column = element->GetCol();
    tagCircuitEdge edge;
    edge.element = element;
    edge.nFrom = node(row, column);
    // Looked up for outputs as well: the edge itself goes to the sink, but this node shows what is
    // wired behind the output.
    const int right = node(row, element->GetLastCol() + 1);
    bool faulty = false;
    if (IsOutput(*element)) {
      edge.nTo = kSink;
      // A shorted output is kept out of outputRightNodes; with its right side on the rail, every
      // edge starting at the rail would otherwise be reported as standing after an output.
      faulty = right == kRail || right == edge.nFrom;
      if (faulty)
        circuit.faults.push_back(g_fElementFault(E_LD_SHORTED, *element));
      else
        outputRightNodes.push_back(right);
    } else {
      edge.nTo = right;
    }
    // Faulty edges are stored too, so their rung still contains them and can be skipped as a
    // whole.
    circuit.edges.push_back(edge);
    circuit.faultyEdges.push_back(faulty);
  }

  std::vector<bool> drivenByOutput(circuit.nNodeCount, false);
  for (int n : outputRightNodes) drivenByOutput[n] = true;
  // Needs a pass of its own, because an element wired behind an output may come earlier in reading
  // order, for instance in a row above.
  for (std::size_t i = 0; i < circuit.edges.size(); ++i) {
    if (!drivenByOutput[circuit.edges[i].nFrom]) continue;
    circuit.faults.push_back(g_fElementFault(E_LD_AFTER_OUTPUT, *circuit.edges[i].element));
    circuit.faultyEdges[i] = true;
  }
  circuit.rungs = GroupRungs(circuit.edges, circuit.nNodeCount);
  return circuit;
}

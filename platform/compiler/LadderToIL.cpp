// Reading a rung: from the rail, the power flow runs through a block of
// contacts (series and parallel, read from the cut points every path passes)
// to a node where it either drives outputs or splits into branches that
// share nothing downstream. Branches after the first one that changes the
// result are taken from the branch stack (MPS, MRD, MPP). A step point opens
// a new rail for what follows it.
#include "platform/compiler/LadderToIL.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <unordered_map>

#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/LadderCircuit.h"

namespace {
constexpr int kRungRail = tagLadderCircuit::kRailNode;
constexpr int kRungSink = tagLadderCircuit::kSinkNode;

// How a contact joins what stands before it: it opens a block (LD), is in
// series (AND) or in parallel (OR) with it.
enum EnumJoin { JOIN_LOAD = 0, JOIN_AND = 1, JOIN_OR = 2 };

struct tagBlock {
  enum EnumShape { LEAF, SERIES, PARALLEL } eShape = LEAF;
  int nEdge = -1;  // LEAF
  std::vector<tagBlock> items;
};

// The blank-separated words of a text joined with single blanks. Written
// out by hand: the ladder of a large program passes through here per cell.
void AppendWords(wxString& line, const wxString& text) {
  bool gap = !line.empty();
  for (const wxUniChar ch : text) {
    if (ch == ' ' || ch == '\t') {
      gap = !line.empty();
      continue;
    }
    if (gap) line += ' ';
    gap = false;
    line += ch;
  }
}

// The first word of a box or comparison text (its mnemonic) and the rest.
void SplitMnemonic(const wxString& text, wxString* name, wxString* rest) {
  const wxString trimmed = text.Strip(wxString::both);
  std::size_t end = 0;
  while (end < trimmed.length() && trimmed[end] != ' ' && trimmed[end] != '\t') ++end;
  *name = trimmed.Left(end);
  *rest = trimmed.Mid(end);
}

// The line of an output or step point.
wxString WholeLine(const CLDElement& element) {
  wxString line;
  if (!CLDElement::IsWideKind(element.GetType())) line = element.GetInstructionName();
  AppendWords(line, element.GetText());
  return line;
}

// The mnemonic of a contact for each way of joining.
const wxString* ContactName(int kind, EnumJoin join) {
  static const wxString kNames[][3] = {{wxS("LD"), wxS("AND"), wxS("OR")},
                                       {wxS("LDI"), wxS("ANI"), wxS("ORI")},
                                       {wxS("LDP"), wxS("ANP"), wxS("ORP")},
                                       {wxS("LDF"), wxS("ANF"), wxS("ORF")}};
  switch (kind) {
    case CLDElement::ELEM_NO_CONTACT: return &kNames[0][join];
    case CLDElement::ELEM_NC_CONTACT: return &kNames[1][join];
    case CLDElement::ELEM_RISING_CONTACT: return &kNames[2][join];
    case CLDElement::ELEM_FALLING_CONTACT: return &kNames[3][join];
    default: return nullptr;
  }
}

// A comparison written with a joining prefix ("LD=", "ANDD>", "ORR<>") gives
// the part after it; comparisons without one ("DCMP=") always open a block.
bool SplitComparison(const wxString& name, wxString* rest) {
  static const wxString kPrefixes[] = {wxS("AND"), wxS("LD"), wxS("OR")};
  const wxString upper = name.Upper();
  for (const wxString& prefix : kPrefixes) {
    wxString tail;
    if (!upper.StartsWith(prefix, &tail) || tail.empty()) continue;
    std::size_t i = 0;
    if (tail[0] == 'D' || tail[0] == 'R') ++i;
    if (i == tail.length()) continue;
    bool signs = true;
    for (; i < tail.length() && signs; ++i) signs = tail[i] == '=' || tail[i] == '<' || tail[i] == '>';
    if (!signs) continue;
    *rest = name.Mid(prefix.length());
    return true;
  }
  return false;
}

// Union-find over the nodes of one rung.
class CNodeSets {
 public:
  explicit CNodeSets(std::size_t count) : m_parent(count) {
    for (std::size_t i = 0; i < count; ++i) m_parent[i] = static_cast<int>(i);
  }
  int Find(int n) {
    while (m_parent[n] != n) n = m_parent[n] = m_parent[m_parent[n]];
    return n;
  }
  void Join(int a, int b) { m_parent[Find(a)] = Find(b); }

 private:
  std::vector<int> m_parent;
};

class CRungReader {
 public:
  CRungReader(const tagLadderCircuit& circuit, std::vector<tagILLine>& lines)
      : m_circuit(circuit), m_lines(lines), m_local(circuit.nNodeCount, -1) {}

  // Reads one rung; false with the fault when it cannot be read.
  bool Read(const std::vector<int>& rung, tagLadderFault* fault);

 private:
  const tagCircuitEdge& Edge(int index) const { return m_circuit.edges[index]; }
  const CLDElement& Element(int index) const { return *m_circuit.edges[index].element; }
  int From(int index) const { return m_local[Edge(index).nFrom]; }
  int To(int index) const { return m_local[Edge(index).nTo]; }

  bool Fail(const char* code, int edge) {
    if (!m_fault) m_fault = g_fElementFault(code, Element(edge));
    return false;
  }
  void AddLine(const wxString& text, int edge = -1) {
    tagILLine line;
    line.strText = text;
    if (edge >= 0) {
      line.nLDRow = Element(edge).GetRow();
      line.nLDCol = Element(edge).GetCol();
    }
    m_lines.push_back(std::move(line));
  }

  bool BuildNodes(const std::vector<int>& rung);
  bool CheckFlow(const std::vector<int>& rung);
  bool Chain(int node, bool bus);
  bool Branch(int node, const std::vector<int>& group, bool bus);
  std::vector<std::vector<int>> Consumers(int node);
  std::optional<tagBlock> Decompose(int from, int to, std::vector<int> edges);
  bool Emit(const tagBlock& block, EnumJoin join);
  bool EmitLeaf(int edge, EnumJoin join);
  void ReleaseNodes();

  const tagLadderCircuit& m_circuit;
  std::vector<tagILLine>& m_lines;
  std::optional<tagLadderFault> m_fault;
  // Per rung: the rung's nodes numbered from 0 (rail 0, sink 1).
  std::vector<int> m_local;
  std::vector<int> m_global;
  std::vector<std::vector<int>> m_out;
  std::vector<int> m_inCount;
  std::vector<int> m_order;  // topological position of each node; the sink is last
};

bool CRungReader::Read(const std::vector<int>& rung, tagLadderFault* fault) {
  m_fault.reset();
  const bool ok = BuildNodes(rung) && CheckFlow(rung) && Chain(0, true);
  ReleaseNodes();
  if (!ok && fault) *fault = *m_fault;
  return ok;
}

bool CRungReader::BuildNodes(const std::vector<int>& rung) {
  auto local = [&](int global) {
    if (m_local[global] < 0) {
      m_local[global] = static_cast<int>(m_global.size());
      m_global.push_back(global);
    }
    return m_local[global];
  };
  local(kRungRail);
  local(kRungSink);
  for (int e : rung) {
    local(Edge(e).nFrom);
    local(Edge(e).nTo);
  }
  m_out.assign(m_global.size(), {});
  m_inCount.assign(m_global.size(), 0);
  for (int e : rung) {
    if (From(e) == To(e)) return Fail(E_LD_SHORTED, e);
    m_out[From(e)].push_back(e);
    ++m_inCount[To(e)];
  }
  return true;
}

void CRungReader::ReleaseNodes() {
  for (int global : m_global) m_local[global] = -1;
  m_global.clear();
}

bool CRungReader::CheckFlow(const std::vector<int>& rung) {
  const int count = static_cast<int>(m_global.size());
  // Topological order from the rail; a node left out is not fed from the
  // rail, or lies on a loop of lines around elements.
  std::vector<int> waiting = m_inCount;
  std::vector<int> ready{0};
  std::vector<int> sequence;
  m_order.assign(count, -1);
  while (!ready.empty()) {
    const int n = ready.back();
    ready.pop_back();
    m_order[n] = static_cast<int>(sequence.size());
    sequence.push_back(n);
    for (int e : m_out[n])
      if (--waiting[To(e)] == 0) ready.push_back(To(e));
  }
  std::vector<bool> fed(count, false);
  fed[0] = true;
  std::vector<int> stack{0};
  while (!stack.empty()) {
    const int n = stack.back();
    stack.pop_back();
    for (int e : m_out[n])
      if (!fed[To(e)]) {
        fed[To(e)] = true;
        stack.push_back(To(e));
      }
  }
  for (int e : rung)
    if (!fed[From(e)]) return Fail(E_LD_NOT_CONNECTED, e);
  for (int e : rung)
    if (m_order[From(e)] < 0) return Fail(E_LD_SHORTED, e);

  // Every node must lead to an output; name the element where the flow stops.
  m_order[1] = INT_MAX;  // the sink after everything
  std::vector<bool> drains(count, false);
  drains[1] = true;
  // A step point's rail may stay empty: the rungs after it belong to the step.
  for (int e : rung)
    if (Element(e).GetType() == CLDElement::ELEM_STEP) drains[To(e)] = true;
  for (auto n = sequence.rbegin(); n != sequence.rend(); ++n)
    for (int e : m_out[*n])
      if (drains[To(e)]) drains[*n] = true;
  int stuck = -1;
  for (int e : rung) {
    if (drains[To(e)]) continue;
    if (m_out[To(e)].empty()) return Fail(E_LD_NO_OUTPUT, e);
    if (stuck < 0) stuck = e;
  }
  return stuck < 0 || Fail(E_LD_NO_OUTPUT, stuck);
}

// The out-edges of a node grouped so that groups share nothing downstream,
// each group in the order of its topmost cell.
std::vector<std::vector<int>> CRungReader::Consumers(int node) {
  CNodeSets sets(m_global.size());
  std::vector<int> stack;
  for (int e : m_out[node])
    if (To(e) != 1) stack.push_back(To(e));
  std::vector<bool> seen(m_global.size(), false);
  while (!stack.empty()) {
    const int n = stack.back();
    stack.pop_back();
    if (seen[n]) continue;
    seen[n] = true;
    for (int e : m_out[n]) {
      if (To(e) == 1) continue;
      sets.Join(n, To(e));
      stack.push_back(To(e));
    }
  }
  std::vector<std::vector<int>> groups;
  std::vector<int> groupOf(m_global.size(), -1);
  for (int e : m_out[node]) {
    if (To(e) == 1) {
      groups.push_back({e});
      continue;
    }
    int& group = groupOf[sets.Find(To(e))];
    if (group < 0) {
      group = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    groups[group].push_back(e);
  }
  std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
    return *std::min_element(a.begin(), a.end()) < *std::min_element(b.begin(), b.end());
  });
  return groups;
}

bool CRungReader::Chain(int node, bool bus) {
  const std::vector<std::vector<int>> groups = Consumers(node);
  if (bus) {
    const bool stepFollows = std::any_of(groups.begin(), groups.end(), [&](const auto& g) {
      return Element(g.front()).GetType() == CLDElement::ELEM_STEP;
    });
    // After a step point, a further step point takes over its rail alone.
    if (node != 0 && stepFollows && groups.size() > 1) {
      for (const auto& g : groups)
        if (Element(g.front()).GetType() == CLDElement::ELEM_STEP) return Fail(E_LD_STEP_PLACE, g.front());
    }
    for (const auto& g : groups)
      if (!Branch(node, g, true)) return false;
    return true;
  }
  // Outputs keep the result; a branch with conditions changes it, so the
  // result is kept on the branch stack for every group after that one.
  auto changes = [&](const std::vector<int>& g) { return g.size() > 1 || To(g.front()) != 1; };
  std::vector<std::vector<std::size_t>> segments(1);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (segments.back().size() && changes(groups[segments.back().back()])) segments.emplace_back();
    segments.back().push_back(i);
  }
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const bool stacked = segments.size() > 1;
    if (stacked && s > 0) AddLine(s + 1 == segments.size() ? wxS("MPP") : wxS("MRD"));
    for (std::size_t i : segments[s]) {
      if (stacked && s == 0 && changes(groups[i])) AddLine(wxS("MPS"));
      if (!Branch(node, groups[i], false)) return false;
    }
  }
  return true;
}

bool CRungReader::Branch(int node, const std::vector<int>& group, bool bus) {
  const int first = group.front();
  if (group.size() == 1 && To(first) == 1) {
    AddLine(WholeLine(Element(first)), first);
    return true;
  }
  if (group.size() == 1 && Element(first).GetType() == CLDElement::ELEM_STEP) {
    if (!bus || m_inCount[To(first)] != 1) return Fail(E_LD_STEP_PLACE, first);
    AddLine(WholeLine(Element(first)), first);
    return Chain(To(first), true);
  }
  // Everything downstream of the group, in topological order.
  std::vector<int> nodes{node};
  std::vector<bool> seen(m_global.size(), false);
  seen[node] = true;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto& outs = i == 0 ? group : m_out[nodes[i]];
    for (int e : outs)
      if (To(e) != 1 && !seen[To(e)]) {
        seen[To(e)] = true;
        nodes.push_back(To(e));
      }
  }
  std::sort(nodes.begin(), nodes.end(), [&](int a, int b) { return m_order[a] < m_order[b]; });
  // The block ends at the first node that every path to an output passes:
  // no edge from a node before it reaches past it.
  int reach = INT_MIN;
  int end = -1;
  std::vector<int> blockEdges;
  for (int n : nodes) {
    if (n != node && reach <= m_order[n]) {
      end = n;
      break;
    }
    for (int e : n == node ? group : m_out[n]) {
      reach = std::max(reach, m_order[To(e)]);
      blockEdges.push_back(e);
    }
  }
  if (end < 0) return Fail(E_LD_NOT_BLOCKS, first);
  const std::optional<tagBlock> block = Decompose(node, end, blockEdges);
  return block && Emit(*block, bus ? JOIN_LOAD : JOIN_AND) && Chain(end, false);
}

std::optional<tagBlock> CRungReader::Decompose(int from, int to, std::vector<int> edges) {
  std::sort(edges.begin(), edges.end());
  if (edges.size() == 1) {
    tagBlock leaf;
    leaf.nEdge = edges.front();
    return leaf;
  }
  // Series: the nodes every path passes, found as above.
  std::vector<int> byFrom = edges;
  std::stable_sort(byFrom.begin(), byFrom.end(),
                   [&](int a, int b) { return m_order[From(a)] < m_order[From(b)]; });
  std::vector<int> cuts{from};
  int reach = INT_MIN;
  for (std::size_t i = 0; i < byFrom.size(); ++i) {
    const int n = From(byFrom[i]);
    if (n != from && n != cuts.back() && reach <= m_order[n]) cuts.push_back(n);
    reach = std::max(reach, m_order[To(byFrom[i])]);
  }
  if (cuts.size() > 1) {
    cuts.push_back(to);
    tagBlock series;
    series.eShape = tagBlock::SERIES;
    std::size_t i = 0;
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
      std::vector<int> part;
      for (; i < byFrom.size() && m_order[From(byFrom[i])] < m_order[cuts[c + 1]]; ++i) part.push_back(byFrom[i]);
      std::optional<tagBlock> item = Decompose(cuts[c], cuts[c + 1], part);
      if (!item) return std::nullopt;
      series.items.push_back(std::move(*item));
    }
    return series;
  }
  // Parallel: the parts that share no inner node.
  CNodeSets sets(m_global.size());
  for (int e : edges)
    if (From(e) != from && To(e) != to) sets.Join(From(e), To(e));
  std::vector<std::vector<int>> parts;
  std::unordered_map<int, std::size_t> partOf;
  for (int e : edges) {
    const int inner = From(e) != from ? From(e) : To(e);
    if (inner == to) {
      parts.push_back({e});
      continue;
    }
    const auto [it, added] = partOf.try_emplace(sets.Find(inner), parts.size());
    if (added) parts.emplace_back();
    parts[it->second].push_back(e);
  }
  if (parts.size() < 2) {
    Fail(E_LD_NOT_BLOCKS, edges.front());
    return std::nullopt;
  }
  std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
  tagBlock parallel;
  parallel.eShape = tagBlock::PARALLEL;
  for (const auto& part : parts) {
    std::optional<tagBlock> item = Decompose(from, to, part);
    if (!item) return std::nullopt;
    parallel.items.push_back(std::move(*item));
  }
  return parallel;
}

bool CRungReader::Emit(const tagBlock& block, EnumJoin join) {
  switch (block.eShape) {
    case tagBlock::LEAF: return EmitLeaf(block.nEdge, join);
    case tagBlock::SERIES:
      if (join == JOIN_OR) {
        if (!Emit(block, JOIN_LOAD)) return false;
        AddLine(wxS("ORB"));
        return true;
      }
      for (std::size_t i = 0; i < block.items.size(); ++i)
        if (!Emit(block.items[i], i == 0 ? join : JOIN_AND)) return false;
      return true;
    case tagBlock::PARALLEL:
      if (join != JOIN_LOAD) {
        if (!Emit(block, JOIN_LOAD)) return false;
        AddLine(join == JOIN_AND ? wxS("ANB") : wxS("ORB"));
        return true;
      }
      for (std::size_t i = 0; i < block.items.size(); ++i)
        if (!Emit(block.items[i], i == 0 ? JOIN_LOAD : JOIN_OR)) return false;
      return true;
  }
  return false;
}

bool CRungReader::EmitLeaf(int edge, EnumJoin join) {
  const CLDElement& element = Element(edge);
  const int kind = element.GetType();
  if (const wxString* name = ContactName(kind, join)) {
    wxString line = *name;
    AppendWords(line, element.GetText());
    AddLine(line, edge);
    return true;
  }
  switch (kind) {
    case CLDElement::ELEM_COMPARE: {
      // The text is the mnemonic and its operands.
      wxString name, operands, rest;
      SplitMnemonic(element.GetText(), &name, &operands);
      wxString line;
      if (SplitComparison(name, &rest)) {
        static const wxString kPrefix[] = {wxS("LD"), wxS("AND"), wxS("OR")};
        line = kPrefix[join] + rest;
        AppendWords(line, operands);
        AddLine(line, edge);
        return true;
      }
      // No joining form: it opens a block of its own.
      line = name;
      AppendWords(line, operands);
      AddLine(line, edge);
      if (join != JOIN_LOAD) AddLine(join == JOIN_AND ? wxS("ANB") : wxS("ORB"));
      return true;
    }
    case CLDElement::ELEM_INVERT:
    case CLDElement::ELEM_RISING_FLOW:
    case CLDElement::ELEM_FALLING_FLOW:
      // They act on the result so far, so they cannot open a block.
      if (join != JOIN_AND) return Fail(E_LD_NEEDS_CONDITION, edge);
      AddLine(element.GetInstructionName(), edge);
      return true;
    case CLDElement::ELEM_STEP: return Fail(E_LD_STEP_PLACE, edge);
    default: return Fail(E_LD_NOT_BLOCKS, edge);
  }
}
}  // namespace

tagLadderToIL g_fLadderToIL(const CLDData& ladder) {
  tagLadderToIL result;
  const tagLadderCircuit circuit = g_fReadLadderCircuit(ladder);
  result.faults = circuit.faults;
  result.lines.reserve(2 * circuit.edges.size());
  CRungReader reader(circuit, result.lines);
  for (const std::vector<int>& rung : circuit.rungs) {
    if (std::any_of(rung.begin(), rung.end(), [&](int e) { return circuit.faultyEdges[e]; })) continue;
    const std::size_t mark = result.lines.size();
    tagLadderFault fault;
    if (!reader.Read(rung, &fault)) {
      result.lines.resize(mark);
      result.faults.push_back(fault);
    }
  }
  if (!result.faults.empty()) {
    result.lines.clear();
    std::stable_sort(result.faults.begin(), result.faults.end(), [](const auto& a, const auto& b) {
      return a.nLDRow != b.nLDRow ? a.nLDRow < b.nLDRow : a.nLDCol < b.nLDCol;
    });
  }
  return result;
}

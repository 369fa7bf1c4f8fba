/*
 * Rebuilds a step chart from the instruction lines of a step ladder. Reading checks and classifies
 * the lines, splitting groups them into steps, actions and transitions, and the layout then places
 * these on a grid by mutual recursion between steps and their targets. Branches report back how
 * they ended, so that open ones can be joined under a merge line. The phases share the builder's
 * members and must run in that order, each one relying on its predecessor having found no fault.
 * The chart is written only at the very end, so a refused conversion leaves it untouched.
 */
#include "platform/compiler/ILToChart.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "platform/compiler/CheckResult.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/sfc/SFCData.h"

namespace {

// Steps below this number are drawn as initial steps, and only they may be set by the first-scan
// network.
constexpr long kFirstNormalStep = 20;

// One source line after checking. Blank lines get no entry, so a position in m_read can differ
// from nIndex, the position in the source.
struct tagReadLine {
  int nIndex = -1;
  wxString strName;     // mnemonic, upper case; empty for a comment line
  wxString strOperand;  // the only operand as an address
  long nStep = -1;      // the S element of STL, SET, OUT, RST, AND
  int nKind = -1;       // ladder element kind
};

// One way out of a step. The condition holds positions in m_read, which Lines() turns into source
// lines, while nLine is already a source line and can go straight to Refuse(). Mixing up the two
// points messages at the wrong line.
struct tagTransition {
  std::vector<int> condition;  // line indices
  std::vector<long> others;    // the other steps of a parallel merge
  enum { TO_STEPS, TO_JUMP, TO_RESET } eTarget = TO_STEPS;
  std::vector<long> to;
  long nTarget = -1;
  int nLine = -1;
  long nFrom = -1;
};

// As in a transition, the actions are positions in m_read and nLine is a source line.
struct tagStep {
  int nLine = -1;
  std::vector<int> actions;
  std::vector<int> transitions;  // indices into the transition list
};

// The end of a laid-out piece: closed by a jump or reset, or open at a step
// (into a parallel merge) or a transition (into a selection merge).
struct tagEnd {
  enum EnumKind { CLOSED, OPEN_STEP, OPEN_TRANS } eKind = CLOSED;
  int nRow = 0;
  int nWidth = 1;
  long nId = -1;    // the open step, or the open transition's index
};

// Serves one conversion: the members fill up as Build() runs and are not reset. The lines and the
// verifier are held by reference and must outlive the builder.
class CChartBuilder {
 public:
  CChartBuilder(const std::vector<wxString>& lines, ICompileExecuter& verifier, bool showSymbols)
      : m_lines(lines), m_verifier(verifier), m_showSymbols(showSymbols) {}
  std::vector<tagConversionFault> Build(CSFCData& chart);

 private:
  bool Read();
  bool Split();
  void Network(long step, const std::vector<int>& lines);
  void Refuse(int line, const char* code = E_CONV_STEP_LINE) {
    m_faults.push_back({code, {m_lines[line]}, line});
  }
  // Layout.
  tagEnd LaySteps(long step, int row, int col);
  tagEnd LayTargets(int trans, int row, int col);
  void BranchLine(int row, const std::vector<int>& columns, bool parallel);
  void CountForwardWaysIn(const std::vector<long>& roots);
  tagEnd Merge(const std::vector<tagEnd>& ends, const std::vector<int>& columns, bool parallel);
  void Put(int type, int row, int col, const wxString& text, const std::vector<int>& lines, bool trans = false);
  void Line(int row, int col, bool up, bool down, bool left, bool right, bool parallel);
  // Keeps only the first layout fault, since the layout carries on after it and later clashes are
  // often mere consequences.
  void Fail(int line) {
    if (m_layoutFailed) return;
    m_layoutFailed = true;
    Refuse(line);
  }
  // The source lines of read lines.
  std::vector<int> Lines(const std::vector<int>& indices) const;

  const std::vector<wxString>& m_lines;
  ICompileExecuter& m_verifier;
  bool m_showSymbols;
  std::vector<tagReadLine> m_read;
  std::vector<tagConversionFault> m_faults;
  std::vector<int> m_prefix, m_suffix;
  std::set<long> m_initials;
  std::map<long, tagStep> m_steps;
  std::vector<tagTransition> m_transitions;
  // Ways into a step. Split() counts every SET move, which serves to find the roots;
  // CountForwardWaysIn() then replaces the counts with ones that leave out loops, which the layout
  // uses.
  std::map<long, int> m_incoming;
  // Steps already drawn. A step gets one place in the chart, so a later single move to it becomes
  // a jump.
  std::set<long> m_placed;
  CSFCElemMap m_map;
  bool m_layoutFailed = false;
};

bool IsStepMove(const tagReadLine& line) {
  return line.nStep >= 0 && (line.strName == "SET" || line.strName == "OUT" || line.strName == "RST");
}

// Goes on after a bad line so that all bad lines are reported together, but any fault stops the
// conversion before the lines are split.
bool CChartBuilder::Read() {
  tagCheckResult result;
  for (size_t i = 0; i < m_lines.size(); ++i) {
    tagReadLine line;
    line.nIndex = static_cast<int>(i);
    wxString text = m_lines[i];
    text.Trim(true).Trim(false);
    if (text.empty()) continue;  // a blank line shows nowhere
    if (!text.StartsWith("//")) {
      if (!m_verifier.Verify(text, &result, 0)) {
        m_faults.push_back({E_CONV_BAD_LINE, {text, result.GetMessageText(0)}, static_cast<int>(i)});
        continue;
      }
      line.strName = result.strInsName.Upper();
      line.nKind = result.nElemKind;
      if (result.GetOperandCount() == 1) {
        line.strOperand = result.strAddrList[0].Upper();
        // Only a line with exactly one operand can name a step; otherwise nStep keeps its -1 and
        // the line is no step move.
        line.nStep = CSFCElemBase::GetStepNumber(line.strOperand);
      }
    }
    m_read.push_back(line);
  }
  return m_faults.empty();
}

// A network runs from a load to the next load; the first network of a step
// may start without one.
void CChartBuilder::Network(long step, const std::vector<int>& lines) {
  // Step moves at the end of the network make it a transition, and tail is the position of the
  // first of them. Without any, the whole network is an action of the step.
  size_t tail = lines.size();
  while (tail > 0 && IsStepMove(m_read[lines[tail - 1]])) --tail;
  tagStep& owner = m_steps[step];
  if (tail == lines.size()) {
    owner.actions.insert(owner.actions.end(), lines.begin(), lines.end());
    return;
  }
  // A network that both drives an output and moves on has no single place in a chart, where
  // actions belong to the step and a transition holds only a condition.
  for (size_t i = 0; i < tail; ++i) {
    const int kind = m_read[lines[i]].nKind;
    if (kind == CLDElement::ELEM_BOX || kind == CLDElement::ELEM_COIL || kind == CLDElement::ELEM_STEP)
      return Refuse(m_read[lines[tail]].nIndex);
  }
  tagTransition trans;
  trans.nFrom = step;
  trans.nLine = m_read[lines[tail]].nIndex;
  std::multiset<long> resets;
  for (size_t i = tail; i < lines.size(); ++i)
    if (m_read[lines[i]].strName == "RST") resets.insert(m_read[lines[i]].nStep);
  size_t conditionEnd = tail;
  // An AND of a step that the tail also resets marks a parallel merge, not a condition. In the
  // network of S21, "LD X1, AND S22, RST S22, SET S30" gives tail 2 and conditionEnd 1: the
  // condition is LD X1, the other step is S22 and the target is S30.
  while (conditionEnd > 0 && m_read[lines[conditionEnd - 1]].strName == "AND" &&
         resets.count(m_read[lines[conditionEnd - 1]].nStep)) {
    trans.others.insert(trans.others.begin(), m_read[lines[conditionEnd - 1]].nStep);
    --conditionEnd;
  }
  for (size_t i = 0; i < conditionEnd; ++i) trans.condition.push_back(lines[i]);
  std::set<long> merged(trans.others.begin(), trans.others.end());
  int jumps = 0, sets = 0;
  for (size_t i = tail; i < lines.size(); ++i) {
    const tagReadLine& line = m_read[lines[i]];
    // The reset that belongs to a merged step is used up here; a further RST is a target of its
    // own.
    if (line.strName == "RST" && merged.erase(line.nStep)) continue;
    if (line.strName == "SET") {
      trans.to.push_back(line.nStep);
      ++sets;
    } else {
      trans.eTarget = line.strName == "OUT" ? tagTransition::TO_JUMP : tagTransition::TO_RESET;
      trans.nTarget = line.nStep;
      ++jumps;
    }
  }
  // A transition either sets one or more steps or has exactly one jump or reset. A network that
  // only resets its merged steps leads nowhere and is refused too.
  if ((sets > 0 && jumps > 0) || jumps > 1 || !merged.empty() || (sets == 0 && jumps == 0))
    return Refuse(trans.nLine);
  owner.transitions.push_back(static_cast<int>(m_transitions.size()));
  m_transitions.push_back(std::move(trans));
}

// Sorts the read lines into those before the first STL, the networks of each step, and those after
// RET. Returns false only when no step was found; other faults are left in m_faults for the caller
// to test.
bool CChartBuilder::Split() {
  enum { BEFORE, IN_STEPS, AFTER } where = BEFORE;
  long step = -1;
  std::vector<int> network;
  auto flush = [&] {
    if (!network.empty()) Network(step, network);
    network.clear();
  };
  for (size_t r = 0; r < m_read.size(); ++r) {
    const tagReadLine& line = m_read[r];
    if (line.strName == "STL") {
      // The pending network belongs to the step before this STL, so it must be stored before step
      // changes.
      if (where == IN_STEPS) flush();
      // Instructions between a RET and a further STL have no place in the chart, which has one
      // block above the steps and one below.
      if (where == AFTER && !m_suffix.empty()) Refuse(line.nIndex);
      m_suffix.clear();
      if (line.nStep < 0 || m_steps.count(line.nStep)) {
        Refuse(line.nIndex);
        continue;
      }
      where = IN_STEPS;
      step = line.nStep;
      m_steps[step].nLine = line.nIndex;
      continue;
    }
    if (line.strName == "RET") {
      if (where != IN_STEPS) Refuse(line.nIndex);
      flush();
      where = AFTER;
      continue;
    }
    if (where == BEFORE) m_prefix.push_back(static_cast<int>(r));
    else if (where == AFTER) m_suffix.push_back(static_cast<int>(r));
    else {
      // Every mnemonic that begins with LD closes the network before it.
      if (line.strName.StartsWith("LD")) flush();
      network.push_back(static_cast<int>(r));
    }
  }
  if (where == IN_STEPS) flush();
  if (m_steps.empty()) return false;
  // The first-scan network that sets the initial steps: LD SM0, EU, SET S0-S19.
  size_t set = 2;
  // Counts the initial steps set after the first two lines. For "LD SM0, EU, SET S0, SET S1" set
  // ends at 4, so S0 and S1 become initial steps and four lines leave the prefix.
  while (set < m_prefix.size() && m_read[m_prefix[set]].strName == "SET" && m_read[m_prefix[set]].nStep >= 0 &&
         m_read[m_prefix[set]].nStep < kFirstNormalStep && m_steps.count(m_read[m_prefix[set]].nStep))
    ++set;
  // Testing set > 2 first also guards the indexing: with fewer than three prefix lines set stays
  // at 2 and nothing else is read. What follows the SETs must be a new load or the end, or the
  // network would be cut in two.
  const bool firstScan = set > 2 && m_read[m_prefix[0]].strName == "LD" && m_read[m_prefix[0]].strOperand == "SM0" &&
                         m_read[m_prefix[1]].strName == "EU" &&
                         (set == m_prefix.size() || m_read[m_prefix[set]].strName.StartsWith("LD"));
  if (firstScan) {
    for (size_t i = 2; i < set; ++i) m_initials.insert(m_read[m_prefix[i]].nStep);
    m_prefix.erase(m_prefix.begin(), m_prefix.begin() + static_cast<long>(set));
  }
  // Runs after all steps are known, because a transition may lead to a step that stands further
  // down.
  for (const tagTransition& trans : m_transitions) {
    for (long to : trans.to) {
      if (!m_steps.count(to)) Refuse(trans.nLine);
      ++m_incoming[to];
    }
    for (long other : trans.others)
      if (!m_steps.count(other)) Refuse(trans.nLine);
    if (trans.eTarget != tagTransition::TO_STEPS && !m_steps.count(trans.nTarget)) Refuse(trans.nLine);
  }
  return true;
}

std::vector<int> CChartBuilder::Lines(const std::vector<int>& indices) const {
  std::vector<int> out;
  for (int i : indices) out.push_back(m_read[i].nIndex);
  return out;
}

// Places one element and, where it has a ladder of its own, converts its lines into that ladder.
// Here the lines are source positions, as Lines() returns them.
void CChartBuilder::Put(int type, int row, int col, const wxString& text, const std::vector<int>& lines,
                        bool trans) {
  if (!CSFCElemMap::CanBeUsed(row, col) || m_map.At(row, col)) return Fail(lines.empty() ? 0 : lines.front());
  const tagSFCCoordinate cell{row, col};
  SmartPtr<CSFCElemBase> element = CSFCElemBase::CreateElem(type, &cell, text.empty() ? nullptr : &text);
  if (element->GetLDData()) {
    std::vector<wxString> body;
    for (int i : lines) body.push_back(m_lines[i]);
    // The added line ends the condition's ladder. It has no source line, so a fault on it is moved
    // to the last line of the condition.
    if (trans) body.push_back("TRANS");
    if (!body.empty()) {
      std::vector<tagConversionFault> faults = g_fILToLadder(body, m_verifier, m_showSymbols, *element->GetLDData());
      for (tagConversionFault& fault : faults) {
        fault.nLine = fault.nLine >= 0 && fault.nLine < static_cast<int>(lines.size()) ? lines[fault.nLine]
                      : lines.empty() ? 0 : lines.back();
        m_faults.push_back(std::move(fault));
      }
    }
  }
  m_map.SetAt(element->GetItemKey(CSFCElemBase::m_lMaxCols), element);
}

void CChartBuilder::Line(int row, int col, bool up, bool down, bool left, bool right, bool parallel) {
  if (!CSFCElemMap::CanBeUsed(row, col) || m_map.At(row, col)) return Fail(0);
  auto line = std::make_shared<CSFCLine>(tagSFCCoordinate{row, col}, up, down, left, right, parallel);
  m_map.SetAt(line->GetItemKey(CSFCElemBase::m_lMaxCols), line);
}

// Draws a step and everything below it that is not drawn yet, and returns how that piece ends, its
// last row and the columns it takes up.
tagEnd CChartBuilder::LaySteps(long number, int row, int col) {
  const tagStep& step = m_steps[number];
  // Marked before its targets are laid, so that a loop back to this step finds it drawn and ends
  // in a jump instead of endless recursion.
  m_placed.insert(number);
  Put(number < kFirstNormalStep ? SFC_ELEM_INITIAL_STEP : SFC_ELEM_STEP, row, col,
      wxString::Format("S%ld", number), Lines(step.actions));
  std::vector<int> outs;
  for (int t : step.transitions)
    if (m_transitions[t].others.empty()) outs.push_back(t);
  // The merge transition is stored only with the step whose network holds it. The other steps of
  // the merge are found by searching the others lists of all transitions.
  const bool feedsMerge = outs.size() != step.transitions.size() ||
                          std::any_of(m_transitions.begin(), m_transitions.end(), [&](const tagTransition& t) {
                            return std::count(t.others.begin(), t.others.end(), number) > 0;
                          });
  // A step that waits for a parallel merge stays open for Merge() to pick up, and may have no way
  // out of its own beside it.
  if (feedsMerge) {
    if (!outs.empty()) Fail(step.nLine);
    return {tagEnd::OPEN_STEP, row, 1, number};
  }
  if (outs.empty()) {  // a chart step always leads on
    Fail(step.nLine);
    return {tagEnd::CLOSED, row, 1, -1};
  }
  // A single way out goes straight down: transition one row below the step, target two rows below.
  if (outs.size() == 1) {
    Put(SFC_ELEM_TRANSITION, row + 1, col, {}, Lines(m_transitions[outs[0]].condition), true);
    return LayTargets(outs[0], row + 2, col);
  }
  // A selection branch: its transitions side by side below a branch line.
  std::vector<tagEnd> ends;
  std::vector<int> columns;
  int at = col;
  for (int t : outs) {
    columns.push_back(at);
    Put(SFC_ELEM_TRANSITION, row + 2, at, {}, Lines(m_transitions[t].condition), true);
    ends.push_back(LayTargets(t, row + 3, at));
    // Each branch starts to the right of the full width of the one before. From column 0 with
    // widths 2 and 1, the branches start at columns 0 and 2 and the selection is 3 wide.
    at += ends.back().nWidth;
  }
  // The line's row was left free above; it is drawn last because the columns are known only once
  // the branches are laid.
  BranchLine(row + 1, columns, false);
  return Merge(ends, columns, false);
}

// The line under which branches start: up into the element above the first
// column, down into every branch.
void CChartBuilder::BranchLine(int row, const std::vector<int>& columns, bool parallel) {
  const int first = columns.front(), last = columns.back();
  for (int c = first; c <= last; ++c) {
    // For columns {0, 2}, cell 0 joins up, down and right, cell 1 only left and right, and cell 2
    // left and down.
    const bool branch = std::count(columns.begin(), columns.end(), c) > 0;
    Line(row, c, c == first, branch, c > first, c < last, parallel);
  }
}

// Branches that stay open meet on a merge line below the lowest of them:
// a selection merge goes on into the step the open transitions lead to, a
// parallel merge into the transition its open steps share.
tagEnd CChartBuilder::Merge(const std::vector<tagEnd>& ends, const std::vector<int>& columns, bool parallel) {
  // The width sums all branches and lowest covers closed ones too, so that whatever comes below
  // clears every branch.
  int width = 0, lowest = 0;
  std::vector<size_t> open;
  for (size_t i = 0; i < ends.size(); ++i) {
    width += ends[i].nWidth;
    if (ends[i].eKind != tagEnd::CLOSED) open.push_back(i);
    lowest = std::max(lowest, ends[i].nRow);
  }
  const int col = columns.front();
  if (open.empty()) return {tagEnd::CLOSED, lowest, width, -1};
  const tagEnd::EnumKind wanted = parallel ? tagEnd::OPEN_STEP : tagEnd::OPEN_TRANS;
  std::set<long> steps;
  long target = -1;
  for (size_t i : open) {
    if (ends[i].eKind != wanted) {
      Fail(0);
      return {};
    }
    if (parallel) {
      steps.insert(ends[i].nId);
    } else {
      // An open transition has exactly one target, since LayTargets() leaves only such transitions
      // open. All open branches of a selection must lead to the same step.
      const long to = m_transitions[ends[i].nId].to[0];
      if (target >= 0 && to != target) Fail(m_transitions[ends[i].nId].nLine);
      target = to;
    }
  }
  int merge = -1;
  if (parallel) {
    // Looks for the transition whose own step and other steps together are exactly the open ones.
    // One step too many or too few is no match.
    for (size_t t = 0; t < m_transitions.size() && merge < 0; ++t) {
      std::set<long> from(m_transitions[t].others.begin(), m_transitions[t].others.end());
      from.insert(m_transitions[t].nFrom);
      if (!m_transitions[t].others.empty() && from == steps) merge = static_cast<int>(t);
    }
    if (merge < 0 || open.size() != ends.size()) {
      Fail(m_steps[*steps.begin()].nLine);
      return {};
    }
  }
  if (!parallel && m_placed.count(target)) {  // drawn already elsewhere: each way in jumps to it
    for (size_t i : open) {
      // With its target changed, the transition takes the jump path of LayTargets(), and the jump
      // lands in the cell right below it.
      m_transitions[ends[i].nId].eTarget = tagTransition::TO_JUMP;
      m_transitions[ends[i].nId].nTarget = target;
      LayTargets(static_cast<int>(ends[i].nId), ends[i].nRow + 1, columns[i]);
      lowest = std::max(lowest, ends[i].nRow + 1);
    }
    return {tagEnd::CLOSED, lowest, width, -1};
  }
  // A lone open branch needs no merge line: the step goes directly below its transition in the
  // same column.
  if (!parallel && open.size() == 1) {  // the step's other ways in come from elsewhere
    const tagEnd& only = ends[open[0]];
    const tagEnd next = LaySteps(target, only.nRow + 1, columns[open[0]]);
    return {next.eKind, next.nRow, std::max(width, columns[open[0]] - col + next.nWidth), next.nId};
  }
  // With open branches ending at rows 4 and 6 the merge line is row 7, and the first branch is led
  // down through rows 5 and 6. Closed branches get no such lines.
  const int row = lowest + 1;
  std::vector<int> merged;
  for (size_t i : open) {
    merged.push_back(columns[i]);
    for (int r = ends[i].nRow + 1; r < row; ++r) Line(r, columns[i], true, true, false, false, false);
  }
  const int first = merged.front(), last = merged.back();
  for (int c = first; c <= last; ++c) {
    const bool branch = std::count(merged.begin(), merged.end(), c) > 0;
    // The mirror image of a branch line: up into every open branch, and down only at the first of
    // them, where the chart goes on.
    Line(row, c, branch, c == first, c > first, c < last, parallel);
  }
  tagEnd next;
  if (parallel) {
    Put(SFC_ELEM_TRANSITION, row + 1, first, {}, Lines(m_transitions[merge].condition), true);
    next = LayTargets(merge, row + 2, first);
  } else {
    next = LaySteps(target, row + 1, first);
  }
  // What follows the merge starts at the first open column, so its offset from the left edge
  // counts towards the width.
  return {next.eKind, next.nRow, std::max(width, first - col + next.nWidth), next.nId};
}

// Draws what a transition leads to, with row being the cell right below it. The reference stays
// valid through the recursion because no transitions are added during the layout.
tagEnd CChartBuilder::LayTargets(int t, int row, int col) {
  tagTransition& trans = m_transitions[t];
  if (trans.eTarget != tagTransition::TO_STEPS) {
    Put(trans.eTarget == tagTransition::TO_JUMP ? SFC_ELEM_JUMP : SFC_ELEM_RESET, row, col,
        wxString::Format("S%ld", trans.nTarget), {});
    return {tagEnd::CLOSED, row, 1, -1};
  }
  if (trans.to.size() == 1) {
    const long next = trans.to[0];
    // Must come before the test for several ways in, or a move to a drawn step would wait for a
    // merge.
    if (m_placed.count(next)) {  // back to a step already drawn: a jump
      trans.eTarget = tagTransition::TO_JUMP;
      trans.nTarget = next;
      return LayTargets(t, row, col);
    }
    // Left open at the transition's own row, row - 1, so that Merge() can decide where the shared
    // step goes.
    if (m_incoming[next] > 1) return {tagEnd::OPEN_TRANS, row - 1, 1, t};
    return LaySteps(next, row, col);
  }
  // A parallel branch: every step below a double line, side by side.
  std::vector<tagEnd> ends;
  std::vector<int> columns;
  int at = col;
  for (long next : trans.to) {
    // A parallel branch has no way to jump to one of its steps, so a step already drawn makes the
    // chart impossible.
    if (m_placed.count(next)) {
      Fail(trans.nLine);
      return {};
    }
    columns.push_back(at);
    ends.push_back(LaySteps(next, row + 1, at));
    at += ends.back().nWidth;
  }
  BranchLine(row, columns, true);
  return Merge(ends, columns, true);
}

// A move back to a step on the way to it (a loop) becomes a jump, so only
// the other moves into a step make it a merge.
void CChartBuilder::CountForwardWaysIn(const std::vector<long>& roots) {
  m_incoming.clear();
  std::set<long> visited, onPath;
  std::function<void(long)> visit = [&](long step) {
    visited.insert(step);
    onPath.insert(step);
    for (const tagTransition& trans : m_transitions) {
      if (trans.nFrom != step && std::count(trans.others.begin(), trans.others.end(), step) == 0) continue;
      for (long to : trans.to) {
        // With S20 setting S21 and S21 setting S20, the walk from S20 counts one way into S21 and
        // none into S20, which is still on the path.
        if (onPath.count(to)) continue;
        ++m_incoming[to];
        if (!visited.count(to)) visit(to);
      }
    }
    onPath.erase(step);
  };
  for (long root : roots)
    if (!visited.count(root)) visit(root);
}

std::vector<tagConversionFault> CChartBuilder::Build(CSFCData& chart) {
  if (!Read()) return m_faults;
  if (!Split()) {
    // Line -1 marks a fault of the whole unit rather than of one line.
    m_faults.push_back({E_CONV_NOT_STEPS, {}, -1});
    return m_faults;
  }
  if (!m_faults.empty()) return m_faults;
  int row = 0;
  // A block only for lines that hold an instruction; comments alone go.
  auto holdsInstruction = [&](const std::vector<int>& lines) {
    return std::any_of(lines.begin(), lines.end(), [&](int r) { return !m_read[r].strName.empty(); });
  };
  if (!holdsInstruction(m_prefix)) m_prefix.clear();
  if (!holdsInstruction(m_suffix)) m_suffix.clear();
  if (!m_prefix.empty()) Put(SFC_ELEM_LADDER_BLOCK, row++, 0, "LAD0", Lines(m_prefix));
  // Sequences from the initial steps first, then from the steps nothing
  // leads to, then whatever is left (reached only through jumps).
  std::vector<long> roots(m_initials.begin(), m_initials.end());
  // Uses the counts from Split(), loops included, so it must run before CountForwardWaysIn()
  // clears them.
  for (const auto& [number, step] : m_steps)
    if (!m_incoming.count(number) && !m_initials.count(number)) roots.push_back(number);
  // Adds every step again, which is harmless: steps already visited or drawn are skipped.
  for (const auto& [number, step] : m_steps) roots.push_back(number);
  CountForwardWaysIn(roots);
  int col = 0;
  for (long root : roots) {
    if (m_placed.count(root)) continue;
    const tagEnd end = LaySteps(root, row, col);
    // An end still open here has no branch around it that could merge it, so the sequence is
    // refused.
    if (end.eKind != tagEnd::CLOSED) Fail(m_steps[root].nLine);
    // Sequences stand side by side on the same starting row, each to the right of the last one's
    // full width.
    col += std::max(1, end.nWidth);
  }
  if (!m_suffix.empty())
    Put(SFC_ELEM_LADDER_BLOCK, m_map.GetLastRow() + 1, 0, m_prefix.empty() ? "LAD0" : "LAD1", Lines(m_suffix));
  if (!m_faults.empty()) return m_faults;
  *chart.GetSFCMap() = m_map;
  return m_faults;
}

}  // namespace

std::vector<tagConversionFault> g_fILToChart(const std::vector<wxString>& lines, ICompileExecuter& verifier,
                                             bool showSymbols, CSFCData& chart) {
  return CChartBuilder(lines, verifier, showSymbols).Build(chart);
}

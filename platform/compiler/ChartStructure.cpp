/*
 * Turns a drawn chart into lists of steps, transitions and ladder blocks, with steps and
 * transitions linked by index, and collects a fault for what cannot be linked. CChartReader goes
 * over the element map twice: ReadSteps fills the lists and index maps, then ReadLinks follows
 * what lies below each element and looks it up there, so the order of the passes matters. Joined
 * lines are gathered on demand into junctions, each read once and shared by the elements that
 * touch it. Elements next to a refusal are remembered, so that one mistake does not bring a row of
 * further faults.
 */
#include "platform/compiler/ChartStructure.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/base/InterfaceLanguage.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/SFCStringHelper.h"
#include "platform/datamodel/sfc/SFCData.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {

// Numbers below this belong to initial steps, the rest to normal ones; 19 is the last initial
// step.
constexpr long kFirstNormalStep = 20;

tagChartPlace PlaceOf(const CSFCElemBase& element) { return {element.GetRow(), element.GetCol(), -1, -1}; }

wxString ElementName(const CSFCElemBase& element) {
  const wxString text = element.GetSoftAddr(false, nullptr);
  switch (element.GetType()) {
    case SFC_ELEM_TRANSITION: return g_fLocalText("the transition", "转移");
    case SFC_ELEM_JUMP: return g_fLocalText("the jump to ", "跳转至 ") + text;
    case SFC_ELEM_RESET: return g_fLocalText("the reset of ", "复位 ") + text;
    case SFC_ELEM_LINE: return g_fLocalText("a line", "连线");
    default: return text;
  }
}

// The lines joined to each other, and the elements they join: those above
// an upward end and those below a downward end.
struct tagJunction {
  std::vector<SmartPtr<CSFCElemBase>> above, below;
  bool bParallel = false;
  bool bOpen = false;  // an end joined to an empty cell
  // Each element above a refused junction comes upon it again, but the fault is given once.
  bool bReported = false;
  // The line cell the search started from, where a refusal is placed.
  SmartPtr<CSFCElemBase> first;
};

// Good for one Read, which moves the result out. It keeps references to the chart and its map, so
// the chart must outlive it; the hardware and the globals may be null.
class CChartReader {
 public:
  CChartReader(const CSFCData& chart, const tagChartContext& context)
      : m_chart(chart), m_map(*chart.GetSFCMap()), m_hardware(context.hardware), m_globals(context.globals) {}
  tagChartStructure Read();

 private:
  const CSFCLine* Line(int row, int column) const {
    const SmartPtr<CSFCElemBase> e = m_map.At(row, column);
    return e && e->GetType() == SFC_ELEM_LINE ? static_cast<const CSFCLine*>(e.get()) : nullptr;
  }
  bool IsNode(const SmartPtr<CSFCElemBase>& e) const {
    return e && e->GetType() != SFC_ELEM_LINE && e->GetType() != SFC_ELEM_CONNECTOR;
  }
  tagJunction& JunctionAt(int row, int column);
  // What the element leads to below it; `faulted` when the lines below it
  // were refused.
  std::vector<SmartPtr<CSFCElemBase>> Below(const CSFCElemBase& element, bool* faulted);
  void Fault(const char* code, std::vector<wxString> params, const CSFCElemBase& at) {
    m_out.faults.push_back({code, std::move(params), PlaceOf(at)});
  }
  void ReadSteps();
  // The address a step, jump or reset names: its text, or what the symbol
  // stands for (the chart's locals, then the project's globals).
  wxString StepAddress(const CSFCElemBase& element) const {
    const wxString text = element.GetSoftAddr(true, m_chart.GetLVTList());
    wxString address;
    // The globals are asked only when the text is not already a step address. If they do not know
    // the name, the text comes back as it stands and can be shown in the fault.
    if (CSFCElemBase::GetStepNumber(text) < 0 && m_globals && m_globals->FindAddressByName(text, &address))
      return address;
    return text;
  }
  bool InRange(long number, bool initial) const {
    int low = 0, high = 0;
    // Without a model or its range the fixed split applies: 19 is good only for an initial step,
    // 20 only for a normal one, and a negative number for neither.
    if (!m_hardware || !CSFCStringHelper::GetSFCRange(&low, &high, m_hardware))
      return number >= 0 && (initial ? number < kFirstNormalStep : number >= kFirstNormalStep);
    // The limit is tested before the cast, which could otherwise turn a huge number into one that
    // seems in range.
    return number <= INT32_MAX &&
           CSFCStringHelper::CheckIDInRange(static_cast<int>(number), initial ? SFC_INITIAL_STEP : SFC_STEP, m_hardware);
  }
  wxString RangeText(bool initial) const {
    int low = 0, high = 0;
    if (!m_hardware || !CSFCStringHelper::GetSFCRange(&low, &high, m_hardware))
      return initial ? "S0-S19" : "S20-";
    // The model's range is cut at the split: 0 to 127 reads "S0-S19" for initial steps and
    // "S20-S127" for normal ones.
    return initial ? wxString::Format("S%d-S%d", low, std::min<int>(high, kFirstNormalStep - 1))
                   : wxString::Format("S%d-S%d", std::max<int>(low, kFirstNormalStep), high);
  }
  void ReadLinks();

  const CSFCData& m_chart;
  const CSFCElemMap& m_map;
  IHardwareQueryer* m_hardware;
  const CGVTList* m_globals;
  std::set<long> m_numbers;  // every step number drawn, refused or not
  // A new junction can move the others in memory, so a reference from JunctionAt holds only until
  // the next call.
  std::vector<tagJunction> m_junctions;
  std::map<uint32_t, int> m_junctionOfLine;
  // Indexes into the steps and transitions of m_out. A refused step has no entry, which is how
  // ReadLinks recognises it.
  std::map<const CSFCElemBase*, int> m_stepIndex, m_transIndex;
  std::map<long, int> m_stepByNumber;
  std::set<const CSFCElemBase*> m_faultedBelow;  // transitions with a refusal reported
  tagChartStructure m_out;
};

// Spreads from one line cell to all lines joined to it and notes the elements at their upper and
// lower ends. The given cell must hold a line, as the pointer is used unchecked; the cells added
// later were tested by follow. Each cell visited is mapped to the junction, so a later call from
// any of them returns the same one.
tagJunction& CChartReader::JunctionAt(int row, int column) {
  const uint32_t key = CSFCElemBase::GetItemKeyByCoordinate({row, column}, CSFCElemBase::m_lMaxCols);
  if (const auto found = m_junctionOfLine.find(key); found != m_junctionOfLine.end())
    return m_junctions[found->second];
  const int index = static_cast<int>(m_junctions.size());
  m_junctions.emplace_back();
  tagJunction junction;
  std::vector<tagSFCCoordinate> pending{{row, column}};
  std::set<const CSFCElemBase*> aboveSeen, belowSeen;
  while (!pending.empty()) {
    const tagSFCCoordinate cell = pending.back();
    pending.pop_back();
    const uint32_t k = CSFCElemBase::GetItemKeyByCoordinate(cell, CSFCElemBase::m_lMaxCols);
    // A cell can be waiting twice when two neighbours lead to it.
    if (m_junctionOfLine.count(k)) continue;
    m_junctionOfLine[k] = index;
    const CSFCLine* line = Line(cell.nRow, cell.nCol);
    if (!junction.first) junction.first = m_map.At(cell.nRow, cell.nCol);
    if (line->IsParallel() && (line->IsLeftConnect() || line->IsRightConnect())) junction.bParallel = true;
    // Two lines are joined only if both have an end towards the other. A sideways end passes no
    // list, so what is not a line beside it neither joins nor leaves the junction open.
    auto follow = [&](int r, int c, bool (CSFCLine::*back)() const, std::vector<SmartPtr<CSFCElemBase>>* ends,
                      std::set<const CSFCElemBase*>* seen) {
      if (const CSFCLine* next = Line(r, c)) {
        if ((next->*back)()) pending.push_back({r, c});
        return;
      }
      const SmartPtr<CSFCElemBase> e = m_map.At(r, c);
      if (ends && IsNode(e)) {
        if (seen->insert(e.get()).second) ends->push_back(e);
      } else if (ends) {
        junction.bOpen = true;
      }
    };
    if (line->IsUpConnect()) follow(cell.nRow - 1, cell.nCol, &CSFCLine::IsDownConnect, &junction.above, &aboveSeen);
    if (line->IsDownConnect()) follow(cell.nRow + 1, cell.nCol, &CSFCLine::IsUpConnect, &junction.below, &belowSeen);
    if (line->IsLeftConnect()) follow(cell.nRow, cell.nCol - 1, &CSFCLine::IsRightConnect, nullptr, nullptr);
    if (line->IsRightConnect()) follow(cell.nRow, cell.nCol + 1, &CSFCLine::IsLeftConnect, nullptr, nullptr);
  }
  auto byCell = [](const SmartPtr<CSFCElemBase>& a, const SmartPtr<CSFCElemBase>& b) {
    return a->GetItemKey(CSFCElemBase::m_lMaxCols) < b->GetItemKey(CSFCElemBase::m_lMaxCols);
  };
  // Sorted by cell, so the order of the branches does not depend on where the search began.
  std::sort(junction.above.begin(), junction.above.end(), byCell);
  std::sort(junction.below.begin(), junction.below.end(), byCell);
  m_junctions[index] = std::move(junction);
  return m_junctions[index];
}

// An empty result has two meanings: nothing is joined below, or the junction there was refused.
// Callers need `faulted` to tell them apart and to hold back a second fault.
std::vector<SmartPtr<CSFCElemBase>> CChartReader::Below(const CSFCElemBase& element, bool* faulted) {
  *faulted = false;
  if (!element.IsDownConnectable()) return {};
  const int row = element.GetRow() + 1, column = element.GetCol();
  const SmartPtr<CSFCElemBase> next = m_map.At(row, column);
  if (IsNode(next)) return {next};
  const CSFCLine* line = Line(row, column);
  if (!line || !line->IsUpConnect()) return {};
  tagJunction& junction = JunctionAt(row, column);
  // A junction may split or merge but not both: one above and three below is accepted, as is three
  // above and one below, while two above and two below is refused.
  if (junction.bOpen || junction.above.empty() || junction.below.empty() ||
      (junction.above.size() > 1 && junction.below.size() > 1)) {
    if (!junction.bReported) Fault(E_CHT_NOT_MERGED, {}, *junction.first);
    junction.bReported = true;
    // These elements lose what leads to them through the refusal, so ReadLinks must not report
    // them as standing alone.
    for (const SmartPtr<CSFCElemBase>& e : junction.below) m_faultedBelow.insert(e.get());
    *faulted = true;
    return {};
  }
  return junction.below;
}

void CChartReader::ReadSteps() {
  for (const auto& [key, element] : m_map) {
    switch (element->GetType()) {
      case SFC_ELEM_INITIAL_STEP:
      case SFC_ELEM_STEP: {
        const wxString text = StepAddress(*element);
        const long number = CSFCElemBase::GetStepNumber(text);
        const bool initial = element->GetType() == SFC_ELEM_INITIAL_STEP;
        // Noted before the checks below, so a jump to a refused step is not reported as having no
        // target.
        if (number >= 0) m_numbers.insert(number);
        if (!InRange(number, initial)) {
          Fault(E_CHT_STEP_NUMBER, {text, RangeText(initial)}, *element);
          break;
        }
        // The first step with a number keeps it. The index stored is the present size, which fits
        // because the step is appended right after.
        if (!m_stepByNumber.emplace(number, static_cast<int>(m_out.steps.size())).second) {
          Fault(E_CHT_STEP_TWICE, {text}, *element);
          break;
        }
        m_stepIndex[element.get()] = static_cast<int>(m_out.steps.size());
        m_out.steps.push_back({element, number, {}});
        break;
      }
      case SFC_ELEM_TRANSITION:
        m_transIndex[element.get()] = static_cast<int>(m_out.transitions.size());
        m_out.transitions.emplace_back().element = element;
        break;
      case SFC_ELEM_LADDER_BLOCK: m_out.blocks.push_back(element); break;
      default: break;
    }
  }
}

void CChartReader::ReadLinks() {
  for (const auto& [key, element] : m_map) {
    // A ladder block stands alone: what lies below it is not its successor.
    if (!IsNode(element) || element->IsJumpOrReset() || element->GetType() == SFC_ELEM_LADDER_BLOCK) continue;
    // The transitions below are still marked, or they would be reported as having no step above
    // them.
    if (element->IsStep() && !m_stepIndex.count(element.get())) {  // refused already, and what follows it
      bool faulted = false;
      for (const SmartPtr<CSFCElemBase>& next : Below(*element, &faulted)) m_faultedBelow.insert(next.get());
      continue;
    }
    bool faulted = false;
    const std::vector<SmartPtr<CSFCElemBase>> below = Below(*element, &faulted);
    if (element->IsStep()) {
      const int self = m_stepIndex[element.get()];
      if (below.empty()) {
        // A refused junction has its fault already, so the step is not called a dead end as well.
        if (!faulted) Fault(E_CHT_DEAD_END, {element->GetSoftAddr(false, nullptr)}, *element);
        continue;
      }
      for (const SmartPtr<CSFCElemBase>& next : below) {
        const auto t = m_transIndex.find(next.get());
        // Only a transition may follow a step. Anything else is a fault at the lower element, and
        // the other branches are still linked.
        if (t == m_transIndex.end()) {
          Fault(E_CHT_BAD_LINK, {ElementName(*next), ElementName(*element)}, *next);
          continue;
        }
        // The link is entered on both sides, so the step's list and the transition's list agree.
        m_out.steps[self].transitions.push_back(t->second);
        m_out.transitions[t->second].from.push_back(self);
      }
    } else if (element->GetType() == SFC_ELEM_TRANSITION) {
      if (faulted) m_faultedBelow.insert(element.get());
      tagChartTransition& trans = m_out.transitions[m_transIndex[element.get()]];
      for (const SmartPtr<CSFCElemBase>& next : below) {
        const auto step = m_stepIndex.find(next.get());
        // A jump or reset counts as the target only when it is alone below the transition. Among
        // several branches it is not in the step index and ends up in the last case.
        if (next->IsJumpOrReset() && below.size() == 1) {
          trans.eTarget = next->GetType() == SFC_ELEM_JUMP ? tagChartTransition::TO_JUMP
                                                           : tagChartTransition::TO_RESET;
          const wxString text = StepAddress(*next);
          trans.nTarget = CSFCElemBase::GetStepNumber(text);
          if (!m_numbers.count(trans.nTarget))
            Fault(E_CHT_NO_TARGET, {next->GetSoftAddr(false, nullptr)}, *next);
        } else if (step != m_stepIndex.end()) {
          trans.to.push_back(step->second);
        } else {
          // A step that gets here was refused in ReadSteps and has its fault; the transition is
          // only marked, so that it is not reported again for lacking a target.
          if (!next->IsStep()) Fault(E_CHT_BAD_LINK, {ElementName(*next), ElementName(*element)}, *next);
          m_faultedBelow.insert(element.get());
        }
      }
    }
  }
  // This waits until all elements are read, since a step later in the map can still add itself to
  // a transition's `from`. A transition needs a step above and a target below; a jump counts as a
  // target even if its step was not found.
  for (const tagChartTransition& trans : m_out.transitions) {
    const bool ends = trans.eTarget != tagChartTransition::TO_STEPS || !trans.to.empty();
    if ((trans.from.empty() || !ends) && !m_faultedBelow.count(trans.element.get()))
      Fault(E_CHT_TRANS_ALONE, {}, *trans.element);
  }
}

tagChartStructure CChartReader::Read() {
  ReadSteps();
  ReadLinks();
  return std::move(m_out);
}

}  // namespace

tagChartStructure g_fReadChartStructure(const CSFCData& chart, const tagChartContext& context) {
  return CChartReader(chart, context).Read();
}

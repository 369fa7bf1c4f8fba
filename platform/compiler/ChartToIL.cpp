/*
 * Turns a chart's structure into the instruction lines of a step ladder. g_fReadChartStructure
 * supplies the steps, transitions and blocks, and CChartWriter adds lines to one output: the sets
 * of the initial steps, the ladder blocks among the sequences, one STL section per step with its
 * actions and transitions, RET, then the blocks below. Faults of the structure and of the ladders
 * inside elements gather in one list, and a single fault empties the lines.
 */
#include "platform/compiler/ChartToIL.h"

#include <algorithm>

#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/LadderToIL.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/sfc/SFCData.h"

namespace {

wxString StepText(long number) { return wxString::Format("S%ld", number); }

tagChartPlace ElementPlace(const CSFCElemBase& element) {
  return {element.GetRow(), element.GetCol(), -1, -1};
}

class CChartWriter {
 public:
  CChartWriter(const CSFCData& chart, const tagChartContext& context)
      : m_structure(g_fReadChartStructure(chart, context)) {
    // Copied first so that the ladder faults found while writing join the same list and are sorted
    // with these.
    m_out.faults = m_structure.faults;
  }
  tagChartToIL Write();

 private:
  void Add(const wxString& text, const tagChartPlace& place, int context = LDDOC_STANDALONE) {
    m_out.lines.push_back({text, place, context});
  }
  // The element's ladder as lines; its faults are the chart's.
  std::vector<tagILLine> Ladder(const CSFCElemBase& element);
  void Block(const CSFCElemBase& block) {
    for (const tagILLine& line : Ladder(block))
      Add(line.strText, {block.GetRow(), block.GetCol(), line.nLDRow, line.nLDCol}, LDDOC_SFC_BLOCK);
  }
  void Transition(const tagChartTransition& trans, int fromStep);

  tagChartStructure m_structure;
  tagChartToIL m_out;
};

// An element without ladder data yields no lines and no fault here; for a transition, the caller
// then reports the absent TRANS.
std::vector<tagILLine> CChartWriter::Ladder(const CSFCElemBase& element) {
  if (!element.GetLDData()) return {};
  tagLadderToIL read = g_fLadderToIL(*element.GetLDData());
  for (const tagLadderFault& fault : read.faults)
    m_out.faults.push_back({fault.strCode, fault.params,
                            {element.GetRow(), element.GetCol(), fault.nLDRow, fault.nLDCol}});
  return std::move(read.lines);
}

// The transition's condition with its TRANS turned into the moves it makes.
// A parallel merge is written in the block of its last step: the other steps
// join the condition and are reset with the move.
void CChartWriter::Transition(const tagChartTransition& trans, int fromStep) {
  // The step whose STL section is being written is left out, as its section already makes the
  // lines depend on it. With steps S20 and S21 merging and S21 last, this holds just 20.
  std::vector<long> others;
  for (int step : trans.from)
    if (step != fromStep) others.push_back(m_structure.steps[step].nNumber);
  const CSFCElemBase& element = *trans.element;
  bool hasTrans = false;
  // Counted before Ladder runs, so a transition whose ladder could not be read is not also
  // reported for having no TRANS.
  const size_t faultsBefore = m_out.faults.size();
  for (const tagILLine& line : Ladder(element)) {
    const tagChartPlace place{element.GetRow(), element.GetCol(), line.nLDRow, line.nLDCol};
    // BeforeFirst gives the whole text when there is no space, so a bare TRANS matches too.
    if (line.strText.BeforeFirst(' ').Upper() != "TRANS") {
      Add(line.strText, place, LDDOC_SFC_TRANSITION);
      continue;
    }
    hasTrans = true;
    // The AND lines must come before the moves, or the moves would not wait for the other steps.
    // Merging S20 and S21 into S22 writes, in the section of S21, the condition, AND S20, SET S22,
    // RST S20.
    for (long step : others) Add("AND " + StepText(step), place);
    switch (trans.eTarget) {
      case tagChartTransition::TO_STEPS:
        for (int step : trans.to) Add("SET " + StepText(m_structure.steps[step].nNumber), place);
        break;
      case tagChartTransition::TO_JUMP: Add("OUT " + StepText(trans.nTarget), place); break;
      case tagChartTransition::TO_RESET: Add("RST " + StepText(trans.nTarget), place); break;
    }
    for (long step : others) Add("RST " + StepText(step), place);
  }
  if (!hasTrans && m_out.faults.size() == faultsBefore) m_out.faults.push_back({E_CHT_NO_TRANS, {}, ElementPlace(element)});
}

tagChartToIL CChartWriter::Write() {
  // Ladder blocks below every element of the sequences run after them.
  int lastSequenceRow = -1;
  // A transition counts one row further than its own. With the last step in row 3 and the last
  // transition in row 4 the limit is 5, so a block in row 5 is still written before the steps and
  // one in row 6 after RET. Without steps and transitions the limit stays -1.
  for (const tagChartStep& step : m_structure.steps)
    lastSequenceRow = std::max(lastSequenceRow, step.element->GetRow());
  for (const tagChartTransition& trans : m_structure.transitions)
    lastSequenceRow = std::max(lastSequenceRow, trans.element->GetRow() + 1);

  bool firstScan = true;
  for (const tagChartStep& step : m_structure.steps) {
    if (step.element->GetType() != SFC_ELEM_INITIAL_STEP) continue;
    // The condition is written once and the following SET lines share it: initial steps S0 and S1
    // give LD SM0, EU, SET S0, SET S1.
    if (firstScan) {
      Add("LD SM0", ElementPlace(*step.element));
      Add("EU", ElementPlace(*step.element));
      firstScan = false;
    }
    Add("SET " + StepText(step.nNumber), ElementPlace(*step.element));
  }
  for (const SmartPtr<CSFCElemBase>& block : m_structure.blocks)
    if (block->GetRow() <= lastSequenceRow) Block(*block);
  for (size_t i = 0; i < m_structure.steps.size(); ++i) {
    const tagChartStep& step = m_structure.steps[i];
    Add("STL " + StepText(step.nNumber), ElementPlace(*step.element));
    for (const tagILLine& line : Ladder(*step.element))
      Add(line.strText, {step.element->GetRow(), step.element->GetCol(), line.nLDRow, line.nLDCol},
          LDDOC_SFC_STEP);
    for (int t : step.transitions) {
      const tagChartTransition& trans = m_structure.transitions[t];
      // A merge can be listed under several steps but must be written once. With from holding 1
      // and 2, it is passed over at step 1 and written at step 2.
      if (trans.from.back() == static_cast<int>(i)) Transition(trans, static_cast<int>(i));
    }
  }
  if (!m_structure.steps.empty()) Add("RET", ElementPlace(*m_structure.steps.back().element));
  for (const SmartPtr<CSFCElemBase>& block : m_structure.blocks)
    if (block->GetRow() > lastSequenceRow) Block(*block);

  // Checked last because faults inside ladders come up only while the lines are written. The
  // stable sort keeps faults of one element in the order they were found.
  if (!m_out.faults.empty()) {
    m_out.lines.clear();
    std::stable_sort(m_out.faults.begin(), m_out.faults.end(), [](const tagChartFault& a, const tagChartFault& b) {
      return std::pair(a.place.nChartRow, a.place.nChartCol) < std::pair(b.place.nChartRow, b.place.nChartCol);
    });
  }
  // The result is moved out, so a writer is good for one Write call.
  return std::move(m_out);
}

}  // namespace

tagChartToIL g_fChartToIL(const CSFCData& chart, const tagChartContext& context) {
  return CChartWriter(chart, context).Write();
}

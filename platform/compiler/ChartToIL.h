// A chart written as a step ladder in instruction lines, each with the chart
// element (and ladder cell) it comes from and the editing context its
// instruction was written in, so the compiler checks and places it as the
// chart's editor does. The form is described in docs/STEP_LADDER.md.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/compiler/ChartStructure.h"
#include "platform/compiler/InstructionPlacement.h"

class CSFCData;

struct tagChartILLine {
  wxString strText;
  tagChartPlace place;
  int nContext = LDDOC_STANDALONE;  // EnumLDDocKind; the step ladder's own lines are standalone
};

struct tagChartToIL {
  std::vector<tagChartILLine> lines;   // empty when there are faults
  std::vector<tagChartFault> faults;   // every fault, in cell order
  bool Ok() const { return faults.empty(); }
};

tagChartToIL g_fChartToIL(const CSFCData& chart, const tagChartContext& context);

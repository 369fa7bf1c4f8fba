// Instruction lines in step-ladder form (STL ... RET, docs/STEP_LADDER.md)
// drawn as a chart by one fixed layout rule: each sequence goes down its own
// column, the branches of a selection or parallel branch stand side by side
// to the right of it and meet again at their merge, jumps take a step that
// is already drawn. Lines before the step ladder become a ladder block at
// the top, lines after it one at the bottom; the first-scan network that
// sets the initial steps is dropped, since the chart writes it again.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/compiler/ILToLadder.h"

class CSFCData;
class ICompileExecuter;

// Replaces the chart's elements (its local variables and addressing way
// stay); on any fault the chart is left as it was.
std::vector<tagConversionFault> g_fILToChart(const std::vector<wxString>& lines, ICompileExecuter& verifier,
                                             bool showSymbols, CSFCData& chart);

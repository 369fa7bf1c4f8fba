// A chart read as a step ladder: its steps, the transitions between them
// (with the branch and merge each belongs to), its jumps, resets and ladder
// blocks, taken from the cells and the lines that join them. Everything the
// step-ladder form cannot express is a fault at its element. The rules are
// in docs/STEP_LADDER.md.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/datamodel/sfc/SFCElem.h"

class CGVTList;
class CSFCData;
class IHardwareQueryer;

// A chart element and, where known, a cell of its ladder.
struct tagChartPlace {
  int nChartRow = -1;
  int nChartCol = -1;
  int nLDRow = -1;
  int nLDCol = -1;
};

// An E code of CompilerMessages.h (or the placement rule's) with its
// parameters after the unit's name, which the reader does not know.
struct tagChartFault {
  wxString strCode;
  std::vector<wxString> params;
  tagChartPlace place;
};

struct tagChartStep {
  SmartPtr<CSFCElemBase> element;
  long nNumber = -1;
  std::vector<int> transitions;  // below it, left to right
};

struct tagChartTransition {
  enum EnumTarget { TO_STEPS, TO_JUMP, TO_RESET };
  SmartPtr<CSFCElemBase> element;
  std::vector<int> from;  // steps above it; several for a parallel merge
  EnumTarget eTarget = TO_STEPS;
  std::vector<int> to;    // steps below it; several for a parallel branch
  long nTarget = -1;      // the step a jump or reset names
};

struct tagChartStructure {
  std::vector<tagChartStep> steps;              // in cell order
  std::vector<tagChartTransition> transitions;  // in cell order
  std::vector<SmartPtr<CSFCElemBase>> blocks;   // ladder blocks, in cell order
  std::vector<tagChartFault> faults;
  bool Ok() const { return faults.empty(); }
};

// What the project gives the reading (either may be null): the model, whose
// S range step numbers are checked against (else only their kind is,
// initial steps S0-S19), and the global variables that step texts written
// as symbols stand for.
struct tagChartContext {
  IHardwareQueryer* hardware = nullptr;
  const CGVTList* globals = nullptr;
};

tagChartStructure g_fReadChartStructure(const CSFCData& chart, const tagChartContext& context);

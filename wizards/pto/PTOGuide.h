// The pulse-train wizard's driver: what the plug-in's exports call.
#pragma once
#include "platform/datamodel/wizard/WizardRecords.h"
#include "wizards/pto/PTOConfig.h"

class CPTOGuide {
 public:
  // Runs the wizard on a fresh configuration; 1 when finished and `out`
  // holds the two subprograms, 0 when cancelled or without input.
  int Instruction(tagGuideInputData* input, int reserved, tagGuideOutputData* out);
  // Runs the frame modally; true when it ended with Finish.
  bool RunWizard(tagPTOConfigData* config);

 private:
  tagGuideInputData* m_pInput = nullptr;
};

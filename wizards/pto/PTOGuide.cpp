/*
 * Runs the wizard on a fresh configuration and generates the program only when the frame ends with
 * OK.
 */
#include "wizards/pto/PTOGuide.h"

#include "wizards/common/WizardMessages.h"
#include "wizards/pto/PTOProgram.h"
#include "wizards/pto/PTOWizardFrame.h"

int CPTOGuide::Instruction(tagGuideInputData* input, int, tagGuideOutputData* out) {
  if (!input || !out) return 0;
  m_pInput = input;
  tagPTOConfigData config;
  const bool finished = RunWizard(&config);
  if (finished) g_fGeneratePTOProgram(out, &config);
  // The input belongs to the caller, so its pointer is dropped after the run.
  m_pInput = nullptr;
  return finished ? 1 : 0;
}

bool CPTOGuide::RunWizard(tagPTOConfigData* config) {
  if (!config) return false;
  CPTOWizardDlg frame(nullptr, config, m_pInput);
  return g_fRunWizardModal(frame) == wxID_OK;
}

/*
 * Runs the PID wizard on a fresh configuration and generates the subprograms only when its dialog
 * ends with wxID_OK; a cancelled run, or a null input or out, answers 0 and leaves out untouched.
 */
#include "wizards/pid/PIDGuide.h"

#include "wizards/common/WizardMessages.h"
#include "wizards/pid/PIDProgram.h"
#include "wizards/pid/PIDWizardFrame.h"

int CGuide::Instruction(tagGuideInputData* input, int, tagGuideOutputData* out) {
  if (!input || !out) return 0;
  m_pInput = input;
  tagPIDConfigData config;
  const bool finished = RunWizard(&config);
  if (finished) g_fGeneratePIDProgram(out, &config);
  m_pInput = nullptr;
  return finished ? 1 : 0;
}

bool CGuide::RunWizard(tagPIDConfigData* config) {
  if (!config) return false;
  CPidWizardDlg frame(nullptr, config, m_pInput);
  return g_fRunWizardModal(frame) == wxID_OK;
}

// The positioning wizard's driver: what the plug-in's exports call.
#pragma once
#include <functional>

#include "platform/datamodel/wizard/WizardRecords.h"

class wxDialog;

// Runs the frame modally (tests install a script that drives it instead).
using POSModalRunner = std::function<int(wxDialog& frame)>;
void g_fSetPOSModalRunner(POSModalRunner runner);
int g_fRunPOSModal(wxDialog& dialog);

class CPOSGuide {
 public:
  virtual ~CPOSGuide() = default;
  // A new subprogram: the wizard from the first page; 1 when completed.
  int Instruction(tagGuideInputData* input, int reserved, tagGuideOutputData* out);
  // Changes `config` (read back from a generated subprogram); 1 when completed.
  int ModifyPOS(tagGuideInputData* input, tagPOSConfigData* config, tagGuideOutputData* out);
  // Prepares `config` and runs the frame; true when it ended with Complete.
  bool RunWizard(tagPOSConfigData* config, bool modify);

 private:
  tagGuideInputData* m_pInput = nullptr;
};

// The plug-in's exports: its identity and the two entries the program calls.
#include "platform/datamodel/wizard/WizardPlugin.h"
#include "wizards/pid/PIDGuide.h"

namespace {
CGuide g_pidGuide;
}  // namespace

VV_WIZARD_EXPORT const tagWizardIdentity VvWizardIdentity = {
    kWizardCompanyName, kWizardComments, "PID", "PID DLL"};

VV_WIZARD_EXPORT int GetGuideID() { return 1; }

VV_WIZARD_EXPORT int Instruction(tagGuideInputData* input, int reserved, tagGuideOutputData* out) {
  return g_pidGuide.Instruction(input, reserved, out);
}

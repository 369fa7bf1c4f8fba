// The plug-in's exports: its identity and the two entries the program calls.
#include "platform/datamodel/wizard/WizardPlugin.h"
#include "wizards/pto/PTOGuide.h"

namespace {
CPTOGuide g_ptoGuide;
}  // namespace

VV_WIZARD_EXPORT const tagWizardIdentity VvWizardIdentity = {
    kWizardCompanyName, kWizardComments, "PLS", "PLS DLL"};

VV_WIZARD_EXPORT int GetGuideID() { return 2; }

VV_WIZARD_EXPORT int Instruction(tagGuideInputData* input, int reserved, tagGuideOutputData* out) {
  return g_ptoGuide.Instruction(input, reserved, out);
}

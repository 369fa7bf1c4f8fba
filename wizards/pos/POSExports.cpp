// The plug-in's exports: its identity and the three entries the program calls.
#include "platform/datamodel/wizard/WizardPlugin.h"
#include "wizards/pos/POSGuide.h"

namespace {
// Both Instruction and ModifyPOS work on this one object, so whatever it keeps carries over
// between calls.
CPOSGuide g_posGuide;
}  // namespace

VV_WIZARD_EXPORT const tagWizardIdentity VvWizardIdentity = {
    kWizardCompanyName, kWizardComments, "POS", "POS DLL"};

VV_WIZARD_EXPORT int GetGuideID() { return 3; }

// Forwards unchanged and returns the guide's result as its own.
VV_WIZARD_EXPORT int Instruction(tagGuideInputData* input, int reserved, tagGuideOutputData* out) {
  return g_posGuide.Instruction(input, reserved, out);
}

// Takes the program's config pointer straight through to the guide, without a copy or check here.
VV_WIZARD_EXPORT int ModifyPOS(tagGuideInputData* input, tagPOSConfigData* config,
                               tagGuideOutputData* out) {
  return g_posGuide.ModifyPOS(input, config, out);
}

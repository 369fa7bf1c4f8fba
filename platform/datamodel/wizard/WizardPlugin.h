// The contract of an instruction wizard plug-in: a module in the program
// folder named after its InternalName ("POS.so", "PLS.so", "PID.so") that
// exports, with C linkage, its identity record and three entries.
#pragma once
#include "platform/datamodel/wizard/WizardRecords.h"

// The identity a plug-in declares; the program compares CompanyName and
// Comments exactly and InternalName with the file's base name.
struct tagWizardIdentity {
  const char* CompanyName;
  const char* Comments;
  const char* InternalName;
  const char* FileDescription;
};

constexpr const char* kWizardCompanyName = "MOLTRANE ZOZUZUZU";
constexpr const char* kWizardComments = "Instruction Guide";

// The exported names.
constexpr const char* kWizardIdentitySymbol = "VvWizardIdentity";
constexpr const char* kWizardGuideIdSymbol = "GetGuideID";
constexpr const char* kWizardInstructionSymbol = "Instruction";
constexpr const char* kWizardModifySymbol = "ModifyPOS";

// The wizard's mask, ANDed with the model's "SupportedGuide" (1 PID, 2 PLS; POS 3).
using WizardGuideIdFn = int (*)();
// Runs the wizard; nonzero when completed and `out` holds the programs.
using WizardInstructionFn = int (*)(tagGuideInputData* in, int reserved, tagGuideOutputData* out);
// Positioning only: changes `config` (read back from a generated program).
using WizardModifyFn = int (*)(tagGuideInputData* in, tagPOSConfigData* config,
                               tagGuideOutputData* out);

#define VV_WIZARD_EXPORT extern "C" __attribute__((visibility("default")))

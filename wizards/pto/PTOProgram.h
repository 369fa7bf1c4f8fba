// Turning a pulse-train configuration into its two IL subprograms: one that
// writes the envelope table into D registers, and one that runs PLS on it.
#pragma once
#include "platform/datamodel/wizard/WizardRecords.h"
#include "wizards/pto/PTOConfig.h"

// Adds both subprograms to `out` under the configuration's names; the texts
// follow the interface language. False (and nothing added) when either
// pointer is null.
bool g_fGeneratePTOProgram(tagGuideOutputData* out, const tagPTOConfigData* config);

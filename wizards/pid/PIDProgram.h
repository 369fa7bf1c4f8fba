// Turning a PID configuration into its two IL subprograms: one that moves
// the settings into the parameter area S3..S3+19, and one that runs PID.
#pragma once
#include "platform/datamodel/wizard/WizardRecords.h"
#include "wizards/pid/PIDConfig.h"

// The mode word at S3+1: bit 0 backward action, bit 1 input variation alarm,
// bit 2 output variation alarm, bit 5 output limits.
int g_fPackPIDModeWord(const tagPIDConfigData& config);

// Adds both subprograms to `out` under the configuration's names; the texts
// follow the interface language. False (and nothing added) when either
// pointer is null.
bool g_fGeneratePIDProgram(tagGuideOutputData* out, const tagPIDConfigData* config);

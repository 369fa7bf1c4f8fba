// Turning a positioning configuration into its IL subprogram, and back into
// the absolute form the wizard's pages work with. The generated text is a
// format: the program reads it back to change the path later, so its line
// order, keywords and operand positions stay as they are.
#pragma once
#include "platform/datamodel/wizard/WizardRecords.h"

// The busy flag of pulse output 0..3: SM98..SM101.
int g_fPOSBusyFlag(int pulsePort);

// Writes the subprogram of `config` into `out` under its name: a header
// comment, then per segment (keys 1..N in order; a missing key is skipped)
// the lines loading its parameters into consecutive D elements and running
// LIN, CW or CCW, chained through one M step flag each. Texts follow the
// interface language. Nothing happens when either pointer is null.
void g_fGeneratePOSProgram(tagGuideOutputData* out, tagPOSConfigData* config);

// Prepares a configuration for the pages: copies the address ranges of
// `input`, and (in modify mode, where the segments were read back from a
// program) turns relative coordinates into absolute ones and the
// pass-through point read into the centre fields back into its own fields.
void g_fPreparePOSConfig(const tagGuideInputData& input, tagPOSConfigData& config);

// Checks one read operand against one operand of an instruction definition:
// its kind against the element-kind mask, Z indexing against the index mask,
// the element against the model's ranges (octal X and Y), bit group counts,
// constant ranges, the data type, and that a 32-bit value has its second
// register.
#pragma once
#include <wx/string.h>

#include "platform/compiler/CheckResult.h"
#include "platform/compiler/InstructionIndex.h"
#include "platform/compiler/OperandForm.h"

class IHardwareQueryer;

struct tagOperandContext {
  IHardwareQueryer* hardware = nullptr;
  const tagElemDataTypes* dataTypes = nullptr;
  const wxString* mnemonic = nullptr;
  int nNumber = 1;  // operand number, from 1
};

// True when the operand fits; `dataType` then receives its data type code.
// Otherwise `error` (when given) gets the code and parameters, not the position.
bool g_fCheckOperand(const tagOperandForm& form, const wxString& written, const NewOperand& operand,
                     const tagOperandLimits& limits, const tagOperandContext& context,
                     tagCheckMessage* error, int* dataType);

// The element checks alone (existence, range, octal numbers, group end, index
// register): true when the element exists on the model.
bool g_fCheckElementOnModel(const tagOperandForm& form, const wxString& written,
                            IHardwareQueryer* hardware, tagCheckMessage* error);

// "D0-D7999", "X0-X177": the range of a register as the user writes it; empty
// when the model has no such register.
wxString g_fElemRangeText(IHardwareQueryer* hardware, const wxString& reg);

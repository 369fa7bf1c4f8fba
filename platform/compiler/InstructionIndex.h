// The instruction set of one series arranged for line checking: every
// definition of a mnemonic (its forms, in definition order), looked up by the
// mnemonic as shown or as stored, with the bit group limits of each operand.
// Built once from an instruction queryer; immutable afterwards.
#pragma once
#include <wx/hashmap.h>
#include <wx/string.h>

#include <cstdint>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/query/NewCommand.h"

class IInstructionQueryer;

struct tagOperandLimits {
  int nGroupMin = 0;  // bit group count limits of the instruction set, 0 when none
  int nGroupMax = 0;
};

struct tagInstructionForm {
  NewCommand command;
  std::vector<tagOperandLimits> limits;  // one per operand
  // The last operand names a subprogram: the subprogram's arguments follow it.
  bool bTakesArguments = false;
};

// Data types (CASTTYPE data_type) each kind bit of the masks may carry;
// timers and counters are bits as contacts and values as registers, so
// theirs join both. 0 where the instruction set does not tell.
struct tagElemDataTypes {
  uint32_t byKindBit[32] = {};
};

class CInstructionIndex {
 public:
  // Null when the queryer cannot list its instructions.
  static std::unique_ptr<CInstructionIndex> Build(IInstructionQueryer& queryer);

  // The forms of a mnemonic (upper case, either form); null when unknown.
  const std::vector<tagInstructionForm>* FindForms(const wxString& upperMnemonic) const;
  const tagElemDataTypes& ElemDataTypes() const { return m_dataTypes; }

 private:
  // By mnemonic as shown.
  std::unordered_map<wxString, std::vector<tagInstructionForm>, wxStringHash, wxStringEqual> m_forms;
  // Comparison mnemonics as stored ("LD20") to their shown form ("LD>=").
  std::unordered_map<wxString, wxString, wxStringHash, wxStringEqual> m_storedNames;
  tagElemDataTypes m_dataTypes;
};

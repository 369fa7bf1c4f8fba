// The instruction set of one series arranged for line checking: every
// definition of a mnemonic (its forms, in definition order), looked up by the
// mnemonic as shown or as stored, with the bit group limits of each operand.
// Built once from an instruction queryer; immutable afterwards.
#pragma once
#include <wx/string.h>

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

// Data types of element kinds (CASTTYPE data_type), by register or form.
struct tagElemDataTypes {
  std::unordered_map<std::string, int> byCastName;
  int Of(const char* castName) const;
};

class CInstructionIndex {
 public:
  // Null when the queryer cannot list its instructions.
  static std::unique_ptr<CInstructionIndex> Build(IInstructionQueryer& queryer);

  // The forms of a mnemonic (upper case, either form); null when unknown.
  const std::vector<tagInstructionForm>* FindForms(const wxString& upperMnemonic) const;
  const tagElemDataTypes& ElemDataTypes() const { return m_dataTypes; }

 private:
  std::unordered_map<std::string, std::vector<tagInstructionForm>> m_forms;  // by shown mnemonic
  tagElemDataTypes m_dataTypes;
};

// Instruction definition records handed out by IInstructionQueryer::GetAllCommands.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

struct NewOperand {
  wxString strDesc;        // operand text shown in hints
  uint32_t dwDataType;     // 1 BOOL, 2 WORD, 4 INT, 8 DWORD, 16 DINT, 32 REAL (bit set)
  uint32_t dwIOType;       // 0 in, 1 out, 2 in_out, 3 temp
  uint32_t dwElemMask;     // element-kind mask: bit 0 constant ... bit 24 IP address
  uint32_t dwIndexFlag;    // non-zero when the operand may carry an index register
};

struct NewCommand {
  wxString strElemName;    // the definition's element name in the XML ("LD12")
  wxString strName;        // the mnemonic, upper case ("LD<>")
  uint32_t dwInsType;      // instruction class (ins_type)
  uint32_t dwElemType;     // ladder element kind; 9999 when none
  uint32_t dwScope;        // context class
  uint32_t dwOffer;        // non-zero when offered in the entry box
  std::vector<NewOperand> operands;
  uint32_t dwCode = 0;     // compiler code
};

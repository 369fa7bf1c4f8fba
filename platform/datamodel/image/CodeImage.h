// The compiled code of a project (PLCAPP.UCD, plain form): the units with
// their place in the code and the instructions, each an opcode (the
// instruction definition's code) and its encoded operands. The byte layout
// is written down in docs/IMAGE_FORMAT.md; a controller runs exactly this.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/datamodel/BaseData.h"

enum EnumCodeOperandTag : uint8_t {
  CODE_ELEMENT = 1,     // area, number, index
  CODE_BIT_GROUP = 2,   // area, group count, number, index
  CODE_DATA_BIT = 3,    // area, number, bit
  CODE_INTEGER = 4,     // written form, [base], value
  CODE_REAL = 5,        // 32-bit float
  CODE_STRING = 6,      // UTF-8 bytes without the quotes
  CODE_IP = 7,          // four bytes
  CODE_SUBPROGRAM = 8,  // the SBR number of a CALL's target
  CODE_LABEL = 9,       // written form, label number
};

enum EnumCodeArea : uint8_t {
  AREA_X = 1, AREA_Y, AREA_M, AREA_S, AREA_LM, AREA_SM, AREA_T,
  AREA_C, AREA_D, AREA_SD, AREA_V, AREA_Z, AREA_R,
};
constexpr uint8_t kLastCodeArea = AREA_R;
constexpr uint8_t kNoIndex = 0xFF;

// How an integer constant or a label was written.
enum EnumConstantForm : uint8_t {
  CONST_PLAIN = 0,  // 100
  CONST_K = 1,      // K100
  CONST_H = 2,      // H64
  CONST_RADIX = 3,  // 16#64 (base kept in nBase)
};

enum EnumCodeRole : uint8_t { CODE_ROLE_MAIN = 0, CODE_ROLE_SUB = 1, CODE_ROLE_INT = 2 };

struct tagCodeOperand {
  uint8_t nTag = CODE_ELEMENT;
  uint8_t nArea = 0;
  uint32_t nNumber = 0;  // element, register, subprogram or label number
  uint8_t nIndex = kNoIndex;
  uint8_t nGroup = 0;    // Kn of a bit group
  uint8_t nBit = 0;      // bit of a data register
  uint8_t nForm = CONST_PLAIN;
  uint8_t nBase = 10;
  int64_t nValue = 0;
  float fValue = 0.0f;
  std::string strBytes;  // string operand, UTF-8
  uint8_t ip[4] = {0, 0, 0, 0};

  bool operator==(const tagCodeOperand&) const = default;
};

struct tagCodeInstruction {
  uint16_t nOpcode = 0;
  std::vector<tagCodeOperand> operands;
  bool operator==(const tagCodeInstruction&) const = default;
};

struct tagCodeUnit {
  uint8_t nRole = CODE_ROLE_MAIN;
  uint16_t nNumber = 0;  // 0 main, subprogram number or interrupt event
  uint32_t nFirst = 0;   // index of its first instruction
  uint32_t nCount = 0;   // its instructions, structural words included
  bool operator==(const tagCodeUnit&) const = default;
};

class CCodeImage : public CBaseData {
 public:
  wxString m_strSeries;
  std::vector<tagCodeUnit> m_units;
  std::vector<tagCodeInstruction> m_code;

  // 1 step per instruction and 1 per operand.
  static uint32_t StepsOf(const tagCodeInstruction& instruction) {
    return 1 + static_cast<uint32_t>(instruction.operands.size());
  }
  uint32_t CountSteps() const;
  // The code section's bytes as the file holds them (the second checksum).
  std::vector<uint8_t> EncodeCode() const;

 protected:
  const char* GetFileKind() const override { return "UCD "; }
  void SerializeContent(CDataArchive& ar, uint16_t version) override;
  void ClearContent() override;
};

// An operand's text as an instruction line writes it ("D10Z2", "K4M10",
// "X17", "H1F", "\"abc\""); a CALL's subprogram comes out as its number,
// which the caller replaces by the unit's name.
wxString g_fCodeOperandText(const tagCodeOperand& operand);
// The register prefix of an area code ("D"), empty for an unknown code.
const char* g_fCodeAreaName(uint8_t area);

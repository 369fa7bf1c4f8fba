// Reads the plain program file (PLCAPP.UCD): the data-file frame with its
// CRC-32, then the series, step count, units and instructions. Every field is
// checked against what is left of the file before it is used.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

enum EnumSimOperandTag : uint8_t {
  OPERAND_ELEMENT = 1,
  OPERAND_GROUP = 2,
  OPERAND_DATA_BIT = 3,
  OPERAND_INTEGER = 4,
  OPERAND_REAL = 5,
  OPERAND_STRING = 6,
  OPERAND_IP = 7,
  OPERAND_SUBPROGRAM = 8,
  OPERAND_LABEL = 9,
};

struct tagSimOperand {
  uint8_t tag = 0;
  uint8_t area = 0;      // element, group, data bit
  uint32_t number = 0;   // element, register, subprogram or label number
  uint8_t index = 0xFF;  // Z register of an indexed operand, FF none
  uint8_t group = 0;     // n of Kn
  uint8_t bit = 0;       // bit of a data register
  int64_t value = 0;     // integer constant
  float real = 0.0f;     // real constant
};

struct tagSimInstruction {
  uint16_t opcode = 0;
  std::vector<tagSimOperand> operands;
};

struct tagSimImageUnit {
  uint8_t role = 0;  // 0 main, 1 subprogram, 2 interrupt
  uint16_t number = 0;
  uint32_t first = 0;
  uint32_t count = 0;
};

struct tagSimImage {
  std::string series;
  uint32_t steps = 0;
  std::vector<tagSimImageUnit> units;
  std::vector<tagSimInstruction> code;
};

bool g_fReadSimImage(const std::vector<uint8_t>& file, tagSimImage* image, wxString* error);
// CRC-32 (IEEE 802.3, zlib's crc32) of the frame.
uint32_t g_fSimCrc32(const uint8_t* data, size_t size);

// Reads one operand text: which kind of element or constant it is (the bit
// of the instruction set's element-kind masks), its register, number, bit
// group, index and value, and its normal form. Whether the element exists
// on the model is checked elsewhere.
#pragma once
#include <wx/string.h>

#include <cstdint>

// Bits of the element-kind masks (input_type) of the instruction set.
enum EnumKindBit {
  KIND_CONSTANT = 0,
  KIND_KNX = 1,
  KIND_KNY = 2,
  KIND_KNM = 3,
  KIND_KNS = 4,
  KIND_KNLM = 5,
  KIND_KNSM = 6,
  KIND_D = 7,
  KIND_SD = 8,
  KIND_C = 9,
  KIND_T = 10,
  KIND_V = 11,
  KIND_Z = 12,
  KIND_X = 13,
  KIND_Y = 14,
  KIND_M = 15,
  KIND_S = 16,
  KIND_LM = 17,
  KIND_SM = 18,
  KIND_SUBPROGRAM = 19,
  KIND_HN = 20,
  KIND_DATA_BIT = 21,
  KIND_R = 22,
  KIND_STRING = 23,
  KIND_IP = 24,
  KIND_NONE = -1,
};

constexpr uint32_t g_fKindMask(int bit) { return bit < 0 ? 0u : (1u << bit); }

enum EnumOperandForm {
  FORM_INVALID,   // none of the forms
  FORM_BROKEN,    // looks like a number or an element but is malformed
  FORM_NAME,      // a variable or subprogram name
  FORM_ELEMENT,   // D100, X17, D10Z2
  FORM_GROUP,     // K4M10, K2Y0Z1
  FORM_DATA_BIT,  // D100.5
  FORM_INTEGER,   // K100, H1F, 100, 16#FF
  FORM_REAL,      // 1.5, -2e3
  FORM_STRING,    // "abc"
  FORM_IP,        // 192.168.1.10
};

struct tagOperandForm {
  EnumOperandForm nForm = FORM_INVALID;
  int nKindBit = KIND_NONE;
  wxString strReg;      // register, upper case ("D", "X", "LM")
  int nNumber = -1;     // element number as a value (X, Y octal); -1 when not readable
  int nGroup = 0;       // bit group count
  int nIndex = -1;      // Z register number; -1 without index
  int nBit = -1;        // bit of a data register
  int64_t nValue = 0;   // integer constants
  double dValue = 0.0;  // real constants
  wxString strNormal;   // upper case, no leading zeros; constants as written but K and H upper

  bool IsElement() const {
    return nForm == FORM_ELEMENT || nForm == FORM_GROUP || nForm == FORM_DATA_BIT;
  }
  bool IsConstant() const {
    return nForm == FORM_INTEGER || nForm == FORM_REAL || nForm == FORM_STRING ||
           nForm == FORM_IP;
  }
};

tagOperandForm g_fReadOperandForm(const wxString& text);
// The same into `form`, reusing its texts' storage (for checking many operands).
void g_fReadOperandForm(const wxString& text, tagOperandForm* form);

// The kind bit of a register name ("D" -> KIND_D); KIND_NONE for others.
int g_fRegisterKindBit(const wxString& upperReg);

// The kind names of a mask joined by "/", as the operand hints show them
// ("constant/KnX/.../D"), in the interface language.
wxString g_fKindMaskText(uint32_t mask);

// Classifies an operand text: element addresses in their forms, constants,
// strings, IP addresses and symbol names.
//
// Element forms (register names X, Y, M, LM, SM, S, T, C, D, DD, Z, V, SD, R,
// any letter case; numbers, group counts and indexes are digit strings as
// written, X and Y numbers being octal by convention):
//   2  register and number            D100, X17
//   14 bit group                      K4M10   (4 x 4 bits from M10)
//   16 register indexed by Z          D10Z2
//   18 bit group indexed by Z         K2Y0Z1
//   20 bit of a data register         D100.5  (bit 0 to 15)
// Constants and other operands:
//   38 decimal integer                100, -5
//   39 integer with a radix prefix    2#1010, 8#17, 16#FF
//   40 real number                    1.5, -2e3, 12345678901
//   42 string in double quotes        "abc"
//   44 IP address                     192.168.1.10
//   1  symbol name                    Motor_On, #Local (not with kParseElementsOnly)
//   0  none of these (empty text, blanks, a number of more than 9 digits ...)
// The parser checks the form only; whether an element exists on the
// controller model is the hardware queryer's answer.
#pragma once
#include <wx/string.h>

enum EnumSymType {
  SYM_INVALID = 0,
  SYM_NAME = 1,
  SYM_ELEMENT = 2,
  SYM_BIT_GROUP = 14,
  SYM_INDEXED = 16,
  SYM_BIT_GROUP_INDEXED = 18,
  SYM_DATA_BIT = 20,
  SYM_CONST_DECIMAL = 38,
  SYM_CONST_RADIX = 39,
  SYM_CONST_REAL = 40,
  SYM_STRING = 42,
  SYM_IP_ADDRESS = 44,
};

// Parser flags.
constexpr int kParseElementsOnly = 1;  // a name-like text is SYM_INVALID, not SYM_NAME

class CSymbolNameParser {
 public:
  CSymbolNameParser(const wxString& text, int flags = 0);

  int GetSymType() const { return m_type; }
  // Parts as written. `extra` is the bit of a data-register bit, the digits
  // of a radix constant, or empty.
  void GetResult(int* type, wxString* regName, wxString* number, wxString* group,
                 wxString* index, wxString* extra) const;
  const wxString& GetRegName() const { return m_reg; }
  const wxString& GetNumberText() const { return m_number; }
  const wxString& GetGroupText() const { return m_group; }
  const wxString& GetIndexText() const { return m_index; }
  const wxString& GetExtraText() const { return m_extra; }
  const wxString& GetText() const { return m_text; }

  // Kinds 2, 14, 16, 18 and 20.
  bool IsElement() const;
  // The element number as a value: octal digits for X and Y (-1 when a digit
  // is 8 or 9), decimal otherwise; -1 without a number.
  int GetElemNumber() const;

 private:
  bool ParseElement(const wxString& text);
  bool ParseConstant(const wxString& text);
  bool IsName(const wxString& text) const;

  wxString m_text;
  int m_type = SYM_INVALID;
  wxString m_reg, m_number, m_group, m_index, m_extra;
};

// True for the register names above (upper case expected).
bool g_fIsRegisterName(const wxString& upperName);
// Reads a digit string (at most 9 digits) in base 8 or 10; -1 when not possible.
int g_fParseDigits(const wxString& digits, int base);

#include "platform/compiler/OperandForm.h"

#include <cmath>
#include <string>
#include <limits>

#include "platform/base/InterfaceLanguage.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/datamodel/NumberText.h"
#include "platform/datamodel/SymbolNameParser.h"

namespace {

// Reads digits of a base into a value; false when a digit does not belong
// to the base or the value passes 2^40 (far beyond any operand).
bool ReadDigits(const wxString& digits, int base, int64_t* value) {
  if (digits.empty()) return false;
  int64_t v = 0;
  for (wxUniChar c : digits) {
    const int d = g_fHexDigitValue(c);
    if (d < 0 || d >= base) return false;
    v = v * base + d;
    if (v > (int64_t{1} << 40)) return false;
  }
  *value = v;
  return true;
}

// K<decimal> and H<hex>: true when the text has that form (then `form` is
// filled, FORM_BROKEN when the digits are too many).
bool ReadPrefixedConstant(const wxString& text, tagOperandForm& form) {
  if (text.length() < 2) return false;
  const wxUniChar prefix = wxUniChar(static_cast<wchar_t>(towupper(text[0].GetValue())));
  if (prefix == 'K') {
    size_t i = 1;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    const wxString digits = text.Mid(i);
    if (digits.empty()) return false;
    for (wxUniChar c : digits)
      if (c < '0' || c > '9') return false;
    int64_t value = 0;
    form.nKindBit = KIND_CONSTANT;
    if (!ReadDigits(digits, 10, &value)) {
      form.nForm = FORM_BROKEN;
      return true;
    }
    form.nForm = FORM_INTEGER;
    form.nValue = negative ? -value : value;
    form.strNormal = L"K" + std::to_wstring(form.nValue);
    return true;
  }
  if (prefix == 'H') {
    const wxString digits = text.Mid(1);
    for (wxUniChar c : digits)
      if (g_fHexDigitValue(c) < 0) return false;
    int64_t value = 0;
    form.nKindBit = KIND_CONSTANT;
    if (!ReadDigits(digits, 16, &value)) {
      form.nForm = FORM_BROKEN;
      return true;
    }
    form.nForm = FORM_INTEGER;
    form.nValue = value;
    form.strNormal = L"H" + digits.Upper();
    return true;
  }
  return false;
}

// Leading digits, a sign or a radix prefix: the text was meant as a number.
bool LooksNumeric(const wxString& text) {
  const wxUniChar c = text[0];
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

}  // namespace

int g_fRegisterKindBit(const wxString& reg) {
  static const struct {
    const wchar_t* name;
    int bit;
  } kRegisters[] = {{L"D", KIND_D},   {L"SD", KIND_SD}, {L"C", KIND_C},   {L"T", KIND_T},
                    {L"V", KIND_V},   {L"Z", KIND_Z},   {L"X", KIND_X},   {L"Y", KIND_Y},
                    {L"M", KIND_M},   {L"S", KIND_S},   {L"LM", KIND_LM}, {L"SM", KIND_SM},
                    {L"R", KIND_R}};
  for (const auto& r : kRegisters)
    if (reg == r.name) return r.bit;
  return KIND_NONE;
}

tagOperandForm g_fReadOperandForm(const wxString& text) {
  tagOperandForm form;
  if (text.empty()) return form;
  if (ReadPrefixedConstant(text, form)) return form;

  const CSymbolNameParser parsed(text);
  const int type = parsed.GetSymType();
  switch (type) {
    case SYM_ELEMENT:
    case SYM_INDEXED:
    case SYM_BIT_GROUP:
    case SYM_BIT_GROUP_INDEXED:
    case SYM_DATA_BIT: {
      form.strReg = parsed.GetRegName().Upper();
      form.nNumber = parsed.GetElemNumber();
      const wxString number = g_fStripLeadingZeros(parsed.GetNumberText());
      form.strNormal = form.strReg + number;
      if (type == SYM_BIT_GROUP || type == SYM_BIT_GROUP_INDEXED) {
        form.nForm = FORM_GROUP;
        form.nGroup = g_fParseDigits(parsed.GetGroupText(), 10);
        static const struct {
          const wchar_t* reg;
          int bit;
        } kGroups[] = {{L"X", KIND_KNX}, {L"Y", KIND_KNY},   {L"M", KIND_KNM},
                       {L"S", KIND_KNS}, {L"LM", KIND_KNLM}, {L"SM", KIND_KNSM}};
        for (const auto& g : kGroups)
          if (form.strReg == g.reg) form.nKindBit = g.bit;
        form.strNormal = L"K" + std::to_wstring(form.nGroup) + form.strNormal;
      } else if (type == SYM_DATA_BIT) {
        form.nForm = FORM_DATA_BIT;
        form.nKindBit = KIND_DATA_BIT;
        form.nBit = g_fParseDigits(parsed.GetExtraText(), 10);
        form.strNormal << L'.' << std::to_wstring(form.nBit);
      } else {
        form.nForm = FORM_ELEMENT;
        form.nKindBit = g_fRegisterKindBit(form.strReg);
      }
      if (!parsed.GetIndexText().empty()) {
        form.nIndex = g_fParseDigits(parsed.GetIndexText(), 10);
        form.strNormal << L'Z' << std::to_wstring(form.nIndex);
      }
      return form;
    }
    case SYM_CONST_DECIMAL: {
      int64_t value = 0;
      wxString digits = text;
      const bool negative = digits[0] == '-';
      if (negative || digits[0] == '+') digits = digits.Mid(1);
      form.nKindBit = KIND_CONSTANT;
      if (!ReadDigits(digits, 10, &value)) {
        form.nForm = FORM_BROKEN;
        return form;
      }
      form.nForm = FORM_INTEGER;
      form.nValue = negative ? -value : value;
      form.strNormal = text;
      return form;
    }
    case SYM_CONST_RADIX: {
      long base = 10;
      parsed.GetNumberText().ToLong(&base);
      int64_t value = 0;
      form.nKindBit = KIND_CONSTANT;
      if (!ReadDigits(parsed.GetExtraText(), static_cast<int>(base), &value)) {
        form.nForm = FORM_BROKEN;
        return form;
      }
      form.nForm = FORM_INTEGER;
      form.nValue = value;
      form.strNormal = parsed.GetNumberText() + L"#" + parsed.GetExtraText().Upper();
      return form;
    }
    case SYM_CONST_REAL: {
      double value = 0.0;
      form.nKindBit = KIND_CONSTANT;
      if (!text.ToCDouble(&value) || !std::isfinite(value)) {
        form.nForm = FORM_BROKEN;
        return form;
      }
      form.nForm = FORM_REAL;
      form.dValue = value;
      form.strNormal = text;
      return form;
    }
    case SYM_STRING:
      form.nForm = FORM_STRING;
      form.nKindBit = KIND_STRING;
      form.strNormal = text;
      return form;
    case SYM_IP_ADDRESS:
      form.nForm = FORM_IP;
      form.nKindBit = KIND_IP;
      form.strNormal = text;
      return form;
    case SYM_NAME:
      form.nForm = FORM_NAME;
      form.strNormal = text;
      return form;
    default:
      break;
  }
  // An over-long element number, a radix constant with foreign digits, "D100.16":
  // meant as an element or a number, but broken.
  const wxString upper = text.Upper();
  size_t letters = 0;
  while (letters < upper.length() && upper[letters] >= 'A' && upper[letters] <= 'Z') ++letters;
  if (LooksNumeric(text) || (letters > 0 && g_fIsRegisterName(upper.Left(letters)) &&
                             letters < upper.length() && upper[letters] >= '0' &&
                             upper[letters] <= '9'))
    form.nForm = FORM_BROKEN;
  return form;
}

wxString g_fKindMaskText(uint32_t mask) {
  static const char* const kNames[] = {nullptr, "KnX", "KnY", "KnM", "KnS", "KnLM", "KnSM",
                                       "D",     "SD",  "C",   "T",   "V",   "Z",    "X",
                                       "Y",     "M",   "S",   "LM",  "SM",  nullptr, "Hn",
                                       "Dx.y",  "R",   nullptr, nullptr};
  wxString text;
  for (int bit = 0; bit <= KIND_IP; ++bit) {
    if (!(mask & g_fKindMask(bit))) continue;
    wxString name;
    if (bit == KIND_CONSTANT)
      name = g_fLocalText("constant", "常数");
    else if (bit == KIND_SUBPROGRAM)
      name = g_fLocalText("subprogram name", "子程序名");
    else if (bit == KIND_STRING)
      name = g_fLocalText("string", "字符串");
    else if (bit == KIND_IP)
      name = g_fLocalText("IP address", "IP 地址");
    else
      name = kNames[bit];
    if (!text.empty()) text << "/";
    text << name;
  }
  return text;
}

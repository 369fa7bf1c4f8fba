/*
 * Classifies operand text and fills a tagOperandForm with its kind, values and a normal spelling.
 * Readers are tried in a fixed order: K and H constants, then element addresses, both working
 * directly on the characters, and the symbol parser only for what is left. A reader that returns
 * false has left the form as it was, so the next one starts from the reset state. FORM_BROKEN
 * marks text that was meant as a number or element but cannot be read, FORM_INVALID the rest.
 */
#include "platform/compiler/OperandForm.h"

#include <charconv>
#include <cmath>

#include "platform/base/InterfaceLanguage.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/datamodel/ElemAddressScan.h"
#include "platform/datamodel/NumberText.h"
#include "platform/datamodel/SymbolNameParser.h"

namespace {

// Reads digits of a base into a value; false when a digit does not belong
// to the base or the value passes 2^40 (far beyond any operand).
bool ReadDigits(const wchar_t* digits, size_t length, int base, int64_t* value) {
  if (length == 0) return false;
  int64_t v = 0;
  for (size_t i = 0; i < length; ++i) {
    const int d = g_fHexDigitValue(digits[i]);
    if (d < 0 || d >= base) return false;
    // Testing the limit after each digit keeps v far from overflow: it is at most 2^40 * 16 + 15
    // before the test.
    v = v * base + d;
    if (v > (int64_t{1} << 40)) return false;
  }
  *value = v;
  return true;
}

bool ReadDigits(const wxString& digits, int base, int64_t* value) {
  return ReadDigits(digits.wc_str(), digits.length(), base, value);
}

// K<decimal> and H<hex>: true when the text has that form (then `form` is
// filled, FORM_BROKEN when the digits are too many).
bool ReadPrefixedConstant(const wxString& text, tagOperandForm& form) {
  const wchar_t* const s = text.wc_str();
  const size_t n = text.length();
  if (n < 2) return false;
  const wchar_t prefix = static_cast<wchar_t>(towupper(s[0]));
  if (prefix == 'K') {
    size_t i = 1;
    const bool negative = s[i] == '-';
    if (s[i] == '-' || s[i] == '+') ++i;
    if (i == n) return false;
    // A non-digit returns false with the form untouched, which lets a bit group such as K4M0 go on
    // to ReadElement.
    for (size_t j = i; j < n; ++j)
      if (s[j] < '0' || s[j] > '9') return false;
    int64_t value = 0;
    form.nKindBit = KIND_CONSTANT;
    if (!ReadDigits(s + i, n - i, 10, &value)) {
      form.nForm = FORM_BROKEN;
      return true;
    }
    form.nForm = FORM_INTEGER;
    form.nValue = negative ? -value : value;
    // A value up to 2^40 has 13 digits, so it fits with its sign. Writing the number anew drops a
    // plus sign and leading zeros: k+007 becomes K7.
    char digits[24];
    const char* const end = std::to_chars(digits, digits + sizeof digits, form.nValue).ptr;
    form.strNormal = L'K';
    for (const char* d = digits; d != end; ++d) form.strNormal += static_cast<wchar_t>(*d);
    return true;
  }
  if (prefix == 'H') {
    // Unlike K, H takes no sign. Its normal text keeps leading zeros and only raises the letters:
    // h0ff becomes H0FF with value 255.
    for (size_t j = 1; j < n; ++j)
      if (g_fHexDigitValue(s[j]) < 0) return false;
    int64_t value = 0;
    form.nKindBit = KIND_CONSTANT;
    if (!ReadDigits(s + 1, n - 1, 16, &value)) {
      form.nForm = FORM_BROKEN;
      return true;
    }
    form.nForm = FORM_INTEGER;
    form.nValue = value;
    form.strNormal = L'H';
    for (size_t j = 1; j < n; ++j) form.strNormal += static_cast<wchar_t>(towupper(s[j]));
    return true;
  }
  return false;
}

// Element addresses straight from the text, without a parser's copies.
bool ReadElement(const wxString& text, tagOperandForm& form) {
  const wchar_t* const s = text.wc_str();
  const size_t n = text.length();
  tagElemSpans spans;
  if (!g_fScanElemAddress(s, n, &spans)) return false;
  form.strReg = g_fScannedRegister(s, spans);
  const wchar_t* number = s + spans.nRegEnd;
  const wchar_t* const numberEnd = s + spans.nNumberEnd;
  // With bOctal set, the digits 17 give 15. The normal text below copies the written digits, so it
  // still says 17.
  form.nNumber = g_fReadDigitRun(number, numberEnd - number, spans.bOctal ? 8 : 10);
  // Skips the one character between number and tail: in D100.5 the number ends at 4 and the bit
  // starts at 5.
  const size_t tail = spans.nNumberEnd + 1;  // index or bit

  wchar_t normal[64];
  wchar_t* out = normal;
  const int type = spans.nType;
  if (type == SYM_BIT_GROUP || type == SYM_BIT_GROUP_INDEXED) {
    form.nForm = FORM_GROUP;
    // The count stands between the K and the register: in K4M0 the register begins at 2, so one
    // digit is read.
    form.nGroup = g_fReadDigitRun(s + 1, spans.nRegBegin - 1, 10);
    static const struct {
      const wchar_t* reg;
      int bit;
    } kGroups[] = {{L"X", KIND_KNX}, {L"Y", KIND_KNY},   {L"M", KIND_KNM},
                   {L"S", KIND_KNS}, {L"LM", KIND_KNLM}, {L"SM", KIND_KNSM}};
    // A register outside this table leaves KIND_NONE, which g_fCheckOperand refuses.
    for (const auto& g : kGroups)
      if (form.strReg == g.reg) form.nKindBit = g.bit;
    *out++ = L'K';
    out = g_fWriteNumber(out, form.nGroup, 10);
  } else if (type == SYM_DATA_BIT) {
    form.nForm = FORM_DATA_BIT;
    form.nKindBit = KIND_DATA_BIT;
    form.nBit = g_fReadDigitRun(s + tail, n - tail, 10);
  } else {
    form.nForm = FORM_ELEMENT;
    form.nKindBit = g_fRegisterKindBit(form.strReg);
  }
  for (const wxUniChar c : form.strReg) *out++ = c;
  while (number + 1 < numberEnd && *number == L'0') ++number;  // "D0100" is D100
  while (number < numberEnd) *out++ = *number++;
  if (type == SYM_DATA_BIT) {
    *out++ = L'.';
    out = g_fWriteNumber(out, form.nBit, 10);
  }
  if (type == SYM_INDEXED || type == SYM_BIT_GROUP_INDEXED) {
    form.nIndex = g_fReadDigitRun(s + tail, n - tail, 10);
    *out++ = L'Z';
    out = g_fWriteNumber(out, form.nIndex, 10);
  }
  form.strNormal.assign(normal, out - normal);
  return true;
}

// Leading digits, a sign or a radix prefix: the text was meant as a number.
bool LooksNumeric(const wxString& text) {
  // The text must not be empty here; g_fReadOperandForm returns early for an empty one.
  const wxUniChar c = text[0];
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

}  // namespace

int g_fRegisterKindBit(const wxString& reg) {
  // Registers have one or two letters; compared as characters, not texts.
  static const struct {
    wchar_t name[3];
    int bit;
  } kRegisters[] = {{L"D", KIND_D},   {L"SD", KIND_SD}, {L"C", KIND_C},   {L"T", KIND_T},
                    {L"V", KIND_V},   {L"Z", KIND_Z},   {L"X", KIND_X},   {L"Y", KIND_Y},
                    {L"M", KIND_M},   {L"S", KIND_S},   {L"LM", KIND_LM}, {L"SM", KIND_SM},
                    {L"R", KIND_R}};
  if (reg.empty() || reg.length() > 2) return KIND_NONE;
  const wchar_t first = reg[0].GetValue();
  // A one-letter name is padded with a null character, as the table entries are, so S does not
  // match SD or SM.
  const wchar_t second = reg.length() == 2 ? static_cast<wchar_t>(reg[1].GetValue()) : L'\0';
  for (const auto& r : kRegisters)
    if (r.name[0] == first && r.name[1] == second) return r.bit;
  return KIND_NONE;
}

namespace {
void ReadOtherForm(const wxString& text, tagOperandForm& form);
}  // namespace

tagOperandForm g_fReadOperandForm(const wxString& text) {
  tagOperandForm form;
  g_fReadOperandForm(text, &form);
  return form;
}

void g_fReadOperandForm(const wxString& text, tagOperandForm* out) {
  // Reset field by field: the texts keep their storage for the next operand.
  tagOperandForm& form = *out;
  form.nForm = FORM_INVALID;
  form.nKindBit = KIND_NONE;
  form.strReg.clear();
  // -1 means absent for number, index and bit, since 0 is a valid value for each of them.
  form.nNumber = -1;
  form.nGroup = 0;
  form.nIndex = -1;
  form.nBit = -1;
  form.nValue = 0;
  form.dValue = 0.0;
  form.strNormal.clear();
  if (text.empty()) return;
  if (ReadPrefixedConstant(text, form)) return;
  if (ReadElement(text, form)) return;
  ReadOtherForm(text, form);
}

namespace {
// Constants, strings, IP addresses, names and broken texts.
void ReadOtherForm(const wxString& text, tagOperandForm& form) {
  const CSymbolNameParser parsed(text);
  const int type = parsed.GetSymType();
  switch (type) {
    case SYM_CONST_DECIMAL: {
      int64_t value = 0;
      wxString digits = text;
      const bool negative = digits[0] == '-';
      // ReadDigits takes digits only, so the sign comes off first and is applied afterwards. The
      // normal text keeps it as written: +5 stays +5, while K+5 becomes K5.
      if (negative || digits[0] == '+') digits = digits.Mid(1);
      form.nKindBit = KIND_CONSTANT;
      if (!ReadDigits(digits, 10, &value)) {
        form.nForm = FORM_BROKEN;
        return;
      }
      form.nForm = FORM_INTEGER;
      form.nValue = negative ? -value : value;
      form.strNormal = text;
      return;
    }
    case SYM_CONST_RADIX: {
      // For 16#ff the number text is the base and the extra text the digits: the value is 255 and
      // the normal text 16#FF.
      long base = 10;
      parsed.GetNumberText().ToLong(&base);
      int64_t value = 0;
      form.nKindBit = KIND_CONSTANT;
      if (!ReadDigits(parsed.GetExtraText(), static_cast<int>(base), &value)) {
        form.nForm = FORM_BROKEN;
        return;
      }
      form.nForm = FORM_INTEGER;
      form.nValue = value;
      form.strNormal = parsed.GetNumberText() + L"#" + parsed.GetExtraText().Upper();
      return;
    }
    case SYM_CONST_REAL: {
      double value = 0.0;
      form.nKindBit = KIND_CONSTANT;
      // ToCDouble expects a decimal point whatever the user's locale is; a value too large for a
      // double counts as broken.
      if (!text.ToCDouble(&value) || !std::isfinite(value)) {
        form.nForm = FORM_BROKEN;
        return;
      }
      form.nForm = FORM_REAL;
      form.dValue = value;
      form.strNormal = text;
      return;
    }
    case SYM_STRING:
      form.nForm = FORM_STRING;
      form.nKindBit = KIND_STRING;
      form.strNormal = text;
      return;
    case SYM_IP_ADDRESS:
      form.nForm = FORM_IP;
      form.nKindBit = KIND_IP;
      form.strNormal = text;
      return;
    case SYM_NAME:
      form.nForm = FORM_NAME;
      // The kind stays KIND_NONE, so a name has to be resolved to an address before
      // g_fCheckOperand can accept it.
      form.strNormal = text;
      return;
    default:
      break;
  }
  // An over-long element number, a radix constant with foreign digits, "D100.16":
  // meant as an element or a number, but broken.
  const wxString upper = text.Upper();
  // In D100.16 one letter is counted, D is a register and a digit follows, so the text is broken.
  // Text that fails the test below keeps FORM_INVALID from the reset.
  size_t letters = 0;
  while (letters < upper.length() && upper[letters] >= 'A' && upper[letters] <= 'Z') ++letters;
  if (LooksNumeric(text) || (letters > 0 && g_fIsRegisterName(upper.Left(letters)) &&
                             letters < upper.length() && upper[letters] >= '0' &&
                             upper[letters] <= '9'))
    form.nForm = FORM_BROKEN;
  return;
}
}  // namespace

wxString g_fKindMaskText(uint32_t mask) {
  // Indexed by kind bit, so the order has to follow the KIND_ values. A bit with a nullptr entry
  // needs a branch of its own below, where the name can depend on the interface language.
  static const char* const kNames[] = {nullptr, "KnX", "KnY", "KnM", "KnS", "KnLM", "KnSM",
                                       "D",     "SD",  "C",   "T",   "V",   "Z",    "X",
                                       "Y",     "M",   "S",   "LM",  "SM",  nullptr, "Hn",
                                       "Dx.y",  "R",   nullptr, nullptr};
  wxString text;
  // Bits above KIND_IP are ignored, so a new kind past it would be missing from the text.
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

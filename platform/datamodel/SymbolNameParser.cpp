/*
 * Sorts an operand text into one kind and cuts out its parts, with the whole job done in the
 * constructor; the getters merely read the outcome. The tests run in a fixed order, element
 * address, over-long register number, constant, name, and the first that applies settles the
 * matter. A text that passes none keeps SYM_INVALID and empty parts. Parts stay text as written,
 * and the element number becomes a value when GetElemNumber is called.
 */
#include "platform/datamodel/SymbolNameParser.h"

#include "platform/datamodel/ElemAddressScan.h"

namespace {
// Nine digits reach at most 999999999, which still fits a 32-bit int.
constexpr size_t kMaxDigits = 9;

bool IsAsciiDigit(wxUniChar c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(wxUniChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool AllDigits(const wxString& s, size_t maxLength = kMaxDigits) {
  if (s.empty() || s.length() > maxLength) return false;
  for (wxUniChar c : s)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

// Returns the index just past the digits, or `from` itself when there are none, so callers get the
// run's length by subtraction.
size_t DigitRun(const wxString& s, size_t from) {
  size_t i = from;
  while (i < s.length() && IsAsciiDigit(s[i])) ++i;
  return i;
}

bool IsDigitOf(wxUniChar c, int base) {
  const auto v = c.GetValue();
  if (base == 2) return v == '0' || v == '1';
  if (base == 8) return v >= '0' && v <= '7';
  if (base == 10) return v >= '0' && v <= '9';
  // Whatever base is not 2, 8 or 10 counts as hexadecimal here; ParseConstant lets through 2, 8
  // and 16.
  return (v >= '0' && v <= '9') || (v >= 'A' && v <= 'F') || (v >= 'a' && v <= 'f');
}
}  // namespace

bool g_fIsRegisterName(const wxString& name) {
  // Wide literals: comparing with them needs no conversion.
  static const wchar_t* const kRegisters[] = {L"X", L"Y", L"M", L"LM", L"SM", L"S", L"T",
                                              L"C", L"D", L"DD", L"Z", L"V", L"SD", L"R"};
  for (const wchar_t* reg : kRegisters)
    if (name == reg) return true;
  return false;
}

int g_fParseDigits(const wxString& digits, int base) {
  return g_fReadDigitRun(digits.wc_str(), digits.length(), base);
}

CSymbolNameParser::CSymbolNameParser(const wxString& text, int flags) : m_text(text) {
  if (text.empty()) return;
  // Elements must be tried before names, because D100 consists of a letter and digits and would
  // pass IsName too.
  if (ParseElement(text)) return;
  // A register with an over-long number is a broken address, never a name.
  if (g_fIsRegisterWithLongNumber(text.wc_str(), text.length())) return;
  if (ParseConstant(text)) return;
  if (!(flags & kParseElementsOnly) && IsName(text)) m_type = SYM_NAME;
}

bool CSymbolNameParser::ParseElement(const wxString& text) {
  tagElemSpans spans;
  if (!g_fScanElemAddress(text, &spans)) return false;
  m_type = spans.nType;
  m_reg.assign(text, spans.nRegBegin, spans.nRegEnd - spans.nRegBegin);
  m_number.assign(text, spans.nRegEnd, spans.nNumberEnd - spans.nRegEnd);
  // The group count lies between the leading K and the register: in K4M10 the register begins at
  // 2, so one character from position 1 gives "4".
  if (m_type == SYM_BIT_GROUP || m_type == SYM_BIT_GROUP_INDEXED)
    m_group.assign(text, 1, spans.nRegBegin - 1);
  // The +1 steps over the separator, Z or the point: D10Z2 has its number end at 3, so the index
  // is read from 4 and is "2".
  if (m_type == SYM_INDEXED || m_type == SYM_BIT_GROUP_INDEXED)
    m_index.assign(text, spans.nNumberEnd + 1, wxString::npos);
  else if (m_type == SYM_DATA_BIT)
    m_extra.assign(text, spans.nNumberEnd + 1, wxString::npos);
  return true;
}

bool CSymbolNameParser::ParseConstant(const wxString& t) {
  if (t.length() >= 2 && t[0] == '"' && t.Last() == '"') {
    const wxString inner = t.Mid(1, t.length() - 2);
    // A quote inside the text would leave the end of the string ambiguous, so it is refused; "" is
    // a valid empty string.
    if (inner.Find('"') != wxNOT_FOUND) return false;
    m_type = SYM_STRING;
    m_extra = inner;
    return true;
  }
  // Radix prefix.
  const int hash = t.Find('#');
  // A # at position 0 is no radix prefix and falls through, so that #Local can still be taken as a
  // name.
  if (hash > 0) {
    const wxString prefix = t.Left(hash);
    const wxString digits = t.Mid(hash + 1);
    const int base = prefix == L"2" ? 2 : prefix == L"8" ? 8 : prefix == L"16" ? 16 : 0;
    // Base 0 marks a prefix other than 2, 8 or 16.
    if (!base || digits.empty() || digits.length() > 32) return false;
    for (wxUniChar c : digits)
      if (!IsDigitOf(c, base)) return false;
    m_type = SYM_CONST_RADIX;
    m_number = prefix;
    m_extra = digits;
    return true;
  }
  // IP address: four decimal parts of 0..255.
  if (t.Freq('.') == 3) {
    wxString rest = t;
    bool ip = true;
    for (int part = 0; part < 4 && ip; ++part) {
      const wxString piece = rest.BeforeFirst('.');
      rest = rest.AfterFirst('.');
      // An empty part, as in 1..2.3, fails AllDigits, and the limit of three digits comes before
      // the value check, so 0256 fails by length and 256 by value.
      ip = AllDigits(piece, 3) && g_fParseDigits(piece, 10) <= 255;
    }
    if (ip) {
      m_type = SYM_IP_ADDRESS;
      return true;
    }
    return false;
  }
  // Decimal integer or real number.
  size_t i = 0;
  if (i < t.length() && (t[i] == '+' || t[i] == '-')) ++i;
  const size_t intStart = i;
  i = DigitRun(t, i);
  const size_t intDigits = i - intStart;
  size_t fracDigits = 0;
  bool real = false;
  if (i < t.length() && t[i] == '.') {
    real = true;
    const size_t f = DigitRun(t, i + 1);
    // `i` still stands on the point, so 1.25 gives f = 4 and two fraction digits.
    fracDigits = f - (i + 1);
    i = f;
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, while "-" and "." do not.
  if (intDigits + fracDigits == 0) return false;
  if (i < t.length() && (t[i] == 'e' || t[i] == 'E')) {
    real = true;
    size_t e = i + 1;
    if (e < t.length() && (t[e] == '+' || t[e] == '-')) ++e;
    const size_t expEnd = DigitRun(t, e);
    // An exponent needs one to three digits, so 1e and 1e1000 are both refused.
    if (expEnd == e || expEnd - e > 3) return false;
    i = expEnd;
  }
  if (i != t.length()) return false;
  if (real || intDigits > 10) {
    // Integers too long for 32 bits still are numbers, read as real ones.
    m_type = SYM_CONST_REAL;
  } else {
    m_type = SYM_CONST_DECIMAL;
    m_number = t;
  }
  return true;
}

bool CSymbolNameParser::IsName(const wxString& t) const {
  size_t i = 0;
  if (t[0] == '#') ++i;
  // A lone # is no name. The constructor has already turned away empty text, which makes reading
  // t[0] valid.
  if (i >= t.length()) return false;
  const wxUniChar first = t[i];
  if (!(IsAsciiLetter(first) || first == '_' || first.GetValue() > 0x7F)) return false;
  for (; i < t.length(); ++i) {
    const wxUniChar c = t[i];
    if (!(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c.GetValue() > 0x7F)) return false;
  }
  return true;
}

void CSymbolNameParser::GetResult(int* type, wxString* regName, wxString* number, wxString* group,
                                  wxString* index, wxString* extra) const {
  if (type) *type = m_type;
  if (regName) *regName = m_reg;
  if (number) *number = m_number;
  if (group) *group = m_group;
  if (index) *index = m_index;
  if (extra) *extra = m_extra;
}

bool CSymbolNameParser::IsElement() const {
  return m_type == SYM_ELEMENT || m_type == SYM_BIT_GROUP || m_type == SYM_INDEXED ||
         m_type == SYM_BIT_GROUP_INDEXED || m_type == SYM_DATA_BIT;
}

int CSymbolNameParser::GetElemNumber() const {
  if (!IsElement()) return -1;
  // The blank stands for registers of several letters, so that SM or LM is read as decimal.
  const wxUniChar r = m_reg.length() == 1 ? m_reg[0] : wxUniChar(' ');
  const bool octal = r == 'X' || r == 'Y' || r == 'x' || r == 'y';
  // X17 gives 15, D17 gives 17.
  return g_fReadDigitRun(m_number.wc_str(), m_number.length(), octal ? 8 : 10);
}

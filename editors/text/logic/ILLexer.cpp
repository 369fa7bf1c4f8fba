/*
 * Gives each character of an instruction list line a style number by cutting the line into tokens
 * and classifying them. ColouriseLine finds separators, quotes and the comment; CTokenModes turns
 * a token's position into a mode; ClassifyToken picks the style from that mode, the token's shape
 * and the names behind IILNameLookup. Tokens must reach CTokenModes in line order, because it
 * counts them. The shape tests judge a whole token and keep no state, so nothing carries over from
 * one line to the next.
 */
#include "editors/text/logic/ILLexer.h"

#include "platform/compiler/OperandForm.h"

namespace {

bool IsDigit(wxUniChar c) { return c >= '0' && c <= '9'; }
bool IsSeparator(wxUniChar c) { return c == '\t' || c == '\n' || c == ' ' || c == ','; }
// Converts only a to z and passes other characters through, so the result does not depend on the
// locale.
wxUniChar Upper(wxUniChar c) { return (c >= 'a' && c <= 'z') ? wxUniChar(c.GetValue() - 32) : c; }

// True when `token` is `prefix` (letters in any case) followed by one or
// more characters that `accept` takes.
template <typename Accept>
bool IsPrefixed(const wxString& token, const char* prefix, Accept accept) {
  size_t n = 0;
  // The prefix must be given in upper case, since only the token's side is converted.
  for (; prefix[n]; ++n)
    if (n >= token.length() || Upper(token[n]) != wxUniChar(prefix[n])) return false;
  // A bare prefix such as 16# is not a constant.
  if (token.length() == n) return false;
  for (size_t i = n; i < token.length(); ++i)
    if (!accept(token[i])) return false;
  return true;
}

// Length of the element prefix at the start (0 when none). `twoLetter`
// holds the two-letter prefixes, `oneLetter` the single letters allowed.
size_t ElemPrefix(const wxString& t, size_t at, const char* oneLetter,
                  std::initializer_list<const char*> twoLetter) {
  // The two-letter prefixes must be tried first: otherwise SM0 would match as S, and the M left
  // over would fail as a digit.
  if (at + 1 < t.length()) {
    for (const char* p : twoLetter)
      if (Upper(t[at]) == wxUniChar(p[0]) && Upper(t[at + 1]) == wxUniChar(p[1])) return 2;
  }
  if (at < t.length()) {
    const wxUniChar c = Upper(t[at]);
    for (const char* p = oneLetter; *p; ++p)
      if (c == wxUniChar(*p)) return 1;
  }
  return 0;
}

// Length of the run of digits from `at`; 0 at the end of the text too, so callers need no bounds
// test of their own.
size_t Digits(const wxString& t, size_t at) {
  size_t n = 0;
  while (at + n < t.length() && IsDigit(t[at + n])) ++n;
  return n;
}

}  // namespace

bool g_fIsHexConst(const wxString& token) {
  return IsPrefixed(token, "16#", [](wxUniChar c) {
    const wxUniChar u = Upper(c);
    return IsDigit(c) || (u >= 'A' && u <= 'F');
  });
}

bool g_fIsOctConst(const wxString& token) {
  return IsPrefixed(token, "8#", [](wxUniChar c) { return c >= '0' && c <= '7'; });
}

bool g_fIsBinaryConst(const wxString& token) {
  return IsPrefixed(token, "2#", [](wxUniChar c) { return c == '0' || c == '1'; });
}

// An empty token passes as well, since nothing in it is refused; flush in ColouriseLine never
// hands one over.
bool g_fIsDecimalConst(const wxString& token) {
  size_t i = 0;
  if (i < token.length() && (token[i] == '+' || token[i] == '-')) ++i;
  int points = 0;
  for (; i < token.length(); ++i) {
    if (token[i] == '.') {
      if (++points > 1) return false;
    } else if (!IsDigit(token[i])) {
      return false;
    }
  }
  return true;
}

// Takes only the form with both point and exponent, such as 1.5E3; plain 1.5 is left to
// g_fIsDecimalConst. The digits before the point may be missing only after a sign: +.5E3 passes,
// .5E3 does not.
bool g_fIsRealConst(const wxString& t) {
  size_t i = 0;
  const bool signed_ = i < t.length() && (t[i] == '+' || t[i] == '-');
  if (signed_) ++i;
  else if (t.empty() || !IsDigit(t[0])) return false;
  i += Digits(t, i);
  if (i >= t.length() || t[i] != '.') return false;
  ++i;
  const size_t fraction = Digits(t, i);
  if (fraction == 0) return false;
  i += fraction;
  if (i >= t.length() || Upper(t[i]) != 'E') return false;
  ++i;
  if (i >= t.length() || !(t[i] == '+' || t[i] == '-' || IsDigit(t[i]))) return false;
  ++i;
  i += Digits(t, i);
  return i == t.length();
}

// Digits and points may follow the prefix in any mix, so D100 and V10.3 both pass; number ranges
// are not checked.
bool g_fIsElemAddress(const wxString& t) {
  const size_t p = ElemPrefix(t, 0, "DFHMSXYZCRTV", {"LM", "SM", "SD"});
  if (p == 0 || p == t.length()) return false;
  for (size_t i = p; i < t.length(); ++i)
    if (!IsDigit(t[i]) && t[i] != '.') return false;
  return true;
}

bool g_fIsComplexElemAddress(const wxString& t) {
  // K opens nothing but a bit group, so this branch always returns. K2Y10Z3 reads as group 2,
  // prefix Y, number 10, index 3; K4M0 ends after its number and is accepted there.
  if (!t.empty() && Upper(t[0]) == 'K') {
    size_t i = 1;
    const size_t group = Digits(t, i);
    if (group == 0) return false;
    i += group;
    const size_t p = ElemPrefix(t, i, "MSXY", {"LM", "SM"});
    if (p == 0) return false;
    i += p;
    const size_t number = Digits(t, i);
    if (number == 0) return false;
    i += number;
    if (i == t.length()) return true;
    if (Upper(t[i]) != 'Z') return false;
    ++i;
    const size_t index = Digits(t, i);
    return index > 0 && i + index == t.length();
  }
  // An indexed register; the register itself may not be Z.
  const size_t p = ElemPrefix(t, 0, "DFHMSXYCRTV", {"LM", "SM"});
  if (p == 0) return false;
  size_t i = p;
  const size_t number = Digits(t, i);
  if (number == 0) return false;
  i += number;
  // Without an index the token is a plain address, which g_fIsElemAddress takes. D100Z1 passes as
  // D, 100, Z, 1.
  if (i >= t.length() || Upper(t[i]) != 'Z') return false;
  ++i;
  const size_t index = Digits(t, i);
  return index > 0 && i + index == t.length();
}

bool g_fIsIPv4Text(const wxString& t) {
  if (t.length() < 7 || t.length() > 15) return false;
  int parts = 0;
  size_t i = 0;
  while (true) {
    const size_t n = Digits(t, i);
    // No digits means a leading, doubled or trailing point. The cap of three keeps the number
    // small before it is converted.
    if (n == 0 || n > 3) return false;
    long value = 0;
    t.Mid(i, n).ToLong(&value);
    if (value > 255) return false;
    ++parts;
    i += n;
    if (i == t.length()) break;
    if (t[i] != '.') return false;
    ++i;
  }
  // The loop accepts any number of parts, so 1.2.3.4.5 is refused only here.
  return parts == 4;
}

namespace {
// Every operand form the line checker reads is coloured as what it reads:
// K and H constants (the form the converter writes), reals with an exponent
// but no point, data-register bits. An IP address stays coloured by its
// position (the eighth token of MODTCP and FREETCP) alone.
int CheckerStyle(const wxString& token) {
  const tagOperandForm form = g_fReadOperandForm(token);
  switch (form.nForm) {
    case FORM_ELEMENT:
    case FORM_GROUP:
    case FORM_DATA_BIT:
      return ILSTYLE_ADDRESS;
    case FORM_INTEGER:
      return Upper(token[0]) == 'H' ? ILSTYLE_HEX : ILSTYLE_NUMBER;
    case FORM_REAL:
    case FORM_STRING:
      return ILSTYLE_NUMBER;
    default:
      return ILSTYLE_ERROR;
  }
}
}  // namespace

// The first test that matches decides, so the order matters. The CALL, ASC and IP positions are
// settled at once and their tokens are never tried as anything else. Without a name table, CALL
// targets and aliases come out as errors.
int CILLexer::ClassifyToken(const wxString& token, int mode) const {
  switch (mode) {
    case ILTOKEN_CALL_TARGET:
      return m_names && m_names->IsProgramName(token) ? ILSTYLE_PROGRAM : ILSTYLE_ERROR;
    case ILTOKEN_ASC_TEXT:
      return token.length() <= 8 ? ILSTYLE_NUMBER : ILSTYLE_ERROR;
    case ILTOKEN_IP_ADDRESS:
      return g_fIsIPv4Text(token) ? ILSTYLE_NUMBER : ILSTYLE_ERROR;
    default:
      break;
  }
  // Constants come before every name lookup below, so a number keeps its style even in an alias
  // position.
  if (g_fIsHexConst(token)) return ILSTYLE_HEX;
  if (g_fIsOctConst(token)) return ILSTYLE_OCTAL;
  if (g_fIsBinaryConst(token)) return ILSTYLE_BINARY;
  if (g_fIsDecimalConst(token) || g_fIsRealConst(token)) return ILSTYLE_NUMBER;
  if (mode == ILTOKEN_ALIAS)
    return m_names && m_names->IsAlias(token) ? ILSTYLE_ALIAS : ILSTYLE_ERROR;
  if (m_names && m_names->IsInstructionName(token)) return ILSTYLE_INSTRUCTION;
  const int checked = CheckerStyle(token);
  if (checked != ILSTYLE_ERROR) return checked;
  if (g_fIsElemAddress(token) || g_fIsComplexElemAddress(token)) return ILSTYLE_ADDRESS;
  // Variables come last: one whose name also reads as an address is coloured as an address. A
  // token with # that is no local name is not tried as a global one.
  if (m_showSymbols && m_names) {
    if (token.StartsWith("#")) {
      if (m_names->IsLocalName(token.Mid(1))) return ILSTYLE_LOCAL;
    } else if (m_names->IsGlobalName(token)) {
      return ILSTYLE_GLOBAL;
    }
  }
  return ILSTYLE_ERROR;
}

namespace {

// The operand positions with their own meaning: the second token of CALL and
// ASC lines, the eighth of MODTCP and FREETCP lines.
class CTokenModes {
 public:
  // Must be called once per token, in line order, on an object made fresh for the line. For CALL
  // followed by two operands it returns ordinary, call target, ordinary.
  int Next(const wxString& token) {
    int mode = ILTOKEN_ORDINARY;
    if (m_index == 0) {
      if (token.IsSameAs("CALL", false)) m_state = ILTOKEN_CALL_TARGET;
      else if (token.IsSameAs("ASC", false)) m_state = ILTOKEN_ASC_TEXT;
      else if (token.IsSameAs("MODTCP", false) || token.IsSameAs("FREETCP", false))
        m_state = ILTOKEN_IP_ADDRESS;
    } else if (m_index == 1) {
      if (m_state >= ILTOKEN_CALL_TARGET && m_state <= ILTOKEN_ASC_TEXT) mode = m_state;
      // CALL and ASC concern this token alone, so their state ends here. The IP state has to
      // survive until index 7, the eighth token.
      if (m_state != ILTOKEN_IP_ADDRESS) m_state = 0;
    } else if (m_index == 7 && m_state == ILTOKEN_IP_ADDRESS) {
      mode = ILTOKEN_IP_ADDRESS;
      m_state = 0;
    }
    ++m_index;
    return mode;
  }

 private:
  int m_state = 0;
  int m_index = 0;
};

}  // namespace

void CILLexer::ColouriseLine(const wxString& line, int mode,
                             std::vector<unsigned char>& styles) const {
  const size_t n = line.length();
  styles.assign(n, ILSTYLE_PLAIN);
  // Encryption outranks the line mode, so even a line with an error mark is shown as a comment.
  if (m_encrypted) {
    styles.assign(n, ILSTYLE_COMMENT);
    return;
  }
  auto commentAt = [&](size_t i) { return i + 1 < n && line[i] == '/' && line[i + 1] == '/'; };
  if (mode == ILLINE_ERROR) {
    size_t i = 0;
    // Quotes are not considered here: the first // starts the comment even within quoted text,
    // unlike in the token loop below.
    for (; i < n && !commentAt(i); ++i) styles[i] = ILSTYLE_ERROR;
    for (; i < n; ++i) styles[i] = ILSTYLE_COMMENT;
    return;
  }
  CTokenModes modes;
  size_t start = 0;  // first character of the pending token
  size_t length = 0;
  bool inQuotes = false;
  // Styles the pending token and empties it. With nothing pending, as between two blanks in a row,
  // it returns before modes.Next, so repeated separators do not shift the token positions.
  auto flush = [&] {
    if (length == 0) return;
    const wxString token = line.Mid(start, length);
    const int style = ClassifyToken(token, modes.Next(token));
    for (size_t k = start; k < start + length; ++k) styles[k] = static_cast<unsigned char>(style);
    length = 0;
  };
  for (size_t i = 0; i < n; ++i) {
    const wxUniChar c = line[i];
    // Inside quotes // is ordinary text. The flush is needed for a token that touches the comment,
    // as in D0//x.
    if (!inQuotes && commentAt(i)) {
      flush();
      for (size_t k = i; k < n; ++k) styles[k] = ILSTYLE_COMMENT;
      return;
    }
    // A quote joins a token already pending, so text directly before it gets the same number style
    // once the closing quote arrives.
    if (c == '"') {
      if (length == 0) start = i;
      ++length;
      if (inQuotes) {
        for (size_t k = start; k < start + length; ++k) styles[k] = ILSTYLE_NUMBER;
        length = 0;
      }
      inQuotes = !inQuotes;
      continue;
    }
    if (!inQuotes && IsSeparator(c)) {
      flush();
      styles[i] = ILSTYLE_PLAIN;
      continue;
    }
    if (length == 0) start = i;
    ++length;
  }
  // A token reaching the end of the line has no separator to flush it. After an unclosed quote it
  // holds everything from its start on, including blanks and //.
  flush();
}

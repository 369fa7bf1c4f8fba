/*
 * Turns instruction definitions into the texts shown while an instruction is typed.
 * g_fBuildSuggestionSource makes one signature line per offered name, and g_fFilterSuggestions
 * narrows those lines to the typed text. g_fBuildParameterHints describes the operands of the one
 * instruction named, using g_fOperandKindsText for the kinds each accepts. The functions keep no
 * state; the selection helpers only compute indices.
 */
#include "editors/ld/entry/InstructionSuggestions.h"

#include <algorithm>
#include <set>

#include "app/common/ResString.h"
#include "editors/ld/entry/OperandKinds.h"
#include "editors/ld/entry/EntryTexts.h"

namespace {

constexpr uint32_t kKindHLine = 7;
constexpr uint32_t kKindVLine = 8;
constexpr uint32_t kKindBlockComment = 11;
constexpr uint32_t kKindNone = 9999;
constexpr size_t kNameColumn = 12;

wxString DataTypeText(uint32_t type) {
  switch (type) {
    case 1: return "BOOL";
    case 2: return "WORD";
    case 4:
    case 6: return "INT";
    case 8: return "DWORD";
    case 16:
    case 24: return "DINT";
    case 32: return "REAL";
    // An unlisted type gives no text, so only the direction of that operand appears.
    default: return wxString();
  }
}

wxString DirectionText(uint32_t direction) {
  switch (direction) {
    case 0: return "(in)";
    case 1: return "(out)";
    case 2: return "(in_out)";
    case 3: return "(temp)";
    default: return wxString();
  }
}

// These instructions take a string or an IP address, which the definitions
// cannot express; their lines are fixed.
wxString FixedLine(const wxString& name) {
  if (name == "ASC") return "ASC         {STR(IN) WORD(OUT)}";
  if (name == "MODTCP")
    return "MODTCP         {WORD(IN) WORD(IN) WORD(IN) WORD(IN) WORD(IN) WORD(OUT) IP(IN)";
  if (name == "FREETCP")
    return "FREETCP         {WORD(IN) WORD(IN) WORD(IN) WORD(OUT) WORD(OUT) WORD(IN) IP(IN)";
  return wxString();
}

wxString SignatureLine(const NewCommand& command) {
  const wxString fixed = FixedLine(command.strName);
  if (!fixed.empty()) return fixed;
  if (command.operands.empty()) return command.strName;
  wxString line = command.strName;
  // Shorter names are padded so the braces line up: "MOV" gets 9 blanks and its brace follows at
  // index 12.
  if (line.length() < kNameColumn) line.Pad(kNameColumn - line.length());
  line += "{";
  for (size_t i = 0; i < command.operands.size(); ++i) {
    if (i > 0) line += " ";
    line += DataTypeText(command.operands[i].dwDataType) + DirectionText(command.operands[i].dwIOType);
  }
  return line + "}";
}

}  // namespace

wxArrayString g_fBuildSuggestionSource(const std::vector<NewCommand>& commands) {
  wxArrayString source;
  std::set<wxString> taken;
  for (const NewCommand& command : commands) {
    const uint32_t kind = command.dwElemType;
    if (kind == kKindHLine || kind == kKindVLine || kind == kKindBlockComment || kind == kKindNone)
      continue;
    if (command.dwOffer == 0) continue;
    // With several definitions of one name, the first that passes the filters above supplies the
    // line.
    if (!taken.insert(command.strName).second) continue;
    source.Add(SignatureLine(command));
  }
  return source;
}

wxArrayString g_fFilterSuggestions(const wxArrayString& source, const wxString& typed) {
  wxString prefix = typed.Lower();
  const int blank = prefix.Find(' ');
  // The blank stays in the prefix, so "MOV D0" searches for "mov " and no longer matches longer
  // names that begin with MOV. A line that is just a name has no blank and drops out too. Empty
  // input matches everything.
  if (blank != wxNOT_FOUND) prefix.Truncate(blank + 1);
  std::vector<wxString> matches;
  for (const wxString& line : source)
    if (line.Lower().StartsWith(prefix)) matches.push_back(line);
  // The stable sort keeps lines that differ only in case in their source order.
  std::stable_sort(matches.begin(), matches.end(),
                   [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; });
  wxArrayString list;
  for (const wxString& line : matches) list.Add(line);
  return list;
}

wxString g_fOperandKindsText(uint32_t mask, bool indexed) {
  // Bits above the named ones add no name but still count as the highest.
  int highest = -1;
  // The highest bit is found first so that the loop below knows where to leave out the slash. For
  // bits 0 and 2, highest is 2 and the slash follows only the first name; a mask of 0 gives no
  // names.
  for (int bit = 0; bit < 32; ++bit)
    if (mask & (1u << bit)) highest = bit;
  wxString text;
  for (int bit = 0; bit <= kHighestHintKindBit && bit <= highest; ++bit) {
    if (!(mask & (1u << bit))) continue;
    text += g_fHintKindName(bit);
    if (bit != highest) text += "/";
  }
  if (indexed) text += " (Z)";
  return text;
}

wxArrayString g_fBuildParameterHints(const std::vector<NewCommand>& commands,
                                     const wxString& typed) {
  wxString name = typed;
  const int blank = name.Find(' ');
  if (blank > 0) name.Truncate(blank);
  // The typed name is raised to upper case but the definitions are compared as they stand, so only
  // names stored in upper case are found.
  name.MakeUpper();
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [&](const NewCommand& c) { return c.strName == name; });
  wxArrayString hints;
  if (found == commands.end() || found->operands.empty()) return hints;

  const bool isAsc = name == "ASC";
  const bool isTcp = name == "MODTCP" || name == "FREETCP";
  // One blank line comes first, then two lines per shown operand: number with description, and the
  // accepted kinds.
  hints.Add(" ");
  int shown = 0;
  for (size_t j = 0; j < found->operands.size(); ++j) {
    const NewOperand& operand = found->operands[j];
    uint32_t mask = operand.dwElemMask;
    if (isAsc) {
      // For ASC only operands 0 and 8 are shown. They are numbered by `shown`, so the user sees 1
      // and 2.
      if (j != 0 && j != 8) continue;
      if (j == 0) mask = 1u << kBitString;
    } else if (isTcp) {
      if (j > 6) continue;
      // The definition cannot express this kind, so its mask is replaced for the hint.
      if (j == 6) mask = 1u << kBitIPAddress;
    }
    ++shown;
    // The resource text is the format string and must take one integer. The description is
    // appended after formatting, so a percent sign in it is harmless.
    hints.Add(wxString::Format(CResString(IDS_OPERATOR_N) + wxString(wchar_t(0xFF1A)), shown) +
              operand.strDesc);
    hints.Add("    " + g_fOperandKindsText(mask, operand.dwIndexFlag != 0));
  }
  return hints;
}

wxString g_fSuggestionName(const wxString& line) { return line.BeforeFirst(' '); }

bool g_fIsInstructionName(const std::vector<NewCommand>& commands, const wxString& name) {
  // The comparison is case-sensitive; callers must pass the name as the definitions spell it.
  return std::any_of(commands.begin(), commands.end(),
                     [&](const NewCommand& c) { return c.strName == name; });
}

int g_fPreviousSelection(int current, int count) {
  if (count <= 0) return -1;
  // Adding count before the modulo keeps the value from going negative at the top: index 0 of 5
  // gives (0 + 5 - 1) % 5 = 4.
  return (current + count - 1) % count;
}

int g_fNextSelection(int current, int count) {
  // An empty list returns -1 and avoids a modulo by zero. With lines present, a current index of
  // -1 moves to 0, the first line.
  if (count <= 0) return -1;
  return (current + 1) % count;
}

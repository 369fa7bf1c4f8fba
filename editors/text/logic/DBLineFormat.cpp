/*
 * Lays out a checked data-block line in columns, splits text so that lines stay within a length
 * limit, and reads delimiters and the comment style from the settings text. Formatting ends in
 * g_fBreakLongLines, which is g_fFitInsertion with nothing before or after the insertion point, so
 * formatted lines and insertions share one breaking rule. Parsing resolves the delimiters into
 * plain characters, the form g_fWordCharsFromDelimiters compares against. No state is kept between
 * calls.
 */
#include "editors/text/logic/DBLineFormat.h"

#include "platform/compiler/CheckResult.h"

namespace {

void PadTo(wxString& line, int column) {
  if (static_cast<int>(line.length()) < column) line.append(column - line.length(), ' ');
}

// The text between <tag> and </tag>, or between the quotes of `attribute="..."`.
bool ElementText(const wxString& xml, const wxString& tag, wxString* text) {
  const size_t open = xml.find("<" + tag + ">");
  if (open == wxString::npos) return false;
  const size_t from = open + tag.length() + 2;
  const size_t close = xml.find("</" + tag + ">", from);
  if (close == wxString::npos) return false;
  *text = xml.substr(from, close - from);
  return true;
}

// The value ends at the next double quote, so it cannot contain one; on failure `text` is left as
// it was.
bool AttributeText(const wxString& element, const wxString& name, wxString* text) {
  const wxString key = name + "=\"";
  const size_t at = element.find(key);
  if (at == wxString::npos) return false;
  const size_t from = at + key.length();
  const size_t end = element.find('"', from);
  if (end == wxString::npos) return false;
  *text = element.substr(from, end - from);
  return true;
}

// The enclosing quotes go first, and the length test keeps a lone quote from counting as both
// ends. The words are replaced wherever they occur, also when joined: LTGT becomes the two angle
// brackets.
wxString ResolveDelimiters(wxString text) {
  if (text.length() >= 2 && text.StartsWith("\"") && text.EndsWith("\"")) text = text.substr(1, text.length() - 2);
  text.Replace("\\t", "\t");
  text.Replace("\\n", "\n");
  text.Replace("LT", "<");
  text.Replace("GT", ">");
  text.Replace("AMP", "&");
  return text;
}

// "rrggbb" or the one colour name the settings use; black otherwise.
unsigned long RgbFromName(const wxString& name) {
  unsigned long rgb = 0;
  if (name.length() == 6 && name.ToULong(&rgb, 16)) return rgb;
  if (name.CmpNoCase("darkgreen") == 0) return 0x006400;
  return 0;
}

}  // namespace

wxString g_fFormatDBLine(const tagCheckResult& result) {
  wxString line;
  const int operands = result.GetOperandCount();
  if (operands == 0) {
    line = result.strComment;
  } else {
    int first = 0;
    const wxString head = result.strAddrList[0];
    // A first operand starting with D or R is the address. Otherwise all operands are values and
    // the line opens with eight blanks.
    if (!head.empty() && wxString("DdRr").find(head[0]) != wxString::npos) {
      line = head.Upper();
      first = 1;
    }
    PadTo(line, kDBValueColumn);
    for (int i = first; i < operands; ++i) {
      if (i > first) line << ", ";
      line << result.strAddrList[i];
    }
    if (!result.strComment.empty()) {
      PadTo(line, kDBCommentColumn);
      line << result.strComment;
    }
  }
  return g_fBreakLongLines(line);
}

wxString g_fBreakLongLines(const wxString& text, int limit) {
  return g_fFitInsertion(text, 0, 0, limit);
}

wxString g_fFitInsertion(const wxString& text, int before, int after, int limit) {
  // Keeps the division in the reserve below from dividing by zero.
  if (limit < 1) limit = 1;
  wxString out;
  out.reserve(text.length() + text.length() / limit + 2);
  int column = before;
  bool insertedOnLine = false;
  const size_t n = text.length();
  for (size_t i = 0; i < n; ++i) {
    const wxUniChar c = text[i];
    if (c == '\r' && i + 1 < n && text[i + 1] == '\n') continue;
    if (c == '\n') {
      out << '\n';
      column = 0;
      insertedOnLine = false;
      continue;
    }
    // The break waits until another character needs room, so a piece that just fills the line gets
    // none here. With limit 10 and 8 characters before, abcd becomes ab, a break, cd.
    if (column >= limit) {
      out << '\n';
      column = 0;
    }
    out << c;
    ++column;
    insertedOnLine = true;
  }
  // What follows the insertion point goes to a line of its own when the
  // last inserted piece leaves it no room.
  if (insertedOnLine && after > 0 && column + after > limit) out << '\n';
  return out;
}

bool g_fParseDBEditorSettings(const wxString& xml, tagDBEditorSettings* settings) {
  wxString delimiters;
  if (!ElementText(xml, "WordDelimeters", &delimiters)) return false;
  const size_t block = xml.find("<BLOCK ");
  if (block == wxString::npos) return false;
  // Without a closing bracket the length becomes huge and substr takes the rest of the text.
  const wxString element = xml.substr(block, xml.find('>', block) - block);
  wxString start, colour;
  if (!AttributeText(element, "Start", &start) || !AttributeText(element, "Color", &colour)) return false;
  // Written only once everything has been found, so a false return leaves `settings` unchanged.
  settings->strWordDelimiters = ResolveDelimiters(delimiters);
  settings->strCommentStart = start;
  settings->commentRgb = RgbFromName(colour);
  return true;
}

wxString g_fWordCharsFromDelimiters(const wxString& delimiters) {
  // Blanks and control characters lie outside this range and never become word characters, whether
  // or not they are listed as delimiters.
  wxString chars;
  for (int c = 0x21; c < 0x7F; ++c)
    if (delimiters.find(wxUniChar(c)) == wxString::npos) chars << wxUniChar(c);
  return chars;
}

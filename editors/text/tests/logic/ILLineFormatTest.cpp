/*
 * Checks how a checked IL line is written in its normal form, which word of a line the help is
 * asked for, and how a caret position survives the rewriting of its line. The layout tests fill a
 * check result by hand through Line, so they need no compiler. The position tests take a place
 * from the old text and look it up in the new one.
 */
#include <gtest/gtest.h>

#include "editors/text/logic/ILLineFormat.h"
#include "editors/text/logic/TokenPosition.h"
#include "platform/compiler/CheckResult.h"

namespace {

// The address and symbol lists run in parallel, one entry per operand, and the formatter picks one
// of them. An operand without a symbol repeats its address, as D1 does below.
tagCheckResult Line(const char* name, std::initializer_list<const char*> addresses,
                    std::initializer_list<const char*> symbols, const char* comment) {
  tagCheckResult r;
  r.strInsName = name;
  for (const char* a : addresses) r.strAddrList.Add(a);
  for (const char* s : symbols) r.strSymbolList.Add(s);
  r.strComment = wxString::FromUTF8(comment);
  return r;
}

struct FormatCase {
  tagCheckResult result;
  bool symbols;
  const char* expected;
};

TEST(ILLineFormat, LaysLinesOutInTheirNormalForm) {
  // The comment column counts from the blank before the operands, not from the start of the line:
  // " X0" takes 3 characters, so 25 blanks follow to reach 28. Names of up to 7 characters are
  // followed by two tabs.
  const FormatCase cases[] = {
      // two-letter name, one two-character operand, comment at column 28
      {Line("ld", {"X0"}, {"X0"}, "// in"), false,
       "LD\t\t X0                         // in"},
      {Line("MOV", {"D0", "D1"}, {"Speed", "D1"}, ""), false, "MOV\t\t D0 D1"},
      {Line("MOV", {"D0", "D1"}, {"Speed", "D1"}, ""), true, "MOV\t\t Speed D1"},
      // a name longer than 7 characters takes one tab
      {Line("DECO_16X", {"D0"}, {"D0"}, ""), false, "DECO_16X\t D0"},
      {Line("ANDLD", {}, {}, ""), false, "ANDLD"},
      // without operands the comment still starts at the comment column
      {Line("ANDLD", {}, {}, "// c"), false, "ANDLD                            // c"},
      // operands past the column leave one space
      {Line("MOV", {"D1000000000", "D2000000000", "D3000000000"}, {"a", "b", "c"}, "// c"), false,
       "MOV\t\t D1000000000 D2000000000 D3000000000 // c"},
      // a comment-only line loses its leading blanks
      {Line("", {}, {}, "  \t// 中文"), false, "// 中文"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(g_fFormatILLine(c.result, c.symbols), wxString::FromUTF8(c.expected))
        << c.expected;
}

TEST(ILLineFormat, HelpKeywordIsTheFirstWordOfTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\t  MOV D0 D1", "MOV"}, {"LD,X0", "LD"}, {"OUT// c", "OUT"},
      {"// only a comment", ""}, {"   ", ""}, {"ANDLD", "ANDLD"}, {"LD>=\tD0 D1", "LD>="},
  };
  // A blank, a tab, a comma or // ends the word, but comparison signs belong to it, as in "LD>=".
  for (const auto& [line, keyword] : cases) EXPECT_EQ(g_fILHelpKeyword(line), keyword) << line;
}

struct TokenCase {
  const char* before;
  // Counted in characters from the start of the line, as is expected.
  int column;
  bool downward;
  const char* after;
  int expected;
};

TEST(TokenPosition, FindsAPlaceAgainAfterTheLineWasLaidOut) {
  // In the first case column 5 lies one character into the second token, which starts at 6 in the
  // new line, so the result is 7. In the last case x1 moves from 12 to 38, and column 13 becomes
  // 39.
  const TokenCase cases[] = {
      {"mov d0  d1", 5, true, "MOV\t\t d0 d1", 7},   // inside "d0"
      {"mov d0  d1", 7, true, "MOV\t\t d0 d1", 8},   // on a separator: after d0
      {"mov d0  d1", 7, false, "MOV\t\t d0 d1", 9},  // upward: before d1
      {"mov d0  d1", 0, true, "MOV\t\t d0 d1", 0},
      {"  ld x0", 1, true, "LD\t\t x0", 0},           // before the first token
      {"ld x0  ", 7, false, "LD\t\t x0", 7},          // after the last token
      {"// 中文 X1 说明", 6, true, "// 中文 X1 说明", 6},
      {"ld x0 // 中文 x1", 13, false, "LD\t\t x0                         // 中文 x1", 39},
  };
  for (const TokenCase& c : cases) {
    // Converted from UTF-8 so that 中文 counts as two columns; counted in bytes it would take six.
    const wxString before = wxString::FromUTF8(c.before);
    const tagTokenPosition pos = g_fGetTokenPosition(before, c.column, c.downward);
    EXPECT_EQ(g_fRestoreTokenPosition(wxString::FromUTF8(c.after), pos, c.downward), c.expected)
        << c.before << " @" << c.column;
  }
}

}  // namespace

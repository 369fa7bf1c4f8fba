/*
 * Checks the style the IL lexer gives to each character of a line. FakeNames stands in for the
 * project and answers which words are instructions, units, variables or aliases; the lexer holds a
 * pointer to it, so each test declares the names first. StyleOf reduces a coloured line to one
 * style per token, while the later tests compare whole style arrays or classify a single token.
 * Results also depend on the lexer's switches and on the line mode passed in.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "editors/text/logic/ILLexer.h"

namespace {

// A project with the unit "sub1", the global "Start", the local "cnt" and
// the instructions LD, OUT, CALL, ASC, MODTCP, MOV.
class FakeNames : public IILNameLookup {
 public:
  bool IsInstructionName(const wxString& n) const override {
    // The false passed to IsSameAs ignores case, so "ld" is an instruction as well. Units and
    // aliases match the same way, but locals and globals must match exactly, which is why the
    // table expects "start" and "#CNT" to be errors.
    for (const char* s : {"LD", "OUT", "CALL", "ASC", "MODTCP", "MOV"})
      if (n.IsSameAs(s, false)) return true;
    return false;
  }
  bool IsProgramName(const wxString& n) const override { return n.IsSameAs("sub1", false); }
  // The name is compared without its leading #, so the lexer has to strip the mark from "#cnt"
  // before asking.
  bool IsLocalName(const wxString& n) const override { return n == "cnt"; }
  bool IsGlobalName(const wxString& n) const override { return n == "Start"; }
  bool IsAlias(const wxString& n) const override { return n.IsSameAs("pump", false); }
};

// The style of every character of `token`, which must stand in `line`
// (after `after` characters, to tell repeated tokens apart); -1 when they differ.
int StyleOf(const CILLexer& lexer, const wxString& line, const wxString& token, int mode,
            size_t after = 0) {
  std::vector<unsigned char> styles;
  lexer.ColouriseLine(line, mode, styles);
  EXPECT_EQ(styles.size(), line.length());
  const size_t at = line.find(token, after);
  EXPECT_NE(at, wxString::npos) << token;
  // EXPECT_NE records the failure but does not stop the function, so it returns here before the
  // position is used. The value -2 keeps a missing token apart from the -1 of mixed styles.
  if (at == wxString::npos) return -2;
  // A set with more than one member means the token was split between styles, which would
  // otherwise go unnoticed if only its first character were checked.
  std::set<int> seen;
  for (size_t i = at; i < at + token.length(); ++i) seen.insert(styles[i]);
  return seen.size() == 1 ? *seen.begin() : -1;
}

struct LexCase {
  const char* line;
  // The first occurrence in the line is the one judged, so a token must not also appear earlier in
  // its line.
  const char* token;
  int style;
};

TEST(ILLexer, ColoursEachTokenOfALineByWhatItIs) {
  FakeNames names;
  CILLexer lexer(&names);
  // Variable names are accepted only in this state; the next test covers the other one.
  lexer.SetShowSymbols(true);
  // Several cases pair the last accepted form with the first refused one: 8 characters after ASC
  // pass and 9 do not, and an address part of 255 passes and 256 does not. The Chinese operand has
  // 8 characters but 24 UTF-8 bytes, so characters are counted. A dotted address is taken as the
  // seventh operand of MODTCP or FREETCP, but not of LD. An unclosed quote swallows the rest of
  // the line, even a later //.
  const LexCase cases[] = {
      {"MOV 16#1F D0", "16#1F", ILSTYLE_HEX},
      {"MOV 16# D0", "16#", ILSTYLE_ERROR},
      {"MOV 16#G D0", "16#G", ILSTYLE_ERROR},
      {"MOV 8#17 D0", "8#17", ILSTYLE_OCTAL},
      {"MOV 8#18 D0", "8#18", ILSTYLE_ERROR},
      {"MOV 2#101 D0", "2#101", ILSTYLE_BINARY},
      {"MOV 2#102 D0", "2#102", ILSTYLE_ERROR},
      {"MOV + D0", "+", ILSTYLE_NUMBER},
      {"MOV - D0", "-", ILSTYLE_NUMBER},
      {"MOV . D0", ".", ILSTYLE_NUMBER},
      {"MOV -12.5 D0", "-12.5", ILSTYLE_NUMBER},
      {"MOV 1.2.3 D0", "1.2.3", ILSTYLE_ERROR},
      {"MOV 1.5E3 D0", "1.5E3", ILSTYLE_NUMBER},
      {"MOV -.5e-2 D0", "-.5e-2", ILSTYLE_NUMBER},
      {"MOV D100Z1 D0", "D100Z1", ILSTYLE_ADDRESS},
      {"MOV K4M0 D0", "K4M0", ILSTYLE_ADDRESS},
      {"MOV K2Y10Z3 D0", "K2Y10Z3", ILSTYLE_ADDRESS},
      {"MOV D100Z D0", "D100Z", ILSTYLE_ERROR},
      {"MOV Z1Z2 D0", "Z1Z2", ILSTYLE_ERROR},
      {"LD SM0.1", "SM0.1", ILSTYLE_ADDRESS},
      {"LD lm3", "lm3", ILSTYLE_ADDRESS},
      {"LD SD10", "SD10", ILSTYLE_ADDRESS},
      {"LD Q0", "Q0", ILSTYLE_ERROR},
      {"ld X0", "ld", ILSTYLE_INSTRUCTION},
      {"CALL sub1", "sub1", ILSTYLE_PROGRAM},
      {"call SUB1", "SUB1", ILSTYLE_PROGRAM},
      {"CALL sub2", "sub2", ILSTYLE_ERROR},
      {"ASC ABCDEFGH D0", "ABCDEFGH", ILSTYLE_NUMBER},
      {"ASC ABCDEFGHI D0", "ABCDEFGHI", ILSTYLE_ERROR},
      {"ASC 中文字符中文字符 D0", "中文字符中文字符", ILSTYLE_NUMBER},
      {"MODTCP 1 2 3 4 5 6 192.168.1.255", "192.168.1.255", ILSTYLE_NUMBER},
      {"MODTCP 1 2 3 4 5 6 192.168.1.256", "192.168.1.256", ILSTYLE_ERROR},
      {"MODTCP 1 2 3 4 5 6 1.2.3", "1.2.3", ILSTYLE_ERROR},
      {"FREETCP 1 2 3 4 5 6 10.0.0.1", "10.0.0.1", ILSTYLE_NUMBER},
      {"LD 1 2 3 4 5 6 10.0.0.1", "10.0.0.1", ILSTYLE_ERROR},
      {"LD Start", "Start", ILSTYLE_GLOBAL},
      {"LD start", "start", ILSTYLE_ERROR},
      {"LD #cnt", "#cnt", ILSTYLE_LOCAL},
      {"LD #CNT", "#CNT", ILSTYLE_ERROR},
      {"LD X0 // start", "// start", ILSTYLE_COMMENT},
      {"ASC \"A,B\" D0", "\"A,B\"", ILSTYLE_NUMBER},
      {"LD \"A,B // x", "\"A,B // x", ILSTYLE_ERROR},
      {"LD X0,X1", ",", ILSTYLE_PLAIN},
      // The forms the line checker reads as well.
      {"MOV K10 D0", "K10", ILSTYLE_NUMBER},
      {"MOV k-5 D0", "k-5", ILSTYLE_NUMBER},
      {"MOV H1F D0", "H1F", ILSTYLE_HEX},
      {"MOV h10 D0", "h10", ILSTYLE_HEX},
      {"MOV -2e3 D0", "-2e3", ILSTYLE_NUMBER},
      {"MOV 1E5 D0", "1E5", ILSTYLE_NUMBER},
      {"LD D100.15", "D100.15", ILSTYLE_ADDRESS},
      {"MOV K1X D0", "K1X", ILSTYLE_ERROR},
      {"MOV HG D0", "HG", ILSTYLE_ERROR},
      {"MOV K D0", "K", ILSTYLE_ERROR},
  };
  for (const LexCase& c : cases)
    EXPECT_EQ(StyleOf(lexer, wxString::FromUTF8(c.line), wxString::FromUTF8(c.token),
                      ILLINE_NORMAL),
              c.style)
        << c.line << " / " << c.token;
}

TEST(ILLexer, ShowsVariableNamesRedWhileAddressesAreShown) {
  FakeNames names;
  CILLexer lexer(&names);
  lexer.SetShowSymbols(false);
  EXPECT_EQ(StyleOf(lexer, "LD Start", "Start", ILLINE_NORMAL), ILSTYLE_ERROR);
  // The local is known to FakeNames, so the red comes from the display state and not from a failed
  // lookup. X0 below is unaffected.
  EXPECT_EQ(StyleOf(lexer, "LD #cnt", "#cnt", ILLINE_NORMAL), ILSTYLE_ERROR);
  EXPECT_EQ(StyleOf(lexer, "LD X0", "X0", ILLINE_NORMAL), ILSTYLE_ADDRESS);
}

TEST(ILLexer, MarkedLineIsRedUpToItsComment) {
  FakeNames names;
  CILLexer lexer(&names);
  std::vector<unsigned char> styles;
  lexer.ColouriseLine("LD X0 // in", ILLINE_ERROR, styles);
  // The first six entries cover "LD X0 " with its blanks, since a marked line is coloured without
  // regard to tokens; the last five are the comment.
  const std::vector<unsigned char> expected = {11, 11, 11, 11, 11, 11, 1, 1, 1, 1, 1};
  EXPECT_EQ(styles, expected);
  // The caret line is coloured as text under edit, whatever its mark.
  lexer.ColouriseLine("LD X0 // in", ILLINE_EDITING, styles);
  // LD gets 10, the blanks 0, X0 7 and the comment 1. The numbers are written out, so renumbering
  // the styles breaks this test.
  const std::vector<unsigned char> editing = {10, 10, 0, 7, 7, 0, 1, 1, 1, 1, 1};
  EXPECT_EQ(styles, editing);
}

TEST(ILLexer, ProtectedUnitIsAllComment) {
  FakeNames names;
  CILLexer lexer(&names);
  lexer.SetEncrypted(true);
  std::vector<unsigned char> styles;
  // The brackets and the x would be separate tokens in ordinary text; here all three get style 1,
  // the one comments have above.
  lexer.ColouriseLine("[x]", ILLINE_NORMAL, styles);
  EXPECT_EQ(styles, (std::vector<unsigned char>{1, 1, 1}));
}

TEST(ILLexer, AliasPositionTakesOnlyAliases) {
  FakeNames names;
  CILLexer lexer(&names);
  // The upper-case spelling matches because aliases ignore case. X0 is a valid address elsewhere
  // but an error in this position, while a plain number keeps its number style.
  EXPECT_EQ(lexer.ClassifyToken("PUMP", ILTOKEN_ALIAS), ILSTYLE_ALIAS);
  EXPECT_EQ(lexer.ClassifyToken("X0", ILTOKEN_ALIAS), ILSTYLE_ERROR);
  EXPECT_EQ(lexer.ClassifyToken("12", ILTOKEN_ALIAS), ILSTYLE_NUMBER);
}

}  // namespace

/*
 * Checks the text rules of the data-block editor: the normal form of a line, the splitting of
 * inserted or overlong text, and the settings that define word characters and comments. Normalised
 * joins two steps, since the formatter works on the result of the project's checker and not on raw
 * text. The other tests call the logic functions directly on strings.
 */
#include <gtest/gtest.h>

#include "editors/text/logic/DBLineFormat.h"
#include "platform/base/XmlSettings.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"

namespace {

// The line as the project's data-block checker reads it, in its normal form.
wxString Normalised(const wxString& line) {
  ICompileExecuter* verifier = ICompilerCreater().CreateDBVerifier(nullptr, 7999, 7999);
  tagCheckResult result;
  const bool valid = verifier->Verify(line, &result, 0) != 0;
  verifier->Release();
  // EXPECT and not ASSERT, because googletest's fatal assertions cannot be used in a function that
  // returns a value. A refused line is reported and still formatted.
  EXPECT_TRUE(valid) << line;
  return g_fFormatDBLine(result);
}

TEST(DBLineFormat, RewritesCheckedLinesIntoTheirNormalForm) {
  // The address fills a field of 8 columns, left blank when there is none, and values are joined
  // by a comma and a blank. In the third case 8 columns and the 7 of "1, 2, 3" make 15, so 13
  // blanks bring the comment to column 28.
  const struct {
    const char* typed;
    const char* expected;
  } cases[] = {
      {"d100 1,2,3", "D100    1, 2, 3"},
      {"r7 5", "R7      5"},
      {"D100 1,2,3 //speeds", "D100    1, 2, 3             //speeds"},
      {"   // table of speeds", "// table of speeds"},
      {"4,5,6", "        4, 5, 6"},
      {"4 // rest", "        4                   // rest"},
      {"D7999 1 // last", "D7999   1                   // last"},
  };
  for (const auto& c : cases) EXPECT_EQ(Normalised(c.typed), c.expected) << c.typed;
}

TEST(DBLineFormat, CommentStartsAtColumn28EvenAfterLongValues) {
  // The address field takes 8 columns and nine digits with eight separators take 25, which makes
  // 33 and passes column 28.
  const wxString line = Normalised("D0 1,2,3,4,5,6,7,8,9 //x");
  EXPECT_EQ(line, "D0      1, 2, 3, 4, 5, 6, 7, 8, 9//x");  // no room left: comment follows at once
  EXPECT_EQ(Normalised("D0 1 //x").find("//"), 28u);
}

TEST(DBLineFormat, InsertionsKeepLinesWithinTheLimitAndNormaliseLineEnds) {
  const struct {
    const char* text;
    // Characters on the line before and after the insertion point, and the most a line may hold.
    // With 5 before, 5 after and a limit of 10, one more character makes 11, so the rest moves
    // down. With 8 and 4, "ab" fills the first line to 10 and "cd" starts a second of 6.
    int before, after, limit;
    const char* expected;
  } cases[] = {
      {"a\r\nb\rc", 0, 0, 10, "a\nb\rc"},
      {"abcdefg", 0, 0, 3, "abc\ndef\ng"},
      {"x", 9, 0, 10, "x"},            // typing at the last free column
      {"x", 10, 0, 10, "\nx"},         // a full line: the character starts a new one
      {"x", 5, 5, 10, "x\n"},          // the rest of the line moves down
      {"ab\ncd", 8, 4, 10, "ab\ncd"},  // the inserted line end already splits it
      {"", 3, 3, 10, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(g_fFitInsertion(c.text, c.before, c.after, c.limit), c.expected) << c.text;
}

TEST(DBLineFormat, LongLinesBreakBetweenCharacters) {
  const wxString chinese = wxString::FromUTF8("数据块");
  wxString line;
  for (int i = 0; i < 1000; ++i) line << chinese;  // 3000 characters
  const wxString broken = g_fBreakLongLines(line + "\n" + wxString(2500, 'a'));
  // The escape character 0 switches off wxSplit's backslash handling, so only line feeds separate.
  const wxArrayString lines = wxSplit(broken, '\n', 0);
  // 3000 characters give three lines of 1000, and 2500 give 1000, 1000 and 500. The limit counts
  // characters, not UTF-8 bytes.
  ASSERT_EQ(lines.size(), 6u);
  for (const wxString& l : lines) EXPECT_LE(l.length(), 1000u);
  EXPECT_EQ(lines[0].substr(0, 3), chinese);
  EXPECT_EQ(lines[2].Right(3), chinese);
  EXPECT_EQ(lines[5].length(), 500u);
  // U+FFFD begins with the byte EF in UTF-8, and none of the three characters used here contains
  // that byte.
  EXPECT_EQ(broken.utf8_string().find('\xEF'), std::string::npos);  // no replacement characters
}

TEST(DBLineFormat, ReadsWordDelimitersAndCommentBlockFromTheBuiltInSettings) {
  wxString xml;
  ASSERT_TRUE(g_fGetXMLSetting(291, xml));
  tagDBEditorSettings settings;
  ASSERT_TRUE(g_fParseDBEditorSettings(xml, &settings));
  EXPECT_EQ(settings.strWordDelimiters, " \t\n,./?<>;:\\\"'{[}]~`%^&*()-+=!");
  EXPECT_EQ(settings.strCommentStart, "//");
  EXPECT_EQ(settings.commentRgb, 0x006400u);
  // Word characters are those not listed as delimiters, so # and _ belong to words here.
  const wxString chars = g_fWordCharsFromDelimiters(settings.strWordDelimiters);
  EXPECT_NE(chars.find('D'), wxString::npos);
  EXPECT_NE(chars.find('_'), wxString::npos);
  EXPECT_NE(chars.find('#'), wxString::npos);
  EXPECT_EQ(chars.find(','), wxString::npos);
  EXPECT_FALSE(g_fParseDBEditorSettings("<SETTINGS/>", &settings));
}

}  // namespace

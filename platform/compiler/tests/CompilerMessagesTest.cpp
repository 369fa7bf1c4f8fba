// Every code the checkers give has a text in both languages in the error
// centre, and the output window line is built from it.
#include <gtest/gtest.h>

#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/tests/VerifierTestSupport.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {

// Checks the catalogue of compiler messages and the way a refusal turns into an output line. The
// listed codes are looked up under both languages and their texts compared. The later tests let a
// series' checker refuse an instruction, then read its code, parameters and error position; one of
// them passes these to the error centre and reads the finished line back.
const char* const kCodes[] = {
    E_UNKNOWN_INSTRUCTION, E_OPERAND_COUNT,   E_OPERAND_KIND,     E_BAD_OPERAND,
    E_OUT_OF_RANGE,        E_OCTAL_NUMBER,    E_NO_INDEX,         E_DATA_TYPE,
    E_DOUBLE_PAST_END,     E_GROUP_COUNT,     E_CONSTANT_RANGE,   E_UNKNOWN_SYMBOL,
    E_WHOLE_NUMBER,        E_BAD_NUMBER,      E_NO_SUCH_ELEMENT,  E_NO_INSTRUCTION_SET,
    E_DB_NOT_ADDRESS,      E_DB_ADDRESS_RANGE, E_DB_BAD_VALUE,    E_DB_NO_VALUES,
    E_DB_PAST_END,         E_DB_VALUE_RANGE,  E_SFC_NOT_STEP,     E_SFC_STEP_RANGE,
    E_SFC_BAD_BLOCK_NAME,
    E_LD_NOT_CONNECTED,    E_LD_NO_OUTPUT,    E_LD_AFTER_OUTPUT,  E_LD_SHORTED,
    E_LD_NOT_BLOCKS,       E_LD_NEEDS_CONDITION, E_LD_STEP_PLACE, E_LD_OVERLAP,
    E_CONV_PROTECTED,      E_CONV_READ,       E_CONV_WRITE,       E_CONV_NOT_STEPS,
    E_CONV_NOT_A_UNIT,     E_CONV_NO_ELEMENT, E_CONV_OUT_OF_PLACE, E_CONV_NO_OUTPUT,
    E_CONV_TOO_WIDE,       E_CONV_BAD_LINE,   E_CONV_STEP_LINE,   W_CMP_NO_EVENT,
    E_CHT_NO_TRANS,        E_CHT_DEAD_END,    E_CHT_NO_TARGET,    E_CHT_STEP_TWICE,
    E_CHT_STEP_NUMBER,     E_CHT_NOT_MERGED,  E_CHT_BAD_LINK,     E_CHT_TRANS_ALONE,
};

// Gives an empty string when the error centre does not know the code, which the caller's checks
// for empty text turn into a failure naming that code.
wxString CatalogueText(const char* code) {
  tagErrorMessage record;
  record.strCode = code;
  return CErrorCenter::GetMessageA(record) ? record.strText : wxString();
}

TEST(CompilerMessages, EveryCodeHasEnglishAndChineseTextWithTheSamePlaceholders) {
  g_fRegisterCompilerMessages();
  for (const char* code : kCodes) {
    wxString english, chinese;
    {
      // The lookup uses the language in force at the call, so the two lookups need separate
      // blocks.
      ScopedLanguage language(LANGID_ENGLISH_US);
      english = CatalogueText(code);
    }
    {
      ScopedLanguage language(LANGID_CHINESE_PRC);
      chinese = CatalogueText(code);
    }
    ASSERT_FALSE(english.empty()) << code;
    ASSERT_FALSE(chinese.empty()) << code;
    EXPECT_NE(english, chinese) << code;
    // Parameters are filled in order, so both texts need them in one order.
    auto placeholders = [](const wxString& text) {
      wxString kinds;
      // Stopping one short of the end keeps a closing percent sign from reading past the text. "%s
      // in %d" gives "sd", so swapped placeholders differ even when their number is equal.
      for (size_t i = 0; i + 1 < text.length(); ++i)
        if (text[i] == '%') kinds << text[++i];
      return kinds;
    };
    EXPECT_EQ(placeholders(english), placeholders(chinese)) << code;
  }
}

TEST(CompilerMessages, RefusalBecomesOneOutputLineWithItsParameters) {
  ScopedLanguage english(LANGID_ENGLISH_US);
  SeriesProject project("HX5");
  ASSERT_TRUE(project.Loaded());
  ASSERT_FALSE(project.Accepts("MOV K1 D8000"));
  CErrorCenter::ClearMessage(PAGE_COMPILE);
  tagErrorMessage line;
  // Only the code and page are set here; the wording comes from the catalogue, and the parameters
  // must belong to the same first message.
  line.strCode = project.Result().GetFirstCode();
  line.nPage = PAGE_COMPILE;
  ASSERT_TRUE(CErrorCenter::AddMessage(line, project.Result().messages[0].params));
  tagErrorMessage stored;
  ASSERT_TRUE(CErrorCenter::GetMessageA(CErrorCenter::GetMessageCount(PAGE_COMPILE) - 1,
                                        PAGE_COMPILE, stored));
  EXPECT_EQ(stored.strText,
            "E1005: \"D8000\" is outside the element range of this PLC model (D0-D7999)");
  CErrorCenter::ClearMessage(PAGE_COMPILE);
}

TEST(CompilerMessages, UnclosedQuoteIsRefusedAtTheQuote) {
  SeriesProject project("HX5E");
  ASSERT_TRUE(project.Loaded());
  EXPECT_FALSE(project.Accepts("STRMOV \"abc D0"));
  EXPECT_EQ(project.Result().GetFirstCode(), "E1004");
  // The position counts from zero: "STRMOV " takes up 0 to 6, so the quote stands at 7.
  EXPECT_EQ(project.Result().nFirstErrorPos, 7);
  EXPECT_TRUE(project.Accepts("STRMOV \"a b\" D0"));
  // The blank inside the quotes does not split the operand, and the quotes stay part of its text.
  EXPECT_EQ(project.Result().strAddrList[0], "\"a b\"");
}

}  // namespace

// Chart element texts: steps by address or name, step ranges per kind on
// each model, ladder block names, replacing text.
#include <gtest/gtest.h>

#include <memory>

#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/SFCStringHelper.h"
#include "platform/compiler/tests/VerifierTestSupport.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {

// Filling names a step and Motor names an output, so the tests have one variable that resolves to
// a step and one that exists but must be refused as a step.
CGVTList StepVariables() {
  CGVTList list;
  list.InsertAt(0, std::make_unique<CGVTItem>("Filling", "S20"), true);
  list.InsertAt(1, std::make_unique<CGVTItem>("Motor", "Y0"), true);
  return list;
}

TEST(SFCStepText, StepAddressOrStepVariableGivesTheStep) {
  const CGVTList globals = StepVariables();
  // Spaces around the text, lower case and leading zeros are tolerated. An indexed step, a bare S
  // and a variable that stands for another kind of element are refused.
  const struct {
    const char* text;
    const char* address;  // "" when refused
  } cases[] = {{"S20", "S20"}, {"s020", "S20"}, {" S7 ", "S7"}, {"Filling", "S20"},
               {"Motor", ""},  {"M20", ""},     {"S20Z1", ""},  {"Unknown", ""},
               {"", ""},       {"S", ""}};
  for (const auto& c : cases) {
    // The preset value shows that a refused text leaves the caller's string untouched.
    wxString address = "unchanged";
    const bool found = CSFCStringHelper::Get_S_String(address, c.text, &globals);
    EXPECT_EQ(found, *c.address != '\0') << c.text;
    if (found) {
      EXPECT_EQ(address, c.address) << c.text;
    }
    else EXPECT_EQ(address, "unchanged") << c.text;
  }
  wxString address;
  // A plain step address needs no variable list, so null is accepted for it.
  EXPECT_TRUE(CSFCStringHelper::Get_S_String(address, "S21", nullptr));
  EXPECT_EQ(CSFCStringHelper::GetSFCStepNumber("S21"), 21);
  EXPECT_EQ(CSFCStringHelper::GetSFCStepNumber("M21"), -1);
}

// Initial steps take 0 to 19 and ordinary steps 20 up to the model's highest step, so 19 and 20
// are tested from both sides.
TEST(SFCStepRange, KindsSplitTheModelsStepRangeAtTwenty) {
  for (const char* series : {"HX5", "HX5E", "HX5S"}) {
    SeriesProject project(series);
    ASSERT_TRUE(project.Loaded());
    IHardwareQueryer* hw = project.Hardware();
    int low = 0, high = 0;
    ASSERT_TRUE(CSFCStringHelper::GetSFCRange(&low, &high, hw));
    EXPECT_EQ(low, 0) << series;
    EXPECT_EQ(high, 1023) << series;
    EXPECT_TRUE(CSFCStringHelper::CheckIDInRange(low, SFC_INITIAL_STEP, hw)) << series;
    EXPECT_TRUE(CSFCStringHelper::CheckIDInRange(19, SFC_INITIAL_STEP, hw)) << series;
    EXPECT_FALSE(CSFCStringHelper::CheckIDInRange(20, SFC_INITIAL_STEP, hw)) << series;
    EXPECT_FALSE(CSFCStringHelper::CheckIDInRange(-1, SFC_INITIAL_STEP, hw)) << series;
    EXPECT_FALSE(CSFCStringHelper::CheckIDInRange(19, SFC_STEP, hw)) << series;
    EXPECT_TRUE(CSFCStringHelper::CheckIDInRange(20, SFC_STEP, hw)) << series;
    EXPECT_TRUE(CSFCStringHelper::CheckIDInRange(high, SFC_STEP, hw)) << series;
    EXPECT_FALSE(CSFCStringHelper::CheckIDInRange(high + 1, SFC_STEP, hw)) << series;
    // A jump names an existing step of either kind, so it accepts 0, which an ordinary step could
    // not have. The upper end of the model's range still holds, as the reset with high + 1 shows.
    EXPECT_TRUE(CSFCStringHelper::CheckIDInRange(0, SFC_JUMP, hw)) << series;
    EXPECT_FALSE(CSFCStringHelper::CheckIDInRange(high + 1, SFC_RESET, hw)) << series;
  }
  int low = 0, high = 0;
  // Without a hardware queryer the call fails and sets both ends to 65535. The range check then
  // refuses even step 20, which the models above accept.
  EXPECT_FALSE(CSFCStringHelper::GetSFCRange(&low, &high, nullptr));
  EXPECT_EQ(low, 65535);
  EXPECT_EQ(high, 65535);
  EXPECT_FALSE(CSFCStringHelper::CheckIDInRange(20, SFC_STEP, nullptr));
}

TEST(SFCLadderBlockName, NameMustBeNoAddressNoVariableAndShort) {
  const CGVTList globals = StepVariables();
  // Constants such as K100 and 12 count as addresses here, not as malformed names. Motor is a
  // well-formed name and is refused because the variable list already holds it.
  const struct {
    const char* text;
    int code;
  } cases[] = {{"Block_1", LAD_NAME_OK},          {"", LAD_NAME_EMPTY},
               {"A_very_long_name", LAD_NAME_TOO_LONG}, {"Two words", LAD_NAME_NOT_A_NAME},
               {"#Local", LAD_NAME_NOT_A_NAME},   {"S20", LAD_NAME_IS_ADDRESS},
               {"K100", LAD_NAME_IS_ADDRESS},     {"12", LAD_NAME_IS_ADDRESS},
               {"Motor", LAD_NAME_IS_VARIABLE}};
  for (const auto& c : cases)
    EXPECT_EQ(CSFCStringHelper::IsLADString(c.text, &globals), c.code) << c.text;
}

// The result is a string: "true" for a text that fits, otherwise the code of the message to show.
TEST(SFCElementText, CheckGivesTrueOrAMessageCode) {
  SeriesProject project("HX5");
  ASSERT_TRUE(project.Loaded());
  const CGVTList globals = StepVariables();
  IHardwareQueryer* hw = project.Hardware();
  EXPECT_EQ(CSFCStringHelper::CheckSFCString("S25", SFC_STEP, hw, &globals), "true");
  // The name is resolved to S20 first, and that number is then checked against the range for the
  // kind of element.
  EXPECT_EQ(CSFCStringHelper::CheckSFCString("Filling", SFC_STEP, hw, &globals), "true");
  EXPECT_EQ(CSFCStringHelper::CheckSFCString("S5", SFC_STEP, hw, &globals), E_SFC_STEP_RANGE);
  EXPECT_EQ(CSFCStringHelper::CheckSFCString("S25", SFC_INITIAL_STEP, hw, &globals),
            E_SFC_STEP_RANGE);
  // M25 gives no step at all, so the code differs from the one for a step outside the range.
  EXPECT_EQ(CSFCStringHelper::CheckSFCString("M25", SFC_JUMP, hw, &globals), E_SFC_NOT_STEP);
  EXPECT_EQ(CSFCStringHelper::CheckSFCString("S2000", SFC_RESET, hw, &globals), E_SFC_STEP_RANGE);
  EXPECT_EQ(CSFCStringHelper::CheckSFCString("Mixer", SFC_LADDER_BLOCK, hw, &globals), "true");
  // The reason that IsLADString tells apart, here an address, is reported as the one code for a
  // bad block name.
  EXPECT_EQ(CSFCStringHelper::CheckSFCString("Y0", SFC_LADDER_BLOCK, hw, &globals),
            E_SFC_BAD_BLOCK_NAME);
  EXPECT_EQ(CSFCStringHelper::CheckSFCString("anything", SFC_TRANSITION, hw, &globals), "true");

  // The code's text takes the replacement text as its only parameter.
  ScopedLanguage english(LANGID_ENGLISH_US);
  // The message text follows the interface language, hence the switch to English before the
  // comparison. The parameter is put in when the text is asked for.
  tagCheckResult holder;
  tagCheckMessage message;
  message.strCode = E_SFC_NOT_STEP;
  message.params.Add("M25");
  holder.messages.push_back(message);
  EXPECT_EQ(holder.GetMessageText(0),
            "\"M25\" does not give a step (an S element or the name of one)");
}

TEST(SFCReplace, ReplacesEveryOccurrenceByCaseAndWord) {
  // An underscore belongs to a word, so a whole-word search for Fill finds nothing in Fill_Fill.
  // An empty search text changes nothing. The search goes on behind a replaced match: in "aaa" the
  // first two letters become "b" and the last one stays, which gives "ba".
  const struct {
    const char* source;
    const char* search;
    const char* replacement;
    bool matchCase;
    bool wholeWord;
    const char* expected;
  } cases[] = {
      {"S20", "20", "25", false, false, "S25"},
      {"s20", "S", "S", true, false, "s20"},
      {"s20", "S", "S", false, false, "S20"},
      {"Fill_Fill", "Fill", "Drain", true, false, "Drain_Drain"},
      {"Fill_Fill", "Fill", "Drain", true, true, "Fill_Fill"},
      {"Fill Fill", "fill", "X", false, true, "X X"},
      {"abc", "", "x", false, false, "abc"},
      {"aaa", "aa", "b", false, false, "ba"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CSFCStringHelper::GetReplaceString(c.source, c.search, c.replacement, c.matchCase,
                                                 c.wholeWord),
              c.expected)
        << c.source << " / " << c.search;
}

}  // namespace

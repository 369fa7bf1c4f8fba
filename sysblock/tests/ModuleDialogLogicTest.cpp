// The module dialogs' logic on a test catalogue: what each dialog shows,
// refuses and writes into its working copy of the module record.
#include <gtest/gtest.h>

#include "app/testing/ScopedEnglish.h"
#include "sysblock/logic/PageRefusalText.h"
#include "sysblock/logic/modules/AnalogDialogLogic.h"
#include "sysblock/logic/modules/FreqVoltDialogLogic.h"
#include "sysblock/logic/modules/ModuleDialogFactory.h"
#include "sysblock/logic/modules/ModuleField.h"
#include "sysblock/logic/modules/TemperatureDialogLogic.h"
#include "sysblock/tests/SysBlockTestModel.h"
#include "sysblock/tests/TestModuleCatalogue.h"

namespace {

using ModuleRefusal = tagPageRefusal;

// Holds the catalogue and the hardware that the dialogs are built on. Open passes them by address,
// so they have to outlive each dialog; as fixture members they do.
class ModuleDialogs : public ::testing::Test {
 protected:
  // Titles, labels and messages are compared as English text, so a test must not go on if the
  // language could not be set.
  void SetUp() override { ASSERT_TRUE(m_english.Ok()); }

  // The dialog of `record`, initialised as it opens; no pause between channels.
  std::unique_ptr<CModuleDialogLogic> Open(const SpecModal& record, PageCheck* initFailure = nullptr) {
    auto logic = g_fMakeModuleDialogLogic(record, {&catalogue, &hardware, 0});
    const PageCheck failure = logic->Init();
    // A caller that passes no pointer expects Init to succeed, and any failure then fails the
    // test. With a pointer the caller inspects the failure itself and still gets the dialog.
    if (initFailure) {
      *initFailure = failure;
    } else {
      EXPECT_EQ(failure, std::nullopt);
    }
    return logic;
  }

  TestModuleCatalogue catalogue;
  SysBlockTestHardware hardware;  // D0..D7999

 private:
  ScopedEnglish m_english;
};

TEST(ModuleFieldCheck, TrimsPassesEmptyAndTruncatesWithinTheBounds) {
  struct Case {
    const char* typed;
    int low, high;
    bool passes;
    const char* kept;
    int stored;
  };
  // The bounds apply to the truncated number, so 4096.9 passes with an upper bound of 4096. Empty
  // or blank text passes and counts as 0; dialogs that need a value refuse emptiness themselves.
  const Case cases[] = {
      {"  12 ", 1, 4096, true, "12", 12},   {"", 1, 4096, true, "", 0},
      {"   ", 1, 4096, true, "", 0},        {"12.7", 1, 4096, true, "12.7", 12},
      {"4096.9", 1, 4096, true, "4096.9", 4096}, {"-3", -10, 10, true, "-3", -3},
      {"0", 1, 4096, false, "0", 0},        {"4097", 1, 4096, false, "4097", 0},
      {"abc", 1, 4096, false, "abc", 0},    {"1 2", 1, 4096, false, "1 2", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    wxString text = c.typed;
    const PageCheck refusal = g_fCheckModuleField(text, c.low, c.high, 1059);
    // The check trims the caller's text in place, but keeps decimals: "12.7" stays as typed
    // although its value is 12.
    EXPECT_EQ(text, c.kept);
    if (c.passes) {
      EXPECT_EQ(refusal, std::nullopt);
      EXPECT_EQ(g_fModuleFieldValue(text), c.stored);
    } else {
      EXPECT_EQ(refusal, (ModuleRefusal{62884, {c.low, c.high}, 1059}));
    }
  }
}

TEST_F(ModuleDialogs, TheBoundsMessageNamesTheBounds) {
  wxString text = "0";
  EXPECT_EQ(g_fPageRefusalText(*g_fCheckModuleField(text, 1, 4096, 1059)), "Please enter an integer between 1~4096");
}

TEST_F(ModuleDialogs, AnalogTitleIsTheModelFollowedByConfiguration) {
  // The model name and the word are joined without a space.
  EXPECT_EQ(Open(catalogue.Made("T-2AD"))->Title(), "T-2ADConfiguration");
}

TEST_F(ModuleDialogs, AnalogFreshModuleShowsTheDefaultsAndOkStoresThem) {
  auto dialog = Open(catalogue.Made("T-2AD"));
  EXPECT_EQ(dialog->Text(1059), "8");
  EXPECT_EQ(dialog->Text(1339), "0");
  EXPECT_EQ(dialog->Text(1341), "2000");
  // The register field opens empty, because a fresh module has no register assigned to it.
  EXPECT_EQ(dialog->Text(1373), "");
  EXPECT_EQ(dialog->ChannelLabel(CAnalogDialogLogic::kInputs), "Input channel_1");
  ASSERT_EQ(dialog->Choices(1045).size(), 3u);
  EXPECT_EQ(dialog->Choices(1045)[0], "Automatic");
  EXPECT_EQ(dialog->Choices(1045)[2], "High speed");
  EXPECT_EQ(dialog->Selection(1045), 0);
  // Nothing was typed, yet OK stores the defaults shown, so the items change from unset to set.
  ASSERT_EQ(dialog->Ok(), std::nullopt);
  const SpecChannel& channel = dialog->Record().m_channels[0];
  // The third number of an item is its value and the fourth tells whether it is set. The first
  // belongs to the item itself and stays the same when the item is cleared.
  EXPECT_EQ(channel.items[CH_MODE_IN], (tagBFMItem{100, 0, 0, 1}));
  EXPECT_EQ(channel.items[CH_AVG_COUNT], (tagBFMItem{102, 0, 8, 1}));
  EXPECT_EQ(channel.items[CH_X0], (tagBFMItem{105, 0, 0, 1}));
  EXPECT_EQ(channel.items[CH_X1], (tagBFMItem{106, 0, 2000, 1}));
  // An empty register field leaves its item unset; it is not stored as register 0.
  EXPECT_EQ(channel.items[CH_AVG_VALUE], (tagBFMItem{103, 0, 0, 0}));
  // "Automatic" leaves the module's own speed.
  EXPECT_EQ(dialog->Record().m_items[MOD_SPEED_OR_STATUS], (tagBFMItem{10, 0, 0, 0}));
}

TEST_F(ModuleDialogs, AnalogWithoutInputsKeepsTheSpeedListOffAndNeverWritesItsItem) {
  SpecModal record = catalogue.Made("T-2DA");
  // This module has outputs only. The speed item is preset so that OK can be seen to leave it
  // alone, neither clearing nor rewriting it.
  record.m_items[MOD_SPEED_OR_STATUS].SetValue(1);
  auto dialog = Open(record);
  EXPECT_FALSE(dialog->IsEnabled(1045));
  EXPECT_TRUE(dialog->Choices(1045).empty());
  EXPECT_FALSE(dialog->IsEnabled(1338));
  EXPECT_FALSE(dialog->IsEnabled(1350));
  EXPECT_TRUE(dialog->IsEnabled(1340));
  ASSERT_EQ(dialog->Ok(), std::nullopt);
  EXPECT_EQ(dialog->Record().m_items[MOD_SPEED_OR_STATUS], (tagBFMItem{10, 0, 1, 1}));
}

TEST_F(ModuleDialogs, AnalogSpeedChoiceIsStoredAsItsCode) {
  auto dialog = Open(catalogue.Made("T-2AD"));
  dialog->Select(1045, 2);  // "High speed"
  ASSERT_EQ(dialog->Ok(), std::nullopt);
  // The list position 2 is stored as the code 1. Opening the saved record again must turn the code
  // back into position 2.
  EXPECT_EQ(dialog->Record().m_items[MOD_SPEED_OR_STATUS], (tagBFMItem{10, 0, 1, 1}));
  EXPECT_EQ(Open(dialog->Record())->Selection(1045), 2);
}

TEST_F(ModuleDialogs, AnalogClosedModeStoresOnlyTheModeWithoutChecks) {
  SpecModal record = catalogue.Made("T-2AD");
  // Both items are set beforehand, so the loop at the end proves that closing clears them and does
  // not merely skip them.
  record.m_channels[0].items[CH_AVG_COUNT].SetValue(16);
  record.m_channels[0].items[CH_AVG_VALUE].SetValue(300);
  auto dialog = Open(record);
  dialog->Select(1338, 2);  // "Close"
  EXPECT_FALSE(dialog->IsEnabled(1059));
  EXPECT_FALSE(dialog->IsEnabled(1373));
  // These texts would be refused in an open channel. Here their fields are disabled, so they must
  // not keep the user from pressing OK.
  dialog->SetText(1059, "abc");
  dialog->SetText(1341, "-9");
  ASSERT_EQ(dialog->Ok(), std::nullopt);
  const SpecChannel& channel = dialog->Record().m_channels[0];
  // "Close" stands at position 2 of the list but is stored by its id, 3.
  EXPECT_EQ(channel.items[CH_MODE_IN], (tagBFMItem{100, 0, 3, 1}));
  for (int item = CH_AVG_COUNT; item <= CH_X1; ++item)
    EXPECT_EQ(channel.items[item], (tagBFMItem{static_cast<uint16_t>(100 + item), 0, 0, 0})) << item;
}

TEST_F(ModuleDialogs, AnalogChannelRefusals) {
  struct Case {
    int field;
    const char* typed;
    PageCheck refusal;
  };
  // Each required field has its own message for being empty: 63209, 63210 and 63211. Register
  // fields take 0 to 7999, as the test hardware has D0 to D7999. The value for the upper limit may
  // equal the one at zero, which is 0 by default, but -1 lies below it.
  const Case cases[] = {
      {1341, "0", std::nullopt},  // upper limit equal to the value at zero
      {1341, "-1", ModuleRefusal{62883, {}, 1341}},
      {1059, "0", ModuleRefusal{62884, {1, 4096}, 1059}},
      {1059, "4097", ModuleRefusal{62884, {1, 4096}, 1059}},
      {1059, "", ModuleRefusal{63209, {}, 1059}},
      {1339, "", ModuleRefusal{63210, {}, 1339}},
      {1339, "10001", ModuleRefusal{62884, {-10000, 10000}, 1339}},
      {1341, "", ModuleRefusal{63211, {}, 1341}},
      {1373, "8000", ModuleRefusal{62884, {0, 7999}, 1373}},
      {1374, "7999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case opens a new dialog, since a refused text would stay in its field and spoil the
    // next case.
    auto dialog = Open(catalogue.Made("T-2AD"));
    dialog->SetText(c.field, c.typed);
    EXPECT_EQ(dialog->Ok(), c.refusal);
  }
  auto dialog = Open(catalogue.Made("T-2AD"));
  dialog->SetText(1059, "12.7");
  ASSERT_EQ(dialog->Ok(), std::nullopt);
  // The field keeps "12.7" as text, but the record takes the truncated 12.
  EXPECT_EQ(dialog->Record().m_channels[0].items[CH_AVG_COUNT].nValue, 12);
}

TEST_F(ModuleDialogs, AnalogOutputModeTwoProposesMinus500) {
  auto dialog = Open(catalogue.Made("T-2DA"));
  EXPECT_EQ(dialog->Text(1342), "0");
  // Choosing an output mode puts that mode's proposed limits into the fields, here -500 and 4000.
  // Going back to the first mode brings 0 back.
  dialog->Select(1340, 1);  // id 2
  EXPECT_EQ(dialog->Text(1342), "-500");
  EXPECT_EQ(dialog->Text(1343), "4000");
  dialog->Select(1340, 0);
  EXPECT_EQ(dialog->Text(1342), "0");
  // -501 lies below both proposed lower limits, 0 and -500, so OK would refuse it if the mode
  // change had left it in place.
  dialog->SetText(1343, "-501");
  dialog->Select(1340, 1);
  EXPECT_EQ(dialog->Ok(), std::nullopt);  // the proposal replaced the typed limit
  EXPECT_EQ(dialog->Record().m_channels[0].items[CH_X0].nValue, -500);
}

TEST_F(ModuleDialogs, AnalogLeavingAChannelSavesItAndARefusalKeepsIt) {
  auto dialog = Open(catalogue.Made("T-2AD"));
  dialog->SetText(1059, "");
  // A step first checks and saves the current channel. When that is refused, the dialog stays on
  // the channel and writes nothing, so no half-checked values reach the record.
  EXPECT_EQ(dialog->Step(CAnalogDialogLogic::kInputs, +1), (ModuleRefusal{63209, {}, 1059}));
  EXPECT_EQ(dialog->Ordinal(CAnalogDialogLogic::kInputs), 0);
  EXPECT_EQ(dialog->Record().m_channels[0].items[CH_AVG_COUNT].bValueSet, 0);

  dialog->SetText(1059, "16");
  dialog->Select(1338, 1);  // id 5, "0~10V"
  ASSERT_EQ(dialog->Step(CAnalogDialogLogic::kInputs, +1), std::nullopt);
  EXPECT_EQ(dialog->Ordinal(CAnalogDialogLogic::kInputs), 1);
  EXPECT_EQ(dialog->ChannelLabel(CAnalogDialogLogic::kInputs), "Input channel_2");
  // The module has two inputs, so there is no step forward from the second one.
  EXPECT_FALSE(dialog->CanStep(CAnalogDialogLogic::kInputs, +1));
  // The first channel is in the working record as soon as it is left, before any OK.
  EXPECT_EQ(dialog->Record().m_channels[0].items[CH_AVG_COUNT], (tagBFMItem{102, 0, 16, 1}));
  EXPECT_EQ(dialog->Record().m_channels[0].items[CH_MODE_IN].nValue, 5);
  EXPECT_EQ(dialog->Selection(1338), 0);  // the second channel's own mode

  // Stepping back reads the first channel from the record again, including the mode with id 5 that
  // is shown at position 1.
  ASSERT_EQ(dialog->Step(CAnalogDialogLogic::kInputs, -1), std::nullopt);
  EXPECT_EQ(dialog->Text(1059), "16");
  EXPECT_EQ(dialog->Selection(1338), 1);
}

TEST_F(ModuleDialogs, AnalogCatalogueFailureStillWritesTheModuleFields) {
  // The catalogue has no modes for this model, so Init fails. The dialog must still work for the
  // fields that do not depend on the catalogue.
  SpecModal record = catalogue.Made("T-NOMODES");
  record.m_items[MOD_ERROR_REGISTER].SetValue(20);
  PageCheck failure;
  auto dialog = Open(record, &failure);
  // Field 0 means that the refusal points at no particular control.
  EXPECT_EQ(failure, (ModuleRefusal{62880, {}, 0}));
  EXPECT_EQ(g_fPageRefusalText(*failure), "Fail to read module information");
  EXPECT_EQ(dialog->Text(1052), "20");
  EXPECT_TRUE(dialog->Choices(1338).empty());
  dialog->SetText(1056, "300");
  ASSERT_EQ(dialog->Ok(), std::nullopt);
  EXPECT_EQ(dialog->Record().m_items[MOD_ID_REGISTER], (tagBFMItem{11, 0, 300, 1}));
  EXPECT_EQ(dialog->Record().m_items[MOD_ERROR_REGISTER], (tagBFMItem{13, 0, 20, 1}));
  // The channels could not be shown, so OK must leave them exactly as they were loaded while it
  // still saves the module's registers.
  EXPECT_EQ(dialog->Record().m_channels, record.m_channels);
}

TEST_F(ModuleDialogs, TemperatureSingleStatusWordDisablesTheSecondRegisterAndClearsIt) {
  SpecModal record = catalogue.Made("T-2TC");
  // The second status register is set in the record for both dialogs below, and the number of
  // status words decides whether it is shown or dropped.
  record.m_items[MOD_SECOND_STATUS].SetValue(55);
  auto two = Open(record);
  EXPECT_TRUE(two->IsEnabled(1058));
  EXPECT_EQ(two->Text(1058), "55");
  EXPECT_EQ(two->LabelOverride(1058), "Over range");

  record.m_nStatusWords = 1;
  auto one = Open(record);
  EXPECT_FALSE(one->IsEnabled(1058));
  EXPECT_EQ(one->Text(1058), "");
  // The field is disabled, so the text is not checked. OK also clears the stored 55, which has no
  // meaning for a module with one status word.
  one->SetText(1058, "abc");
  ASSERT_EQ(one->Ok(), std::nullopt);
  EXPECT_EQ(one->Record().m_items[MOD_SECOND_STATUS], (tagBFMItem{14, 0, 0, 0}));
}

TEST_F(ModuleDialogs, TemperatureCalibration) {
  struct Case {
    const char *s1, *s2, *m1, *m2;
    PageCheck refusal;
  };
  // Values are tenths of a degree. The line through both pairs turns a measured value into a
  // standard one: with 0 to 500 measured for 0 to 1000 standard, a measured 1000 gives 2000, that
  // is 200 degrees. Standard value 1 must be strictly below value 2, and the same holds for the
  // measured pair. Each of the four fields has its own message when empty.
  const Case cases[] = {
      {"0", "1000", "0", "1000", std::nullopt},  // the defaults
      {"500", "500", "0", "1000", ModuleRefusal{62892, {}, 1378}},
      {"600", "500", "0", "1000", ModuleRefusal{62892, {}, 1378}},
      {"0", "1000", "700", "700", ModuleRefusal{62893, {}, 1340}},
      {"0", "1000", "0", "500", ModuleRefusal{62845, {}, 1378}},  // 100 degrees reads as 200
      {"100", "1000", "0", "1000", ModuleRefusal{62845, {}, 1378}},  // 0 degrees reads as 10
      {"-2000", "1000", "-2000", "1000", std::nullopt},
      {"-2001", "1000", "0", "1000", ModuleRefusal{62884, {-2000, 1000}, 1378}},
      {"", "1000", "0", "1000", ModuleRefusal{62888, {}, 1378}},
      {"0", "", "0", "1000", ModuleRefusal{62889, {}, 1379}},
      {"0", "1000", "", "1000", ModuleRefusal{62890, {}, 1340}},
      {"0", "1000", "0", "", ModuleRefusal{62891, {}, 1342}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s1 << " " << c.s2 << " " << c.m1 << " " << c.m2);
    auto dialog = Open(catalogue.Made("T-2TC"));
    // All four values are set in each case, so the result does not depend on the defaults.
    dialog->SetText(1378, c.s1), dialog->SetText(1379, c.s2);
    dialog->SetText(1340, c.m1), dialog->SetText(1342, c.m2);
    EXPECT_EQ(dialog->Ok(), c.refusal);
  }
  EXPECT_EQ(g_fPageRefusalText({62892, {}, 0}), "Standard temp. value 1 must be smaller than standard temp. value 2 ");
}

TEST_F(ModuleDialogs, TemperatureWideResistanceModesReach150Degrees) {
  auto dialog = Open(catalogue.Made("T-4PT"));
  EXPECT_EQ(dialog->Text(1379), "850");
  // The mode at position 4 raises the upper limit from 85 to 150 degrees and proposes it as both
  // the standard and the measured upper value.
  dialog->Select(1338, 4);
  EXPECT_EQ(dialog->Text(1379), "1500");
  EXPECT_EQ(dialog->Text(1342), "1500");
  // The lower bound moves as well: this mode starts at -500, where the module's first mode allows
  // -2200. Both lower values are set to that bound to show that it is still allowed.
  dialog->SetText(1378, "-500"), dialog->SetText(1340, "-500");
  EXPECT_EQ(dialog->Ok(), std::nullopt);
  dialog->SetText(1379, "1501");
  EXPECT_EQ(dialog->Ok(), (ModuleRefusal{62884, {-500, 1500}, 1379}));

  // In the first mode the same 1500 is out of range, so the bounds must be taken from the selected
  // mode and not from the module alone.
  auto narrow = Open(catalogue.Made("T-4PT"));
  narrow->SetText(1379, "1500");
  EXPECT_EQ(narrow->Ok(), (ModuleRefusal{62884, {-2200, 850}, 1379}));
}

TEST_F(ModuleDialogs, TemperatureAveragingTakesAtMost256) {
  // The limit is 256 here, while the analog dialog allows 4096 for the same field id.
  for (const auto& [typed, refusal] : std::vector<std::pair<const char*, PageCheck>>{
           {"256", std::nullopt}, {"257", ModuleRefusal{62884, {1, 256}, 1059}}, {"", ModuleRefusal{63209, {}, 1059}}}) {
    auto dialog = Open(catalogue.Made("T-2TC"));
    dialog->SetText(1059, typed);
    EXPECT_EQ(dialog->Ok(), refusal) << typed;
  }
}

TEST_F(ModuleDialogs, TemperatureControlTakesEmptyRegistersAndClearsTheirItems) {
  SpecModal record = catalogue.Made("T-2LC");
  // Each item gets 1000 plus its index, so a field's text tells which item it reads: 1433 shows
  // 1002 and so reads item 2, CH_AVG_COUNT.
  for (int item = CH_AVG_COUNT; item <= CH_Y1; ++item) record.m_channels[1].items[item].SetValue(1000 + item);
  record.m_items[MOD_SPEED_OR_STATUS].SetValue(7);
  // The control module needs no catalogue.
  auto dialog = g_fMakeModuleDialogLogic(record, {nullptr, &hardware, 0});
  ASSERT_EQ(dialog->Init(), std::nullopt);
  EXPECT_EQ(dialog->Text(1431), "7");
  // The items were set in the second channel, so the dialog has to step there before its fields
  // can be compared.
  ASSERT_EQ(dialog->Step(0, +1), std::nullopt);
  EXPECT_EQ(dialog->ChannelLabel(0), "Channel_2");
  EXPECT_EQ(dialog->Text(1433), "1002");
  EXPECT_EQ(dialog->Text(1437), "1007");  // integral time
  dialog->SetText(1439, "8000");
  // A register beyond D7999 is still refused, although an empty field is accepted here.
  EXPECT_EQ(dialog->Ok(), (ModuleRefusal{62884, {0, 7999}, 1439}));
  // All registers of the module and of this channel are emptied and one is filled again, so the
  // loop below can tell a cleared item from a kept one.
  for (int id : {1431, 1432, 1056, 1433, 1434, 1435, 1436, 1437, 1438, 1439}) dialog->SetText(id, "");
  dialog->SetText(1435, "512");
  ASSERT_EQ(dialog->Ok(), std::nullopt);
  const SpecChannel& channel = dialog->Record().m_channels[1];
  for (int item = CH_AVG_COUNT; item <= CH_Y1; ++item)
    EXPECT_EQ(channel.items[item].bValueSet, item == CH_CUR_VALUE ? 1 : 0) << item;
  EXPECT_EQ(channel.items[CH_CUR_VALUE].nValue, 512);
  // The stored 7 is unset as well: an emptied module register is cleared and does not keep its old
  // value.
  EXPECT_EQ(dialog->Record().m_items[MOD_SPEED_OR_STATUS].bValueSet, 0);
}

TEST_F(ModuleDialogs, FrequencyVoltageLimits) {
  struct Case {
    int field;
    const char* typed;
    PageCheck refusal;
  };
  // The two frequency limits must differ, and so must the two AC RMS limits: 40 typed as the upper
  // frequency equals the default lower one, and 149 equals the default of the lower RMS limit. The
  // digital limits may be equal.
  const Case cases[] = {
      {1058, "40", std::nullopt},
      {1059, "65", std::nullopt},
      {1058, "39", ModuleRefusal{62884, {40, 65}, 1058}},
      {1059, "66", ModuleRefusal{62884, {40, 65}, 1059}},
      {1059, "40", ModuleRefusal{63313, {}, 1059}},  // equal frequency limits
      {1341, "0", std::nullopt},                      // equal digital limits
      {1428, "149", ModuleRefusal{63314, {}, 1428}},  // equal AC RMS limits
      {1058, "", ModuleRefusal{63309, {}, 1058}},
      {1427, "", ModuleRefusal{63311, {}, 1427}},
      {1430, "8000", ModuleRefusal{62884, {0, 7999}, 1430}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.typed);
    auto dialog = Open(catalogue.Made("T-2FV"));
    // The defaults are checked first, because the cases change one field and rely on the others.
    EXPECT_EQ(dialog->Text(1058), "40");
    EXPECT_EQ(dialog->Text(1428), "313");
    dialog->SetText(c.field, c.typed);
    EXPECT_EQ(dialog->Ok(), c.refusal);
  }
}

TEST_F(ModuleDialogs, FrequencyVoltageSavingClearsTheAveragingItemAndClosedClearsAll) {
  SpecModal record = catalogue.Made("T-2FV");
  for (int item = CH_AVG_COUNT; item < CH_ITEM_COUNT; ++item) record.m_channels[0].items[item].SetValue(41);
  // With 41 everywhere, the equal frequency limits and the equal RMS limits would both be refused.
  // Raising these two items makes the record pass OK unchanged.
  record.m_channels[0].items[CH_F1].SetValue(60);
  record.m_channels[0].items[CH_Y1].SetValue(300);
  auto dialog = Open(record);
  ASSERT_EQ(dialog->Ok(), std::nullopt);
  // Averaging is not part of what this dialog saves, so a value found in the record is cleared and
  // does not linger there.
  EXPECT_EQ(dialog->Record().m_channels[0].items[CH_AVG_COUNT], (tagBFMItem{102, 0, 0, 0}));
  EXPECT_EQ(dialog->Record().m_channels[0].items[CH_F0], (tagBFMItem{109, 0, 41, 1}));

  auto closed = Open(record);
  closed->Select(1338, 1);  // "Close"
  // The text is no number, but a closed channel is not checked, so OK must still succeed.
  closed->SetText(1058, "abc");
  ASSERT_EQ(closed->Ok(), std::nullopt);
  const SpecChannel& channel = closed->Record().m_channels[0];
  EXPECT_EQ(channel.items[CH_MODE_IN].nValue, 3);
  // Closing clears the items after the mode to the end of the channel, which includes the
  // registers as well as the limits.
  for (int item = CH_AVG_COUNT; item < CH_ITEM_COUNT; ++item) EXPECT_EQ(channel.items[item].bValueSet, 0) << item;
}

}  // namespace

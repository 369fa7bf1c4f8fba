// Special-module catalogue of each series against the module tables.
#include <gtest/gtest.h>

#include <string>

#include "platform/query/SpecModuleSet.h"
#include "platform/query/tests/ModelTestSupport.h"

namespace {

// Model names: the series prefix, or in HX5E and HX5S the family prefix for
// the temperature and FV modules.
std::string ModelName(const std::string& series, const std::string& code) {
  // HX5 puts its own prefix on every code, as in HX5-2TC. For HX5E the code 2TC gives HX-2TC,
  // while 2AD gives HX5E-2AD.
  const bool familyOnly = series != "HX5" && (code.find("TC") != std::string::npos ||
                                               code.find("PT") != std::string::npos ||
                                               code.find("FV") != std::string::npos);
  return (familyOnly ? std::string("HX") : series) + "-" + code;
}

// The rows stand in the order in which GetModuleTypes lists the modules, so moving one breaks the
// list test. The closed column is the id of the mode that switches a channel off, and low and high
// are the default limits.
const struct {
  const char* code;
  int identifier;
  uint32_t kind;
  int inputs, outputs, closed, low, high;
} kModules[] = {
    {"2AD", 4129, 0, 2, 0, 3, 0, 2000},     {"4AD", 4161, 0, 4, 0, 3, 0, 2000},
    {"2DA", 8705, 1, 0, 2, 3, 0, 2000},     {"4DA", 9217, 1, 0, 4, 3, 0, 2000},
    {"4A1D", 12609, 2, 4, 1, 3, 0, 2000},   {"2A2D", 12833, 2, 2, 2, 3, 0, 2000},
    {"2TC", 16417, 3, 2, 0, 14, 0, 12000},  {"4TC", 16449, 3, 4, 0, 14, 0, 12000},
    {"2PT", 20513, 4, 2, 0, 6, 0, 6000},    {"4PT", 20545, 4, 4, 0, 6, 0, 6000},
    {"4FV", 49169, 5, 4, 0, 3, 0, 2000},
};

TEST(SpecModalQueryer, ModuleListOfEachSeries) {
  for (const char* series : kSeries) {
    SpecModalPtr queryer = SpecModalOf(series);
    ASSERT_TRUE(queryer) << series;
    wxString list;
    ASSERT_TRUE(queryer->GetModuleTypes(&list));
    wxString expected;
    // The bar goes before every name but the first. For HX5E the text begins HX5E-2AD|HX5E-4AD and
    // ends with HX-4FV.
    for (const auto& m : kModules) expected += (expected.empty() ? "" : "|") + ModelName(series, m.code);
    EXPECT_EQ(list, expected) << series;
  }
}

TEST(SpecModalQueryer, ModuleInfoAndDefaults) {
  for (const char* series : kSeries)
    for (const auto& m : kModules) {
      const std::string model = ModelName(series, m.code);
      SCOPED_TRACE(model);
      SpecModalPtr queryer = SpecModalOf(series);
      // Start values that no row of the table expects, so an output left unwritten fails its
      // check.
      int identifier = 0, channels = 0, low = -1, high = -1, samples = -1;
      uint32_t kind = 99;
      ASSERT_TRUE(queryer->GetModuleInfo(model, &identifier, &channels, &kind));
      EXPECT_EQ(identifier, m.identifier);
      EXPECT_EQ(kind, m.kind);
      // Inputs and outputs are counted together: 4A1D has 4 + 1 = 5 channels.
      EXPECT_EQ(channels, m.inputs + m.outputs);
      ASSERT_TRUE(queryer->GetModuleDefaults(model, &low, &high, &samples));
      EXPECT_EQ(low, m.low);
      EXPECT_EQ(high, m.high);
      EXPECT_EQ(samples, 8);
      int closedIn = -1, closedOut = -1;
      // The id and text lists are not wanted here, and null is accepted for each of them.
      ASSERT_TRUE(queryer->GetChannelModes(model, &closedIn, &closedOut, nullptr, nullptr, nullptr, nullptr));
      // Modules with inputs are judged by the input side. Only 2DA and 4DA, which have none, are
      // judged by the output side.
      EXPECT_EQ(m.inputs ? closedIn : closedOut, m.closed);
    }
}

TEST(SpecModalQueryer, UnknownModelsAreRefused) {
  SpecModalPtr queryer = SpecModalOf("HX5E");
  // In turn: an empty name, the prefix of another series, a code in lower case and a code that
  // does not exist. Names must match exactly, including case.
  for (const char* model : {"", "HX5-2AD", "HX5E-2ad", "HX5E-9AD"}) {
    EXPECT_FALSE(queryer->GetModuleInfo(model, nullptr, nullptr, nullptr)) << model;
    EXPECT_FALSE(queryer->GetModuleDefaults(model, nullptr, nullptr, nullptr)) << model;
    EXPECT_FALSE(queryer->GetChannelModes(model, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) << model;
  }
}

TEST(SpecModalQueryer, ModeListsInTheirOrder) {
  const struct {
    const char* series;
    const char* code;
    // Ids are expected in display order and not sorted: for the 2AD, 9 follows 4, and 3, the
    // closed mode, comes last.
    std::vector<uint16_t> inIds, outIds;
    int textIndex;       // a text to check, in the input list (or output list when no inputs)
    const char* text;
  } cases[] = {
      {"HX5", "2AD", {0, 1, 2, 4, 9, 5, 6, 7, 8, 3}, {}, 1, "-5~5V or -20~20mA"},
      {"HX5E", "4DA", {}, {0, 1, 2, 4, 5, 6, 7, 3}, 6, "0~24mA"},
      {"HX5S", "2A2D", {0, 1, 2, 4, 9, 5, 6, 7, 8, 3}, {0, 1, 2, 4, 5, 6, 7, 3}, 9, "Close"},
      {"HX5", "4TC", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {}, 13, "Model S,Fahrenheit"},
      {"HX5", "2PT", {0, 1, 2, 3, 4, 5, 6}, {}, 2, "Model Cu100,centigrade"},
      {"HX5E", "2PT", {0, 1, 2, 3, 4, 5, 6}, {}, 3, "Model Pt1000,Fahrenheit"},
      {"HX5S", "4PT", {0, 1, 2, 3, 4, 5, 6}, {}, 4, "Model Cu50,centigrade"},
      {"HX5E", "4FV", {0, 3}, {}, 0, "-10~10V"},
  };
  // The expected texts are English, and SpecModalOf takes the text language when it creates the
  // queryer, so this must come first.
  ScopedInterfaceLanguage english(LANGID_ENGLISH_US);
  for (const auto& c : cases) {
    const std::string model = ModelName(c.series, c.code);
    SCOPED_TRACE(model);
    std::vector<uint16_t> inIds, outIds;
    wxArrayString inTexts, outTexts;
    ASSERT_TRUE(SpecModalOf(c.series)->GetChannelModes(model, nullptr, nullptr, &inIds, &inTexts,
                                                      &outIds, &outTexts));
    EXPECT_EQ(inIds, c.inIds);
    EXPECT_EQ(outIds, c.outIds);
    EXPECT_EQ(inTexts.size(), inIds.size());
    EXPECT_EQ(outTexts.size(), outIds.size());
    // textIndex counts positions in the list and is not a mode id. For the 2A2D, position 9 holds
    // id 3, whose text is Close.
    const wxArrayString& texts = c.inIds.empty() ? outTexts : inTexts;
    // Stops the test before an index past the end is used.
    ASSERT_LT(c.textIndex, static_cast<int>(texts.size()));
    EXPECT_EQ(texts[c.textIndex], c.text);
  }
}

TEST(SpecModalQueryer, StatusCaptionOnlyForTemperatureModulesInTheInterfaceLanguage) {
  {
    // The inner scope puts the old language back before the Chinese half begins.
    ScopedInterfaceLanguage english(LANGID_ENGLISH_US);
    SpecModalPtr queryer = SpecModalOf("HX5");
    wxString caption;
    EXPECT_TRUE(queryer->GetStatusCaption("HX5-2TC", &caption));
    EXPECT_EQ(caption, "Temp. exceed range status");
    EXPECT_TRUE(queryer->GetStatusCaption("HX5-4PT", &caption));
    for (const char* model : {"HX5-2AD", "HX5-4A1D", "HX5-4FV", "nothing"})
      EXPECT_FALSE(queryer->GetStatusCaption(model, &caption)) << model;
  }
  ScopedInterfaceLanguage chinese(LANGID_CHINESE_PRC);
  wxString caption;
  // Temperature modules of HX5E carry the family prefix, so the name is HX-2TC here and HX5-2TC
  // above.
  ASSERT_TRUE(SpecModalOf("HX5E")->GetStatusCaption("HX-2TC", &caption));
  EXPECT_EQ(caption, wxString::FromUTF8("温度超量程状态"));
  std::vector<uint16_t> ids;
  wxArrayString texts;
  ASSERT_TRUE(SpecModalOf("HX5E")->GetChannelModes("HX-2TC", nullptr, nullptr, &ids, &texts, nullptr, nullptr));
  // The closed mode is the last entry of the list, in Chinese as in English.
  EXPECT_EQ(texts.back(), wxString::FromUTF8("关闭"));
}

// The buffer-memory cells that configuration and monitoring will use.
TEST(SpecModuleCells, EveryModuleHasVersionAndIdentificationCellsOnlyFVHasFrequencyCells) {
  for (const char* series : kSeries) {
    auto set = CModelCatalog::Instance().SpecModules(g_fGetConfigPath(), std::string(series) + ".so");
    ASSERT_TRUE(set) << series;
    ASSERT_EQ(set->modules.size(), 11u);
    for (const tagSpecModuleDef& m : set->modules) {
      SCOPED_TRACE(m.strModel.utf8_string());
      EXPECT_EQ(m.version.nId, 4094);
      EXPECT_EQ(m.identify.nId, 4095);
      EXPECT_EQ(m.errorState.nId, 300);
      EXPECT_EQ(m.errorState.nWRAttr, 1);
      // Kinds 3 and 4, the TC and PT modules, count two error state cells starting at 300, and
      // their overflow cell is 301. The other kinds count one and have no overflow cell.
      EXPECT_EQ(m.nErrorStateCount, m.nKind == 3 || m.nKind == 4 ? 2 : 1);
      EXPECT_EQ(m.overflow.nId, m.nKind == 3 || m.nKind == 4 ? 301 : tagBfmCell::kNone);
      // Kinds 0 and 2 use cell 2000 and kind 5 uses 2216; kinds 1, 3 and 4 have no such cell.
      const uint16_t speed = m.nKind == 0 || m.nKind == 2 ? 2000 : m.nKind == 5 ? 2216 : tagBfmCell::kNone;
      EXPECT_EQ(m.transSpeed.nId, speed);
      for (const tagSpecChannelDef& channel : m.channels) {
        const bool fv = m.nKind == 5;
        // Both checks work in two directions: an FV channel must have the cells, and a channel of
        // another kind must not.
        EXPECT_EQ(channel.f0.nId != tagBfmCell::kNone, fv);
        EXPECT_EQ(channel.f1.nId != tagBfmCell::kNone, fv);
      }
    }
  }
}

TEST(SpecModuleCells, MixedModuleOutputTakesTheFirstCalibrationCells) {
  auto set = CModelCatalog::Instance().SpecModules(g_fGetConfigPath(), "HX5.so");
  ASSERT_TRUE(set);
  const tagSpecModuleDef* am = set->Find("HX5-4A1D");
  ASSERT_TRUE(am);
  // Four inputs come first and the single output is last, at index 4.
  ASSERT_EQ(am->channels.size(), 5u);
  for (int n = 0; n < 4; ++n) {
    const tagSpecChannelDef& input = am->channels[n];
    EXPECT_TRUE(input.bInput);
    EXPECT_EQ(input.modeIn.nId, 600);
    EXPECT_EQ(input.modeOut.nId, tagBfmCell::kNone);
    EXPECT_EQ(input.avgCount.nId, 700 + n);
    EXPECT_EQ(input.avgValue.nId, 100 + n);
    EXPECT_EQ(input.curValue.nId, 200 + n);
    // Each input owns four calibration cells after the output's block: input 0 has 904 to 907 and
    // input 3 has 916 to 919.
    EXPECT_EQ(input.x0.nId, 904 + 4 * n);
    EXPECT_EQ(input.y1.nId, 907 + 4 * n);
  }
  const tagSpecChannelDef& output = am->channels[4];
  EXPECT_FALSE(output.bInput);
  EXPECT_EQ(output.modeOut.nId, 650);
  EXPECT_EQ(output.curValue.nId, 0);
  EXPECT_EQ(output.curValue.nWRAttr, 3);
  // The output comes last in the channel list, yet its calibration block 900 to 903 lies before
  // those of the inputs.
  EXPECT_EQ(output.x0.nId, 900);
  EXPECT_EQ(output.y0.nId, 901);
  EXPECT_EQ(output.x1.nId, 902);
  EXPECT_EQ(output.y1.nId, 903);
}

TEST(SpecModuleCells, FrequencyVoltageChannelsSwapAverageAndCurrentCells) {
  auto set = CModelCatalog::Instance().SpecModules(g_fGetConfigPath(), "HX5S.so");
  // A missing set and a missing model both end as null, so one assertion covers the two.
  const tagSpecModuleDef* fv = set ? set->Find("HX-4FV") : nullptr;
  ASSERT_TRUE(fv);
  ASSERT_EQ(fv->channels.size(), 4u);
  for (int n = 0; n < 4; ++n) {
    const tagSpecChannelDef& c = fv->channels[n];
    // The reverse of the mixed module above, where averages start at 100 and current values at
    // 200.
    EXPECT_EQ(c.avgValue.nId, 200 + n);
    EXPECT_EQ(c.curValue.nId, 100 + n);
    EXPECT_EQ(c.x0.nId, 900 + 4 * n);
    EXPECT_EQ(c.x1.nId, 902 + 4 * n);
    // The y and f cells lie in pairs with the second point first: channel 0 has y1 at 2208 and y0
    // at 2209. Channel 3 ends the y block at 2215, just below the transSpeed cell 2216.
    EXPECT_EQ(c.y0.nId, 2209 + 2 * n);
    EXPECT_EQ(c.y1.nId, 2208 + 2 * n);
    // The f block comes before the y block and runs from 2200, f1 of channel 0, to 2207, f0 of
    // channel 3.
    EXPECT_EQ(c.f0.nId, 2201 + 2 * n);
    EXPECT_EQ(c.f1.nId, 2200 + 2 * n);
  }
}

}  // namespace

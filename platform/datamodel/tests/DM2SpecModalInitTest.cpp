// InitModule fills a module record from the series' special-module
// description in the model library (the libraries are built beside the tests).
#include <gtest/gtest.h>

#include <wx/tokenzr.h>

#include "platform/datamodel/modules/SpecModal.h"
#include "platform/query/IQueryerCreater.h"
#include "platform/query/ISpecModalQueryer.h"

namespace {

// Each test gets its own queryer from the HX5 library. If creating it fails, the fatal assertion
// skips the test body but TearDown still runs, which is why the pointer is checked there.
class SpecModalInit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(1, IQueryerCreater().CreateSpecModalQueryer("HX5.so", queryer_));
  }
  void TearDown() override {
    // The queryer comes from the library and is handed back through Release, not deleted here.
    if (queryer_) queryer_->Release();
  }

  // The first model of a kind (and channel count, when given) in catalogue order.
  wxString ModelOf(uint32_t wantedKind, int wantedChannels = -1) {
    wxString models;
    EXPECT_TRUE(queryer_->GetModuleTypes(&models));
    wxStringTokenizer t(models, "|");
    // Looking the model up by kind and channel count keeps model names out of the tests. The first
    // match in the list wins, so the order of the catalogue decides which module is examined.
    while (t.HasMoreTokens()) {
      const wxString model = t.GetNextToken();
      int identifier = 0, channels = 0;
      // This start value matches none of the kinds the tests ask for.
      uint32_t kind = 99;
      if (queryer_->GetModuleInfo(model, &identifier, &channels, &kind) && kind == wantedKind &&
          (wantedChannels < 0 || channels == wantedChannels))
        return model;
    }
    return wxString();
  }

  // The expectation does not stop the test, because fatal assertions cannot be used in a function
  // that returns a value. A failed fill therefore also shows up in the checks that follow.
  SpecModal Init(uint32_t kind, int channels = -1) {
    SpecModal record(ModelOf(kind, channels), static_cast<EnumSpecModalKind>(kind));
    EXPECT_TRUE(queryer_->InitModule(&record)) << record.m_strModel;
    return record;
  }

  ISpecModalQueryer* queryer_ = nullptr;
};

}  // namespace

TEST_F(SpecModalInit, FirstAnalogMixedModuleLaysOutItsCalibrationCells) {
  const SpecModal am = Init(SPEC_MODAL_AM, 5);
  EXPECT_EQ(12609u, am.m_nIdentifier);
  ASSERT_EQ(5u, am.m_channels.size());
  EXPECT_EQ(4, am.InputChannelCount());
  // Four inputs, then the output; the output takes the first calibration cells.
  const SpecChannel& out = am.m_channels[4];
  EXPECT_EQ(0, out.bInputChannel);
  // Each channel has four calibration cells in the order X0, Y0, X1, Y1. The output holds 900 to
  // 903, so input n starts at 904 + 4n, and the last input ends at 919.
  EXPECT_EQ(900, out.items[CH_X0].nBFMId);
  EXPECT_EQ(901, out.items[CH_Y0].nBFMId);
  EXPECT_EQ(902, out.items[CH_X1].nBFMId);
  EXPECT_EQ(903, out.items[CH_Y1].nBFMId);
  EXPECT_EQ(650, out.items[CH_MODE_OUT].nBFMId);
  EXPECT_EQ(0, out.items[CH_CUR_VALUE].nBFMId);
  // An absent cell is asked for through HasCell; comparing the number with 0 would not do, since 0
  // is the number expected just above.
  EXPECT_FALSE(out.items[CH_MODE_IN].HasCell());
  for (int n = 0; n < 4; ++n) {
    const SpecChannel& in = am.m_channels[n];
    EXPECT_EQ(1, in.bInputChannel) << n;
    EXPECT_EQ(904 + 4 * n, in.items[CH_X0].nBFMId) << n;
    EXPECT_EQ(907 + 4 * n, in.items[CH_Y1].nBFMId) << n;
    // The four inputs share one mode cell, so the number does not depend on n, unlike the
    // averaging and value cells below.
    EXPECT_EQ(600, in.items[CH_MODE_IN].nBFMId) << n;
    EXPECT_EQ(700 + n, in.items[CH_AVG_COUNT].nBFMId) << n;
    EXPECT_EQ(100 + n, in.items[CH_AVG_VALUE].nBFMId) << n;
    EXPECT_EQ(200 + n, in.items[CH_CUR_VALUE].nBFMId) << n;
    EXPECT_EQ(BFM_READ_REPEATED, in.items[CH_CUR_VALUE].nAccess) << n;
    EXPECT_FALSE(in.items[CH_F0].HasCell()) << n;
  }
  EXPECT_EQ(2000, am.m_items[MOD_SPEED_OR_STATUS].nBFMId);
  EXPECT_EQ(BFM_WRITE_ONCE, am.m_items[MOD_SPEED_OR_STATUS].nAccess);
  EXPECT_EQ(4095, am.m_items[MOD_ID_REGISTER].nBFMId);
  EXPECT_EQ(4094, am.m_items[MOD_VERSION_REGISTER].nBFMId);
  EXPECT_EQ(300, am.m_items[MOD_ERROR_REGISTER].nBFMId);
  EXPECT_FALSE(am.m_items[MOD_SECOND_STATUS].HasCell());
  // Nothing is set yet: the module keeps its own defaults.
  for (const auto& ch : am.m_channels)
    for (const auto& item : ch.items) EXPECT_EQ(0, item.bValueSet);
}

TEST_F(SpecModalInit, TemperatureModuleHasTwoStatusWords) {
  const SpecModal tc = Init(SPEC_MODAL_TC);
  EXPECT_EQ(2, tc.m_nStatusWords);
  EXPECT_EQ(301, tc.m_items[MOD_SECOND_STATUS].nBFMId);
  EXPECT_FALSE(tc.m_items[MOD_SPEED_OR_STATUS].HasCell());
  ASSERT_FALSE(tc.m_channels.empty());
  // All channels are inputs. With no output to take the first calibration cells, channel 0 starts
  // at 900.
  EXPECT_EQ(tc.InputChannelCount(), static_cast<int>(tc.m_channels.size()));
  EXPECT_EQ(900, tc.m_channels[0].items[CH_X0].nBFMId);
}

TEST_F(SpecModalInit, FrequencyVoltageModuleHasFrequencyCells) {
  const SpecModal fv = Init(SPEC_MODAL_FV);
  ASSERT_EQ(4u, fv.m_channels.size());
  // This cell comes directly after the channel pairs: the last channel's Y0 is at 2209 + 2 * 3 =
  // 2215.
  EXPECT_EQ(2216, fv.m_items[MOD_SPEED_OR_STATUS].nBFMId);
  EXPECT_EQ(BFM_READ_REPEATED, fv.m_items[MOD_SPEED_OR_STATUS].nAccess);
  for (int n = 0; n < 4; ++n) {
    const SpecChannel& ch = fv.m_channels[n];
    EXPECT_EQ(200 + n, ch.items[CH_AVG_VALUE].nBFMId) << n;  // swapped against the others
    EXPECT_EQ(100 + n, ch.items[CH_CUR_VALUE].nBFMId) << n;
    EXPECT_EQ(900 + 4 * n, ch.items[CH_X0].nBFMId) << n;
    EXPECT_EQ(902 + 4 * n, ch.items[CH_X1].nBFMId) << n;
    // In these pairs the second point comes first: channel 0 has Y1 at 2208 and Y0 at 2209, and F1
    // at 2200 and F0 at 2201. The X cells keep the usual spacing of four.
    EXPECT_EQ(2209 + 2 * n, ch.items[CH_Y0].nBFMId) << n;
    EXPECT_EQ(2208 + 2 * n, ch.items[CH_Y1].nBFMId) << n;
    EXPECT_EQ(2201 + 2 * n, ch.items[CH_F0].nBFMId) << n;
    EXPECT_EQ(2200 + 2 * n, ch.items[CH_F1].nBFMId) << n;
  }
}

TEST_F(SpecModalInit, UnknownModelIsRefused) {
  SpecModal record("NO-SUCH", SPEC_MODAL_AD);
  // An unknown name and a missing record are both answered with false, so callers have to check
  // the result before using the record.
  EXPECT_FALSE(queryer_->InitModule(&record));
  EXPECT_FALSE(queryer_->InitModule(nullptr));
}

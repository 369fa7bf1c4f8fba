/*
 * Pins down what CAdvancedLogic writes back to the option bytes: Load reads them, Commit stores
 * them, and the model's capabilities decide which bits survive the round trip.
 */
#include <gtest/gtest.h>

#include "sysblock/logic/AdvancedLogic.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

TEST(AdvancedSettings, OptionsNotOfferedAreWrittenAsZero) {
  SysBlockTestModel t;  // neither UsbSupport nor FormatForbid
  tagSysBlockInfo info;
  info.bytes.byOptions = 0x1F;
  CAdvancedLogic logic(t.Model());
  logic.Load(info);
  EXPECT_FALSE(logic.OffersAutoUpdate());
  EXPECT_FALSE(logic.OffersFormatForbid());
  EXPECT_TRUE(logic.littleEndian && logic.valuesRetained && logic.datablockEnabled);
  logic.Commit(info);
  // 0x1F loses bits 0 and 4, the two options this model does not offer, and keeps bits 1 to 3:
  // 0x0E.
  EXPECT_EQ(info.bytes.byOptions, 0x0E);
}

TEST(AdvancedSettings, OfferedOptionsAndTheUpperBitsAndSecondByte) {
  SysBlockTestModel t;
  t.caps.UsbSupport = 1;
  t.caps.FormatForbid = 1;
  tagSysBlockInfo info;
  info.bytes.byOptions = 0xFF;
  info.bytes.byOptions2 = 0xFF;
  CAdvancedLogic logic(t.Model());
  logic.Load(info);
  logic.Commit(info);
  EXPECT_EQ(info.bytes.byOptions, 0x1F);
  EXPECT_EQ(info.bytes.byOptions2, 0);
}

TEST(AdvancedSettings, DefaultSetsOnlyTheModelsByteOrder) {
  for (uint16_t bigLittle : {0, 1}) {
    SysBlockTestModel t;
    t.caps.BigLittleEndian = bigLittle;
    t.caps.UsbSupport = 1;
    tagSysBlockInfo info;
    info.bytes.byOptions = 0x1F;
    CAdvancedLogic logic(t.Model());
    logic.Load(info);
    logic.SetDefaults();
    logic.Commit(info);
    // Bit 1 is the byte order; the other four bits loaded from 0x1F are cleared by SetDefaults.
    EXPECT_EQ(info.bytes.byOptions, bigLittle ? 0x02 : 0x00);
  }
}

}  // namespace

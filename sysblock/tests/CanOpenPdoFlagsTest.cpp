/*
 * Checks how canopen::UpdatePdoFlags compares a slave's PDO settings with its description and
 * marks the differences. A generated description is parsed, FillSlaveFromEds copies its defaults
 * into a slave, and the tests change settings and recompute the flags. The flags are words with
 * one bit per PDO position, so the same slave can be altered, checked and restored repeatedly.
 * PDOs that map nothing are tested apart, together with the counts of active PDOs.
 */
#include <gtest/gtest.h>

#include <string>

#include "sysblock/logic/canopen/PdoDefaults.h"
#include "sysblock/logic/canopen/PdoFlags.h"

namespace {

// A description with sixteen receive PDOs, each mapping one 16-bit object
// by default, transmission type 255, no inhibit time or event timer.
CEdsCfgData SixteenRpdoEds() {
  std::string text = "[DeviceInfo]\nProductName=Sixteen\n";
  for (int n = 0; n < 16; ++n) {
    // Section names are bare hexadecimal indexes: n = 10 gives 140A for communication and 160A for
    // mapping.
    const std::string comm = wxString::Format("%X", 0x1400 + n).ToStdString();
    const std::string map = wxString::Format("%X", 0x1600 + n).ToStdString();
    text += "[" + comm + "sub1]\nDefaultValue=\n[" + comm + "sub2]\nDefaultValue=255\n";
    text += "[" + map + "]\n[" + map + "sub0]\nDefaultValue=1\n[" + map + "sub1]\nDefaultValue=0x6200" +
            wxString::Format("%02X", n + 1).ToStdString() + "10\n";
  }
  CEdsCfgData eds;
  EXPECT_TRUE(eds.ParseText(text));
  return eds;
}

// The order matches the setting numbers in the switch below, so expected[setting] is the word that
// setting should change.
std::vector<uint16_t> FlagSets(const tagPdoChangeFlags& f) {
  return {f.wMapping, f.wTransType, f.wCobId, f.wInhibitTime, f.wEventTimer};
}

TEST(CanOpenPdoFlags, EachSettingAtEachPositionIsFlaggedAndClearedOnItsOwn) {
  const CEdsCfgData eds = SixteenRpdoEds();
  tagSLAVEINFO s;
  s.bySlaveNo = 4;
  ASSERT_TRUE(canopen::FillSlaveFromEds(s, eds).empty());
  ASSERT_EQ(s.byRPdoCount, 16);
  canopen::UpdatePdoFlags(s, eds);
  EXPECT_EQ(FlagSets(s.rpdoFlags), (std::vector<uint16_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(s.byActiveRPdos, 16);

  for (int k = 0; k < 16; ++k) {
    for (int setting = 0; setting < 5; ++setting) {
      SCOPED_TRACE(testing::Message() << "position " << k << " setting " << setting);
      tagPDOINFO& pdo = s.rpdos[k];
      const tagPDOINFO before = pdo;
      switch (setting) {
        // Position 0 holds 0x62000110 by default, so there just the length byte changes, from 0x10
        // to 0x08; at the other positions the subindex differs too.
        case 0: pdo.dwMapped[0] = 0x62000108; break;
        case 1: pdo.byTransType = 1; break;
        case 2: pdo.dwCobId += 1; break;
        case 3: pdo.wInhibitTime = 10; break;
        case 4: pdo.wEventTimer = 100; break;
      }
      canopen::UpdatePdoFlags(s, eds);
      std::vector<uint16_t> expected(5, 0);
      // Position 0 is bit 0 and position 15 is 0x8000, which still fits the 16-bit word.
      expected[setting] = static_cast<uint16_t>(1u << k);
      EXPECT_EQ(FlagSets(s.rpdoFlags), expected);
      // Recomputing after the restore shows that a flag is cleared again, and keeps one round from
      // leaking into the next.
      pdo = before;
      canopen::UpdatePdoFlags(s, eds);
      EXPECT_EQ(FlagSets(s.rpdoFlags), (std::vector<uint16_t>{0, 0, 0, 0, 0}));
    }
  }
}

TEST(CanOpenPdoFlags, APdoWithoutObjectsHasNoCommunicationFlagsButCountsWhenItsMappingDiffers) {
  const CEdsCfgData eds = SixteenRpdoEds();
  tagSLAVEINFO s;
  s.bySlaveNo = 4;
  canopen::FillSlaveFromEds(s, eds);
  // The transmission type and the timer differ from the description too, yet with no objects
  // mapped just the mapping word gets bit 2, and the count stays at 16.
  s.rpdos[2].byObjectCount = 0;
  s.rpdos[2].byTransType = 1;
  s.rpdos[2].wEventTimer = 5;
  canopen::UpdatePdoFlags(s, eds);
  EXPECT_EQ(FlagSets(s.rpdoFlags), (std::vector<uint16_t>{1u << 2, 0, 0, 0, 0}));
  EXPECT_EQ(s.byActiveRPdos, 16);
  EXPECT_EQ(s.byActiveTPdos, 0);

  // The description's own empty mappings: neither flagged nor active.
  CEdsCfgData profile;
  ASSERT_TRUE(profile.LoadCfgData((std::string(VV_EDS_TEST_DIR) + "/DS301_profile.eds").c_str()));
  tagSLAVEINFO p;
  p.bySlaveNo = 2;
  canopen::FillSlaveFromEds(p, profile);
  canopen::UpdatePdoFlags(p, profile);
  EXPECT_EQ(FlagSets(p.tpdoFlags), (std::vector<uint16_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(p.byActiveTPdos, 0);
  EXPECT_EQ(p.byActiveRPdos, 0);
}

}  // namespace

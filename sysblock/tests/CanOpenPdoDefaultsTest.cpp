/*
 * Checks what a slave takes over from its device description: COB-IDs, PDO settings and default
 * mappings. The lookups are tested first by themselves, on real files and on short texts made for
 * one rule each. FillSlaveFromEds then applies them to a new slave, and RefreshSlavePdos to one
 * whose values have since changed. COB-IDs depend on the node number, so bySlaveNo has to be set
 * before a slave is filled.
 */
#include <gtest/gtest.h>

#include <string>

#include "sysblock/logic/canopen/PdoDefaults.h"

namespace {

// A failed load is reported but does not stop the test; the description is returned as it is.
CEdsCfgData PdoTestEds(const char* name) {
  CEdsCfgData eds;
  EXPECT_TRUE(eds.LoadCfgData((std::string(VV_EDS_TEST_DIR) + "/" + name).c_str()));
  return eds;
}

CEdsCfgData PdoTestText(const std::string& text) {
  CEdsCfgData eds;
  EXPECT_TRUE(eds.ParseText(text));
  return eds;
}

// With node 5, a default of the form $NODEID plus a number is added up, the number being octal
// after a leading 0: 0600 is 0x180, giving 0x185. An empty, zero or invalid-marked default falls
// back to the predefined set, where each further object adds 0x100 and each further group of four
// adds 0x20: 0x1A05 gives 0x280 + 0x20 + 5 = 0x2A5. A fixed number does not follow the node and
// gives no value.
TEST(CanOpenPdoDefaults, CobIdsFollowTheNodeIdInEitherOrderAndThePredefinedSet) {
  const CEdsCfgData profile = PdoTestEds("DS301_profile.eds");
  const CEdsCfgData sample = PdoTestEds("sample.eds");
  // Mapping objects 1A00, 1A01 and 1A03 with empty COB-ID defaults, and
  // objects 4 and 5 of either direction.
  const CEdsCfgData empty = PdoTestText(
      "[1A00]\n[1800sub1]\nDefaultValue=\n[1A01]\n[1801sub1]\nDefaultValue=0x0\n"
      "[1A03]\n[1803sub1]\nDefaultValue=0\n[1A04]\n[1A05]\n[1604]\n[1605]\n"
      "[1A06]\n[1806sub1]\nDefaultValue=0x80000000\n"
      "[1A07]\n[1807sub1]\nDefaultValue=0x387\n"
      "[1A08]\n[1808sub1]\nDefaultValue=$NODEID+0600\n"
      "[1A09]\n[1809sub1]\nDefaultValue=$nodeid + 0x1c0\n");
  struct Case {
    const char* what;
    const CEdsCfgData& eds;
    unsigned mapping;
    std::optional<uint32_t> cobId;
  };
  const Case cases[] = {
      {"profile RPDO 1", profile, 0x1600, 0x205},
      {"profile TPDO 1", profile, 0x1A00, 0x40000185},
      {"sample TPDO 1", sample, 0x1A00, 0x185},
      {"sample RPDO 4, number before the node id", sample, 0x1603, 0x505},
      {"empty text", empty, 0x1A00, 0x185},
      {"0x0", empty, 0x1A01, 0x285},
      {"0", empty, 0x1A03, 0x485},
      {"TPDO object 4", empty, 0x1A04, 0x1A5},
      {"TPDO object 5", empty, 0x1A05, 0x2A5},
      {"RPDO object 4", empty, 0x1604, 0x225},
      {"RPDO object 5", empty, 0x1605, 0x325},
      {"marked invalid", empty, 0x1A06, 0x3A5},
      {"fixed", empty, 0x1A07, std::nullopt},
      {"octal", empty, 0x1A08, 0x185},
      {"lower case, spaces", empty, 0x1A09, 0x1C5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(canopen::PdoCobId(5, c.eds, c.mapping), c.cobId);
  }
  // DefaultCobId gives 0 where there is no default. Unlike PdoCobId it takes the text "0" as such,
  // while "0x0" still leads to the predefined 0x285.
  EXPECT_EQ(canopen::DefaultCobId(5, empty, 0x1A03), 0u);
  EXPECT_EQ(canopen::DefaultCobId(5, empty, 0x1A01), 0x285u);
  EXPECT_EQ(canopen::DefaultCobId(5, empty, 0x1A07), 0u);
}

TEST(CanOpenPdoDefaults, ANewSlaveTakesIdentityPdosAndMappingsFromTheRealFiles) {
  const CEdsCfgData sample = PdoTestEds("sample.eds");
  tagSLAVEINFO s;
  s.bySlaveNo = 5;
  EXPECT_TRUE(canopen::FillSlaveFromEds(s, sample).empty());
  // A missing product name does not stop the fill; the identity and the PDOs are still taken.
  EXPECT_EQ(s.strProductName, "");
  EXPECT_EQ(s.dwVendor, 1u);
  EXPECT_EQ(s.byRPdoCount, 4);
  EXPECT_EQ(s.byTPdoCount, 4);
  EXPECT_EQ(s.dwRPdoCobIds[0], 0x205u);
  EXPECT_EQ(s.dwRPdoCobIds[3], 0x505u);
  EXPECT_EQ(s.dwTPdoCobIds[1], 0x285u);
  EXPECT_EQ(s.tpdos[0].wCommIndex, 0x1800);
  // Direction 0 is transmit and 1 is receive.
  EXPECT_EQ(s.tpdos[0].byDirection, 0);
  EXPECT_EQ(s.tpdos[0].byMarker, 127);
  EXPECT_EQ(s.tpdos[0].byTransType, 255);
  EXPECT_EQ(s.tpdos[2].byTransType, 0);
  EXPECT_EQ(s.tpdos[0].byObjectCount, 1);
  // Object 0x6041, sub-index 00, length 0x10, that is 16 bits.
  EXPECT_EQ(s.tpdos[0].dwMapped[0], 0x60410010u);
  EXPECT_EQ(s.rpdos[1].byDirection, 1);
  EXPECT_EQ(s.rpdos[1].wCommIndex, 0x1401);
  EXPECT_EQ(s.rpdos[1].byObjectCount, 2);
  EXPECT_EQ(s.rpdos[1].dwMapped[0], 0x60400010u);
  EXPECT_EQ(s.rpdos[1].dwMapped[1], 0x60600008u);

  const CEdsCfgData profile = PdoTestEds("DS301_profile.eds");
  tagSLAVEINFO p;
  p.bySlaveNo = 5;
  EXPECT_TRUE(canopen::FillSlaveFromEds(p, profile).empty());
  EXPECT_EQ(p.strProductName, "New Product");
  EXPECT_EQ(p.byFileVersion, 1);
  EXPECT_EQ(p.byFileRevision, 1);
  EXPECT_EQ(p.byRPdoCount, 4);
  EXPECT_EQ(p.byTPdoCount, 4);
  EXPECT_EQ(p.rpdos[0].dwCobId, 0x205u);
  // The flag above the identifier comes from the file's default and is kept: 0x40000180 + 5.
  EXPECT_EQ(p.tpdos[0].dwCobId, 0x40000185u);
  EXPECT_EQ(p.tpdos[3].byTransType, 254);
  EXPECT_EQ(p.rpdos[0].byObjectCount, 0);
  EXPECT_EQ(p.tpdos[3].byObjectCount, 0);

  tagSLAVEINFO t;
  t.bySlaveNo = 1;
  canopen::FillSlaveFromEds(t, PdoTestEds("datatypes.eds"));
  EXPECT_EQ(t.strProductName, "Alltypes");
  EXPECT_EQ(t.byRPdoCount, 0);
  EXPECT_EQ(t.byTPdoCount, 0);
}

// Object 1600 announces three entries: the first is taken, the zero is passed over in silence, and
// the third has the length 0x40, which cannot be mapped, and is reported with that length in
// hexadecimal.
TEST(CanOpenPdoDefaults, AMappingValueOfAnotherLengthIsNamedAndSkipped) {
  const CEdsCfgData eds = PdoTestText(
      "[1600]\n[1400sub1]\nDefaultValue=$NODEID+0x200\n"
      "[1600sub0]\nDefaultValue=3\n[1600sub1]\nDefaultValue=0x60000108\n"
      "[1600sub2]\nDefaultValue=0\n[1600sub3]\nDefaultValue=0x60000240\n"
      "[1601]\n[1601sub0]\nDefaultValue=10\n"
      "[1601sub1]\nDefaultValue=0x60010110\n[1601sub2]\nDefaultValue=0x60010210\n"
      "[1601sub3]\nDefaultValue=0x60010310\n[1601sub4]\nDefaultValue=0x60010410\n"
      "[1601sub5]\nDefaultValue=0x60010510\n[1601sub6]\nDefaultValue=0x60010610\n"
      "[1601sub7]\nDefaultValue=0x60010710\n[1601sub8]\nDefaultValue=0x60010810\n"
      "[1601sub9]\nDefaultValue=0x60010910\n[1601subA]\nDefaultValue=0x60010A10\n");
  std::vector<canopen::SkippedMapping> skipped;
  EXPECT_EQ(canopen::DefaultMapping(eds, 0x1600, &skipped), std::vector<uint32_t>{0x60000108});
  ASSERT_EQ(skipped.size(), 1u);
  EXPECT_EQ(canopen::SkippedMappingText(skipped[0], " is not compatible with data structure of "),
            "1600sub3 is not compatible with data structure of 40");
  // At most eight objects per PDO.
  const auto eight = canopen::DefaultMapping(eds, 0x1601, nullptr);
  // Object 1601 announces ten entries; the list ends at sub-index 8 and the last two are dropped.
  ASSERT_EQ(eight.size(), 8u);
  EXPECT_EQ(eight[7], 0x60010810u);
}

// Count, objects and order all have to agree; the same two objects the other way round are a
// user's mapping.
TEST(CanOpenPdoDefaults, OnlyAMappingEqualAtEveryPositionIsTheDefault) {
  const CEdsCfgData sample = PdoTestEds("sample.eds");
  tagSLAVEINFO s;
  s.bySlaveNo = 2;
  canopen::FillSlaveFromEds(s, sample);
  // RPDO 2 defaults to [0x60400010, 0x60600008].
  struct Case {
    std::vector<uint32_t> mapped;
    bool isDefault;
  };
  const Case cases[] = {
      {{0x60400010, 0x60600008}, true},
      {{0x60400010, 0x60610008}, false},
      {{0x60600008, 0x60400010}, false},
      {{0x60400010}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mapped.size());
    s.rpdos[1].byObjectCount = static_cast<uint8_t>(c.mapped.size());
    // Clears what the case before left, so that a shorter mapping has no old objects behind its
    // count.
    s.rpdos[1].dwMapped.fill(0);
    std::copy(c.mapped.begin(), c.mapped.end(), s.rpdos[1].dwMapped.begin());
    EXPECT_EQ(canopen::IsDefaultMapping(s, sample, true, 1), c.isDefault);
  }
  // The slave has four receive PDOs, so index 4 is past the last one; it counts as default.
  EXPECT_TRUE(canopen::IsDefaultMapping(s, sample, true, 4));
  s.tpdos[0].byObjectCount = 0;
  EXPECT_FALSE(canopen::IsDefaultMapping(s, sample, false, 0));
}

TEST(CanOpenPdoDefaults, RefreshRenewsOnlyPdosWhoseCobIdChanged) {
  const CEdsCfgData sample = PdoTestEds("sample.eds");
  tagSLAVEINFO s;
  s.bySlaveNo = 3;
  canopen::FillSlaveFromEds(s, sample);
  s.tpdos[0].byTransType = 1;   // user's change, same COB-ID: kept
  s.tpdos[1].byTransType = 1;   // user's change, COB-ID changed: renewed
  s.tpdos[1].dwCobId = 0x999;
  s.tpdos[1].wDAddress[0] = 120;
  // Here the slave's COB-ID list is out of step, not the PDO entry; the refresh must set it again
  // to 0x380 + 3.
  s.dwTPdoCobIds[2] = 0;
  canopen::RefreshSlavePdos(s, sample);
  EXPECT_EQ(s.tpdos[0].byTransType, 1);
  EXPECT_EQ(s.tpdos[1].byTransType, 255);
  EXPECT_EQ(s.tpdos[1].dwCobId, 0x283u);
  // A renewed PDO gets the description's type, COB-ID and mapping back but keeps its register.
  EXPECT_EQ(s.tpdos[1].wDAddress[0], 120);
  EXPECT_EQ(s.tpdos[1].byObjectCount, 2);
  EXPECT_EQ(s.dwTPdoCobIds[2], 0x383u);
}

}  // namespace

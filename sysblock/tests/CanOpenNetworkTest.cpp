/*
 * Drives the network page's logic on a working copy of the module and a folder of description
 * files. The fixture writes three descriptions, loads them as the catalogue and starts the logic;
 * tests then add, move and delete slaves and read the result from the working copy. Slaves are
 * numbered 1 to 32 and kept in order of number, and their COB-IDs and heartbeat numbers must
 * follow each change. Rows are counted from 1 in calls, and 0 reports that nothing was added or
 * deleted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/testing/TempFolder.h"
#include "platform/base/testing/TestFiles.h"
#include "sysblock/logic/canopen/CanOpenNetworkLogic.h"

namespace {

std::string NetworkTestEds(const char* name) { return ReadFileText(std::string(VV_EDS_TEST_DIR) + "/" + name); }

// The project's description copies: the profile ("New Product"), a second
// product and sample.eds, which names no product.
struct NetworkFixture {
  TempFolder root;
  wxString folder = wxString::FromUTF8((root / "Temp").string());
  canopen::EdsCatalogue catalogue;
  CCommCanOpen working;
  // Built from the members declared above it, so it must stay last. The function accepts registers
  // D0 to D7999.
  CCanOpenNetworkLogic logic{working, catalogue, 0, [](int d) { return d >= 0 && d <= 7999; }, folder};

  // The files have to be on disk before LoadCatalogue reads the folder, and the catalogue has to
  // be filled before Start.
  NetworkFixture() {
    root.Write("Temp/DS301_profile.eds", NetworkTestEds("DS301_profile.eds"));
    std::string other = NetworkTestEds("DS301_profile.eds");
    // 23 is the length of "ProductName=New Product", so the whole entry is replaced. If the text
    // were absent, replace would throw.
    other.replace(other.find("ProductName=New Product"), 23, "ProductName=Other Drive");
    root.Write("Temp/other.eds", other);
    root.Write("Temp/sample.eds", NetworkTestEds("sample.eds"));
    canopen::LoadCatalogue(folder, catalogue);
    logic.Start();
  }
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (const auto& s : working.m_slaves) numbers.push_back(s->bySlaveNo);
    return numbers;
  }
  // Slaves of the profile at the given numbers.
  void SlavesAt(std::vector<int> numbers) {
    // AddSlave takes the lowest free number, so gaps are made by filling up and deleting: {1, 2,
    // 5} adds 1 to 5, then deletes 4 and 3. The list must be ascending and not empty, since its
    // last entry is taken as the highest number.
    for (int n = 1; n <= numbers.back(); ++n) ASSERT_EQ(logic.AddSlave("DS301_profile.eds").row, n);
    for (int n = numbers.back(); n >= 1; --n)
      if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) logic.DeleteSlave(n);
    ASSERT_EQ(Numbers(), numbers);
  }
};

TEST(CanOpenNetwork, BitRateListPositionIsFifteenMinusTheCodeAndTheSecondDependsOnTheModel) {
  EXPECT_EQ(canopen::BitRateTexts(2)[1], "750K");
  EXPECT_EQ(canopen::BitRateTexts(1)[1], "800K");
  EXPECT_EQ(canopen::BitRateTexts(0)[1], "800K");
  const std::vector<wxString> texts = canopen::BitRateTexts(0);
  ASSERT_EQ(texts.size(), 15u);
  struct Case {
    const char* text;
    int code;
  };
  const Case cases[] = {{"1M", 15},   {"800K", 14}, {"666K", 13}, {"500K", 12}, {"400K", 11},
                        {"250K", 10}, {"200K", 9},  {"125K", 8},  {"100K", 7},  {"80K", 6},
                        {"50K", 5},   {"40K", 4},   {"20K", 3},   {"10K", 2},   {"5K", 1}};
  NetworkFixture f;
  // Position 0 has code 15 and position 14 has code 1, so codes 0 and 16 have no position and give
  // -1.
  for (int index = 0; index < 15; ++index) {
    SCOPED_TRACE(cases[index].text);
    EXPECT_EQ(texts[index], cases[index].text);
    f.logic.ChooseBitRate(index);
    EXPECT_EQ(f.working.m_nBaudCode, cases[index].code);
    EXPECT_EQ(f.logic.BitRateIndex(), index);
  }
  EXPECT_EQ(canopen::BitRateIndex(0), -1);
  EXPECT_EQ(canopen::BitRateIndex(16), -1);
}

// A move passes over taken numbers: Down on 2 goes to 3, and with 2 and 3 taken, Down on 1 would
// go to 4. If no number is free in that direction, or the row is empty, the slaves stay as they
// are and row 1 becomes current.
TEST(CanOpenNetwork, MovedSlavesTakeTheNearestFreeNumberAndTheirCobIdsFollow) {
  struct Case {
    const char* what;
    bool up;
    int row;
    std::vector<int> numbers;
    int current;
  };
  const Case cases[] = {
      {"Up on 5", true, 5, {1, 2, 4}, 4},
      {"Up on 2: 1 is taken", true, 2, {1, 2, 5}, 1},
      {"Down on 2", false, 2, {1, 3, 5}, 3},
      {"Down on 5", false, 5, {1, 2, 6}, 6},
      {"Up on an empty row", true, 4, {1, 2, 5}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new fixture for each case, since a move changes the working copy.
    NetworkFixture f;
    f.SlavesAt({1, 2, 5});
    const auto change = c.up ? f.logic.MoveUp(c.row) : f.logic.MoveDown(c.row);
    EXPECT_EQ(f.Numbers(), c.numbers);
    EXPECT_EQ(change.row, c.current);
    // The predefined connection set of the node: RPDO 1 at 0x200 + node,
    // TPDO 2 at 0x280 + node, in the lists and in the PDO entries.
    for (const auto& s : f.working.m_slaves) {
      EXPECT_EQ(s->bySlaveNoCopy, s->bySlaveNo);
      EXPECT_EQ(s->dwRPdoCobIds[0], 0x200u + s->bySlaveNo);
      EXPECT_EQ(s->rpdos[0].dwCobId, 0x200u + s->bySlaveNo);
      // The mask keeps the 11-bit identifier; the profile's transmit COB-IDs also have a flag set
      // above it.
      EXPECT_EQ(s->tpdos[1].dwCobId & 0x7FF, 0x280u + s->bySlaveNo);
      EXPECT_EQ(s->dwTPdoCobIds[1] & 0x7FF, 0x280u + s->bySlaveNo);
    }
  }
  NetworkFixture top;
  top.SlavesAt({1, 32});
  EXPECT_EQ(top.logic.MoveDown(32).row, 1) << "no number above 32";
  EXPECT_EQ(top.Numbers(), (std::vector<int>{1, 32}));
}

TEST(CanOpenNetwork, DeletingFreesTheNumberAndAThirtyThirdSlaveIsNotAdded) {
  NetworkFixture f;
  f.SlavesAt({1, 2, 3});
  // Deleting gives the row to select next: the slave before, or row 1 when the first was deleted.
  EXPECT_EQ(f.logic.DeleteSlave(2).row, 1) << "the slave before the deleted one";
  EXPECT_EQ(f.Numbers(), (std::vector<int>{1, 3}));
  EXPECT_EQ(f.logic.AddSlave("other.eds").row, 2);
  // The new slave got the freed number 2 and so stands between 1 and 3, not at the end.
  EXPECT_EQ(f.working.m_slaves[1]->strProductName, "Other Drive");
  EXPECT_EQ(f.logic.DeleteSlave(1).row, 1) << "the first";
  EXPECT_EQ(f.logic.DeleteSlave(7).row, 0) << "an empty row";
  EXPECT_EQ(f.Numbers(), (std::vector<int>{2, 3}));
  while (f.working.m_slaves.size() < 32) ASSERT_NE(f.logic.AddSlave("DS301_profile.eds").row, 0);
  // All 32 numbers are taken, so the call reports 0 and leaves the list alone.
  EXPECT_EQ(f.logic.AddSlave("DS301_profile.eds").row, 0);
  EXPECT_EQ(f.working.m_slaves.size(), 32u);
  // A description that names no product adds nothing.
  NetworkFixture g;
  // This file is in the catalogue but names no product; the next one is not in the catalogue at
  // all. Both are refused alike.
  EXPECT_EQ(g.logic.AddSlave("sample.eds").row, 0);
  EXPECT_EQ(g.logic.AddSlave("missing.eds").row, 0);
  EXPECT_TRUE(g.working.m_slaves.empty());
}

TEST(CanOpenNetwork, ASlaveWithoutItsDescriptionHidesOnlyItsOwnProductName) {
  NetworkFixture f;
  f.logic.AddSlave("DS301_profile.eds");
  f.logic.AddSlave("other.eds");
  f.logic.AddSlave("DS301_profile.eds");
  f.working.m_slaves[1]->byErrorControl = 1;
  // Removes the file itself, not just the catalogue's entry, while the slave made from it must
  // survive the new Start.
  f.logic.DeleteDescription("other.eds");
  EXPECT_FALSE(wxFileExists(f.folder + "/other.eds"));
  f.logic.Start();
  ASSERT_EQ(f.working.m_slaves.size(), 3u) << "the slave stays";
  // The rows are indexed from 0 here, so rows[1] is the slave in row 2.
  const auto rows = f.logic.SlaveRows();
  EXPECT_EQ(rows[0].product, "New Product");
  EXPECT_TRUE(rows[1].used);
  EXPECT_EQ(rows[1].product, "");
  EXPECT_EQ(rows[1].supervision, "HEARTBEAT");
  EXPECT_EQ(rows[2].product, "New Product");
  EXPECT_EQ(rows[2].supervision, "NONE");
  EXPECT_FALSE(rows[3].used);

  struct Case {
    int row, column;
    CCanOpenNetworkLogic::SupervisionAccess access;
  };
  using A = CCanOpenNetworkLogic::SupervisionAccess;
  // In row 2 the missing description is reported for column 2, while column 1 does nothing. Row 5
  // has no slave, so nothing opens there.
  const Case cases[] = {
      {2, 2, A::DescriptionMissing}, {2, 1, A::Nothing}, {1, 1, A::Open},
      {3, 2, A::Open},               {5, 2, A::Nothing}, {5, 0, A::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
    // Starts at a value no case expects, so an Open that leaves the mask unset fails.
    int mask = -1;
    EXPECT_EQ(f.logic.OpenSupervision(c.row, c.column, &mask), c.access);
    // The profile gives a producer heartbeat time (1017) and no guard time (100C).
    if (c.access == A::Open) EXPECT_EQ(mask, 1);
  }
}

TEST(CanOpenNetwork, CatalogueListsFilesByNameWithTheirProductAndProperties) {
  NetworkFixture f;
  f.root.Write("Temp/a_minimal.eds",
               "[FileInfo]\nCreatedBy=Maker\nCreationDate=01-02-2020\n[DeviceInfo]\nProductName=Mini\n");
  f.root.Write("Temp/datatypes.eds", NetworkTestEds("datatypes.eds"));
  // The two files were written after the fixture had loaded the folder, so it is read again.
  canopen::LoadCatalogue(f.folder, f.catalogue);
  std::vector<wxString> listed;
  for (const auto& e : f.logic.CatalogueEntries()) listed.push_back(e.file + "/" + e.product);
  // The order ignores case: DS301 stands between datatypes and other, where a plain character
  // comparison would put it first.
  EXPECT_EQ(listed, (std::vector<wxString>{"a_minimal.eds/Mini", "datatypes.eds/Alltypes",
                                           "DS301_profile.eds/New Product", "other.eds/Other Drive",
                                           "sample.eds/"}));
  struct Case {
    const char* file;
    std::array<const char*, 4> values;
  };
  const Case cases[] = {
      {"datatypes.eds", {"objdictgen", "OD implementing the CANOpen datatype catalog", "objdictgen", "05-24-2024"}},
      {"a_minimal.eds", {"", "", "Maker", "01-02-2020"}},
      {"sample.eds", {"Vendor Name", "", "Christian Sandberg", "11-16-2016"}},
      {"gone.eds", {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // An unknown file still gives the four labelled rows, with empty values.
    const auto rows = f.logic.Properties(c.file);
    EXPECT_EQ((std::array<int, 4>{rows[0].labelId, rows[1].labelId, rows[2].labelId, rows[3].labelId}),
              (std::array<int, 4>{63329, 63330, 63339, 63331}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i].value, c.values[i]) << "row " << i + 1;
  }
}

// The text must be a plain whole number; blanks around it are allowed, but a sign or an exponent
// is refused. Refused input leaves the stored 100 unchanged.
TEST(CanOpenNetwork, SyncPeriodIsZeroTo65535AndMasterNodeZeroStaysZero) {
  struct Case {
    const char* text;
    bool accepted;
    int stored;
  };
  const Case cases[] = {
      {"0", true, 0},        {"65535", true, 65535}, {" 250 ", true, 250}, {"65536", false, 100},
      {"70000", false, 100}, {"-1", false, 100},     {"1e3", false, 100},  {"", false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    NetworkFixture f;
    EXPECT_EQ(f.logic.SyncPeriodText(), "100");
    const PageCheck refusal = f.logic.Check(c.text);
    EXPECT_EQ(!refusal, c.accepted);
    if (refusal) EXPECT_EQ(*refusal, (tagPageRefusal{62828, {0, 65535}, 1057}));
    // Commit follows a passed Check, as the page would do it.
    if (!refusal) f.logic.Commit(f.logic.MasterNodeIndex(), c.text);
    EXPECT_EQ(f.working.m_wSyncPeriod, c.stored);
  }
  NetworkFixture f;
  EXPECT_EQ(f.logic.SyncCobIdText(), "0x80");
  // The list position is the node number less one, so node 0 has none and gives -1. Committing -1
  // must keep the 0 and not store another node.
  f.working.m_byMasterNode = 0;
  EXPECT_EQ(f.logic.MasterNodeIndex(), -1);
  f.logic.Commit(f.logic.MasterNodeIndex(), "100");
  EXPECT_EQ(f.working.m_byMasterNode, 0);
  f.logic.Commit(126, "100");
  EXPECT_EQ(f.working.m_byMasterNode, 127);
  EXPECT_EQ(f.logic.MasterNodeIndex(), 126);
}

TEST(CanOpenNetwork, AddedSlavesAreNumberedAsHeartbeatConsumersAfterSupervisionChanges) {
  NetworkFixture f;
  f.SlavesAt({1, 2, 3});
  f.working.m_slaves[0]->byErrorControl = 1;
  f.working.m_slaves[2]->byErrorControl = 1;
  // Numbers just the slaves with heartbeat, in list order: slave 1 gets 1, slave 2 is passed over
  // and slave 3 gets 2.
  f.logic.SupervisionChanged();
  EXPECT_EQ(f.working.m_slaves[0]->byHeartbeatNo, 1);
  EXPECT_EQ(f.working.m_slaves[2]->byHeartbeatNo, 2);
  // A move numbers them again in the new order.
  f.logic.MoveDown(1);
  EXPECT_EQ(f.Numbers(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(f.working.m_slaves[1]->byHeartbeatNo, 1);  // the former 3
  EXPECT_EQ(f.working.m_slaves[2]->byHeartbeatNo, 2);  // the former 1, now 4
}

}  // namespace

/*
 * Checks the functions that manage the slaves of a CANopen module and lay their mapped objects
 * into D registers. Slaves are inserted into a module, AssignDAddresses writes registers into both
 * the PDOs and the module's transmit and receive tables, and CheckDAddresses then looks for
 * missing or shared registers. Further tests cover heartbeat numbering and finding a slave's
 * description in a catalogue. The last test runs the same steps through the sheet, which edits a
 * working copy and writes it back when confirmed.
 */
#include <gtest/gtest.h>

#include "sysblock/logic/canopen/CanOpenSheetLogic.h"
#include "sysblock/logic/canopen/CanOpenSlaves.h"

namespace {

// A slave with one transmit PDO and one receive PDO mapping objects of the
// given lengths in bits.
std::unique_ptr<tagSLAVEINFO> SlaveMapping(std::vector<unsigned> tx, std::vector<unsigned> rx) {
  auto s = std::make_unique<tagSLAVEINFO>();
  s->byTPdoCount = 1;
  s->byRPdoCount = 1;
  // A mapping word holds the index in the upper 16 bits, then the subindex, then the length in
  // bits. The second transmit object with 32 bits becomes 0x60000220.
  for (size_t i = 0; i < tx.size(); ++i) s->tpdos[0].dwMapped[i] = 0x60000000u | (i + 1) << 8 | tx[i];
  s->tpdos[0].byObjectCount = static_cast<uint8_t>(tx.size());
  for (size_t i = 0; i < rx.size(); ++i) s->rpdos[0].dwMapped[i] = 0x62000000u | (i + 1) << 8 | rx[i];
  s->rpdos[0].byObjectCount = static_cast<uint8_t>(rx.size());
  return s;
}

// Passed to AssignDAddresses as the test of whether a register number exists, which puts the limit
// under the control of the test.
bool DUpTo7999(int d) { return d >= 0 && d <= 7999; }

TEST(CanOpenSlaves, SlavesTakeTheLowestFreeNumberAndAThirtyThirdIsRefused) {
  CCommCanOpen m;
  for (int i = 0; i < 5; ++i) canopen::InsertSlave(m, std::make_unique<tagSLAVEINFO>());
  // The higher position is erased first, so that the second erase still hits slave 2. Numbers 1, 3
  // and 5 remain.
  m.m_slaves.erase(m.m_slaves.begin() + 3);  // 4
  m.m_slaves.erase(m.m_slaves.begin() + 1);  // 2
  EXPECT_EQ(canopen::InsertSlave(m, std::make_unique<tagSLAVEINFO>())->bySlaveNo, 2);
  EXPECT_EQ(canopen::InsertSlave(m, std::make_unique<tagSLAVEINFO>())->bySlaveNoCopy, 4);
  EXPECT_EQ(canopen::InsertSlave(m, std::make_unique<tagSLAVEINFO>())->bySlaveNo, 6);
  std::vector<int> numbers;
  // New slaves are placed by number and not appended, so the list stays ascending although 2 and 4
  // came in last.
  for (auto& s : m.m_slaves) numbers.push_back(s->bySlaveNo);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  while (m.m_slaves.size() < 32) ASSERT_NE(canopen::InsertSlave(m, std::make_unique<tagSLAVEINFO>()), nullptr);
  EXPECT_EQ(m.m_slaves.back()->bySlaveNo, 32);
  EXPECT_EQ(canopen::InsertSlave(m, std::make_unique<tagSLAVEINFO>()), nullptr);
  EXPECT_EQ(m.m_slaves.size(), 32u);
  // The lookup uses just the low byte of the number: 0x107 finds slave 7.
  EXPECT_EQ(canopen::FindSlave(m, 0x107)->bySlaveNo, 7);
  EXPECT_EQ(canopen::FindSlave(m, 33), nullptr);
}

TEST(CanOpenSlaves, ObjectsLieInDRegistersTransmitFirstAndThirtyTwoBitsTakeTwo) {
  CCommCanOpen m;
  m.m_wBFMStart = 100;
  m.m_slaves.push_back(SlaveMapping({16, 32, 8}, {32, 16}));
  // The false argument renumbers the objects from m_wBFMStart. The 16-bit object takes D100, the
  // 32-bit one D101 and D102, and the 8-bit one a full register, D103. Receive objects follow at
  // once: 32 bits in D104 and D105, then 16 bits in D106.
  EXPECT_TRUE(canopen::AssignDAddresses(m, false, DUpTo7999));
  EXPECT_EQ(m.m_wTxCount, 3);
  EXPECT_EQ((std::vector<int>{m.m_wTxAddress[0], m.m_wTxAddress[1], m.m_wTxAddress[2]}),
            (std::vector<int>{100, 101, 103}));
  // Sizes are kept in bytes, unlike the lengths in bits of the mapping words.
  EXPECT_EQ((std::vector<int>{m.m_byTxSizes[0], m.m_byTxSizes[1], m.m_byTxSizes[2]}), (std::vector<int>{2, 4, 1}));
  EXPECT_EQ(m.m_wRxAreaStart, 104);
  EXPECT_EQ(m.m_wRxCount, 2);
  EXPECT_EQ(m.m_wRxAddress[0], 104);
  EXPECT_EQ(m.m_wRxAddress[1], 106);
  EXPECT_EQ(m.m_slaves[0]->rpdos[0].wDAddress[1], 106);
  EXPECT_EQ(canopen::CheckDAddresses(m), 0);

  // Kept addresses survive a new object; the new one has none and is the fault.
  m.m_slaves[0]->tpdos[0].dwMapped[3] = 0x60000410;
  m.m_slaves[0]->tpdos[0].byObjectCount = 4;
  // With true, existing addresses are kept and a new object gets no register. The call still
  // succeeds; it is CheckDAddresses that reports the gap, at row 4 counted from 1.
  EXPECT_TRUE(canopen::AssignDAddresses(m, true, DUpTo7999));
  EXPECT_EQ(m.m_wTxAddress[1], 101);
  EXPECT_EQ(m.m_wTxAddress[3], kNoDAddress);
  EXPECT_EQ(canopen::CheckDAddresses(m), 4);
}

// Rows are counted from 1 through the transmit objects and on into the receive objects, so with
// two of each the first receive object is row 3. In the second case the 32-bit object at 100 also
// covers 101, which makes row 2 the clash. In the last case row 3 has no address and is named
// before row 4, which reuses 100.
TEST(CanOpenSlaves, ASharedRegisterIsReportedAtTheLaterRow) {
  struct Case {
    const char* what;
    std::vector<uint16_t> tx, rx;
    int row;
  };
  // Transmit objects are 32, 16 bits; receive objects 16, 16 bits.
  const Case cases[] = {
      {"distinct", {100, 102}, {103, 104}, 0},
      {"second register of a 32-bit object", {100, 101}, {103, 104}, 2},
      {"receive reuses transmit", {100, 102}, {102, 104}, 3},
      {"within receive", {100, 102}, {104, 104}, 4},
      {"missing address first", {100, 102}, {kNoDAddress, 100}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCommCanOpen m;
    m.m_slaves.push_back(SlaveMapping({32, 16}, {16, 16}));
    ASSERT_TRUE(canopen::AssignDAddresses(m, false, DUpTo7999));
    // Just the module's tables are overwritten while the PDOs keep their assigned addresses, so
    // the result shows that the check reads the tables.
    std::copy(c.tx.begin(), c.tx.end(), m.m_wTxAddress.begin());
    std::copy(c.rx.begin(), c.rx.end(), m.m_wRxAddress.begin());
    EXPECT_EQ(canopen::CheckDAddresses(m), c.row);
  }
  CCommCanOpen none;
  // With no slaves the receive area begins at the start register itself, as no transmit object
  // moves it on.
  none.m_wBFMStart = 300;
  EXPECT_TRUE(canopen::AssignDAddresses(none, false, DUpTo7999));
  EXPECT_EQ(none.m_wTxCount, 0);
  EXPECT_EQ(none.m_wRxCount, 0);
  EXPECT_EQ(none.m_wRxAreaStart, 300);
  EXPECT_EQ(canopen::CheckDAddresses(none), 0);
}

TEST(CanOpenSlaves, PastTheDRangeLaterObjectsKeepTheirAddresses) {
  CCommCanOpen m;
  m.m_wBFMStart = 7998;
  m.m_slaves.push_back(SlaveMapping({16, 16}, {16}));
  m.m_slaves[0]->tpdos[0].wDAddress[1] = 50;
  m.m_slaves[0]->rpdos[0].wDAddress[0] = 51;
  // The two transmit objects fit in 7998 and 7999, and the old 50 is replaced. The receive object
  // would need 8000, so it keeps 51, yet it is still entered in the table and counted.
  EXPECT_FALSE(canopen::AssignDAddresses(m, false, DUpTo7999));
  EXPECT_EQ(m.m_wTxAddress[0], 7998);
  EXPECT_EQ(m.m_wTxAddress[1], 7999);
  EXPECT_EQ(m.m_wRxAddress[0], 51);
  EXPECT_EQ(m.m_wRxCount, 1);
}

TEST(CanOpenSlaves, MoreObjectsThanTheModuleTablesHoldAreRefused) {
  CCommCanOpen m;
  m.m_wBFMStart = 0;
  for (int i = 0; i < 3; ++i) {
    auto s = SlaveMapping({}, {});
    s->byTPdoCount = kMaxPdoPerSlave;
    // Every PDO is filled with 8-bit objects of one register each, so table entry n gets register
    // n and entry 255 holds 255.
    for (auto& pdo : s->tpdos) {
      pdo.byObjectCount = kMaxMappedObjects;
      pdo.dwMapped.fill(0x60000008);
    }
    canopen::InsertSlave(m, std::move(s));
  }
  EXPECT_FALSE(canopen::AssignDAddresses(m, false, DUpTo7999));
  EXPECT_EQ(m.m_wTxCount, 256);
  EXPECT_EQ(m.m_wTxAddress[255], 255);
  // The table is full before the third slave is reached, so its first object is left without a
  // register.
  EXPECT_EQ(m.m_slaves[2]->tpdos[0].wDAddress[0], kNoDAddress);
}

TEST(CanOpenSlaves, HeartbeatSlavesAreNumberedInListOrder) {
  CCommCanOpen m;
  // Only error control mode 1 takes a number. The preset 9 survives in the slaves with modes 0 and
  // 2, which shows that they are skipped and not reset.
  for (uint8_t mode : {1, 0, 2, 1}) {
    auto s = std::make_unique<tagSLAVEINFO>();
    s->byErrorControl = mode;
    s->byHeartbeatNo = 9;
    canopen::InsertSlave(m, std::move(s));
  }
  canopen::NumberHeartbeatSlaves(m);
  std::vector<int> numbers;
  for (auto& s : m.m_slaves) numbers.push_back(s->byHeartbeatNo);
  EXPECT_EQ(numbers, (std::vector<int>{1, 9, 9, 2}));
}

TEST(CanOpenSlaves, ASlaveFindsItsDescriptionByIdentityIgnoringTheNameCase) {
  canopen::EdsCatalogue catalogue;
  // ASSERT_TRUE returns from the enclosing function, so the lambda has to return void; a failure
  // ends just this call and not the test.
  auto add = [&](const char* file, const char* text) {
    auto eds = std::make_unique<CEdsCfgData>();
    ASSERT_TRUE(eds->ParseText(text));
    catalogue.emplace(file, std::move(eds));
  };
  add("a.eds", "[DeviceInfo]\nProductName=Drive\nProductNumber=7\n[FileInfo]\nFileVersion=2\n");
  add("b.eds",
      "[DeviceInfo]\nProductName=Valve Island\nProductNumber=0x10\nVendorNumber=9\n"
      "[1000]\nDefaultValue=0x191\n[FileInfo]\nFileVersion=1\nFileRevision=3\n");
  tagSLAVEINFO s;
  s.strProductName = "VALVE ISLAND";
  // The number is compared by value: 16 matches the 0x10 of the text. The device type comes from
  // the default of object 1000.
  s.dwProduct = 16;
  s.dwDeviceType = 0x191;
  s.byFileVersion = 1;
  s.byFileRevision = 3;
  EXPECT_EQ(canopen::FindSlaveEds(s, catalogue), catalogue.at("b.eds").get());
  // One differing identity field is enough to lose the match, even with the name and the other
  // numbers equal.
  s.byFileRevision = 4;
  EXPECT_EQ(canopen::FindSlaveEds(s, catalogue), nullptr);
  tagSLAVEINFO d;
  d.strProductName = "drive";
  d.dwProduct = 7;
  d.byFileVersion = 2;
  EXPECT_EQ(canopen::FindSlaveEds(d, catalogue), catalogue.at("a.eds").get());
}

}  // namespace

namespace {

TEST(CanOpenSheet, OkWritesTheWorkingCopyBackOnlyWhenTheRegistersAreSound) {
  CCommCanOpen module;
  module.m_wBFMStart = 100;
  canopen::EdsCatalogue catalogue;
  {
    // Going out of scope without Confirm stands for Cancel: the slave inserted into the working
    // copy never reaches the module.
    CCanOpenSheetLogic cancelled(module, catalogue);
    canopen::InsertSlave(cancelled.Working(), SlaveMapping({16}, {}));
  }
  EXPECT_TRUE(module.m_slaves.empty());

  CCanOpenSheetLogic sheet(module, catalogue);
  canopen::InsertSlave(sheet.Working(), SlaveMapping({16, 32}, {8}));
  sheet.Working().m_byMasterNode = 7;
  ASSERT_TRUE(canopen::AssignDAddresses(sheet.Working(), true, DUpTo7999));
  // Confirm returns the faulty row, or 0 after writing back. Keeping addresses left the new
  // objects without registers, so row 1 is named and the module keeps its master node 1.
  EXPECT_EQ(sheet.Confirm(), 1);  // new objects have no register yet
  EXPECT_TRUE(module.m_slaves.empty());
  EXPECT_EQ(module.m_byMasterNode, 1);

  ASSERT_TRUE(canopen::AssignDAddresses(sheet.Working(), false, DUpTo7999));
  // The same sheet can be confirmed again once its registers are renumbered: D100, D101 and D102
  // for transmit, then D103 for receive.
  EXPECT_EQ(sheet.Confirm(), 0);
  ASSERT_EQ(module.m_slaves.size(), 1u);
  EXPECT_EQ(module.m_byMasterNode, 7);
  EXPECT_EQ(module.m_slaves[0]->tpdos[0].wDAddress[1], 101);
  EXPECT_EQ(module.m_wRxAreaStart, 103);
}

}  // namespace

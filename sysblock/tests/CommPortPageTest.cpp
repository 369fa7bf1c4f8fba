// The communication port page over the three port records: which controls a
// model offers, what OK refuses (the bus on a model without it, more than two
// bus ports, a bus pair that is not layer 0 plus layer 1), and that only the
// sheet's accepted OK writes the records.
#include <gtest/gtest.h>

#include "sysblock/logic/SysBlockSheetLogic.h"
#include "sysblock/logic/ports/CommPortLogic.h"
#include "sysblock/tests/RecordingSheetHost.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

// Gives a model with the bus, the programming protocol on port 0 and ports 0 to 2 present. Tests
// take single capabilities away before they load the page.
struct CommPortFixture : ::testing::Test {
  SysBlockTestModel t;
  tagSysBlockInfo record;
  CommPortFixture() {
    t.caps.VostbusSupport = 1;
    t.caps.Com0SupportCPPP = 1;
    t.caps.CommCount = 2;
    t.caps.SelfHasCom2 = 1;
    record = t.Renewed();
  }
  CCommPortLogic Loaded() {
    CCommPortLogic page(t.Model());
    page.Load(record);
    return page;
  }
  // Stores a port as a bus port directly in the record, without the page. Ports 0 and 1 share one
  // structure while 2 and 3 have their own, so pointer tables hide the difference. The refresh
  // value goes into wValues[3], the entry that the pair check depends on.
  void SetBusPort(int port, uint16_t refresh) {
    tagSysBlockBytes& b = record.bytes;
    int32_t* codes[4] = {&b.ports01.nProtocol0, &b.ports01.nProtocol1, &b.port2.nProtocol, &b.port3.nProtocol};
    tagProtocolBlock* buses[4] = {&b.ports01.bus0, &b.ports01.bus1, &b.port2.bus, &b.port3.bus};
    *codes[port] = PORT_PROTOCOL_BUS;
    buses[port]->byFlags = kBusMark;
    buses[port]->wValues[3] = refresh;
  }
};

TEST_F(CommPortFixture, APortTheModelLacksIsDisabledUnchosenAndKeepsItsCode) {
  record.bytes.ports01.nProtocol1 = PORT_PROTOCOL_MODBUS;
  record.bytes.port2.nProtocol = PORT_PROTOCOL_FREE;
  // A count of 1 removes port 1, and SelfHasCom2 = 0 removes port 2. The codes stored above stay
  // in the record.
  t.caps.CommCount = 1;
  t.caps.SelfHasCom2 = 0;
  CCommPortLogic page = Loaded();
  for (int port : {1, 2}) {
    SCOPED_TRACE(port);
    EXPECT_EQ(page.Selection(port), -1);
    for (int protocol = 0; protocol < 4; ++protocol) EXPECT_FALSE(page.RadioEnabled(port, protocol));
    for (int button = 0; button < 3; ++button) EXPECT_FALSE(page.ButtonEnabled(port, button));
  }
  EXPECT_EQ(page.Selection(0), PORT_PROTOCOL_NONE);
  ASSERT_FALSE(page.Check());
  // Committing into a freshly renewed record shows that the page itself carries the hidden ports'
  // codes; in the old record they would be there anyway.
  tagSysBlockInfo written = t.Renewed();
  page.Commit(written);
  EXPECT_EQ(written.bytes.ports01.nProtocol1, PORT_PROTOCOL_MODBUS);
  EXPECT_EQ(written.bytes.port2.nProtocol, PORT_PROTOCOL_FREE);
}

TEST_F(CommPortFixture, EachProtocolEnablesOnlyItsOwnSettingsButton) {
  // Indexed by protocol, then by button: protocol 0 has no settings, and protocol p from 1 to 3
  // enables button p - 1.
  const std::array<bool, 3> expected[4] = {
      {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}};
  CCommPortLogic page = Loaded();
  // The mixed order moves between protocols in both directions and through none, so a button left
  // enabled by the previous choice would show.
  for (int protocol : {3, 1, 0, 2}) {
    page.Select(1, protocol);
    EXPECT_EQ(page.Selection(1), protocol);
    for (int button = 0; button < 3; ++button)
      EXPECT_EQ(page.ButtonEnabled(1, button), expected[protocol][button]) << protocol << " " << button;
  }
}

TEST_F(CommPortFixture, PortZeroWithoutTheProgrammingProtocolOrTheBusDisablesTheirRadios) {
  t.caps.Com0SupportCPPP = 0;
  t.caps.VostbusSupport = 0;
  CCommPortLogic page = Loaded();
  // The programming protocol is the choice with code PORT_PROTOCOL_NONE. Its capability concerns
  // port 0 alone, which is why port 1 still offers it at the end.
  EXPECT_FALSE(page.RadioEnabled(0, PORT_PROTOCOL_NONE));
  EXPECT_TRUE(page.RadioEnabled(0, PORT_PROTOCOL_FREE));
  for (int port = 0; port < 3; ++port) {
    EXPECT_FALSE(page.RadioEnabled(port, PORT_PROTOCOL_BUS)) << port;
    EXPECT_FALSE(page.ButtonEnabled(port, PORT_BUTTON_BUS)) << port;
  }
  EXPECT_TRUE(page.RadioEnabled(1, PORT_PROTOCOL_NONE));
}

TEST_F(CommPortFixture, AStoredBusPortOnAModelWithoutTheBusIsRefusedUntilChanged) {
  t.caps.VostbusSupport = 0;
  SetBusPort(2, 7);
  CCommPortLogic page = Loaded();
  // A stored choice stays selected even when its radio is disabled, so that the user sees what has
  // to be changed. Check refuses until another protocol is chosen.
  EXPECT_EQ(page.Selection(2), PORT_PROTOCOL_BUS);
  EXPECT_FALSE(page.RadioEnabled(2, PORT_PROTOCOL_BUS));
  EXPECT_TRUE(page.ButtonEnabled(2, PORT_BUTTON_BUS)) << "its settings stay reachable";
  EXPECT_EQ(page.Check(), (tagPageRefusal{62876, {}, 0}));
  page.Select(2, PORT_PROTOCOL_MODBUS);
  EXPECT_FALSE(page.Check());
}

TEST_F(CommPortFixture, PortThreeCountsTowardTheTwoBusPorts) {
  // Port 3 gets its protocol from the record and is not selected on the page, yet with port 0 it
  // already makes two bus ports. Selecting the bus on port 1 is then the third.
  SetBusPort(3, 7);
  SetBusPort(0, 11);
  CCommPortLogic page = Loaded();
  EXPECT_FALSE(page.Check());
  page.Select(1, PORT_PROTOCOL_BUS);
  EXPECT_EQ(page.Check(), (tagPageRefusal{63315, {}, 0}));
}

// The refresh values decide the layer, and either port may have either layer: 7 with 11 passes
// both ways round. Two values from the same layer fail, as 7 with 8 or 11 with 12 do, and so does
// a value outside the ranges: 11 pairs with 7 but not with 3, and 7 pairs with 11 but not with 14.
TEST_F(CommPortFixture, TwoBusPortsMustBeLayerZeroAndLayerOne) {
  struct Case {
    int portA, portB;
    uint16_t refreshA, refreshB;
    bool accepted;
  } cases[] = {
      {0, 1, 7, 11, true}, {0, 1, 11, 7, true},  {1, 3, 6, 13, true},  {0, 1, 7, 8, false},
      {0, 1, 11, 12, false}, {0, 1, 3, 11, false}, {0, 1, 7, 14, false}, {2, 3, 9, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.refreshA << "+" << c.refreshB);
    // The renewed record removes the bus ports of the case before, which would otherwise add to
    // the count and bring the refusal for too many.
    record = t.Renewed();
    SetBusPort(c.portA, c.refreshA);
    SetBusPort(c.portB, c.refreshB);
    const PageCheck refusal = Loaded().Check();
    EXPECT_EQ(refusal, (c.accepted ? PageCheck{} : PageCheck{tagPageRefusal{62877, {}, 0}}));
  }
}

TEST_F(CommPortFixture, SwitchingProtocolAndBackKeepsEveryBlock) {
  record.bytes.ports01.nProtocol1 = PORT_PROTOCOL_MODBUS;
  record.bytes.ports01.modbus1.byFlags = kModbusMark | 0x10;
  record.bytes.ports01.modbus1.wValues[0] = 17;
  // The copy is taken after the Modbus settings are stored, so the comparison after the commit
  // covers the whole record and not just port 1.
  const tagSysBlockInfo original = record;
  CCommPortLogic page = Loaded();
  page.Select(1, PORT_PROTOCOL_FREE);
  page.Select(1, PORT_PROTOCOL_BUS);
  page.Select(1, PORT_PROTOCOL_MODBUS);
  page.Commit(record);
  EXPECT_TRUE(record == original);
  // The page can be changed and committed again after a commit. This time the code changes, while
  // the Modbus block of the unselected protocol still holds 17.
  page.Select(1, PORT_PROTOCOL_FREE);
  page.Commit(record);
  EXPECT_EQ(record.bytes.ports01.nProtocol1, PORT_PROTOCOL_FREE);
  EXPECT_EQ(record.bytes.ports01.modbus1.wValues[0], 17);
}

TEST_F(CommPortFixture, BlockEditsReachTheRecordOnlyThroughAnAcceptedSheet) {
  SetBusPort(0, 7);
  const tagSysBlockInfo original = record;
  RecordingHost host;
  {
    CSysBlockSheetLogic sheet(63831, t.Model(), record, true);
    sheet.ShowPage(0);
    auto& page = dynamic_cast<CCommPortLogic&>(sheet.Page(0));
    // Port 0 already has 7, and 7 with 8 is no valid pair, so the first OK has to fail.
    page.Block(1, PORT_PROTOCOL_BUS).wValues[3] = 8;  // a confirmed settings dialog
    page.Select(1, PORT_PROTOCOL_BUS);
    const tagSheetOutcome refused = sheet.Confirm(host);
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.refusal, (tagPageRefusal{62877, {}, 0}));
    EXPECT_TRUE(record == original);
    EXPECT_EQ(host.modified, 0);

    // A refused OK leaves the sheet and its edits in place. Correcting the value to 11 is enough
    // for the second OK, and the host is told of a modification just once.
    page.Block(1, PORT_PROTOCOL_BUS).wValues[3] = 11;
    ASSERT_TRUE(sheet.Confirm(host).accepted);
  }
  EXPECT_EQ(record.bytes.ports01.nProtocol1, PORT_PROTOCOL_BUS);
  EXPECT_EQ(record.bytes.ports01.bus1.wValues[3], 11);
  EXPECT_EQ(host.modified, 1);
}

}  // namespace

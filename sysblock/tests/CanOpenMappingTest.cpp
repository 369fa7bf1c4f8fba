/*
 * Exercises how objects of a device description are offered as a tree and mapped into a slave's
 * PDOs. The fixture puts one slave into the sheet's working copy, and the logic edits that copy,
 * so results are read from the slave, from sheet.Working() or from the rows the page would show.
 * Most mappings go through MapSection, which first looks the object up in the tree and thereby
 * also proves that it is offered. Further tests cover the type, label and access rules on their
 * own descriptions.
 */
#include <gtest/gtest.h>

#include "sysblock/logic/canopen/CanOpenMappingLogic.h"
#include "sysblock/logic/canopen/CanOpenSymbolLogic.h"
#include "sysblock/tests/CanOpenTestNode.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

// The tree items of an object ("2000sub3" or "3000") as the page shows them.
struct tagTreeTexts {
  wxString root;
  // Empty for an object that is mapped as a whole, without sub-objects.
  std::optional<wxString> child;
};
// Finds an object by its section name. The first four characters are the index, compared without
// regard to case. A bare index matches only a root without children; otherwise the text after
// "sub" must equal the child's text before the dash, less its leading blanks: "2000sub1" gives "1"
// and finds " 1-Byte 1".
std::optional<tagTreeTexts> TreeTextsOf(const CCanOpenMappingLogic& logic, const wxString& section) {
  const wxString index = section.Left(4);
  for (const tagObjectTreeRoot& root : logic.ObjectTree()) {
    if (!root.label.Upper().StartsWith(index.Upper())) continue;
    if (section.length() == 4) return root.children.empty() ? std::optional(tagTreeTexts{root.label, {}}) : std::nullopt;
    const wxString sub = section.Mid(7);
    for (const wxString& child : root.children)
      if (child.BeforeFirst('-').Trim(false) == sub) return tagTreeTexts{root.label, child};
  }
  return std::nullopt;
}

// Maps an object the way a click on its tree item would, by the item's texts. A section that is
// not offered fails the test here, and the NotMappable returned then also fails a caller that
// expects another result.
EnumMapResult MapSection(CCanOpenMappingLogic& logic, const wxString& section) {
  const auto texts = TreeTextsOf(logic, section);
  if (!texts) {
    ADD_FAILURE() << section << " is not offered";
    return EnumMapResult::NotMappable;
  }
  // A null child tells MapObject that the root itself is meant.
  return logic.MapObject(texts->root, texts->child ? &*texts->child : nullptr);
}

class CanOpenMapping : public ::testing::Test {
 protected:
  // The description must be in the catalogue before the slave is made from it, and the slave must
  // exist before Activate selects it. A fatal failure here keeps the test body from running.
  void SetUp() override {
    AddCanOpenDescription(catalogue, "node.eds", CanOpenTestNodeText());
    slave = AddCanOpenSlave(sheet.Working(), *catalogue.at("node.eds"));
    ASSERT_NE(slave, nullptr);
    logic.Activate();  // receive PDOs of slave 1
  }
  tagPDOINFO& Rpdo() { return slave->rpdos[0]; }

  SysBlockTestModel model;  // D0..D7999
  canopen::EdsCatalogue catalogue;
  CCommCanOpen module;
  // The sheet is built from the three members above it and the logic from the sheet. Members are
  // initialised in the order of declaration, so this order must stay.
  CCanOpenSheetLogic sheet{module, catalogue, model.Model()};
  CCanOpenMappingLogic logic{sheet};
  // Points into the sheet's working copy, so the tests see each edit of the logic at once.
  tagSLAVEINFO* slave = nullptr;
};

TEST_F(CanOpenMapping, APdoHoldsEightObjectsAndSixtyFourBits) {
  ASSERT_EQ(logic.PdoRow(), 1);
  for (int sub = 1; sub <= 8; ++sub)
    ASSERT_EQ(MapSection(logic, wxString::Format("2000sub%d", sub)), EnumMapResult::Mapped) << sub;
  // Eight 8-bit objects reach both limits together, 8 objects and 64 bits; the second half of the
  // test reaches the bit limit alone.
  EXPECT_EQ(MapSection(logic, "2000sub9"), EnumMapResult::Overflow) << "a ninth object";
  EXPECT_EQ(Rpdo().byObjectCount, 8);
  // A mapped value packs index, sub-index and length in bits: 0x2000, 08 and 08 for the eighth
  // byte.
  EXPECT_EQ(Rpdo().dwMapped[7], 0x20000808u);
  while (Rpdo().byObjectCount) ASSERT_TRUE(logic.DeleteMapped(1));
  // The PDO is empty again. Two 32-bit objects make 64 bits, so a third is refused although six of
  // the eight places are free.
  EXPECT_EQ(MapSection(logic, "3000"), EnumMapResult::Mapped);
  EXPECT_EQ(MapSection(logic, "3001"), EnumMapResult::Mapped);
  EXPECT_EQ(MapSection(logic, "3002"), EnumMapResult::Overflow) << "a third 32-bit object";
  EXPECT_EQ(MapSection(logic, "2000sub1"), EnumMapResult::Overflow) << "64 bits are used";
  EXPECT_EQ(Rpdo().byObjectCount, 2);
}

TEST_F(CanOpenMapping, AnObjectAlreadyInThePdoChangesNothing) {
  ASSERT_EQ(MapSection(logic, "3000"), EnumMapResult::Mapped);
  // A copy of the whole slave, so that a change to any compared field by the refused mapping would
  // show.
  const tagSLAVEINFO before = *slave;
  EXPECT_EQ(MapSection(logic, "3000"), EnumMapResult::Duplicate);
  EXPECT_EQ(*slave, before);
}

TEST_F(CanOpenMapping, MappingRecomputesCountsRegistersAndFlags) {
  EXPECT_EQ(slave->byActiveRPdos, 0);
  ASSERT_EQ(MapSection(logic, "4001"), EnumMapResult::Mapped);
  EXPECT_EQ(slave->byActiveRPdos, 1);
  // Bit 0 of the flags stands for the first PDO; it is set when the mapping differs from the
  // description's default.
  EXPECT_EQ(slave->rpdoFlags.wMapping & 1, 1) << "the description maps nothing by default";
  // The transmit PDO's default object comes first in the area; the new
  // receive object has no register until Reset.
  EXPECT_EQ(module.m_wTxCount, 0) << "the sheet's copy, not the module, changes";
  EXPECT_EQ(sheet.Working().m_wTxCount, 1);
  EXPECT_EQ(sheet.Working().m_wRxCount, 1);
  // The size is in bytes: 16 bits make 2.
  EXPECT_EQ(sheet.Working().m_byRxSizes[0], 2);
  EXPECT_EQ(sheet.Working().m_wRxAddress[0], kNoDAddress);
  EXPECT_EQ(logic.MappedRows(), (std::vector<std::array<wxString, 4>>{{"1", "Command", "4001", "16"}}));
}

TEST_F(CanOpenMapping, DeletingTheFirstObjectKeepsEachPositionsRegister) {
  for (const char* section : {"3000", "4001", "2000sub1"}) ASSERT_EQ(MapSection(logic, section), EnumMapResult::Mapped);
  // Registers are handed out from D100 on. The 32-bit object at D101 also takes D102, which is why
  // the next one starts at D103.
  sheet.Working().m_wBFMStart = 100;
  ASSERT_TRUE(sheet.AssignDAddresses(false));
  // The transmit default object takes D100; the receive objects D101, D103, D104.
  ASSERT_EQ((std::array<int, 3>{Rpdo().wDAddress[0], Rpdo().wDAddress[1], Rpdo().wDAddress[2]}),
            (std::array<int, 3>{101, 103, 104}));
  // The objects move up one place but the registers stay with the places: 4001 had D103 and now
  // has D101, and 2000sub1 moves from D104 to D103.
  ASSERT_TRUE(logic.DeleteMapped(1));
  EXPECT_EQ(Rpdo().byObjectCount, 2);
  EXPECT_EQ(Rpdo().dwMapped[0], 0x40010010u);
  EXPECT_EQ(Rpdo().dwMapped[1], 0x20000108u);
  // The place left free at the end is cleared, not left with a stale object.
  EXPECT_EQ(Rpdo().dwMapped[2], 0u);
  EXPECT_EQ(Rpdo().wDAddress[0], 101);
  EXPECT_EQ(Rpdo().wDAddress[1], 103);
  // The module-wide address list must agree with the addresses held in the PDO.
  EXPECT_EQ(sheet.Working().m_wRxAddress[0], 101);
  EXPECT_EQ(sheet.Working().m_wRxAddress[1], 103);
  EXPECT_FALSE(logic.DeleteMapped(3)) << "beyond the objects";
}

TEST_F(CanOpenMapping, RestoringTheDefaultMappingTakesTheDescriptionsObjects) {
  logic.SetDirection(CCanOpenMappingLogic::kTransmit);
  ASSERT_EQ(slave->tpdos[0].byObjectCount, 1);
  // Adding 4000 and deleting the first entry leaves a mapping of one object that is not the
  // default, so the equal count alone could not pass for a restore.
  ASSERT_EQ(MapSection(logic, "4000"), EnumMapResult::Mapped);
  ASSERT_TRUE(logic.DeleteMapped(1));
  ASSERT_TRUE(logic.RestoreDefaultMapping());
  EXPECT_EQ(slave->tpdos[0].byObjectCount, 1);
  EXPECT_EQ(slave->tpdos[0].dwMapped[0], 0x20000108u);
  EXPECT_EQ(slave->tpdos[0].dwMapped[1], 0u);
  EXPECT_EQ(logic.MappedRows(), (std::vector<std::array<wxString, 4>>{{"1", "Byte 1", "2000sub1", "8"}}));
}

// Transmit PDOs carry data from the slave and so need readable objects; receive PDOs need writable
// ones. Objects open both ways are offered in both directions.
TEST_F(CanOpenMapping, ObjectsAreOfferedByAccessTypeAndDirection) {
  struct Case {
    const char* section;
    bool transmit, receive;
  };
  const Case cases[] = {
      {"2000sub1", true, true},  // rww
      {"3000", true, true},      // rw
      {"4000", true, false},     // ro
      {"4001", false, true},     // wo
      {"4002", false, false},    // const
      {"4003", false, false},    // not mappable
  };
  // Receive must come last: the root list checked after the loop is the one for that direction,
  // with 4001 and without 4000.
  for (int direction : {CCanOpenMappingLogic::kTransmit, CCanOpenMappingLogic::kReceive}) {
    logic.SetDirection(direction);
    for (const Case& c : cases)
      EXPECT_EQ(TreeTextsOf(logic, c.section).has_value(), direction == CCanOpenMappingLogic::kReceive ? c.receive : c.transmit)
          << c.section << " direction " << direction;
  }
  std::vector<wxString> roots;
  for (const auto& root : logic.ObjectTree()) roots.push_back(root.label);
  EXPECT_EQ(roots, (std::vector<wxString>{"2000:Bytes", "3000:Long A", "3001:Long B", "3002:Long C", "4001:Command"}));
  // The sub-index is padded to two characters, which is why TreeTextsOf trims the left side.
  EXPECT_EQ(logic.ObjectTree()[0].children.front(), " 1-Byte 1");
  EXPECT_EQ(logic.ObjectTree()[0].children.size(), 9u);
}

// A result of 0 bits means that the type cannot be mapped. The second half checks the same rule
// through the tree: of the description's objects just seven are offered.
TEST(CanOpenMappingTypes, OnlyTheIntegerTypesUpToThirtyTwoBitsMap) {
  const std::pair<unsigned, unsigned> cases[] = {{1, 8}, {2, 8}, {5, 8}, {3, 16}, {6, 16}, {4, 32},
                                                 {7, 32}, {8, 0}, {0x10, 0}, {0x15, 0}, {0, 0}};
  for (const auto& [type, bits] : cases) EXPECT_EQ(canopen::MappableBits(type), bits) << type;

  canopen::EdsCatalogue catalogue;
  AddCanOpenDescription(catalogue, "datatypes.eds", CanOpenTestFile("datatypes.eds"));
  CCommCanOpen module;
  CCanOpenSheetLogic sheet(module, catalogue);
  ASSERT_NE(AddCanOpenSlave(sheet.Working(), *catalogue.at("datatypes.eds")), nullptr);
  CCanOpenMappingLogic logic(sheet);
  logic.Activate();
  std::vector<wxString> roots;
  for (const auto& root : logic.ObjectTree()) roots.push_back(root.label.BeforeFirst(':'));
  EXPECT_EQ(roots, (std::vector<wxString>{"2001", "2002", "2003", "2004", "2005", "2006", "2007"}));
}

// The text of a tree item is the sole link back to its object, so it must parse back exactly. "
// A-Tenth" under "1a00:Map" gives sub-index 0xA, read as hexadecimal, and the section "1a00subA"
// with the letters' case kept.
TEST(CanOpenMappingTreeItems, AnItemsTextNamesItsObject) {
  struct Case {
    const char* root;
    const char* child;
    std::optional<unsigned> index, sub;
    const char* section;
  };
  const Case cases[] = {
      {"1001:Error register", nullptr, 0x1001, 0, "1001"},
      {"2000:Bytes", " 1-Byte 1", 0x2000, 1, "2000sub1"},
      {"1a00:Map", " A-Tenth", 0x1A00, 0xA, "1a00subA"},
      {"3010", " 0-Temperature", 0x3010, 0, "3010sub0"},
      {":Nameless", nullptr, std::nullopt, std::nullopt, ""},
      {"Bytes", nullptr, std::nullopt, std::nullopt, ""},
      {"2000:Bytes", "x-odd", std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const wxString child = c.child ? c.child : "";
    // A null child and an empty one are different inputs: null means a root without sub-objects,
    // so the pointer is passed just when the case has a child.
    const auto ref = canopen::ObjectOfTreeItem(c.root, c.child ? &child : nullptr);
    ASSERT_EQ(ref.has_value(), c.index.has_value()) << c.root;
    // For texts without a valid index or sub-index the absence of a result is all there is to
    // check.
    if (!ref) continue;
    EXPECT_EQ(ref->index, *c.index) << c.root;
    EXPECT_EQ(ref->sub, *c.sub) << c.root;
    EXPECT_EQ(ref->section, c.section) << c.root;
  }
}

TEST_F(CanOpenMapping, ActivationShowsTheReceivePdosOfSlaveOne) {
  logic.SetDirection(CCanOpenMappingLogic::kTransmit);
  // No slave 5 exists. The selection is accepted but shows nothing, and Activate must bring the
  // page back from it.
  logic.SelectSlave(5);
  EXPECT_FALSE(logic.ShowsSlave());
  EXPECT_TRUE(logic.ObjectTree().empty());
  logic.Activate();
  EXPECT_EQ(logic.Direction(), CCanOpenMappingLogic::kReceive);
  EXPECT_EQ(logic.SlaveRow(), 1);
  // The numbers of the mapping object and the COB-ID are shown in hexadecimal without a prefix:
  // 201 is 0x200 plus node 1.
  EXPECT_EQ(logic.PdoRows(), (std::vector<std::array<wxString, 7>>{{"1", "RPDO 1 mapping", "1600", "201", "255", "0", "0"}}));
}

TEST_F(CanOpenMapping, ASlaveWithoutDescriptionLeavesOnlyItsOwnRowEmpty) {
  // A slave is tied to its description by the product name, so a name the catalogue does not have
  // makes the description missing for slave 2.
  AddCanOpenSlave(sheet.Working(), *catalogue.at("node.eds"))->strProductName = "Gone";
  AddCanOpenSlave(sheet.Working(), *catalogue.at("node.eds"));
  const auto names = logic.SlaveNames();
  EXPECT_EQ(names[0], "Test Node");
  EXPECT_EQ(names[1], "");
  EXPECT_EQ(names[2], "Test Node") << "the slave after it is listed";
  EXPECT_EQ(names[3], "");
  logic.SelectSlave(2);
  EXPECT_FALSE(logic.ShowsSlave());
  EXPECT_TRUE(logic.ObjectTree().empty()) << "another slave's objects are not offered for it";
  EXPECT_TRUE(logic.PdoRows().empty());
  // The text is valid for slaves 1 and 3, but the selected slave shows no PDO to map into.
  EXPECT_EQ(logic.MapObject("3000:Long A", nullptr), EnumMapResult::NoPdo);
}

// Labels are remembered by index for as long as the logic object lives, and the first description
// shown wins. Both nodes have an object 2000, named Bytes in one and Octets in the other.
TEST(CanOpenMappingLabels, ASecondDescriptionOfAnIndexKeepsTheFirstLabel) {
  canopen::EdsCatalogue catalogue;
  AddCanOpenDescription(catalogue, "a.eds", CanOpenTestNodeText("Node A", "Bytes"));
  AddCanOpenDescription(catalogue, "b.eds", CanOpenTestNodeText("Node B", "Octets"));
  CCommCanOpen module;
  CCanOpenSheetLogic sheet(module, catalogue);
  AddCanOpenSlave(sheet.Working(), *catalogue.at("a.eds"));
  AddCanOpenSlave(sheet.Working(), *catalogue.at("b.eds"));
  CCanOpenMappingLogic page(sheet);
  page.Activate();
  EXPECT_EQ(page.ObjectTree()[0].label, "2000:Bytes");
  page.SelectSlave(2);
  EXPECT_EQ(page.ObjectTree()[0].label, "2000:Bytes") << "for the page's life";
  CCanOpenMappingLogic fresh(sheet);
  // Activate is left out on purpose here: it would select slave 1, and this page must meet Node B
  // first.
  fresh.SelectSlave(2);
  EXPECT_EQ(fresh.ObjectTree()[0].label, "2000:Octets");
}

// Bit 0 of the mask stands for the transmission type, bits 1 and 2 for the two times. A receive
// PDO has at least 6, both times, and gains bit 0 when its type is writable in the description.
TEST(CanOpenMappingAccess, TheDescriptionSaysWhichPdoSettingsAreWritten) {
  const CEdsCfgData profile = [] {
    CEdsCfgData eds;
    eds.ParseText(CanOpenTestFile("DS301_profile.eds"));
    return eds;
  }();
  CEdsCfgData node;
  node.ParseText(CanOpenTestNodeText());
  struct Case {
    const char* what;
    // Held by reference, so the descriptions must outlive the table.
    const CEdsCfgData& eds;
    unsigned commIndex;
    int mask;
  };
  const Case cases[] = {
      {"profile transmit: type, sub 3 and sub 5", profile, 0x1800, 7},
      {"profile receive", profile, 0x1400, 7},
      {"receive PDOs always allow both times", node, 0x1400, 7},
      {"transmit without sub 3 or 5, type without access", node, 0x1800, 0},
      {"receive without the type's section", node, 0x1401, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(canopen::PdoAccessMask(c.eds, c.commIndex), c.mask) << c.what;
}

TEST_F(CanOpenMapping, ThePdoDialogsValuesAreStoredAndFlagged) {
  logic.SetDirection(CCanOpenMappingLogic::kTransmit);
  const auto values = logic.PdoParameters(1);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->transType, 255);
  // The mask is information for the dialog; SetPdoParameters below stores the values although it
  // is 0.
  EXPECT_EQ(values->accessMask, 0);
  logic.SetPdoParameters(1, 10, 300, 0);
  EXPECT_EQ(slave->tpdos[0].byTransType, 10);
  EXPECT_EQ(slave->tpdos[0].wInhibitTime, 300);
  EXPECT_EQ(slave->tpdoFlags.wTransType & 1, 1) << "differs from the default 255";
  EXPECT_EQ(slave->tpdoFlags.wInhibitTime & 1, 1);
  // A row beyond the slave's PDOs gives an empty result.
  EXPECT_FALSE(logic.PdoParameters(2)) << "one transmit PDO";
}

}  // namespace

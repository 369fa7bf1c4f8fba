/*
 * Checks the symbol table of the CANopen sheet, which lists a row for each mapped object with its
 * register, and can turn the rows into global variables. The fixture builds a slave from a
 * description, changes its mapping in the sheet's working copy and calls Reset to lay out the
 * registers. Tests then move the first register, enter single addresses or generate variables, and
 * read the effect from the rows, the working copy or the variable list. Register changes act on
 * the working copy, so the sheet's Confirm still judges them.
 */
#include <gtest/gtest.h>

#include "app/testing/ScopedEnglish.h"
#include "platform/datamodel/tables/GVTList.h"
#include "sysblock/logic/canopen/CanOpenMappingLogic.h"
#include "sysblock/logic/canopen/CanOpenSymbolLogic.h"
#include "sysblock/tests/CanOpenTestNode.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

bool SymbolDUpTo7999(int d) { return d >= 0 && d <= 7999; }

// Slave 1 of the test node maps 4000 (16 bits), 3000 (32) and 2000sub2 (8)
// into its transmit PDO after the default 2000sub1 is taken out, and 4001
// (16) into its receive PDO.
class CanOpenSymbol : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_english.Ok());
    AddCanOpenDescription(catalogue, "node.eds", CanOpenTestNodeText());
    tagSLAVEINFO* slave = AddCanOpenSlave(sheet.Working(), *catalogue.at("node.eds"));
    ASSERT_NE(slave, nullptr);
    tagPDOINFO& tpdo = slave->tpdos[0];
    tpdo.byObjectCount = 3;
    // Index, subindex and length are packed in each word: 0x20000208 is object 2000, subindex 2,
    // with 8 bits.
    tpdo.dwMapped = {0x40000010, 0x30000020, 0x20000208};
    slave->rpdos[0].byObjectCount = 1;
    slave->rpdos[0].dwMapped[0] = 0x40010010;
    sheet.Working().m_wBFMStart = 100;
    ASSERT_TRUE(symbols.Reset());
  }
  std::vector<wxString> Addresses() const {
    std::vector<wxString> column;
    // Column 5 holds the register as text, such as D100.
    for (const auto& row : symbols.Rows()) column.push_back(row[5]);
    return column;
  }

  ScopedEnglish m_english;
  SysBlockTestModel model;  // D0..D7999
  canopen::EdsCatalogue catalogue;
  CCommCanOpen module;
  // Members are constructed in the order of declaration, so model, catalogue and module must stand
  // above the sheet that takes them, and the sheet above the symbols.
  CCanOpenSheetLogic sheet{module, catalogue, model.Model()};
  CCanOpenSymbolLogic symbols{sheet};
};

TEST_F(CanOpenSymbol, ResetLaysTheObjectsFromTheFirstDAndThirtyTwoBitsTakeTwo) {
  // The space after the bit length belongs to the cell text and shows up again in the comments of
  // the generated variables.
  const std::vector<CCanOpenSymbolLogic::Row> expected = {
      {"1", "Send(Master Receive)", "Test Node", "Status", "16 ", "D100"},
      {"1", "Send(Master Receive)", "Test Node", "Long A", "32 ", "D101"},
      {"1", "Send(Master Receive)", "Test Node", "Byte 2", "8 ", "D103"},
      {"1", "Receive(Master Send)", "Test Node", "Command", "16 ", "D104"},
  };
  EXPECT_EQ(symbols.Rows(), expected);
  EXPECT_EQ(sheet.Working().m_wRxAreaStart, 104);
}

TEST_F(CanOpenSymbol, ANewFirstDTakesEffectAtReset) {
  symbols.SetFirstD(200);
  EXPECT_EQ(Addresses(), (std::vector<wxString>{"D100", "D101", "D103", "D104"}));
  ASSERT_TRUE(symbols.Reset());
  EXPECT_EQ(Addresses(), (std::vector<wxString>{"D200", "D201", "D203", "D204"}));
  // Reset stops at the end of the register range but keeps what it assigned before that. The 8-bit
  // object would start at 8001, so it and the receive object still show D203 and D204 from the
  // previous layout.
  symbols.SetFirstD(7998);
  EXPECT_FALSE(symbols.Reset()) << "past the model's registers";
  EXPECT_EQ(Addresses(), (std::vector<wxString>{"D7998", "D7999", "D203", "D204"}));
}

TEST(CanOpenSymbolAddress, AnEnteredRegisterIsAWholeDElementOfTheModel) {
  // The letter may be in either case, and nothing but digits may follow it. D8000 is well formed
  // and fails just because the predicate turns the number down.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"D120", 120}, {"d120", 120}, {"D0", 0}, {"D7999", 7999}, {"D8000", std::nullopt},
      {"D12x", std::nullopt}, {"D1+2", std::nullopt}, {"D1-2", std::nullopt}, {"D", std::nullopt},
      {"M120", std::nullopt}, {"DD120", std::nullopt}, {"D10Z2", std::nullopt}, {"D100.5", std::nullopt},
      {"", std::nullopt}, {"120", std::nullopt},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(canopen::ParseDRegister(text, SymbolDUpTo7999), number) << text;
}

TEST_F(CanOpenSymbol, OneObjectTakesAnEnteredRegisterInItsPdoAndTable) {
  // Objects are numbered from 1 in row order, so 4 is the receive object. The address goes into
  // the PDO and into the module's table, which must agree.
  ASSERT_TRUE(symbols.SetObjectDAddress(4, 120));
  EXPECT_EQ(sheet.Working().m_slaves[0]->rpdos[0].wDAddress[0], 120);
  EXPECT_EQ(sheet.Working().m_wRxAddress[0], 120);
  ASSERT_TRUE(symbols.SetObjectDAddress(2, 101));
  EXPECT_EQ(Addresses(), (std::vector<wxString>{"D100", "D101", "D103", "D120"}));
  // There are four rows, so 5 names no object and is refused.
  EXPECT_FALSE(symbols.SetObjectDAddress(5, 1));
  // Two objects on one register: the sheet's OK names the later row.
  ASSERT_TRUE(symbols.SetObjectDAddress(3, 102));
  EXPECT_EQ(sheet.Confirm(), 3);
}

TEST_F(CanOpenSymbol, GeneratedVariablesComeFirstAndPressingTwiceAddsNothing) {
  CGVTList list;
  list.InsertAt(0, std::make_unique<CGVTItem>("Motor", "D100", "mine"), true);
  // The existing variable on D100 does not keep the generated D100 from being added, so an equal
  // address alone does not count as already present. The new entries go in front in row order and
  // Motor moves from 0 to 4.
  EXPECT_EQ(symbols.GenerateGlobals(list), 4);
  ASSERT_EQ(list.GetSize(), 5);
  EXPECT_EQ(list.GetAt(0)->GetAddress(), "D100");
  // The comment joins the row's first five cells with underscores; the name is left empty.
  EXPECT_EQ(list.GetAt(0)->GetComment(), "1_Send(Master Receive)_Test Node_Status_16 ");
  EXPECT_EQ(list.GetAt(0)->GetName(), "");
  EXPECT_EQ(list.GetAt(3)->GetAddress(), "D104");
  EXPECT_EQ(list.GetAt(3)->GetComment(), "1_Receive(Master Send)_Test Node_Command_16 ");
  EXPECT_EQ(list.GetAt(4)->GetName(), "Motor");
  EXPECT_TRUE(list.GetAt(4)->GetCheckResult() & GVT_ADDR_DUPLICATE) << "the table marks the shared D100";

  EXPECT_EQ(symbols.GenerateGlobals(list), 0);
  EXPECT_EQ(list.GetSize(), 5);
  // A renumbered object is a new entry; the others stay as they are.
  ASSERT_TRUE(symbols.SetObjectDAddress(4, 300));
  // The comment is the same as before and only the address differs, which is enough for a new
  // entry. The old D104 variable is not removed, so the list grows from 5 to 6.
  EXPECT_EQ(symbols.GenerateGlobals(list), 1);
  EXPECT_EQ(list.GetAt(0)->GetAddress(), "D300");
  EXPECT_EQ(list.GetSize(), 6);
}

TEST(CanOpenSymbolEmpty, WithoutObjectsNothingIsEntered) {
  ScopedEnglish english;
  canopen::EdsCatalogue catalogue;
  CCommCanOpen module;
  // This sheet has no slaves, so generating must leave the user's own variable untouched.
  CCanOpenSheetLogic sheet(module, catalogue);
  CCanOpenSymbolLogic symbols(sheet);
  CGVTList list;
  list.InsertAt(0, std::make_unique<CGVTItem>("Motor", "D100", "mine"), true);
  EXPECT_TRUE(symbols.Rows().empty());
  EXPECT_EQ(symbols.GenerateGlobals(list), 0);
  ASSERT_EQ(list.GetSize(), 1);
  EXPECT_EQ(list.GetAt(0)->GetName(), "Motor");
}

}  // namespace

/*
 * Switches a ladder between addresses and symbols and back, using a small table of global
 * variables. SetAddressingWay rewrites the operands in place and returns whether any text changed,
 * not whether the new way was accepted.
 */
#include <gtest/gtest.h>

#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tests/LadderFixture.h"

TEST(LadderAddressing, OperandsSwitchBetweenAddressesAndSymbolsAndReportAChange) {
  CGVTList globals;
  globals.InsertAt(0, std::make_unique<CGVTItem>("Start", "X0"), false);
  globals.InsertAt(1, std::make_unique<CGVTItem>("Speed", "D100"), false);
  CLDData data;
  SmartPtr<CLDElement> contact = PutLD(data, CLDElement::ELEM_NO_CONTACT, 0, 0, "X0");
  contact->SetName("LD");
  SmartPtr<CLDElement> box = PutLD(data, CLDElement::ELEM_BOX, 0, 1, "MOV D100 D101", 3);
  // This comment holds an address as plain text, which must not be replaced.
  PutLD(data, CLDElement::ELEM_BLOCK_COMMENT, 1, 0, "X0 stays", CLDData::nMaxCol + 1);
  PutLD(data, CLDElement::ELEM_HLINE, 2, 1);

  EXPECT_TRUE(data.SetAddressingWay(1, &globals));
  EXPECT_EQ(data.GetAddressWay(), 1);
  EXPECT_EQ(contact->GetText(), "Start");
  EXPECT_EQ(contact->GetWholeInstruction(), "LD Start");
  // D101 has no symbol in the table and stays an address.
  EXPECT_EQ(box->GetText(), "MOV Speed D101");
  EXPECT_EQ(data.GetElemByCoor(1, 0)->GetText(), "X0 stays");
  // The same way again finds nothing left to replace, so the result is false.
  EXPECT_FALSE(data.SetAddressingWay(1, &globals));

  EXPECT_TRUE(data.SetAddressingWay(0, &globals));
  EXPECT_EQ(contact->GetText(), "X0");
  EXPECT_EQ(box->GetText(), "MOV D100 D101");
  // Without a table no text can change, but the way is still stored.
  EXPECT_FALSE(data.SetAddressingWay(1, nullptr));
  EXPECT_EQ(data.GetAddressWay(), 1);
}

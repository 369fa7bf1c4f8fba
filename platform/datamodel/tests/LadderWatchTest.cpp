/*
 * Follows watched operands from an element into a CSoftAddrMap and their values back again.
 * SetCheckResult fills the element's address list, PutIntoBuffer or AppendToMap enters those
 * addresses in a map, and GetFromBuffer copies value, validity and forced state back. The tests
 * play the monitor by writing values into the map between these steps.
 */
#include <gtest/gtest.h>

#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/monitor/ForceTable.h"

namespace {
// Operands, kinds and data types match by position. Symbols stay off, so the texts show plain
// addresses.
SmartPtr<CLDElement> Checked(int kind, const wxString& name, std::vector<wxString> operands,
                             std::vector<int> operandKinds, std::vector<int> dataTypes) {
  tagLDCheckRecord record;
  record.strName = name;
  record.nKind = kind;
  record.operands = std::move(operands);
  record.operandKinds = std::move(operandKinds);
  record.dataTypes = std::move(dataTypes);
  SmartPtr<CLDElement> e = CLDData::CreateCorrespondElem(kind);
  e->SetCheckResult(record, false);
  return e;
}
}  // namespace

TEST(LadderWatch, WatchedOperandsGoIntoTheMapKeyedByTypeAndDecimalAddress) {
  const SmartPtr<CLDElement> coil = Checked(CLDElement::ELEM_COIL, "OUT", {"y17"}, {0}, {1});
  const SmartPtr<CLDElement> box =
      Checked(CLDElement::ELEM_BOX, "CALL", {"SBR_1", "D10", "K5"}, {2, 0, 1}, {0, 16, 4});
  CSoftAddrMap map;
  EXPECT_TRUE(coil->AppendToMap(&map));
  EXPECT_TRUE(box->PutIntoBuffer(&map));
  ASSERT_EQ(map.GetCount(), 2);
  // The key is the data type as one character, then the address in upper case with a decimal
  // number. Y numbers are octal, so y17 becomes 1 * 8 + 7 = 15, while the entry keeps Y17 as its
  // name.
  const tagSoftAddr* y = map.Lookup(wxString(wxUniChar(1)) + "Y15");
  ASSERT_TRUE(y);
  EXPECT_EQ(y->strElemName, "Y17");
  EXPECT_EQ(y->nDataType, 1);
  const tagSoftAddr* d = map.Lookup(wxString(wxUniChar(16)) + "D10");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->nDataType, 16);

  const SmartPtr<CLDElement> line = CLDData::CreateCorrespondElem(CLDElement::ELEM_HLINE);
  // An element without watched operands adds nothing and reports false, as does a null map.
  EXPECT_FALSE(line->AppendToMap(&map));
  EXPECT_FALSE(coil->AppendToMap(nullptr));
}

TEST(LadderWatch, ValuesAndForcedStateComeBackFromTheMonitorMap) {
  const SmartPtr<CLDElement> coil = Checked(CLDElement::ELEM_COIL, "OUT", {"Y17"}, {0}, {1});
  const SmartPtr<CLDElement> box = Checked(CLDElement::ELEM_BOX, "MOV", {"D0", "D1"}, {0, 0}, {4, 4});
  CSoftAddrMap map;
  coil->PutIntoBuffer(&map);
  box->PutIntoBuffer(&map);
  map.Lookup(wxString(wxUniChar(1)) + "Y15")->strValue = "ON";
  map.Lookup(wxString(wxUniChar(1)) + "Y15")->nValueValid = 1;
  map.Lookup(wxString(wxUniChar(4)) + "D1")->strValue = "-7";
  map.Lookup(wxString(wxUniChar(4)) + "D1")->nValueValid = 1;
  CForceTable forced;
  // The force table is given the decimal form Y15 too, and must still match the operand written
  // Y17.
  ASSERT_TRUE(forced.AddForceAddr("Y15", 1, "ON"));

  coil->GetFromBuffer(&map, &forced);
  box->GetFromBuffer(&map, &forced);
  EXPECT_EQ(coil->GetAddrList()[0].strValue, "ON");
  EXPECT_TRUE(coil->GetAddrList()[0].bValid);
  EXPECT_TRUE(coil->GetAddrList()[0].bForced);
  EXPECT_FALSE(box->GetAddrList()[0].bValid);  // D0 had no value yet
  EXPECT_EQ(box->GetAddrList()[0].strValue, "");
  EXPECT_EQ(box->GetAddrList()[1].strValue, "-7");
  EXPECT_FALSE(box->GetAddrList()[1].bForced);

  // A fresh map without the element clears what was shown.
  CSoftAddrMap empty;
  // The null force table is accepted and means that nothing is forced.
  coil->GetFromBuffer(&empty, nullptr);
  EXPECT_FALSE(coil->GetAddrList()[0].bValid);
  EXPECT_FALSE(coil->GetAddrList()[0].bForced);
}

TEST(LadderWatch, TheShownValuesTravelWithTheElementsForTheValueDialog) {
  const SmartPtr<CLDElement> contact = Checked(CLDElement::ELEM_NO_CONTACT, "LD", {"X0"}, {0}, {1});
  const SmartPtr<CLDElement> box = Checked(CLDElement::ELEM_BOX, "MOV", {"D0", "D1"}, {0, 0}, {4, 4});
  CSoftAddrMap monitored;
  contact->PutIntoBuffer(&monitored);
  box->PutIntoBuffer(&monitored);
  monitored.Lookup(wxString(wxUniChar(1)) + "X0")->strValue = "ON";
  monitored.Lookup(wxString(wxUniChar(1)) + "X0")->nValueValid = 1;
  monitored.Lookup(wxString(wxUniChar(4)) + "D1")->strValue = "-7";
  monitored.Lookup(wxString(wxUniChar(4)) + "D1")->nValueValid = 1;
  // The elements must take over the values first, because AppendToMap later passes on what they
  // hold.
  contact->GetFromBuffer(&monitored, nullptr);
  box->GetFromBuffer(&monitored, nullptr);

  // This map starts empty, so a value found in it can only have come from the elements.
  CSoftAddrMap chosen;
  ASSERT_TRUE(contact->AppendToMap(&chosen));
  ASSERT_TRUE(box->AppendToMap(&chosen));
  const tagSoftAddr* x = chosen.Lookup(wxString(wxUniChar(1)) + "X0");
  ASSERT_TRUE(x);
  EXPECT_EQ(x->strValue, "ON");
  EXPECT_EQ(x->nValueValid, 1);
  const tagSoftAddr* d1 = chosen.Lookup(wxString(wxUniChar(4)) + "D1");
  ASSERT_TRUE(d1);
  EXPECT_EQ(d1->strValue, "-7");
  // An operand not read yet still gets its entry, but with an empty value marked as not valid.
  const tagSoftAddr* d0 = chosen.Lookup(wxString(wxUniChar(4)) + "D0");
  ASSERT_TRUE(d0);
  EXPECT_EQ(d0->strValue, "");  // not read yet
  EXPECT_EQ(d0->nValueValid, 0);
}

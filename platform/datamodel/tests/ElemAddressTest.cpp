/*
 * Follows element addresses from their text form to the rules built on them. CSymbolNameParser
 * judges the form alone; normalising and the write and force rules also ask a hardware queryer for
 * ranges and read-only elements. Other tests cover the change between octal and decimal X and Y
 * numbers, and the sort keys that make text order equal element order. The queryer can be passed
 * in or set globally, and a global one must be taken back before it goes out of scope.
 */
#include <gtest/gtest.h>

#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/ElemAddressSort.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/SymbolNameParser.h"
#include "platform/datamodel/tests/FakeHardwareQueryer.h"

TEST(SymbolNameParser, ClassifiesOperandForms) {
  struct Case {
    const char* text;
    int type;
    const char* reg;
    const char* number;
    const char* group;
    const char* index;
  };
  // A bit number past 15 makes "D100.16" invalid, and "8#18" fails because 8 is no octal digit.
  // For a radix constant the number field holds the radix, 16 for "16#FF", not the digits. An
  // unknown register such as Q is no error: the text then counts as a name.
  const Case cases[] = {
      {"D100", SYM_ELEMENT, "D", "100", "", ""},
      {"x17", SYM_ELEMENT, "x", "17", "", ""},
      {"SD85", SYM_ELEMENT, "SD", "85", "", ""},
      {"LM5", SYM_ELEMENT, "LM", "5", "", ""},
      {"X8", SYM_ELEMENT, "X", "8", "", ""},  // form only; the base is checked later
      {"K4M10", SYM_BIT_GROUP, "M", "10", "4", ""},
      {"D10Z2", SYM_INDEXED, "D", "10", "", "2"},
      {"K2Y0Z1", SYM_BIT_GROUP_INDEXED, "Y", "0", "2", "1"},
      {"D100.5", SYM_DATA_BIT, "D", "100", "", ""},
      {"D100.16", SYM_INVALID, "", "", "", ""},
      {"-5", SYM_CONST_DECIMAL, "", "-5", "", ""},
      {"16#FF", SYM_CONST_RADIX, "", "16", "", ""},
      {"8#18", SYM_INVALID, "", "", "", ""},
      {"1.5e3", SYM_CONST_REAL, "", "", "", ""},
      {"\"abc\"", SYM_STRING, "", "", "", ""},
      {"192.168.1.10", SYM_IP_ADDRESS, "", "", "", ""},
      {"Q9", SYM_NAME, "", "", "", ""},
      {"#Speed", SYM_NAME, "", "", "", ""},
      {"K4D10", SYM_NAME, "", "", "", ""}  /* no bit group of D */,
      {"D1234567890", SYM_INVALID, "", "", "", ""},
      {"D 10", SYM_INVALID, "", "", "", ""},
      {"", SYM_INVALID, "", "", "", ""},
  };
  for (const Case& c : cases) {
    const CSymbolNameParser parser(wxString::FromUTF8(c.text), 0);
    int type;
    // GetResult also fills a sixth field, which this test takes but does not compare.
    wxString reg, number, group, index, extra;
    parser.GetResult(&type, &reg, &number, &group, &index, &extra);
    EXPECT_EQ(type, c.type) << c.text;
    EXPECT_EQ(reg, c.reg) << c.text;
    EXPECT_EQ(number, c.number) << c.text;
    EXPECT_EQ(group, c.group) << c.text;
    EXPECT_EQ(index, c.index) << c.text;
  }
  // With kParseElementsOnly a plain name is refused instead of being classified as SYM_NAME.
  EXPECT_EQ(CSymbolNameParser("Motor", kParseElementsOnly).GetSymType(), SYM_INVALID);
}

TEST(ElemAddress, NormalisesValidAddressesAndRefusesTheOthers) {
  FakeHardwareQueryer hx5;
  struct Case {
    const char* text;
    const char* normal;  // nullptr: refused
  };
  // X and Y are read as octal and compared with the range by value: X127 is 87, the last one, and
  // X130 is 88. K4 covers 4 * 4 = 16 bits, so K4M2036 would reach M2036 + 15 = M2051, past M2047.
  // Z ends at 15, which rules out D10Z16. Leading zeros do not hide a wrong number: ".05" is bit
  // 5, ".016" is still bit 16.
  const Case cases[] = {
      {"x17", "X17"},     {"X127", "X127"},    {"X130", nullptr},  // X127 is the 88th input
      {"X8", nullptr},    {"X18", nullptr},    {"Q9", nullptr},
      {"D0100", "D100"},  {"D7999", "D7999"},  {"D99999", nullptr},
      {"k4m10", "K4M10"}, {"K4M2036", nullptr},  // the group's last bit M2051 does not exist
      {"K9M0", nullptr},  {"K0M0", nullptr},   {"D10Z2", "D10Z2"},
      {"D10Z16", nullptr}, {"K2Y0Z1", "K2Y0Z1"}, {"d100.05", "D100.5"},
      {"Motor", nullptr}, {"100", nullptr},
      // Leading zeros go; X and Y stay octal.
      {"X017", "X17"},    {"x000", "X0"},      {"Y0127", "Y127"},
      {"K04y010Z02", "K4Y10Z2"}, {"lm0005", "LM5"}, {"D0100.07", "D100.7"},
      {"D0", "D0"},       {"X08", nullptr},    {"D100.016", nullptr},
  };
  for (const Case& c : cases) {
    // The marker shows that the output is written on success only.
    wxString normal = "untouched";
    const bool ok = g_fNormalizeElemAddress(c.text, &hx5, &normal);
    EXPECT_EQ(ok, c.normal != nullptr) << c.text;
    EXPECT_EQ(normal, c.normal ? c.normal : "untouched") << c.text;
  }
  wxString normal;
  // Without a queryer there are no ranges to check against, so even a good address is refused.
  EXPECT_FALSE(g_fNormalizeElemAddress("D100", nullptr, &normal));
}

TEST(ElemAddress, ChangesTheBaseOfXAndYNumbersOnly) {
  struct Case {
    const char* text;
    int from, to;
    bool ok;
    const char* result;
  };
  // X17 read as octal is 1 * 8 + 7 = 15. The group count and the index keep their digits: K4X10
  // becomes K4X8 and X10Z3 becomes X8Z3. Text with no X or Y number succeeds unchanged, while a
  // digit outside the base, or base 16, fails and also leaves the text alone.
  const Case cases[] = {
      {"X17", 8, 10, true, "X15"},      {"Y10", 8, 10, true, "Y8"},
      {"K4X10", 8, 10, true, "K4X8"},   {"X10Z3", 8, 10, true, "X8Z3"},
      {"X15", 10, 8, true, "X17"},      {"D17", 8, 10, true, "D17"},
      {"X18", 8, 10, false, "X18"},     {"Motor", 8, 10, true, "Motor"},
      {"X17", 8, 16, false, "X17"},
  };
  for (const Case& c : cases) {
    wxString text = c.text;
    EXPECT_EQ(g_fChangeAddrBase(text, c.from, c.to), c.ok) << c.text;
    EXPECT_EQ(text, c.result) << c.text;
  }
}

TEST(ElemAddress, SoftAddrMapConvertsEntryNamesToDecimalAndKeepsKeys) {
  CSoftAddrMap map;
  tagSoftAddr x;
  x.strElemName = "X17";
  map.SetAt("\x01X17", x);
  tagSoftAddr d;
  d.strElemName = "D17";
  d.nDataType = 2;
  // The literal is split because D is a hexadecimal digit and would be taken into the escape. X is
  // none, so the other key needs no split.
  map.SetAt("\x02" "D17", d);
  map.OctToDec();
  ASSERT_NE(map.Lookup("\x01X17"), nullptr);
  // The entry now says X15 but is still found under the key with X17, so a key must not be taken
  // for the current name after OctToDec.
  EXPECT_EQ(map.Lookup("\x01X17")->strElemName, "X15");
  EXPECT_EQ(map.Lookup("\x02" "D17")->strElemName, "D17");
  EXPECT_EQ(map.GetCount(), 2);
  map.FreeAllElements();
  EXPECT_TRUE(map.IsEmpty());
}

TEST(ElemAddress, WriteAndForceFollowTheModelAndTheElementKind) {
  FakeHardwareQueryer hx5;
  struct Case {
    const char* address;
    int write, force;
  };
  // Inputs can be forced but not written, also as a group. K4SM0 spans SM0 to SM15 and is refused
  // because it holds read-only elements. Indexed addresses, LM and V are refused for both, and
  // D8000 lies past the last D.
  const Case cases[] = {
      {"D100", 1, 1},   {"Y7", 1, 1},     {"X7", 0, 1},    {"K4X0", 0, 1},
      {"SM0", 0, 0},    {"SM2", 1, 1},    {"K4SM0", 0, 0}, {"SD0", 0, 0},
      {"D10Z1", 0, 0},  {"LM3", 0, 0},    {"V1", 0, 0},    {"D8000", 0, 0},
      {"Motor", 0, 0},  {"D100.3", 1, 1},
  };
  for (const Case& c : cases) {
    // The last argument selects the question: 0 asks about writing, 1 about forcing.
    EXPECT_EQ(CanForceOrWrite(&hx5, c.address, 0), c.write) << c.address;
    EXPECT_EQ(CanForceOrWrite(&hx5, c.address, 1), c.force) << c.address;
  }
  g_fSetElemQueryer(nullptr);
  EXPECT_EQ(CanForceOrWrite("D100", 0), 0);  // no model: nothing is writable
  // The overloads without a queryer argument use this global one.
  g_fSetElemQueryer(&hx5);
  EXPECT_EQ(CanForceOrWrite(CSymbolNameParser("D100", 1), 0), 1);
  // hx5 is local to this test, so the global pointer must not outlive it.
  g_fSetElemQueryer(nullptr);
}

TEST(ElemAddressSort, SortKeysOrderElementsByRegisterThenNumber) {
  struct Case {
    const char* text;
    const char* key;
  };
  // Each number is padded to five digits but not converted: X17 gives X00017, not the decimal 15.
  // Names and data bits such as D100.5 come back as they are.
  const Case cases[] = {
      {"D5", "D00005"},          {"d0100", "D00100"},          {"X17", "X00017"},
      {"K2Y10Z3", "K00002Y00010Z00003"}, {"k4m10", "K00004M00010"}, {"D10Z2", "D00010Z00002"},
      {"Motor", "Motor"},        {"", ""},                     {"D100.5", "D100.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(g_fMakeSortKey(c.text), c.key) << c.text;
  // Text order of the keys is element order, past four digits too.
  EXPECT_LT(g_fMakeSortKey("D2"), g_fMakeSortKey("D10"));
  EXPECT_LT(g_fMakeSortKey("D9999"), g_fMakeSortKey("D10000"));
  EXPECT_LT(g_fMakeSortKey("M10239"), g_fMakeSortKey("SM0"));
}

TEST(ElemAddressSort, AddressFormsAndLocalRegisters) {
  for (const char* text : {"D100", "x17", "K4M0", "D10Z2", "K2Y0Z1", "LM0"})
    EXPECT_TRUE(g_fIsElemAddressForm(text)) << text;
  // A data bit such as D100.5 does not count as an address form here, although the normaliser
  // accepts it.
  for (const char* text : {"Motor", "", "100", "D100.5", "a b"})
    EXPECT_FALSE(g_fIsElemAddressForm(text)) << text;
  for (const char* text : {"LM0", "lm5", "V10", "v0"}) EXPECT_TRUE(g_fIsLMOrVAddress(text)) << text;
  for (const char* text : {"D100", "M0", "SM0", "Motor", ""}) EXPECT_FALSE(g_fIsLMOrVAddress(text)) << text;
  int a = 7, b = 3;
  // The two values are swapped in place when the first is the larger.
  g_fOrderPair(a, b);
  EXPECT_EQ(std::make_pair(a, b), std::make_pair(3, 7));
}

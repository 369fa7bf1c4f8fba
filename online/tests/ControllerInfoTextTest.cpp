// The controller information as the dialog shows it, decoded from the record.
#include <gtest/gtest.h>

#include <map>

#include "online/ControllerInfoText.h"
#include "app/testing/ScopedEnglish.h"

namespace {

// The expected cells are English texts, hence the language member. The lookup stands in for a
// hardware model and is handed to the decoder as a callback, so a test can also pass nullptr in
// its place.
class ControllerInfoText : public ::testing::Test {
 protected:
  ScopedEnglish english;
  // A model that knows expansion types 1, 14 and 0xC2 and communication type 3.
  RunInfoLookup model = [](const wxString& group, int code, wxString* text) {
    static const std::map<std::pair<wxString, int>, wxString> texts = {
        {{"ExpModType", 1}, "EXP-DIO"}, {{"ExpModType", 14}, "EXP-WIDE"}, {{"ExpModType", 0xC2}, "EXP-AD"},
        {{"CommModType", 3}, "COM-485"}};
    // The group is part of the key, so expansion type 1 and a communication type 1 are different
    // entries. A miss returns false and leaves the text untouched.
    auto it = texts.find({group, code});
    if (it == texts.end()) return false;
    *text = it->second;
    return true;
  };
  // Flattens a row so that one comparison covers its six cells and a failure prints them together.
  static std::vector<wxString> Row(const tagModuleRow& r) {
    return {r.strNumber, r.strType, r.strInput, r.strOutput, r.strVersion, r.strState};
  }
};

// The top bit selects the form. 123 has it clear and reads as hundredths, "1.23". 0x8105 has it
// set: the high byte without that bit is 01, the low byte 05. The digits are lower-case
// hexadecimal, as 0xFF2A shows with "7f" and "2a".
TEST_F(ControllerInfoText, VersionWordsShowAsDecimalOrBuildAndDay) {
  EXPECT_EQ(g_fControllerVersionText(123), "1.23");
  EXPECT_EQ(g_fControllerVersionText(0x8105), "B01D05");
  EXPECT_EQ(g_fControllerVersionText(0xFF2A), "B7fD2a");
}

TEST_F(ControllerInfoText, ModuleWordsDecodeIntoRowsCountedOverBothLists) {
  // A fresh record gives no rows, so the slots left unset below add nothing to the count.
  tagZRDInfo info;
  // The top nibble is type 1, then come 10 outputs, 1 input and version 3, shown as "30". In
  // 0xE123 below, type 14 counts in fours: 1 becomes 4 outputs and 2 becomes 8 inputs.
  info.expansionModules[0] = 0x1A13;
  info.expansionModules[2] = 0xE123;  // an empty slot between gives no row
  // For top nibble C the type also takes in the third nibble: C and 2 make 0xC2, "EXP-AD".
  info.expansionModules[3] = 0xC120;
  info.expansionModules[4] = 0xFFFF;
  info.expansionModules[5] = 0x7000;  // a kind the model does not describe
  info.commModules[1] = 0x6635;       // state 3, type 3, version 3, module 5
  // The type starts at bit 9: 0x0E00 shifted right by 9 is 7. The low nibble is 0, yet the row is
  // numbered "6", which is its place in the list.
  info.commModules[2] = 0x0E00;       // type 7: unknown
  const auto rows = g_fModuleRows(info, model);
  ASSERT_EQ(rows.size(), 7u);
  const std::vector<std::vector<wxString>> expected = {
      {"0", "EXP-DIO", "1", "10", "30", ""},
      {"1", "EXP-WIDE", "8", "4", "30", ""},
      {"2", "EXP-AD", "0", "1", "0", ""},
      {"3", "Module error", "*", "*", "*", ""},
      {"4", "Unknown module", "*", "*", "*", ""},
      {"5", "COM-485", "*", "*", "3", "system block configured, module connected"},
      {"6", "Unknown module", "*", "*", "*", "*"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Row(rows[i]), expected[i]) << i;
  // Module number from the word only when the model knows the type.
  EXPECT_EQ(rows[5].strNumber, "5");
}

// A null lookup is a legal argument: modules are still listed, but without a name.
TEST_F(ControllerInfoText, WithoutAModelEveryModuleIsUnknownAndAnEmptyRecordHasNoRows) {
  tagZRDInfo info;
  EXPECT_TRUE(g_fModuleRows(info, nullptr).empty());
  info.expansionModules[0] = 0x1A13;
  EXPECT_EQ(g_fModuleRows(info, nullptr)[0].strType, "Unknown module");
}

// The port type is needed as well as the word, because it changes the meaning of the baud code:
// 0x0125 is 1200 baud for type 10 and 76800 for type 12. A zero word is not an error; it reads as
// no protocol at 38400, 8, None, 1.
TEST_F(ControllerInfoText, PortWordsDecodeProtocolBaudAndFraming) {
  const struct {
    uint16_t word;
    uint8_t type;
    std::vector<wxString> texts;  // protocol, baud, data bits, parity, stop bits
  } cases[] = {
      {0x0125, 10, {"MODBUS", "1200", "8", "Even", "1"}},
      {0x0125, 12, {"MODBUS", "76800", "8", "Even", "1"}},
      {0x0000, 10, {"None", "38400", "8", "None", "1"}},
      {0x03F9, 11, {"Modbus ASCII Master", "19200", "7", "Odd", "2"}},
      {0x0087, 11, {"FreePort", "115200", "8", "None", "1"}},
  };
  for (const auto& c : cases) {
    const tagPortTexts t = g_fPortTexts(c.word, c.type);
    EXPECT_EQ((std::vector<wxString>{t.strProtocol, t.strBaud, t.strDataBits, t.strParity, t.strStopBits}), c.texts)
        << c.word;
  }
}

// The most significant byte comes first: C0, A8, 0A, 05 is 192.168.10.5. Zero and all ones do not
// count as a device address.
TEST_F(ControllerInfoText, OnlyARealDeviceAddressIsWorthKeeping) {
  EXPECT_EQ(g_fDeviceAddressText(0xC0A80A05), "192.168.10.5");
  EXPECT_TRUE(g_fIsDeviceAddress(0xC0A80A05));
  EXPECT_FALSE(g_fIsDeviceAddress(0));
  EXPECT_FALSE(g_fIsDeviceAddress(0xFFFFFFFF));
}

}  // namespace

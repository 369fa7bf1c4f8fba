// A damaged hardware description is refused with a reason, never half-read.
#include <gtest/gtest.h>

#include <string>

#include "platform/query/HardwareModel.h"
#include "platform/query/ModelLibrary.h"
#include "platform/query/tests/ModelTestSupport.h"

namespace {

// Takes the HX5 hardware text out of the model library, damages one spot at a time and checks that
// the parser refuses it and names the spot. The undamaged text is parsed first, which shows that
// the refusals come from the damage. A library that cannot be opened or read yields an empty
// string here, which the tests then report.
std::string HX5HardwareText() {
  auto library = CModelLibrary::Open(ModelLibraryPath("HX5"));
  return library ? library->Read(EnumModelText::Hardware).value_or("") : "";
}

// Changes the first occurrence only. A pattern that is not found fails the test, since the
// unchanged text would otherwise pass for a damaged one.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(HardwareModelParse, TheShippedDescriptionParses) {
  wxString error;
  EXPECT_TRUE(g_fParseHardwareModel(HX5HardwareText(), &error)) << error;
}

TEST(HardwareModelParse, DamagedDescriptionsAreRefusedWithAReason) {
  const std::string good = HX5HardwareText();
  ASSERT_FALSE(good.empty());
  const struct {
    const char* what;
    std::string text;
    // A fragment to be found within the error text, not the whole message.
    const char* reason;
  } cases[] = {
      {"octal address with the digit 8", Replaced(good, "<EndAddr>127</EndAddr>", "<EndAddr>128</EndAddr>"), "EndAddr"},
      {"capacity not a number", Replaced(good, "<UcdCapability>16384", "<UcdCapability>16k"), "UcdCapability"},
      {"characteristics out of order",
       Replaced(good, "<BatterySupport>0</BatterySupport>", "<ModbusASC>0</ModbusASC>"), "ModCharacter"},
      {"16-bit characteristic too wide", Replaced(good, "<CryptSupport>1<", "<CryptSupport>70000<"), "CryptSupport"},
      {"interrupt number beyond 39", Replaced(good, "<Int id=\"39\">", "<Int id=\"40\">"), "IntTable"},
      {"unknown number system", Replaced(good, "<NumberSystem>8</NumberSystem>", "<NumberSystem>16</NumberSystem>"), "number system"},
      {"truncated text", good.substr(0, good.size() / 2), "XML error"},
      {"another document", "<Modules/>", "HARDWAREDEF"},
  };
  for (const auto& c : cases) {
    wxString error;
    EXPECT_FALSE(g_fParseHardwareModel(c.text, &error)) << c.what;
    EXPECT_NE(error.Find(c.reason), wxNOT_FOUND) << c.what << ": " << error;
  }
}

// 4294967295 is 0xFFFFFFFF, the largest 32-bit value; a 16-bit step anywhere between text and
// record would leave 65535.
TEST(HardwareModelParse, SupportedGuideTakesThirtyTwoBits) {
  const std::string text =
      Replaced(HX5HardwareText(), "<SupportedGuide>3<", "<SupportedGuide>4294967295<");
  wxString error;
  auto model = g_fParseHardwareModel(text, &error);
  ASSERT_TRUE(model) << error;
  tagModCharacter record{};
  g_fFillModCharacter(model->modCharacter, &record);
  EXPECT_EQ(record.SupportedGuide, 0xFFFFFFFFu);
}

}  // namespace

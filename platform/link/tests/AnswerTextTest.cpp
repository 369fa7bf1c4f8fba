// Texts in a controller's answers are taken only as well-formed UTF-8: the
// toolkit's decoder lets surrogates and values above U+10FFFF through, and
// the program could neither show nor send such a text again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/link/ElementWire.h"
#include "platform/link/LinkTypes.h"
#include "platform/link/WireRecords.h"

namespace {
using Bytes = std::vector<uint8_t>;

const struct {
  const char* what;
  std::string text;
  bool taken;
} kTexts[] = {
    {"ASCII", "D0", true},
    {"Chinese", "\xE5\xB7\xA5", true},
    {"above U+10FFFF", "D\xF4\x90\x80\x80", false},
    {"a surrogate", "D\xED\xA0\x80", false},
    {"an overlong form", "D\xC0\x80", false},
    {"a Latin-1 byte", "caf\xE9", false},
};

TEST(AnswerTexts, ElementNamesAndValuesMustBeWellFormed) {
  for (const auto& c : kTexts) {
    for (bool inValue : {false, true}) {
      const std::string name = inValue ? "M1" : c.text;
      const std::string value = inValue ? c.text : "ON";
      // One element: count, data type, name, value.
      Bytes payload = {1, 0, 1, static_cast<uint8_t>(name.size())};
      payload.insert(payload.end(), name.begin(), name.end());
      payload.push_back(static_cast<uint8_t>(value.size()));
      payload.insert(payload.end(), value.begin(), value.end());
      std::vector<tagWireElement> list;
      ASSERT_EQ(g_fDecodeWireElements(payload, true, &list), c.taken) << c.what << (inValue ? " value" : " name");
      if (!c.taken) {
        EXPECT_TRUE(list.empty()) << c.what;
        continue;
      }
      ASSERT_EQ(list.size(), 1u);
      EXPECT_EQ(list[0].name.utf8_string(), name) << c.what;
      EXPECT_EQ(list[0].value.utf8_string(), value) << c.what;
    }
  }
}

TEST(AnswerTexts, TheControllerUidMustBeWellFormed) {
  for (const auto& c : kTexts) {
    tagZRDInfo sent;
    sent.nType = 10;
    sent.strUid = wxString(std::string(c.text.size(), 'U'));
    Bytes payload = g_fEncodeZRDInfo(sent);
    // The UID comes last: put the text's bytes in place of its letters.
    std::copy(c.text.begin(), c.text.end(), payload.end() - static_cast<std::ptrdiff_t>(c.text.size()));
    tagZRDInfo read;
    read.nType = 99;
    ASSERT_EQ(g_fDecodeZRDInfo(payload, &read), c.taken) << c.what;
    if (c.taken)
      EXPECT_EQ(read.strUid.utf8_string(), c.text) << c.what;
    else
      EXPECT_EQ(read.nType, 99) << "left as it was: " << c.what;
  }
}
}  // namespace

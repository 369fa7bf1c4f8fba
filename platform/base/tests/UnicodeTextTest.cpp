// Strict checks of encoded text from files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/string.h>

#include "platform/base/UnicodeText.h"

namespace {

// The bits decide: ED A0 80 gives 0xD800, a surrogate and so no scalar value, and E0 80 AF gives
// 0x2F, which one byte can hold, so the longer form is refused.
TEST(UnicodeText, Utf8AcceptsOnlyShortestFormsOfScalarValues) {
  struct Case {
    // Where a letter that is also a hex digit follows an escape, the literal is split: "\xe4" "a"
    // is two bytes, while "\xe4a" would be read as one escape.
    std::string bytes;
    bool valid;
    const char* what;
  } cases[] = {
      {"", true, "empty"},
      {"Motor 1", true, "ASCII"},
      {"\xe4\xb8\xbb\xe7\xa8\x8b\xe5\xba\x8f", true, "Chinese"},
      {"\xef\xbf\xbf", true, "U+FFFF"},
      {"\xf4\x8f\xbf\xbf", true, "U+10FFFF, the last code point"},
      {"\xf0\x9f\x98\x80", true, "U+1F600"},
      {"\xf4\x90\x80\x80", false, "U+110000, above the last code point"},
      {"\xf7\xbf\xbf\xbf", false, "U+1FFFFF"},
      {"\xed\xa0\x80", false, "lone lead surrogate U+D800"},
      {"\xed\xbf\xbf", false, "lone trail surrogate U+DFFF"},
      {"\xed\xa0\xbd\xed\xb8\x80", false, "surrogate pair encoded as two code points"},
      {"\xc0\x80", false, "overlong NUL"},
      {"\xc1\xbf", false, "overlong 2-byte"},
      {"\xe0\x80\xaf", false, "overlong 3-byte '/'"},
      {"\xf0\x80\x80\xaf", false, "overlong 4-byte '/'"},
      {"\xf8\x88\x80\x80\x80", false, "5-byte form"},
      {"a\x80", false, "stray continuation byte"},
      {"\xe4\xb8", false, "cut short at the end"},
      {"\xe4" "a" "\xb8", false, "continuation missing in the middle"},
  };
  for (const auto& c : cases) EXPECT_EQ(g_fIsValidUtf8(c.bytes.data(), c.bytes.size()), c.valid) << c.what;
}

TEST(UnicodeText, StrictDecodingKeepsTheOldTextWhenItRefuses) {
  wxString text = "kept";
  const std::string surrogate = "\xed\xa0\x80";
  EXPECT_FALSE(g_fStrictFromUtf8(surrogate.data(), surrogate.size(), &text));
  EXPECT_EQ(text, "kept");
  const std::string chinese = "\xe4\xb8\xbb";  // U+4E3B
  // The three bytes carry 4, 0x38 and 0x3B: 0x4000 + 0xE00 + 0x3B = 0x4E3B.
  ASSERT_TRUE(g_fStrictFromUtf8(chinese.data(), chinese.size(), &text));
  EXPECT_EQ(text, wxString(wchar_t(0x4E3B)));
  // A null pointer is accepted with length zero and empties the text, unlike a refusal, which
  // leaves it.
  EXPECT_TRUE(g_fStrictFromUtf8(nullptr, 0, &text));
  EXPECT_TRUE(text.empty());
}

// A lead (D800 to DBFF) needs a trail (DC00 to DFFF) directly after it. In D800 D800 DC00 the last
// two units pair up, but the first lead is left alone, so the text is refused.
TEST(UnicodeText, Utf16NeedsEverySurrogateInAPair) {
  struct Case {
    std::vector<uint16_t> units;
    bool valid;
    const char* what;
  } cases[] = {
      {{}, true, "empty"},
      {{'<', 0x4E3B, 0xFFFF}, true, "BMP text"},
      {{0xD83D, 0xDE00}, true, "a pair"},
      {{'a', 0xD800}, false, "lead at the end"},
      {{0xD800, 'a'}, false, "lead before a non-trail"},
      {{0xDC00, 'a'}, false, "trail first"},
      {{0xD800, 0xD800, 0xDC00}, false, "two leads"},
  };
  for (const auto& c : cases) {
    // The bytes are made by shifting, so the host's own byte order plays no part: 0x4E3B becomes
    // 3B 4E and 4E 3B.
    std::vector<uint8_t> le, be;
    for (uint16_t u : c.units) {
      le.insert(le.end(), {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8)});
      be.insert(be.end(), {static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u)});
    }
    EXPECT_EQ(g_fIsValidUtf16(le.data(), le.size(), false), c.valid) << c.what << " (LE)";
    EXPECT_EQ(g_fIsValidUtf16(be.data(), be.size(), true), c.valid) << c.what << " (BE)";
  }
  const uint8_t odd[] = {'a', 0, 'b'};
  EXPECT_FALSE(g_fIsValidUtf16(odd, sizeof odd, false)) << "odd byte count";
}

}  // namespace

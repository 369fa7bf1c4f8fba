// The Ethernet device password: kept only as a salted hash, checked
// against it, and hashed when an older system block file still holds it in
// clear.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/datamodel/sysblock/EthernetPassword.h"
#include "platform/datamodel/sysblock/SysBlockData.h"

namespace {

// Any trace of the password: its bytes in a row, or one per word.
bool HoldsPassword(const void* data, std::size_t size, const std::string& password) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::string wide;
  // Each character becomes a word with its low byte first, sign-extended where char is signed: "A"
  // gives 41 00 and E9 gives E9 FF. A search for plain bytes alone would miss a password stored
  // that way.
  for (char c : password) wide += std::string{c, static_cast<char>(c < 0 ? 0xFF : 0)};
  // The size is given because the data holds zero bytes, at which a string made from the pointer
  // alone would end.
  const std::string all(reinterpret_cast<const char*>(bytes), size);
  return all.find(password) != std::string::npos || all.find(wide) != std::string::npos;
}

TEST(EthernetPassword, OnlyTheHashFormIsStoredAndItChecks) {
  tagEthernetRegion region{};
  ASSERT_TRUE(g_fSetEthernetPassword(&region, "Remote#2026"));
  // The length word no longer tells the length: the 11 characters here and the 6 bytes of the
  // older file below both give 0x8020.
  EXPECT_EQ(region.wPasswordLength, 0x8020);
  EXPECT_FALSE(HoldsPassword(&region, sizeof region, "Remote#2026"));
  EXPECT_TRUE(g_fCheckEthernetPassword(region, "Remote#2026"));
  // One wrong case, one character missing, none at all and one too many: a match of the beginning
  // is not enough.
  for (const char* wrong : {"remote#2026", "Remote#202", "", "Remote#20266"})
    EXPECT_FALSE(g_fCheckEthernetPassword(region, wrong)) << wrong;

  tagEthernetRegion again{};
  ASSERT_TRUE(g_fSetEthernetPassword(&again, "Remote#2026"));
  // Equal passwords give different stored bytes, so two regions cannot be compared to find out
  // whether their passwords agree.
  EXPECT_NE(0, std::memcmp(region.nPassword, again.nPassword, sizeof region.nPassword)) << "the salt is fresh";
}

TEST(EthernetPassword, EmptyPasswordMeansNone) {
  tagEthernetRegion region{};
  ASSERT_TRUE(g_fSetEthernetPassword(&region, "x"));
  // Setting an empty password removes the one stored before; the length word returns to 0 and only
  // the empty password checks.
  ASSERT_TRUE(g_fSetEthernetPassword(&region, ""));
  EXPECT_EQ(region.wPasswordLength, 0);
  EXPECT_FALSE(g_fHasEthernetPassword(region));
  EXPECT_TRUE(g_fCheckEthernetPassword(region, ""));
  EXPECT_FALSE(g_fCheckEthernetPassword(region, "x"));
}

// A version 1.0 system block file whose region holds `password` in clear.
std::vector<uint8_t> OlderFile(const std::string& password) {
  CSysBlockData data;
  tagEthernetRegion& e = data.GetSysBlockInfoPtr()->bytes.ethernet;
  // In the clear form this word is the plain byte count, and the characters follow one to an
  // element.
  e.wPasswordLength = static_cast<uint16_t>(password.size());
  for (std::size_t i = 0; i < password.size(); ++i) e.nPassword[i] = static_cast<int8_t>(password[i]);
  std::vector<uint8_t> image = data.SaveToBytes();
  // magic, layout, kind, then the content version (low byte first)
  image[10] = 0x00, image[11] = 0x01;
  // The changed version bytes make the old checksum wrong. It is computed again over all but the
  // last four bytes, which hold it, low byte first.
  const uint32_t crc = g_fCrc32(image.data(), image.size() - 4);
  for (int i = 0; i < 4; ++i) image[image.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
  return image;
}

TEST(EthernetPassword, AnOlderFilesClearPasswordLoadsHashed) {
  // The literal is split because 1 and 2 are hexadecimal digits and would join the escape. The E9
  // byte also tests a character that is negative as int8_t.
  const std::vector<uint8_t> older = OlderFile("plc\xE9" "12");
  ASSERT_TRUE(HoldsPassword(older.data(), older.size(), "plc\xE9" "12")) << "the fixture holds it in clear";
  CSysBlockData data;
  ASSERT_TRUE(data.LoadFromBytes(older)) << data.GetErrorText();
  const tagEthernetRegion& e = data.GetSysBlockInfoPtr()->bytes.ethernet;
  EXPECT_EQ(e.wPasswordLength, 0x8020);
  EXPECT_TRUE(g_fCheckEthernetPassword(e, "plc\xE9" "12"));
  const std::vector<uint8_t> saved = data.SaveToBytes();
  EXPECT_FALSE(HoldsPassword(saved.data(), saved.size(), "plc\xE9" "12"));
  // Saving writes the current content version, 0x0102 with its low byte first, so the next load
  // does not take the hash for a clear password.
  EXPECT_EQ(saved[10], 0x02);
  EXPECT_EQ(saved[11], 0x01);

  CSysBlockData none;
  ASSERT_TRUE(none.LoadFromBytes(OlderFile(""))) << none.GetErrorText();
  // An older file without a password must stay without one, not receive the hash of an empty text.
  EXPECT_EQ(none.GetSysBlockInfoPtr()->bytes.ethernet.wPasswordLength, 0);
}

TEST(EthernetPassword, ACurrentFileIsNotHashedAgain) {
  CSysBlockData data;
  ASSERT_TRUE(g_fSetEthernetPassword(&data.GetSysBlockInfoPtr()->bytes.ethernet, "abc"));
  CSysBlockData loaded;
  ASSERT_TRUE(loaded.LoadFromBytes(data.SaveToBytes())) << loaded.GetErrorText();
  // Hashing the stored hash again would change these bytes, and "abc" would no longer check.
  EXPECT_EQ(0, std::memcmp(&loaded.GetSysBlockInfoPtr()->bytes.ethernet,
                           &data.GetSysBlockInfoPtr()->bytes.ethernet, sizeof(tagEthernetRegion)));
  EXPECT_TRUE(g_fCheckEthernetPassword(loaded.GetSysBlockInfoPtr()->bytes.ethernet, "abc"));
}

}  // namespace

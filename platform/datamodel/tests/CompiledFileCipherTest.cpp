/*
 * Checks the encrypted form of a compiled program file: its layout, the way back to the same
 * bytes, the choice of key, and the checksums. Each test builds the example program with
 * ExampleFile, has CUCodeCrypt seal it into release_, and decrypts to temp_ or to memory. The key
 * comes from a setting in CResourceCenter, so the fixture reloads the settings around each test.
 * Failure cases look at the files left behind as well as at the return value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/image/CodeImage.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/datamodel/image/ZRDFile.h"
#include "platform/base/testing/TestFiles.h"

namespace {
using Bytes = std::vector<uint8_t>;

// A file that cannot be opened reads as an empty vector, so a comparison with real content then
// fails.
Bytes ReadCompiledBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}
// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next call reads it.
void WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
// LD X0 / OUT Y0 / FEND / END, the documented example.
Bytes ExampleFile() {
  // The operands set only their area and rely on the defaults for tag, number and index. The sizes
  // and checksums further down depend on this exact program.
  CCodeImage image;
  image.m_strSeries = "HX5E";
  image.m_units.push_back({CODE_ROLE_MAIN, 0, 0, 3});
  tagCodeOperand x0, y0;
  x0.nArea = AREA_X;
  y0.nArea = AREA_Y;
  image.m_code = {{16, {x0}}, {112, {y0}}, {2068, {}}, {2069, {}}};
  return image.SaveToBytes();
}

// Member order matters: release_ and temp_ are built from folder_, which must come before them.
// settings_ exists before SetUp runs and until after TearDown, so both reloads happen while it is
// in place.
class CompiledFileCipher : public testing::Test {
 protected:
  void SetUp() override { CResourceCenter::LoadFromReg(); }
  void TearDown() override { CResourceCenter::LoadFromReg(); }

  ScopedSettingsFolder settings_;
  TempFolder folder_;
  std::filesystem::path release_ = folder_ / "PLCAPP.UCD";
  std::filesystem::path temp_ = folder_ / "Temp.UCD";
};
}  // namespace

TEST_F(CompiledFileCipher, TheReleaseFormHidesTheCodeAndDecryptGivesTheSameBytesBack) {
  const Bytes plain = ExampleFile();
  CUCodeCrypt crypt;
  ASSERT_EQ(crypt.UCodeEncrypt(plain, ToWxPath(release_)), 1) << crypt.GetErrorText();
  const Bytes sealed = ReadCompiledBytes(release_);
  // 34 bytes come before the sealed part, which is 16 bytes longer than the plain file: 34 + 78 +
  // 16 = 128.
  ASSERT_EQ(sealed.size(), 34 + plain.size() + 16);
  EXPECT_EQ(Bytes(sealed.begin(), sealed.begin() + 6), (Bytes{'V', 'V', 'U', 'C', 1, 0}));
  // The length is stored low byte first in the last four of those 34 bytes and counts what follows
  // them, here 94.
  const uint32_t length = sealed[30] | sealed[31] << 8 | sealed[32] << 16 | sealed[33] << 24;
  EXPECT_EQ(length, plain.size() + 16);
  // Plain bytes 18 to 22 are the length byte 4 and the letters HX5E, the first bytes of the
  // content.
  EXPECT_EQ(std::search(sealed.begin(), sealed.end(), plain.begin() + 18, plain.begin() + 23),
            sealed.end());  // the series text is not readable

  ASSERT_EQ(crypt.UCodeDecrypt(ToWxPath(release_), ToWxPath(temp_)), 1) << crypt.GetErrorText();
  EXPECT_EQ(ReadCompiledBytes(temp_), plain);

  // In place, as an upload's files are stored; twice is refused.
  WriteAll(temp_, plain);
  ASSERT_EQ(crypt.UCodeFileEncrypt(ToWxPath(temp_)), 1);
  EXPECT_EQ(crypt.UCodeFileEncrypt(ToWxPath(temp_)), 0);
  Bytes back;
  // Also shows that the refused second encryption left the file sealed just once.
  ASSERT_TRUE(crypt.DecryptToMemory(ToWxPath(temp_), &back));
  EXPECT_EQ(back, plain);
  ASSERT_EQ(crypt.UCodeDecrypt(ToWxPath(temp_), ToWxPath(temp_)), 1);  // in place
  EXPECT_EQ(ReadCompiledBytes(temp_), plain);
  EXPECT_EQ(crypt.UCodeDecrypt(ToWxPath(temp_), ToWxPath(temp_)), 0);  // plain already: kept
  EXPECT_EQ(ReadCompiledBytes(temp_), plain);
}

TEST_F(CompiledFileCipher, AFailedDecryptLeavesNoOlderPlainCopyBehind) {
  const Bytes plain = ExampleFile();
  CUCodeCrypt crypt;
  ASSERT_EQ(crypt.UCodeEncrypt(plain, ToWxPath(release_)), 1);
  Bytes damaged = ReadCompiledBytes(release_);
  // Offset 40 lies beyond the 34 leading bytes, so the change hits the sealed part.
  damaged[40] ^= 0x01;
  struct Case {
    const char* what;
    std::function<void()> prepare;
  };
  // The order counts: the second case removes the release file, so the third has to seal it again
  // before switching the key. The key setting then stays changed, which is why that case is last.
  const Case cases[] = {
      {"a changed byte", [&] { WriteAll(release_, damaged); }},
      {"a missing file", [&] { std::filesystem::remove(release_); }},
      {"another key", [&] {
         ASSERT_EQ(crypt.UCodeEncrypt(plain, ToWxPath(release_)), 1);
         CResourceCenter::m_pSimpleDatas->Write(kUCodeKeySetting, wxString(64, '7'));
       }},
  };
  for (const Case& c : cases) {
    c.prepare();
    // Written anew in each round, since the round before is expected to have deleted it.
    WriteAll(temp_, plain);  // a copy from an earlier download
    EXPECT_EQ(crypt.UCodeDecrypt(ToWxPath(release_), ToWxPath(temp_)), 0) << c.what;
    EXPECT_FALSE(std::filesystem::exists(temp_)) << c.what;
  }
}

TEST_F(CompiledFileCipher, TheKeySettingIsUsedWhenWellFormedAndTheBuiltInKeyOtherwise) {
  const Bytes plain = ExampleFile();
  CUCodeCrypt crypt;
  Bytes back;
  // 64 times 'a' is a well-formed key, as 'a' is a hexadecimal digit.
  CResourceCenter::m_pSimpleDatas->Write(kUCodeKeySetting, wxString(64, 'a'));
  ASSERT_EQ(crypt.UCodeEncrypt(plain, ToWxPath(release_)), 1);
  CResourceCenter::m_pSimpleDatas->Remove(kUCodeKeySetting);
  // The same crypt object fails here and succeeds once the setting is back, so the key has to
  // follow the setting at the time of each call.
  EXPECT_FALSE(crypt.DecryptToMemory(ToWxPath(release_), &back));
  CResourceCenter::m_pSimpleDatas->Write(kUCodeKeySetting, wxString(64, 'a'));
  EXPECT_TRUE(crypt.DecryptToMemory(ToWxPath(release_), &back));

  // Not 64 hexadecimal digits: the built-in key, as without the setting.
  CResourceCenter::m_pSimpleDatas->Write(kUCodeKeySetting, wxString("not hex"));
  ASSERT_EQ(crypt.UCodeEncrypt(plain, ToWxPath(release_)), 1);
  CResourceCenter::m_pSimpleDatas->Remove(kUCodeKeySetting);
  EXPECT_TRUE(crypt.DecryptToMemory(ToWxPath(release_), &back));
  EXPECT_EQ(back, plain);
}

TEST_F(CompiledFileCipher, TheChecksumsAreTheCrc16OfTheFileAndOfTheCodeInEitherForm) {
  const Bytes plain = ExampleFile();
  WriteAll(temp_, plain);
  // Preset to 1 so that the results must come from the call.
  uint16_t values[2] = {1, 1};
  ASSERT_EQ(CZRDFile::GetFileCRCValue(ToWxPath(temp_), values), 1);
  EXPECT_EQ(values[0], 0x4EF4);  // the 78 bytes of the file
  EXPECT_EQ(values[1], 0xA1E2);  // the 26 code bytes
  uint16_t fromRelease[2] = {0, 0};
  CUCodeCrypt crypt;
  ASSERT_EQ(crypt.UCodeEncrypt(plain, ToWxPath(release_)), 1);
  // The sealed file has other bytes and another size, so equal values mean the checksums are taken
  // over the decrypted content.
  ASSERT_EQ(CZRDFile::GetFileCRCValue(ToWxPath(release_), fromRelease), 1);
  EXPECT_EQ(fromRelease[0], values[0]);
  EXPECT_EQ(fromRelease[1], values[1]);

  const std::filesystem::path other = folder_ / "other";
  Bytes damaged = plain;
  // Turns the X of the series text into Y without renewing the CRC-32 at the end of the file.
  damaged[20] ^= 1;
  WriteAll(other, damaged);
  EXPECT_EQ(CZRDFile::GetFileCRCValue(ToWxPath(other), values), 0);
  // The array still held the two good checksums, so the zeros show that a failed call clears them.
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(values[1], 0);
  EXPECT_EQ(CZRDFile::GetFileCRCValue(ToWxPath(folder_ / "absent"), values), 0);
}

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

wxString Path(const std::filesystem::path& p) { return wxString::FromUTF8(p.string()); }

class ProtectionTest : public testing::Test {
 protected:
  void SetUp() override {
    CResourceCenter::LoadFromReg();
    CILData il;
    il.AddNewLine("LD X0");
    il.AddNewLine("OUT Y0 // SecretPumpLogic");
    il.AddMarker(1, 0);
    ASSERT_TRUE(il.SaveFile(Path(unit_)));
    plain_ = ReadAll(unit_);
  }
  void TearDown() override { CResourceCenter::LoadFromReg(); }

  ScopedSettingsFolder settings_;
  TempFolder folder_;
  std::filesystem::path unit_ = folder_ / "Sub1.il";
  std::string plain_;
};
}  // namespace

TEST_F(ProtectionTest, AProtectedUnitOpensWithoutPasswordAndStaysProtectedWhenSaved) {
  ASSERT_EQ(CCrypter::EncryptFile(Path(unit_), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  EXPECT_EQ(CCrypter::IsCrypted(Path(unit_)), 1);

  // The document path: decrypt into memory, load, hand the verifier back.
  std::vector<uint8_t> content;
  wxString verifier;
  ASSERT_EQ(CCrypter::DecryptProg(Path(unit_), content, PROGRAM_CIPHER_PARAM, 0, verifier), 1);
  EXPECT_EQ(std::string(content.begin(), content.end()), plain_);
  EXPECT_TRUE(CCrypter::IsVerifier(verifier));
  EXPECT_FALSE(verifier.Contains("pump-42"));

  CILData opened;
  ASSERT_TRUE(opened.LoadFromBytes(content));
  ASSERT_TRUE(opened.SetPassword(verifier));
  EXPECT_EQ(opened.GetEncryptFlag(), 1);
  const auto copy = folder_ / "Copy.il";
  ASSERT_TRUE(opened.SaveFile(Path(copy)));
  EXPECT_EQ(CCrypter::IsCrypted(Path(copy)), 1);
  int match = 0;
  ASSERT_EQ(CCrypter::VerifyPSW(Path(copy), "pump-42", PROGRAM_CIPHER_PARAM, match), 1);
  EXPECT_EQ(match, 1);

  // OpenFile does the same in one step.
  CILData direct;
  ASSERT_TRUE(direct.OpenFile(Path(copy))) << direct.GetErrorText();
  EXPECT_EQ(direct.GetEncryptFlag(), 1);
  EXPECT_EQ(direct.GetText(), "LD X0\nOUT Y0 // SecretPumpLogic");

  ASSERT_EQ(CCrypter::DecryptFile(Path(copy), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  EXPECT_EQ(ReadAll(copy), plain_);
}

TEST_F(ProtectionTest, OnlyTheRightPasswordVerifiesOrRemovesTheProtection) {
  ASSERT_EQ(CCrypter::EncryptFile(Path(unit_), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  const std::string sealed = ReadAll(unit_);
  int match = -1;
  ASSERT_EQ(CCrypter::VerifyPSW(Path(unit_), "pump-43", PROGRAM_CIPHER_PARAM, match), 1);
  EXPECT_EQ(match, 0);
  EXPECT_EQ(CCrypter::DecryptFile(Path(unit_), "pump-43", PROGRAM_CIPHER_PARAM, 0), 0);
  EXPECT_EQ(CCrypter::DecryptFile(Path(unit_), "", PROGRAM_CIPHER_PARAM, 0), 0);
  EXPECT_EQ(ReadAll(unit_), sealed);
  ASSERT_EQ(CCrypter::VerifyPSW(Path(unit_), "pump-42", PROGRAM_CIPHER_PARAM, match), 1);
  EXPECT_EQ(match, 1);

  // A plain file cannot be checked; a protected one cannot be protected twice.
  ASSERT_EQ(CCrypter::DecryptFile(Path(unit_), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  EXPECT_EQ(CCrypter::VerifyPSW(Path(unit_), "pump-42", PROGRAM_CIPHER_PARAM, match), 0);
  ASSERT_EQ(CCrypter::EncryptFile(Path(unit_), "a", PROGRAM_CIPHER_PARAM, 0), 1);
  EXPECT_EQ(CCrypter::EncryptFile(Path(unit_), "b", PROGRAM_CIPHER_PARAM, 0), 0);
}

TEST_F(ProtectionTest, NeitherPasswordNorContentCanBeReadOutOfTheFile) {
  ASSERT_EQ(CCrypter::EncryptFile(Path(unit_), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  const std::string sealed = ReadAll(unit_);
  EXPECT_EQ(sealed.find("pump-42"), std::string::npos);
  EXPECT_EQ(sealed.find("SecretPumpLogic"), std::string::npos);
  // Two protections of the same content differ (fresh salt and nonce).
  const auto other = folder_ / "Other.il";
  std::filesystem::copy_file(folder_ / "Sub1.il", other);
  ASSERT_EQ(CCrypter::DecryptFile(Path(other), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  ASSERT_EQ(CCrypter::EncryptFile(Path(other), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  EXPECT_NE(ReadAll(other), sealed);
}

TEST_F(ProtectionTest, UnacceptablePasswordsAndParametersAreRefused) {
  for (const wxString& password :
       {wxString(), wxString("12345678901234567"), wxString("tab\there"), wxString::FromUTF8("caf\xc3\xa9")}) {
    EXPECT_EQ(CCrypter::EncryptFile(Path(unit_), password, PROGRAM_CIPHER_PARAM, 0), 0);
  }
  EXPECT_EQ(ReadAll(unit_), plain_);
  EXPECT_EQ(CCrypter::EncryptFile(Path(unit_), "1234567890123456", PROGRAM_CIPHER_PARAM, 0), 1);
  std::vector<uint8_t> content;
  wxString verifier;
  EXPECT_EQ(CCrypter::DecryptProg(Path(unit_), content, PROGRAM_CIPHER_PARAM + 1, 0, verifier), 0);

  CILData data;
  EXPECT_FALSE(data.SetPassword("plain password"));  // only verifiers are taken
  EXPECT_EQ(data.GetEncryptFlag(), 0);
}

TEST_F(ProtectionTest, AlteredProtectedFilesAreRefusedAndTheKeyComesFromTheSettings) {
  ASSERT_EQ(CCrypter::EncryptFile(Path(unit_), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  std::string sealed = ReadAll(unit_);
  std::string altered = sealed;
  altered[altered.size() - 20] ^= 1;
  std::ofstream(unit_, std::ios::binary | std::ios::trunc) << altered;
  std::vector<uint8_t> content;
  wxString verifier;
  EXPECT_EQ(CCrypter::DecryptProg(Path(unit_), content, PROGRAM_CIPHER_PARAM, 0, verifier), 0);
  CILData data;
  EXPECT_FALSE(data.OpenFile(Path(unit_)));
  int match = 0;
  EXPECT_EQ(CCrypter::VerifyPSW(Path(unit_), "pump-42", PROGRAM_CIPHER_PARAM, match), 0);

  // Under another key the intact file cannot be read either.
  std::ofstream(unit_, std::ios::binary | std::ios::trunc) << sealed;
  CResourceCenter::m_pSimpleDatas->Write(kProtectionKeySetting, wxString(64, '7'));
  EXPECT_EQ(CCrypter::DecryptProg(Path(unit_), content, PROGRAM_CIPHER_PARAM, 0, verifier), 0);
  CResourceCenter::m_pSimpleDatas->Write(kProtectionKeySetting, wxString("not hex"));
  EXPECT_EQ(CCrypter::DecryptProg(Path(unit_), content, PROGRAM_CIPHER_PARAM, 0, verifier), 0);
  CResourceCenter::m_pSimpleDatas->Remove(kProtectionKeySetting);
  EXPECT_EQ(CCrypter::DecryptProg(Path(unit_), content, PROGRAM_CIPHER_PARAM, 0, verifier), 1);
}

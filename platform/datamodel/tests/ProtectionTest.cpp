/*
 * Checks password protection of program units from sealing to opening, verifying and removal. The
 * fixture saves a small plain unit and remembers its bytes; the tests seal it in place with
 * CCrypter and compare later results with those bytes. Opening needs no password, because the
 * encryption key comes from the settings or a built-in default; the password is checked through a
 * verifier stored in the file and is needed only to verify or to remove the protection. The last
 * test builds sealed files by hand, to give them verifiers the program would not write.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/base/testing/TestFiles.h"

namespace {
// Members are built in the order of declaration: folder_ has to come before unit_, whose path is
// made from it, and settings_ is in place before SetUp loads the settings.
class ProtectionTest : public testing::Test {
 protected:
  void SetUp() override {
    CResourceCenter::LoadFromReg();
    CILData il;
    il.AddNewLine("LD X0");
    // The comment text is a search word: a later test looks for it in the sealed bytes.
    il.AddNewLine("OUT Y0 // SecretPumpLogic");
    il.AddMarker(1, 0);
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs without its
    // unit file.
    ASSERT_TRUE(il.SaveFile(ToWxPath(unit_)));
    plain_ = ReadFileText(unit_);
  }
  void TearDown() override { CResourceCenter::LoadFromReg(); }

  ScopedSettingsFolder settings_;
  TempFolder folder_;
  std::filesystem::path unit_ = folder_ / "Sub1.il";
  std::string plain_;
};
}  // namespace

TEST_F(ProtectionTest, AProtectedUnitOpensWithoutPasswordAndStaysProtectedWhenSaved) {
  // The CCrypter calls return 1 for success and 0 for refusal; EncryptFile replaces the file in
  // place.
  ASSERT_EQ(CCrypter::EncryptFile(ToWxPath(unit_), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  EXPECT_EQ(CCrypter::IsCrypted(ToWxPath(unit_)), 1);

  // The document path: decrypt into memory, load, hand the verifier back.
  std::vector<uint8_t> content;
  wxString verifier;
  // No password is passed in. The call yields the plain bytes together with the verifier, which is
  // all that is needed to protect the unit again later.
  ASSERT_EQ(CCrypter::DecryptProg(ToWxPath(unit_), content, PROGRAM_CIPHER_PARAM, 0, verifier), 1);
  EXPECT_EQ(std::string(content.begin(), content.end()), plain_);
  EXPECT_TRUE(CCrypter::IsVerifier(verifier));
  EXPECT_FALSE(verifier.Contains("pump-42"));

  CILData opened;
  ASSERT_TRUE(opened.LoadFromBytes(content));
  // The object receives the verifier, not the password. That sets its encrypt flag, and SaveFile
  // then writes a protected file that still answers to the first password.
  ASSERT_TRUE(opened.SetPassword(verifier));
  EXPECT_EQ(opened.GetEncryptFlag(), 1);
  const auto copy = folder_ / "Copy.il";
  ASSERT_TRUE(opened.SaveFile(ToWxPath(copy)));
  EXPECT_EQ(CCrypter::IsCrypted(ToWxPath(copy)), 1);
  int match = 0;
  // The return value says whether the check could be made; `match` holds its outcome.
  ASSERT_EQ(CCrypter::VerifyPSW(ToWxPath(copy), "pump-42", PROGRAM_CIPHER_PARAM, match), 1);
  EXPECT_EQ(match, 1);

  // OpenFile does the same in one step.
  CILData direct;
  ASSERT_TRUE(direct.OpenFile(ToWxPath(copy))) << direct.GetErrorText();
  EXPECT_EQ(direct.GetEncryptFlag(), 1);
  EXPECT_EQ(direct.GetText(), "LD X0\nOUT Y0 // SecretPumpLogic");

  // Removing the protection rewrites the file in place, and after the whole trip its bytes equal
  // the unit saved in SetUp.
  ASSERT_EQ(CCrypter::DecryptFile(ToWxPath(copy), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  EXPECT_EQ(ReadFileText(copy), plain_);
}

TEST_F(ProtectionTest, OnlyTheRightPasswordVerifiesOrRemovesTheProtection) {
  ASSERT_EQ(CCrypter::EncryptFile(ToWxPath(unit_), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  const std::string sealed = ReadFileText(unit_);
  int match = -1;
  // A wrong password is a completed check: the call returns 1 and sets `match` to 0. Starting from
  // -1 shows that the value was really written.
  ASSERT_EQ(CCrypter::VerifyPSW(ToWxPath(unit_), "pump-43", PROGRAM_CIPHER_PARAM, match), 1);
  EXPECT_EQ(match, 0);
  EXPECT_EQ(CCrypter::DecryptFile(ToWxPath(unit_), "pump-43", PROGRAM_CIPHER_PARAM, 0), 0);
  EXPECT_EQ(CCrypter::DecryptFile(ToWxPath(unit_), "", PROGRAM_CIPHER_PARAM, 0), 0);
  // Refused removals must leave the sealed file byte for byte as it was.
  EXPECT_EQ(ReadFileText(unit_), sealed);
  ASSERT_EQ(CCrypter::VerifyPSW(ToWxPath(unit_), "pump-42", PROGRAM_CIPHER_PARAM, match), 1);
  EXPECT_EQ(match, 1);

  // A plain file cannot be checked; a protected one cannot be protected twice.
  ASSERT_EQ(CCrypter::DecryptFile(ToWxPath(unit_), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  EXPECT_EQ(CCrypter::VerifyPSW(ToWxPath(unit_), "pump-42", PROGRAM_CIPHER_PARAM, match), 0);
  ASSERT_EQ(CCrypter::EncryptFile(ToWxPath(unit_), "a", PROGRAM_CIPHER_PARAM, 0), 1);
  EXPECT_EQ(CCrypter::EncryptFile(ToWxPath(unit_), "b", PROGRAM_CIPHER_PARAM, 0), 0);
}

TEST_F(ProtectionTest, NeitherPasswordNorContentCanBeReadOutOfTheFile) {
  ASSERT_EQ(CCrypter::EncryptFile(ToWxPath(unit_), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  const std::string sealed = ReadFileText(unit_);
  EXPECT_EQ(sealed.find("pump-42"), std::string::npos);
  EXPECT_EQ(sealed.find("SecretPumpLogic"), std::string::npos);
  // Two protections of the same content differ (fresh salt and nonce).
  const auto other = folder_ / "Other.il";
  std::filesystem::copy_file(folder_ / "Sub1.il", other);
  // A protected file cannot be protected again, so the copy is opened first and then sealed with
  // the same password.
  ASSERT_EQ(CCrypter::DecryptFile(ToWxPath(other), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  ASSERT_EQ(CCrypter::EncryptFile(ToWxPath(other), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  EXPECT_NE(ReadFileText(other), sealed);
}

TEST_F(ProtectionTest, UnacceptablePasswordsAndParametersAreRefused) {
  // The refused passwords are an empty one, one of 17 characters, one with a control character and
  // one with a letter outside ASCII. The 16 characters used further down are accepted, so 16 is
  // the longest length.
  for (const wxString& password :
       {wxString(), wxString("12345678901234567"), wxString("tab\there"), wxString::FromUTF8("caf\xc3\xa9")}) {
    EXPECT_EQ(CCrypter::EncryptFile(ToWxPath(unit_), password, PROGRAM_CIPHER_PARAM, 0), 0);
  }
  EXPECT_EQ(ReadFileText(unit_), plain_);
  EXPECT_EQ(CCrypter::EncryptFile(ToWxPath(unit_), "1234567890123456", PROGRAM_CIPHER_PARAM, 0), 1);
  std::vector<uint8_t> content;
  wxString verifier;
  // The parameter has to be the one used for sealing; one more is refused although file and key
  // are right.
  EXPECT_EQ(CCrypter::DecryptProg(ToWxPath(unit_), content, PROGRAM_CIPHER_PARAM + 1, 0, verifier), 0);

  CILData data;
  EXPECT_FALSE(data.SetPassword("plain password"));  // only verifiers are taken
  EXPECT_EQ(data.GetEncryptFlag(), 0);
}

TEST_F(ProtectionTest, AlteredProtectedFilesAreRefusedAndTheKeyComesFromTheSettings) {
  ASSERT_EQ(CCrypter::EncryptFile(ToWxPath(unit_), "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  std::string sealed = ReadFileText(unit_);
  std::string altered = sealed;
  // In the layout SealWithVerifier writes, the last 16 bytes are the authentication tag, so the
  // byte 20 from the end is encrypted content. Flipping one bit there makes the tag check fail.
  altered[altered.size() - 20] ^= 1;
  std::ofstream(unit_, std::ios::binary | std::ios::trunc) << altered;
  std::vector<uint8_t> content;
  wxString verifier;
  EXPECT_EQ(CCrypter::DecryptProg(ToWxPath(unit_), content, PROGRAM_CIPHER_PARAM, 0, verifier), 0);
  CILData data;
  EXPECT_FALSE(data.OpenFile(ToWxPath(unit_)));
  int match = 0;
  // Even the password check refuses, though the verifier's own bytes were not touched: the whole
  // file must authenticate first.
  EXPECT_EQ(CCrypter::VerifyPSW(ToWxPath(unit_), "pump-42", PROGRAM_CIPHER_PARAM, match), 0);

  // Under another key the intact file cannot be read either.
  std::ofstream(unit_, std::ios::binary | std::ios::trunc) << sealed;
  // The setting is the key in hex: 64 digits give the 32 bytes the cipher needs.
  CResourceCenter::m_pSimpleDatas->Write(kProtectionKeySetting, wxString(64, '7'));
  EXPECT_EQ(CCrypter::DecryptProg(ToWxPath(unit_), content, PROGRAM_CIPHER_PARAM, 0, verifier), 0);
  // An unreadable key setting is an error. Falling back to the default key would open this file,
  // as it was sealed with that key.
  CResourceCenter::m_pSimpleDatas->Write(kProtectionKeySetting, wxString("not hex"));
  EXPECT_EQ(CCrypter::DecryptProg(ToWxPath(unit_), content, PROGRAM_CIPHER_PARAM, 0, verifier), 0);
  // With the setting gone the default key applies again, which shows that the refusals came from
  // the key and not from the file.
  CResourceCenter::m_pSimpleDatas->Remove(kProtectionKeySetting);
  EXPECT_EQ(CCrypter::DecryptProg(ToWxPath(unit_), content, PROGRAM_CIPHER_PARAM, 0, verifier), 1);
}

namespace {
// A protected unit sealed by hand under the key "77..77", with any verifier:
// what a crafted file can hold, since the built-in key is no secret.
std::string SealWithVerifier(const std::string& plain, const std::string& verifier) {
  uint8_t key[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
  // Thirty-two bytes of 0x77 are the same key as the setting of 64 digits '7', which the test
  // writes before using these files.
  std::memset(key, 0x77, sizeof key);
  CDataArchive header;
  header.WriteBytes("VVPU", 4);
  header.WriteUInt16(1);
  header.WriteRawString(verifier);
  std::vector<uint8_t> bytes = header.TakeBuffer();
  // Taken before the nonce is appended: the mark, version and verifier are authenticated as
  // additional data, while nonce and length stay outside it.
  const std::size_t headerBytes = bytes.size();
  uint8_t nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES] = {};
  bytes.insert(bytes.end(), nonce, nonce + sizeof nonce);
  // The stored length covers the encrypted bytes and the 16-byte tag: 100 plain bytes give 116,
  // written low byte first as 74 00 00 00.
  const uint32_t length = static_cast<uint32_t>(plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES);
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(length >> (8 * i)));
  const std::size_t at = bytes.size();
  // The buffer gets its final size before any pointer is taken, because the call below reads the
  // header from it and writes the result into it. Growing it later could move the storage.
  bytes.resize(at + length);
  crypto_aead_xchacha20poly1305_ietf_encrypt(bytes.data() + at, nullptr,
                                             reinterpret_cast<const uint8_t*>(plain.data()),
                                             plain.size(), bytes.data(), headerBytes, nullptr,
                                             nonce, key);
  return std::string(bytes.begin(), bytes.end());
}
}  // namespace

// Checking a password runs the cost the verifier names; a file may not ask
// for more than the program itself spends (t=2, m=64 MiB, one lane).
TEST_F(ProtectionTest, AVerifierAskingForMoreWorkThanOursIsRefusedAsDamaged) {
  // sodium_init returns 1 when the library was already set up, so anything from 0 upward is
  // success.
  ASSERT_GE(sodium_init(), 0);
  CResourceCenter::m_pSimpleDatas->Write(kProtectionKeySetting, wxString(64, '7'));
  char cheap[crypto_pwhash_STRBYTES];
  // The password has 7 bytes; one pass and 8192 bytes give t=1 and m=8, as m counts KiB.
  ASSERT_EQ(crypto_pwhash_str(cheap, "pump-42", 7, 1, 8192), 0);
  const std::string cheapText = cheap;
  // The tail is cut off by length, so the front must be exactly this text. The tail then starts
  // with the `$` before the salt and can follow any other parameters.
  ASSERT_EQ(cheapText.rfind("$argon2id$v=19$m=8,t=1,p=1$", 0), 0u) << cheapText;
  const std::string tail = cheapText.substr(std::strlen("$argon2id$v=19$m=8,t=1,p=1"));

  // Lower than ours is what older settings may have written: it still works.
  std::ofstream(unit_, std::ios::binary | std::ios::trunc) << SealWithVerifier(plain_, cheapText);
  int match = 0;
  ASSERT_EQ(CCrypter::VerifyPSW(ToWxPath(unit_), "pump-42", PROGRAM_CIPHER_PARAM, match), 1)
      << CCrypter::GetLastErrorText();
  EXPECT_EQ(match, 1);

  // Each text breaks one rule: three passes, one KiB above 65536, two lanes, another Argon2
  // variant, a number with a sign, and the largest 32-bit pass count. The signed one matters
  // because a lenient number parser would read it as 1.
  for (const char* params : {"$argon2id$v=19$m=8,t=3,p=1", "$argon2id$v=19$m=65537,t=1,p=1",
                             "$argon2id$v=19$m=8,t=1,p=2", "$argon2i$v=19$m=8,t=1,p=1",
                             "$argon2id$v=19$m=8,t=+1,p=1", "$argon2id$v=19$m=8,t=4294967295,p=1"}) {
    const std::string crafted = SealWithVerifier(plain_, params + tail);
    std::ofstream(unit_, std::ios::binary | std::ios::trunc) << crafted;
    // An untouched -1 together with a return of 0 separates refusal from a wrong password, which
    // would return 1 and set 0.
    match = -1;
    EXPECT_EQ(CCrypter::VerifyPSW(ToWxPath(unit_), "pump-42", PROGRAM_CIPHER_PARAM, match), 0) << params;
    EXPECT_EQ(match, -1) << params;
    EXPECT_EQ(CCrypter::DecryptFile(ToWxPath(unit_), "pump-42", PROGRAM_CIPHER_PARAM, 0), 0) << params;
    EXPECT_EQ(ReadFileText(unit_), crafted) << params;
    CILData data;
    EXPECT_FALSE(data.OpenFile(ToWxPath(unit_))) << params;
    // The same limits hold when a verifier is handed over directly, so none can enter by way of
    // the object and be saved.
    EXPECT_FALSE(data.SetPassword(wxString(params + tail))) << params;
  }
}

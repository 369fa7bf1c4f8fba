/*
 * Tests the signature check, the parser of key texts and the place where a downloaded set-up
 * program is stored. The signature cases use key pairs made on the spot, so they depend on no
 * stored key. The storage test looks at the permissions on disk and at what remains after the
 * object is gone.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>

#include <filesystem>

#include "online/update/SetupFilePlace.h"
#include "online/update/UpdateSignature.h"
#include "online/update/testing/UpdateTestFolder.h"

TEST(UpdateSignature, OnlyTheKeyOwnersSignatureOfTheSameBytesIsValid) {
  ASSERT_GE(sodium_init(), 0);
  PublicKey key{}, otherKey{};
  unsigned char secret[crypto_sign_SECRETKEYBYTES], otherSecret[crypto_sign_SECRETKEYBYTES];
  crypto_sign_keypair(key.data(), secret);
  crypto_sign_keypair(otherKey.data(), otherSecret);
  const std::vector<unsigned char> file{'s', 'e', 't', 'u', 'p'};
  // The length output is null because a detached signature has a fixed size.
  auto sign = [&](const std::vector<unsigned char>& bytes, const unsigned char* sk) {
    std::vector<unsigned char> signature(crypto_sign_BYTES);
    crypto_sign_detached(signature.data(), nullptr, bytes.data(), bytes.size(), sk);
    return signature;
  };
  // Same length, one letter changed: only the content can give it away.
  std::vector<unsigned char> tampered = file;
  tampered[0] = 'S';
  // 63 bytes, one short, which must count as damaged and not as foreign.
  std::vector<unsigned char> cut = sign(file, secret);
  cut.pop_back();
  // Each case departs from the good one in a single input, so the result points to that input. The
  // last has a good signature and lacks only the key.
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes, signature;
    std::optional<PublicKey> key;
    EnumSignatureCheck result;
  } cases[] = {
      {"good", file, sign(file, secret), key, EnumSignatureCheck::Valid},
      {"tampered file", tampered, sign(file, secret), key, EnumSignatureCheck::Foreign},
      {"someone else's key", file, sign(file, otherSecret), key, EnumSignatureCheck::Foreign},
      {"no signature", file, {}, key, EnumSignatureCheck::Missing},
      {"cut signature", file, cut, key, EnumSignatureCheck::Damaged},
      {"no key", file, sign(file, secret), std::nullopt, EnumSignatureCheck::NoKey},
  };
  for (const Case& c : cases) EXPECT_EQ(g_fCheckSignature(c.bytes, c.signature, c.key), c.result) << c.name;
}

TEST(UpdateSignature, PublicKeyTextIs64HexDigits) {
  // Upper and lower case are mixed on purpose.
  const wxString good = "1E73EDE9281dd2529d3416e14f264a987c8505848dd0d325209695f314c4b198";
  const auto key = g_fParsePublicKey(good);
  ASSERT_TRUE(key);
  // The first two digits make the first byte and the last two the last, so the order is kept.
  EXPECT_EQ((*key)[0], 0x1E);
  EXPECT_EQ((*key)[31], 0x98);
  // Empty, 62 and 66 characters fail on length; the last has 64 and fails on the "g".
  for (const wxString& bad : {wxString(), good.Left(62), good + "00", good.Left(63) + "g"})
    EXPECT_FALSE(g_fParsePublicKey(bad)) << bad;
}

TEST(SetupFilePlace, FreshPrivateFolderAndFileGoAwayUnlessKept) {
  CUpdateTestFolder parent;
  std::string kept;
  {
    // The inner block ends the object's life, so that the check after it sees what was cleaned up.
    CSetupFilePlace place(parent.Path());
    ASSERT_TRUE(place.IsReady()) << place.GetError();
    const std::filesystem::path file = place.GetFilePath().utf8_string();
    EXPECT_EQ(file.filename(), "Varnix_setup");
    struct stat folderInfo {}, fileInfo {};
    ASSERT_EQ(::stat(file.parent_path().c_str(), &folderInfo), 0);
    ASSERT_EQ(::stat(file.c_str(), &fileInfo), 0);
    EXPECT_EQ(folderInfo.st_mode & 0777, 0700u);
    EXPECT_EQ(fileInfo.st_mode & 0777, 0600u);
    // The file is already there, empty, before anything is downloaded.
    EXPECT_EQ(fileInfo.st_size, 0);
    ASSERT_TRUE(place.MakeExecutable());
    ASSERT_EQ(::stat(file.c_str(), &fileInfo), 0);
    EXPECT_EQ(fileInfo.st_mode & 0777, 0700u);
  }
  // The private folder must be gone too, not just the file in it.
  EXPECT_TRUE(std::filesystem::is_empty(parent.Path()));
  {
    CSetupFilePlace place(parent.Path());
    // After Keep the file must outlive the object; the parent folder removes it at the end of the
    // test.
    place.Keep();
    kept = place.GetFilePath().utf8_string();
  }
  EXPECT_TRUE(std::filesystem::exists(kept));
}

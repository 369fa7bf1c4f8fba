/*
 * Takes the signing tool through a publisher's round: make a key pair, sign a file, then check the
 * signature with the program's own code and with the tool's verify command.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "online/update/UpdateSignature.h"
#include "online/update/testing/SigningTool.h"
#include "online/update/testing/UpdateTestFolder.h"

TEST(SigningTool, ItsKeyPairSignsWhatTheProgramAcceptsAndNeverOverwritesAKey) {
  CUpdateTestFolder folder;
  const std::string key = folder.File("release.key");
  std::string publicHex, output;
  // keygen prints the public key; its line break is cut off below because the parser takes exactly
  // 64 characters.
  ASSERT_EQ(g_fRunSigningTool("keygen " + key, &publicHex), 0) << publicHex;
  while (!publicHex.empty() && publicHex.back() == '\n') publicHex.pop_back();
  struct stat info {};
  ASSERT_EQ(::stat(key.c_str(), &info), 0);
  // Only the owner may read or write the secret key.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_NE(g_fRunSigningTool("keygen " + key, &output), 0);  // the key stays

  const std::vector<unsigned char> setup{'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'};
  folder.Write("Varnix_setup", setup);
  ASSERT_EQ(g_fRunSigningTool("sign " + key + " " + folder.File("Varnix_setup"), &output), 0) << output;
  const std::vector<unsigned char> signature = folder.Read("Varnix_setup.sig");
  EXPECT_EQ(signature.size(), 64u);
  EXPECT_EQ(g_fCheckSignature(setup, signature, g_fParsePublicKey(wxString::FromUTF8(publicHex))),
            EnumSignatureCheck::Valid);
  EXPECT_EQ(g_fRunSigningTool("verify " + publicHex + " " + folder.File("Varnix_setup"), &output), 0);
  EXPECT_EQ(output, "good signature\n");
  // The file changes while its old signature stays beside it, so verify must now answer 1.
  folder.Write("Varnix_setup", {'x'});
  EXPECT_EQ(g_fRunSigningTool("verify " + publicHex + " " + folder.File("Varnix_setup"), &output), 1);
  EXPECT_EQ(output, "BAD signature\n");
}

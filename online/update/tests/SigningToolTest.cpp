#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/base/ProgramPaths.h"
#include "online/update/UpdateSignature.h"
#include "online/update/testing/UpdateTestFolder.h"

namespace {
// Runs the signing tool beside the test program; its exit code and output.
int RunSigningTool(const std::string& arguments, std::string* output) {
  const std::string command = (g_fGetModulePath() + "varnix-update-sign").utf8_string() + " " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  output->clear();
  while (std::fgets(buffer, sizeof buffer, pipe)) *output += buffer;
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(SigningTool, ItsKeyPairSignsWhatTheProgramAcceptsAndNeverOverwritesAKey) {
  CUpdateTestFolder folder;
  const std::string key = folder.File("release.key");
  std::string publicHex, output;
  ASSERT_EQ(RunSigningTool("keygen " + key, &publicHex), 0) << publicHex;
  while (!publicHex.empty() && publicHex.back() == '\n') publicHex.pop_back();
  struct stat info {};
  ASSERT_EQ(::stat(key.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_NE(RunSigningTool("keygen " + key, &output), 0);  // the key stays

  const std::vector<unsigned char> setup{'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'};
  folder.Write("Varnix_setup", setup);
  ASSERT_EQ(RunSigningTool("sign " + key + " " + folder.File("Varnix_setup"), &output), 0) << output;
  const std::vector<unsigned char> signature = folder.Read("Varnix_setup.sig");
  EXPECT_EQ(signature.size(), 64u);
  EXPECT_EQ(g_fCheckSignature(setup, signature, g_fParsePublicKey(wxString::FromUTF8(publicHex))),
            EnumSignatureCheck::Valid);
  EXPECT_EQ(RunSigningTool("verify " + publicHex + " " + folder.File("Varnix_setup"), &output), 0);
  EXPECT_EQ(output, "good signature\n");
  folder.Write("Varnix_setup", {'x'});
  EXPECT_EQ(RunSigningTool("verify " + publicHex + " " + folder.File("Varnix_setup"), &output), 1);
  EXPECT_EQ(output, "BAD signature\n");
}

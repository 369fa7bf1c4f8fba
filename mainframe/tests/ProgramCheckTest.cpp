// The compiled code file against the controller's program, with a code
// reader and a controller that answer from the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FakeProgramCheck.h"
#include "mainframe/ProgramCheck.h"
#include "platform/base/testing/TempFolder.h"

namespace {

// "Deciphers" by copying and sums by reading two numbers from the plain file,
// so a test decides what each step sees.
class FakeCode : public ICodeChecksums {
 public:
  bool DecryptCode(const wxString& source, const wxString& target) override {
    ++decrypts;
    if (!decrypts_ok) return false;
    if (writes_plain) std::filesystem::copy_file(source.utf8_string(), target.utf8_string());
    return true;
  }
  bool GetChecksums(const wxString& path, uint16_t sums[2]) override {
    plain_seen = path;
    sums[0] = first;
    sums[1] = second;
    return true;
  }
  int decrypts = 0;
  bool decrypts_ok = true;
  bool writes_plain = true;
  uint16_t first = 0x1234;
  uint16_t second = 0xBEEF;
  wxString plain_seen;
};

class ProgramCheck : public testing::Test {
 protected:
  wxString Folder() const { return wxString::FromUTF8(project_.str()); }
  std::filesystem::path TempCopy() const { return project_ / "Temp/PLCAPP.UCD"; }
  TempFolder project_;
  FakeCode code_;
  FakeController controller_;
};

TEST_F(ProgramCheck, EitherLocalChecksumMatchesTheControllersAndOtherValuesDiffer) {
  project_.Write("Release/PLCAPP.UCD", "code");
  const struct {
    uint16_t answer;
    EnumProgramCheck outcome;
  } cases[] = {
      {0x1234, PROGRAM_CHECK_MATCH},
      {0xBEEF, PROGRAM_CHECK_MATCH},
      {0x1235, PROGRAM_CHECK_DIFFERENT},
      {0, PROGRAM_CHECK_DIFFERENT},
  };
  for (const auto& c : cases) {
    controller_.answer = c.answer;
    const tagProgramCheckResult r = g_fCheckProgram(Folder(), code_, controller_);
    EXPECT_EQ(r.outcome, c.outcome) << c.answer;
    EXPECT_EQ(r.commandResult, 1) << c.answer;
    EXPECT_EQ(code_.plain_seen, wxString::FromUTF8(TempCopy().string()));
    EXPECT_FALSE(std::filesystem::exists(TempCopy())) << "no plain code stays behind";
  }
}

TEST_F(ProgramCheck, AControllerAnswerOtherThanSuccessIsAFailedCommandWithItsResult) {
  project_.Write("Release/PLCAPP.UCD", "code");
  controller_.answer = 0x1234;
  controller_.result = 3;
  const tagProgramCheckResult r = g_fCheckProgram(Folder(), code_, controller_);
  EXPECT_EQ(r.outcome, PROGRAM_CHECK_COMMAND_FAILED);
  EXPECT_EQ(r.commandResult, 3);
}

TEST_F(ProgramCheck, WithoutAReadableCodeFileTheControllerIsNeverAsked) {
  // An old plain copy in Temp must never stand in for the compiled file.
  const struct {
    const char* name;
    bool compiled;
    bool decrypts_ok;
    bool writes_plain;
  } cases[] = {
      {"no compiled file", false, true, true},
      {"undecipherable", true, false, true},
      {"deciphered to nothing", true, true, false},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(project_ / "Release");
    if (c.compiled) project_.Write("Release/PLCAPP.UCD", "code");
    project_.Write("Temp/PLCAPP.UCD", "old plain code");
    code_.decrypts_ok = c.decrypts_ok;
    code_.writes_plain = c.writes_plain;
    const tagProgramCheckResult r = g_fCheckProgram(Folder(), code_, controller_);
    EXPECT_EQ(r.outcome, PROGRAM_CHECK_NO_CODE_FILE) << c.name;
    EXPECT_EQ(r.commandResult, 0) << c.name;
    EXPECT_EQ(controller_.calls, 0) << c.name;
    EXPECT_FALSE(std::filesystem::exists(TempCopy())) << c.name;
  }
  EXPECT_EQ(code_.decrypts, 2);  // nothing to decipher without the file
}

TEST_F(ProgramCheck, AProjectWithoutATempFolderGetsOne) {
  project_.Write("Release/PLCAPP.UCD", "code");
  controller_.answer = 0xBEEF;
  EXPECT_EQ(g_fCheckProgram(Folder(), code_, controller_).outcome, PROGRAM_CHECK_MATCH);
  EXPECT_TRUE(std::filesystem::is_directory(project_ / "Temp"));
}

}  // namespace

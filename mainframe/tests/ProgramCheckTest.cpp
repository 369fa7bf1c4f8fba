// The compiled code file against the controller's program, with a code
// reader and a controller that answer from the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FakeProgramCheck.h"
#include "mainframe/ProgramCheck.h"
#include "platform/base/testing/TempFolder.h"

namespace {

// Binary mode keeps line ends as they are on disk, so that contents are compared byte for byte.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sums given by the test, or no sums at all.
class ScriptedChecksums : public ICodeChecksums {
 public:
  // Logs the path and fills both sums even when it reports failure. A caller that ignored the
  // return value would therefore go on with plausible sums.
  bool GetChecksums(const wxString& compiledCode, uint16_t sums[2]) override {
    read.push_back(compiledCode);
    sums[0] = first;
    sums[1] = second;
    return readable;
  }
  bool readable = true;
  uint16_t first = 0x1234;
  uint16_t second = 0xBEEF;
  std::vector<wxString> read;
};

class ProgramCheck : public testing::Test {
 protected:
  wxString Folder() const { return wxString::FromUTF8(project_.str()); }
  // The path the check is expected to build by itself from Folder(); the tests compare it with
  // what the reader was given.
  wxString Compiled() const { return wxString::FromUTF8((project_ / "Release/PLCAPP.UCD").string()); }
  TempFolder project_;
  ScriptedChecksums code_;
  FakeController controller_;
};

TEST_F(ProgramCheck, EitherLocalChecksumMatchesTheControllersAndOtherValuesDiffer) {
  project_.Write("Release/PLCAPP.UCD", "code");
  // 0x1234 equals the first sum and 0xBEEF the second, so either one matches. 0x1235 is off by
  // one, and 0 must not pass for a match either.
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
    const tagProgramCheckResult r = g_fCheckProgram(Folder(), code_, &controller_);
    EXPECT_EQ(r.outcome, c.outcome) << c.answer;
    EXPECT_EQ(r.commandResult, 1) << c.answer;
  }
  // Four cases give four reads, each of the Release file: the sums are taken afresh for each
  // check.
  EXPECT_EQ(code_.read, std::vector<wxString>(4, Compiled()));
}

TEST_F(ProgramCheck, AControllerWithoutAProgramDiffers) {
  project_.Write("Release/PLCAPP.UCD", "code");
  // Result 6 counts as a differing program and not as a failed command, unlike the result 3 in the
  // next test.
  controller_.result = 6;
  EXPECT_EQ(g_fCheckProgram(Folder(), code_, &controller_).outcome, PROGRAM_CHECK_DIFFERENT);
}

TEST_F(ProgramCheck, AControllerAnswerOtherThanSuccessIsAFailedCommandWithItsResult) {
  project_.Write("Release/PLCAPP.UCD", "code");
  // The answer equals the first sum on purpose. If the command result were ignored, this would
  // come out as a match.
  controller_.answer = 0x1234;
  controller_.result = 3;
  const tagProgramCheckResult r = g_fCheckProgram(Folder(), code_, &controller_);
  EXPECT_EQ(r.outcome, PROGRAM_CHECK_COMMAND_FAILED);
  EXPECT_EQ(r.commandResult, 3);
}

TEST_F(ProgramCheck, WithoutReadableCompiledCodeTheControllerIsNeverAsked) {
  // A plain copy in Temp from an earlier run never stands in for the code.
  project_.Write("Temp/PLCAPP.UCD", "old plain code");
  EXPECT_EQ(g_fCheckProgram(Folder(), code_, &controller_).outcome, PROGRAM_CHECK_NO_CODE_FILE);
  // With no file in Release the reader is not even called. In the second half the file exists but
  // cannot be read, and the outcome is the same.
  EXPECT_TRUE(code_.read.empty());
  project_.Write("Release/PLCAPP.UCD", "damaged");
  code_.readable = false;
  const tagProgramCheckResult r = g_fCheckProgram(Folder(), code_, &controller_);
  EXPECT_EQ(r.outcome, PROGRAM_CHECK_NO_CODE_FILE);
  // No command was sent, so the result stays 0.
  EXPECT_EQ(r.commandResult, 0);
  EXPECT_EQ(controller_.calls, 0);
  EXPECT_EQ(ReadText(project_ / "Temp/PLCAPP.UCD"), "old plain code");
}

TEST_F(ProgramCheck, WithoutAControllerTheCheckStopsAfterTheCode) {
  project_.Write("Release/PLCAPP.UCD", "code");
  EXPECT_EQ(g_fCheckProgram(Folder(), code_, nullptr).outcome, PROGRAM_CHECK_NO_CONTROLLER);
  // The single read shows that the code is examined before the missing controller is noticed.
  EXPECT_EQ(code_.read.size(), 1u);
}

TEST_F(ProgramCheck, TheImageReaderRefusesWhatIsNoCompiledCode) {
  ICodeChecksums* reader = g_fProgramCheckTools().code;
  ASSERT_NE(reader, nullptr);
  // Non-zero start values, so the zeros checked at the end show that the reader cleared the sums
  // when it failed.
  uint16_t sums[2] = {7, 7};
  EXPECT_FALSE(reader->GetChecksums(Compiled(), sums));  // missing
  project_.Write("Release/PLCAPP.UCD", "not an image");
  EXPECT_FALSE(reader->GetChecksums(Compiled(), sums));
  EXPECT_EQ(sums[0], 0);
  EXPECT_EQ(sums[1], 0);
}

}  // namespace

/*
 * Checks the name validators and the routines that delete and replace files, the latter against
 * real files in temporary folders. The two name tests are tables run through a loop. The file
 * tests build a small tree, call a routine and then look at the disk with their own means, so the
 * outcome is judged by what is left there as well as by the returned value. They count on POSIX
 * modes and symbolic links.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/FileRoutines.h"
#include "platform/base/testing/TempFolder.h"

namespace fs = std::filesystem;

TEST(ProgramUnitNames, AcceptsOrdinaryNamesAndRefusesAnythingThatCouldEscapeAFolder) {
  struct Case {
    const char* name;
    bool valid;
  } cases[] = {
      {"MAIN", true},           {"SBR_1", true},         {"Int 2", true},
      {"a.b", true},            {"\xe4\xb8\xbb\xe7\xa8\x8b\xe5\xba\x8f", true},
      {"", false},              {"a/b", false},          {"a\\b", false},
      {"..", false},            {"../x", false},         {"x..y", false},
      {".", false},             {"name.", false},        {"name ", false},
      {"a:b", false},           {"a*b", false},          {"a?b", false},
      {"a\"b", false},          {"a<b", false},          {"a>b", false},
      {"a|b", false},           {"tab\there", false},    {"nl\nx", false},
      {"del\x7f", false},
  };
  // The Chinese entry is written as raw UTF-8 bytes, so the name is converted with FromUTF8 rather
  // than through the locale's encoding.
  for (const auto& c : cases)
    EXPECT_EQ(g_fIsValidSBRName(wxString::FromUTF8(c.name)), c.valid) << "name: " << c.name;
}

TEST(ProgramUnitNames, AGivenNameMayNotStartWithADigitThoughSuchAFileNameIsSafe) {
  struct Case {
    const char* name;
    bool unitName;
    bool fileName;
  } cases[] = {
      {"1abc", false, true}, {"0", false, true},      {"9_SBR", false, true},
      {"abc1", true, true},  {"_1", true, true},      {"SBR 1", true, true},
      {"1/x", false, false}, {"1abc.", false, false},
  };
  // Both validators see each name: a leading digit alone is refused only by the first, while "1/x"
  // and "1abc." fail both because of the slash and the final dot.
  for (const auto& c : cases) {
    EXPECT_EQ(g_fIsValidSBRName(c.name), c.unitName) << "name: " << c.name;
    EXPECT_EQ(g_fIsSafeFileName(c.name), c.fileName) << "name: " << c.name;
  }
}

TEST(FileRoutines, FileExistsOnlyForRegularFiles) {
  TempFolder dir;
  const auto file = dir.Write("a.txt", "x");
  EXPECT_TRUE(g_fFileExists(file.string()));
  EXPECT_FALSE(g_fFileExists(dir.str()));
  EXPECT_FALSE(g_fFileExists((dir / "missing").string()));
  EXPECT_FALSE(g_fFileExists(""));
}

TEST(FileRoutines, SafeDeleteRemovesReadOnlyFilesAndAcceptsMissingOnes) {
  TempFolder dir;
  const auto file = dir.Write("ro.txt", "x");
  // Mode 0444 takes the write permission off the file, which must not keep it from being deleted.
  chmod(file.c_str(), 0444);
  EXPECT_TRUE(g_fSafeDelFile(file.string()));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(g_fSafeDelFile((dir / "missing").string()));
  fs::create_directory(dir / "sub");
  EXPECT_FALSE(g_fSafeDelFile((dir / "sub").string())) << "a folder is not a file";
  EXPECT_TRUE(fs::exists(dir / "sub"));
}

TEST(FileRoutines, DeleteFilesMatchesThePatternAndLeavesFoldersAlone) {
  TempFolder dir;
  dir.Write("Release/PLCAPP.UCD", "1");
  dir.Write("Release/PLCAPP.POU", "2");
  dir.Write("Release/keep/inner.txt", "3");
  dir.Write("Release/noext", "4");
  // Zero means success here, not a number of files: it is expected after deletions and also for a
  // folder that does not exist.
  EXPECT_EQ(g_fDeleteFiles((dir / "Release/*.UCD").string()), 0);
  EXPECT_FALSE(fs::exists(dir / "Release/PLCAPP.UCD"));
  EXPECT_TRUE(fs::exists(dir / "Release/PLCAPP.POU"));

  EXPECT_EQ(g_fDeleteFiles((dir / "Release/*.*").string()), 0);
  EXPECT_FALSE(fs::exists(dir / "Release/PLCAPP.POU"));
  EXPECT_FALSE(fs::exists(dir / "Release/noext")) << "*.* means every file";
  EXPECT_TRUE(fs::exists(dir / "Release/keep/inner.txt"));
  EXPECT_EQ(g_fDeleteFiles((dir / "nofolder/*.*").string()), 0);
}

TEST(FileRoutines, DeleteDirTreeRemovesEverythingButNeverFollowsLinks) {
  TempFolder dir;
  TempFolder outside;
  const auto victim = outside.Write("precious.txt", "keep me");
  dir.Write("proj/POUS/MAIN.LD", "x");
  dir.Write("proj/Temp/a/b/c.txt", "x");
  // The link leads out of the tree to the folder with precious.txt; only the link itself may go.
  fs::create_directory_symlink(outside.path(), dir / "proj/link");
  EXPECT_TRUE(g_fDelDirTree((dir / "proj").string()));
  EXPECT_FALSE(fs::exists(dir / "proj"));
  EXPECT_TRUE(fs::exists(victim));
  EXPECT_TRUE(g_fDelDirTree((dir / "never").string()));
}

TEST(FileRoutines, AtomicReplaceWritesAllOrNothingAndKeepsTheMode) {
  TempFolder dir;
  const auto file = dir.Write("p.sfr", "old");
  // 0640 is not what a new file usually gets under the common umask of 022 (0644), so a mode that
  // was not carried over would show.
  chmod(file.c_str(), 0640);
  dir.Write("p.sfr.saving", "leftover of a crash");
  int error = 0;
  ASSERT_TRUE(g_fReplaceFileAtomically(file.string(), "new", 3, &error));
  std::ifstream in(file);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "new");
  struct stat st {};
  stat(file.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_FALSE(fs::exists(dir / "p.sfr.saving"));

  // Where the temporary file cannot be made, the target stays as it was.
  fs::create_directories(dir / "q.sfr.saving" / "inside");
  const auto other = dir.Write("q.sfr", "keep");
  // A folder that is not empty occupies the temporary name, so it can neither be opened for
  // writing nor removed by a plain file delete.
  EXPECT_FALSE(g_fReplaceFileAtomically(other.string(), "lost", 4, &error));
  EXPECT_NE(error, 0);
  std::ifstream kept(other);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "keep");
}

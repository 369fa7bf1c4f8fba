// Opening, saving, upgrading and closing a project; the lock that keeps it to
// one program; project files that come from anywhere.
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include "app/common/ResString.h"
#include "platform/base/MessageBoxTypes.h"
#include "app/project/ProjCenter.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/FileTypes.h"

namespace {
namespace fs = std::filesystem;

// Whether another process can take the project's lock (exit code 0: it can).
bool OtherProcessCanLock(const fs::path& folder) {
  // The string is built before the fork, so the child needs nothing but system calls.
  const std::string path = folder.string();
  const pid_t pid = fork();
  if (pid == 0) {
    // The child opens the folder itself. A flock lock belongs to the open file description, so a
    // descriptor inherited from the parent would share the parent's lock and show no conflict.
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY);
    // LOCK_NB makes a held lock fail at once instead of blocking the test. _exit leaves without
    // running the exit handlers and buffer flushes copied from the test process, and ending the
    // child drops a lock it did get.
    _exit(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child that was killed by a signal counts as unable to lock.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(ProjectFixture, LockedProjectIsRefusedToOthersBeforeAndAfterSaves) {
  const wxString path = NewProject("Locked");
  const fs::path folder = work / "Locked";
  EXPECT_FALSE(OtherProcessCanLock(folder));
  // Two rounds, because a lock could survive the first save and still be lost by what that save
  // left behind.
  for (int i = 0; i < 2; ++i) {
    app.SetProjectModified(true);
    ASSERT_TRUE(app.SaveAll());
    EXPECT_FALSE(OtherProcessCanLock(folder)) << "after save " << i + 1;
  }
  // A second program (here: a second application object) gets 63818.
  ScriptedUserInteraction script;
  // The second object lives in the same process, yet it is refused just as another program would
  // be.
  CAppServices other;
  EXPECT_FALSE(other.OpenProjectPath(path));
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, CResString(63818));

  app.CloseProject(false, true);
  // Closing gives the lock back, so the same probe that failed above now succeeds.
  EXPECT_TRUE(OtherProcessCanLock(folder));
  EXPECT_EQ(frame.calls.back(), "ResetLink");
}

TEST_F(ProjectFixture, OpenReloadsTheProjectAndOpeningItAgainDoesNothing) {
  const wxString path = NewProject("Reopen");
  app.CloseProject(false, true);
  // Forgets the window opened by NewProject, so that the count below comes from the reopening
  // alone.
  frame.opened.clear();
  ScriptedUserInteraction script;
  ASSERT_TRUE(app.OpenProjectPath(path));
  EXPECT_EQ(app.GetFileList()->size(), 10u);
  EXPECT_EQ(frame.opened.size(), 1u);
  // With unsaved changes, a real attempt to reopen would have to ask first. The empty message list
  // below therefore shows that the call returned before that question.
  app.SetProjectModified(true);
  EXPECT_FALSE(app.OpenProjectPath(path)) << "the project already open";
  EXPECT_TRUE(script.Messages().empty()) << "not even the unsaved-changes question";
  EXPECT_TRUE(app.IsProjectOpen());
}

TEST_F(ProjectFixture, UnsavedChangesQuestionAnswers) {
  NewProject("Ask");
  app.SetProjectModified(true);
  ScriptedUserInteraction script;
  // Cancel returns false, which tells the caller to stop what it was about to do. No and Yes both
  // return true and let it go on.
  script.QueueAnswer(IDCANCEL);
  EXPECT_FALSE(app.SaveModifiedProject());
  // No leaves the project marked as modified, which is why the next call asks again. Yes saves and
  // clears the mark, so the last call is silent and the count stays at three.
  script.QueueAnswer(IDNO);
  EXPECT_TRUE(app.SaveModifiedProject());
  script.QueueAnswer(IDYES);
  EXPECT_TRUE(app.SaveModifiedProject());
  EXPECT_FALSE(app.GetProjCenter()->IsModified());
  EXPECT_EQ(script.Messages().at(0).text,
            wxString::Format(CResString(62173), wxString("Ask.sfr")));
  EXPECT_TRUE(app.SaveModifiedProject()) << "nothing changed: no question";
  EXPECT_EQ(script.Messages().size(), 3u);
}

TEST_F(ProjectFixture, VersionsAboveOursAreRefusedOldOnesAskAndUpgrade) {
  const wxString path = NewProject("Versions");
  app.CloseProject(false, true);
  const std::vector<tagProjFileEntry> files = {Entry(1, FILE_TYPE_LD, 0, "MAIN", "MAIN.LD"),
                                               Entry(2, FILE_TYPE_CROSSREF, 3, "x", "CrossRefTbl.CRS")};
  {
    // 237 is just above 236, the version that other tests here open without a question. Such a
    // file gets two messages and no offer to upgrade.
    RewriteProject(path, Header("237"), files);
    ScriptedUserInteraction script;
    EXPECT_FALSE(app.OpenProjectPath(path));
    ASSERT_EQ(script.Messages().size(), 2u);
    EXPECT_EQ(script.Messages()[0].text, CResString(62203));
    EXPECT_EQ(script.Messages()[1].text, CResString(62204));
  }
  {
    RewriteProject(path, Header("20"), files);
    ScriptedUserInteraction script;
    // Declining the upgrade makes the whole open fail; there is no way to go on with the old
    // version.
    script.QueueAnswer(IDNO);
    EXPECT_FALSE(app.OpenProjectPath(path)) << "upgrade declined";
    EXPECT_EQ(script.Messages()[0].text, wxString::Format(CResString(62817), path));
  }
  for (const char* version : {"10", "20", "23"}) {
    RewriteProject(path, Header(version), files);
    ScriptedUserInteraction script;
    script.QueueAnswer(IDYES);
    // The messages are not checked here, only the outcome of answering yes.
    ASSERT_TRUE(app.OpenProjectPath(path)) << version;
    std::vector<int> types;
    // The types are collected before the project closes, because the list belongs to the open
    // project.
    for (const tagFileProp& f : *app.GetFileList()) types.push_back(f.nFileType);
    app.CloseProject(false, true);
    // The upgrade appends the records that a version did not have yet, in this order. From 10 the
    // list becomes LD, CROSSREF, DRIVE, USAGE; from 20 it becomes LD, CROSSREF, USAGE; from 23 it
    // stays LD, CROSSREF and only the version changes.
    std::vector<int> expected = {FILE_TYPE_LD, FILE_TYPE_CROSSREF};
    if (wxString(version) == "10") expected.push_back(FILE_TYPE_DRIVE);
    if (wxString(version) != "23") expected.push_back(FILE_TYPE_USAGE);
    EXPECT_EQ(types, expected) << version;
    CProjCenter saved;
    int read = 0;
    // A separate reader looks at the file on disk, so this proves that the upgrade was written and
    // not just held in memory.
    ASSERT_TRUE(saved.LoadProjectFile(path, &read));
    EXPECT_EQ(read, kProjectFileVersion) << version << " was saved upgraded";
    EXPECT_EQ(saved.GetFileList().size(), expected.size());
  }
}

TEST_F(ProjectFixture, ProjectWithoutModelOrCpuVersionDoesNotLoad) {
  const wxString path = NewProject("Empty");
  app.CloseProject(false, true);
  for (const char* field : {"ZRDModal", "CPUVersion"}) {
    // A fresh header in each pass keeps the other field filled, so each failure is due to one
    // blank field.
    auto header = Header("236");
    for (auto& [name, value] : header)
      if (name == field) value.clear();
    RewriteProject(path, header, {});
    CProjCenter project;
    int version = 0;
    EXPECT_FALSE(project.LoadProjectFile(path, &version)) << field;
  }
}

TEST_F(ProjectFixture, CraftedEntriesAndForeignHardwareTouchNothingOutside) {
  const wxString path = NewProject("Crafted");
  app.CloseProject(false, true);
  const fs::path outside = work / "outside.LD";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // project opens.
  std::ofstream(outside) << "keep";
  // Entries that would point outside the project are left out; the rest opens.
  RewriteProject(path, Header("236"),
                 {Entry(1, FILE_TYPE_LD, 0, "MAIN", "MAIN.LD"),
                  Entry(2, FILE_TYPE_LD, 1, "../../outside", "..\\..\\outside.LD"),
                  Entry(3, FILE_TYPE_LD, 1, "SBR_1", "../../outside.LD"),
                  Entry(4, FILE_TYPE_MONITOR, 3, "a/../../b", "b.CMT")});
  {
    ScriptedUserInteraction script;
    ASSERT_TRUE(app.OpenProjectPath(path));
    // Record 2 climbs out in both its name and its path, written with backslashes; record 3 only
    // in its path, with slashes; record 4 only in its name. One fault in either field is enough to
    // drop the record, each with its own warning.
    ASSERT_EQ(app.GetFileList()->size(), 1u);
    EXPECT_EQ(app.GetFileList()->front().strPath, Wx(work / "Crafted" / "POUS" / "MAIN.LD"));
    EXPECT_EQ(script.Messages().size(), 3u);
    for (const auto& m : script.Messages()) EXPECT_EQ(m.style & MB_ICONMASK, MB_ICONWARNING);
    // Removing the surviving record deletes its file. This and the close are the steps that could
    // reach a file outside, so the content is compared after them.
    app.RemoveProjectFile(1);
    app.CloseProject(false, true);
  }
  EXPECT_EQ(ReadBytes(outside), "keep");

  // A hardware file that no listed model library has is the queryer failure;
  // the message says what failed and that the open ends.
  ScopedEnglish english;
  // A path that climbs out, an absolute path and a plain name that is not in the model list all
  // end in the same message. It names HX5, the model in the header, and not the hardware file.
  for (const wxString hardware : {"../../../usr/lib/evil.so", "/tmp/evil.so", "HX9.so"}) {
    RewriteProject(path, Header("236", hardware), {Entry(1, FILE_TYPE_LD, 0, "MAIN", "MAIN.LD")});
    ScriptedUserInteraction script;
    EXPECT_FALSE(app.OpenProjectPath(path)) << hardware;
    EXPECT_FALSE(app.IsProjectOpen());
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text,
              "Loading the config. file of the selected PLC main module HX5 for the project "
              "failed, project creation failed\nFail to open project");
  }
}

TEST_F(ProjectFixture, ExistingFilesAreFoundWhateverTheirLetterCase) {
  const wxString path = NewProject("Cases");
  app.CloseProject(false, true);
  fs::rename(work / "Cases" / "POUS" / "MAIN.LD", work / "Cases" / "POUS" / "main.ld");
  ScriptedUserInteraction script;
  ASSERT_TRUE(app.OpenProjectPath(path));
  tagFileProp main;
  ASSERT_TRUE(app.GetFileProp(1, main));
  // The record takes the name found on disk, so later reads and saves reach the existing file on a
  // file system that tells upper from lower case.
  EXPECT_EQ(main.strPath, Wx(work / "Cases" / "POUS" / "main.ld"));
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ProjectFixture, FailedSaveLeavesTheOldFileWholeAndTheProjectLocked) {
  const wxString path = NewProject("Fails");
  const std::string before = ReadBytes(work / "Fails" / "Fails.sfr");
  // The temporary file of the save cannot be made where it must go.
  fs::create_directories(work / "Fails" / "Fails.sfr.saving" / "x");
  // Saving an unchanged project writes nothing, so without this mark the failure would not be
  // reached.
  app.GetProjCenter()->SetModified(true);
  ScriptedUserInteraction script;
  EXPECT_FALSE(app.SaveAll());
  EXPECT_EQ(script.Messages().back().text, CResString(62200));
  // The new content goes to the ".saving" file first, so a failure there leaves the project file
  // byte for byte as it was.
  EXPECT_EQ(ReadBytes(work / "Fails" / "Fails.sfr"), before);
  // The mark stays set, so a later save will try again.
  EXPECT_TRUE(app.GetProjCenter()->IsModified());
  EXPECT_FALSE(OtherProcessCanLock(work / "Fails"));
}

TEST_F(ProjectFixture, SaveAsCopiesTheFilesAndMovesTheLock) {
  NewProject("First");
  ScriptedUserInteraction script;
  // One SaveProject call uses up the three queued steps in order. The first two targets are
  // refused and the dialog comes back each time; the third is accepted.
  script.QueueDialog([&](wxDialog& d) {
    // Into the project's own folder under a new name: 62780, the dialog returns.
    dynamic_cast<wxFileDialog&>(d).SetPath(Wx(work / "First" / "Other"));
    return wxID_OK;
  });
  script.QueueDialog([&](wxDialog& d) {
    dynamic_cast<wxFileDialog&>(d).SetPath(Wx(work / "First" / "First.sfr"));
    return wxID_OK;  // its own locked file: 62914
  });
  fs::create_directories(work / "Second");
  script.QueueDialog([&](wxDialog& d) {
    dynamic_cast<wxFileDialog&>(d).SetPath(Wx(work / "Second" / "Copy"));
    return wxID_OK;
  });
  ASSERT_TRUE(app.SaveProject(true));
  ASSERT_EQ(script.Messages().size(), 2u);
  EXPECT_EQ(script.Messages()[0].text, CResString(62780));
  EXPECT_EQ(script.Messages()[1].text, CResString(62914));
  // The path was given as "Copy", and the extension was added to it.
  EXPECT_EQ(app.GetProjectFilePath(), Wx(work / "Second" / "Copy.sfr"));
  EXPECT_TRUE(fs::exists(work / "Second" / "POUS" / "MAIN.LD"));
  EXPECT_TRUE(fs::exists(work / "Second" / "DATA" / "SysCfgInfo.SSC"));
  EXPECT_TRUE(fs::exists(work / "Second" / "Copy.sfr"));
  // The lock follows the project: the old folder is free for other programs and the new one is
  // taken.
  EXPECT_TRUE(OtherProcessCanLock(work / "First"));
  EXPECT_FALSE(OtherProcessCanLock(work / "Second"));
}

TEST_F(ProjectFixture, SaveAsOverAnotherProjectFileAsksAndRefusesReadOnly) {
  NewProject("Source");
  work.Write("Target/Target.sfr", "x");
  fs::permissions(work / "Target" / "Target.sfr", fs::perms::owner_read | fs::perms::group_read);
  ScriptedUserInteraction script;
  script.QueueDialog([&](wxDialog& d) {
    dynamic_cast<wxFileDialog&>(d).SetPath(Wx(work / "Target" / "Target.sfr"));
    return wxID_OK;
  });
  // After the refusal the dialog runs again. Nothing is queued for it, so it ends as cancelled and
  // the call returns false.
  EXPECT_FALSE(app.SaveProject(true)) << "read-only: refused, then cancelled";
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, CResString(62914));

  // The write bit is added to the existing ones, so the file stays readable and the read-only
  // refusal no longer applies.
  fs::permissions(work / "Target" / "Target.sfr", fs::perms::owner_write, fs::perm_options::add);
  script.QueueDialog([&](wxDialog& d) {
    // The name comes without its extension on purpose. The question below shows Target.sfr, so the
    // extension is added before the check for an existing file.
    dynamic_cast<wxFileDialog&>(d).SetPath(Wx(work / "Target" / "Target"));
    return wxID_OK;
  });
  script.QueueAnswer(IDNO);
  EXPECT_FALSE(app.SaveProject(true));
  // The script still holds the read-only message from the first attempt, so the question is the
  // last entry.
  EXPECT_EQ(script.Messages().back().text,
            wxString::Format(CResString(62199), Wx(work / "Target" / "Target.sfr")));
  // Answering No leaves the open project on its old path.
  EXPECT_EQ(app.GetProjectFilePath(), Wx(work / "Source" / "Source.sfr"));
}

}  // namespace

namespace {
TEST_F(ProjectFixture, SaveAsIntoAFolderWithoutWriteRightsSaysSoAndKeepsTheProject) {
  const wxString path = NewProject("Keep");
  fs::create_directories(work / "Locked");
  fs::permissions(work.path(), fs::perms::all);  // the project stays readable
  // Everyone may list and enter the folder, but nobody may write in it.
  fs::permissions(work / "Locked", fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
  ScriptedUserInteraction script;
  script.QueueDialog([&](wxDialog& d) {
    dynamic_cast<wxFileDialog&>(d).SetPath(Wx(work / "Locked" / "Copy"));
    return wxID_OK;
  });
  // Root writes whatever the permission bits say: the save runs as nobody.
  const bool root = geteuid() == 0;
  // Only the effective user changes. The real user stays root, which is what allows the switch
  // back below.
  if (root && seteuid(65534) != 0) GTEST_SKIP() << "no other user to run as";
  // The result is kept in a variable and checked after the switch back. An assertion that returned
  // early here would leave the rest of the test program running as the other user.
  const bool saved = app.SaveProject(true);
  if (root) {
    ASSERT_EQ(seteuid(0), 0);
  }
  EXPECT_FALSE(saved);
  ASSERT_EQ(script.Messages().size(), 1u);
  wxString expected = CResString(62899);
  // The system's own text for EACCES is put in, so the comparison does not depend on the language
  // of the C library.
  expected.Replace("%s", wxString::FromUTF8(strerror(EACCES)));
  EXPECT_EQ(script.Messages()[0].text, expected) << "the folder's reason, not a missing file";
  EXPECT_EQ(app.GetProjectFilePath(), path);
  EXPECT_TRUE(fs::is_empty(work / "Locked"));
}

TEST_F(ProjectFixture, SaveAsCopyFailureKeepsTheOldProject) {
  const wxString path = NewProject("Keep");
  // A folder stands where a copied file must go.
  std::filesystem::create_directories(work / "Dest" / "POUS" / "MAIN.LD" / "x");
  ScriptedUserInteraction script;
  script.QueueDialog([&](wxDialog& d) {
    dynamic_cast<wxFileDialog&>(d).SetPath(Wx(work / "Dest" / "Keep"));
    return wxID_OK;
  });
  EXPECT_FALSE(app.SaveProject(true));
  ASSERT_EQ(script.Messages().size(), 1u);
  // Only the fixed text before the placeholder is compared; the reason that fills it is left open.
  EXPECT_TRUE(script.Messages()[0].text.StartsWith(
      wxString(CResString(62899)).BeforeFirst('%')));
  EXPECT_EQ(app.GetProjectFilePath(), path);
  tagFileProp main;
  ASSERT_TRUE(app.GetFileProp(1, main));
  // The records keep their old paths too. Had they been moved before the copies succeeded, the
  // open project would now point into the failed target.
  EXPECT_EQ(main.strPath, Wx(work / "Keep" / "POUS" / "MAIN.LD"));
  // The project file is not written when a copy fails, so the target does not look like a project.
  EXPECT_FALSE(std::filesystem::exists(work / "Dest" / "Keep.sfr"));
}
}  // namespace

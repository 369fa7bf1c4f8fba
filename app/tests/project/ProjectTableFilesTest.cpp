// The project tables on disk: where a new project, Save As and Open bind
// them, and that no save replaces a table file it should not.
#include <sys/stat.h>
#include <wx/filedlg.h>

#include <algorithm>

#include "app/project/ProjCenter.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/image/CompareFile.h"
#include "platform/datamodel/sysblock/SysBlockData.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {
namespace fs = std::filesystem;

// Creates, saves, copies and reopens projects on disk and compares the files with what the data
// manage center holds in memory. Many tests change the watchdog value of the in-memory system
// block, then use ReadSysBlock to load SysCfgInfo.SSC into a separate object, so the check sees
// the file and not the memory. Byte snapshots taken before a step show which files it left alone.
// ReadSysBlock returns a copy of the record, which therefore outlives the local object that read
// it.
tagSysBlockInfo ReadSysBlock(const fs::path& file) {
  CSysBlockData data;
  EXPECT_TRUE(data.OpenFile(Wx(file))) << data.GetErrorText();
  return *data.GetSysBlockInfoPtr();
}

// The table and program files of a project folder (the project file is
// rewritten by every save and is left out).
std::map<std::string, std::string> TableAndUnitFiles(const fs::path& folder) {
  // Keys are relative to each subfolder, and merge keeps the entry already present, so a name
  // found in both folders would show only its POUS bytes.
  auto files = FolderSnapshot(folder / "POUS");
  files.merge(FolderSnapshot(folder / "DATA"));
  return files;
}

TEST_F(ProjectFixture, NewProjectWritesAndBindsTablesWithTheModelDefaults) {
  NewProject("Fresh", 0, "HX5E");
  const fs::path folder = work / "Fresh";
  EXPECT_FALSE(app.GetProjCenter()->IsModified()) << "a new project is saved as it stands";

  // HX5E keeps M7800-M10239 and gives 15 of its interrupts a priority.
  const tagSysBlockInfo written = ReadSysBlock(folder / "DATA" / "SysCfgInfo.SSC");
  // The range is stored as start and length, so the last retentive element is 7800 + 2440 - 1 =
  // 10239.
  EXPECT_EQ(written.bytes.retentive[RETAIN_M].nStart1, 7800);
  EXPECT_EQ(written.bytes.retentive[RETAIN_M].nCount1, 2440);
  EXPECT_EQ(std::count_if(written.intPriority.begin(), written.intPriority.end(),
                          [](uint8_t p) { return p != 0; }),
            15);

  const tagProjectTablePaths& bound = app.GetDataManageCenter()->GetTablePaths();
  EXPECT_EQ(bound.strGVT, Wx(folder / "POUS" / "GlobalVarTbl.GVT"));
  EXPECT_EQ(bound.strCrossRef, Wx(folder / "DATA" / "CrossRefTbl.CRS"));
  EXPECT_EQ(bound.strSysBlock, Wx(folder / "DATA" / "SysCfgInfo.SSC"));
  EXPECT_EQ(bound.strDrive, Wx(folder / "POUS" / "AnyDrvTbl.adt"));
  // The record is changed in place and no modify flag is set here, yet SaveAll is expected to
  // notice the difference and write it.
  app.GetDataManageCenter()->GetSysBlockInfoPtr()->bytes.wWatchdog = 321;
  ASSERT_TRUE(app.SaveAll());
  EXPECT_EQ(ReadSysBlock(folder / "DATA" / "SysCfgInfo.SSC").bytes.wWatchdog, 321);
}

TEST_F(ProjectFixture, SaveAsWritesTheTablesIntoTheNewFolderAndLeavesTheOldOne) {
  NewProject("Old");
  // Taken before the in-memory change, and including the project file, so the later comparison
  // proves that Save As wrote nothing at all into the old folder.
  const auto before = FolderSnapshot(work / "Old");
  app.GetDataManageCenter()->GetSysBlockInfoPtr()->bytes.wWatchdog = 321;
  app.GetDataManageCenter()->SetModifyFlag(true);
  fs::create_directories(work / "New");
  ScriptedUserInteraction script;
  // Stands in for the user choosing a file name. The name has no extension, and the reference cast
  // throws if some other dialog appears first.
  script.QueueDialog([&](wxDialog& d) {
    dynamic_cast<wxFileDialog&>(d).SetPath(Wx(work / "New" / "Copy"));
    return wxID_OK;
  });
  ASSERT_TRUE(app.SaveProject(true));
  EXPECT_EQ(ReadSysBlock(work / "New" / "DATA" / "SysCfgInfo.SSC").bytes.wWatchdog, 321);
  EXPECT_EQ(FolderSnapshot(work / "Old"), before);
  // The bound paths have to follow the project, otherwise the next plain save would write into the
  // old folder.
  EXPECT_EQ(app.GetDataManageCenter()->GetTablePaths().strGVT,
            Wx(work / "New" / "POUS" / "GlobalVarTbl.GVT"));
}

TEST_F(ProjectFixture, UnreadableTableAtOpenIsReportedAndNoSaveOverwritesTheTables) {
  ScopedEnglish english;
  // One table is missing and the other is present with bytes that are no table, so both ways of
  // failing to load are covered, each with its own message start.
  const struct {
    const char* name;
    const char* table;
    bool remove;  // else damaged
    const char* failure;  // how the file's own line starts; the path follows
  } cases[] = {{"Deleted", "DATA/CrossRefTbl.CRS", true, "Cannot read the file "},
               {"Damaged", "POUS/GlobalVarTbl.GVT", false, "The file "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const wxString path = NewProject(c.name);
    // The table is removed or overwritten while the project is closed, so the failure is met by
    // the next open.
    app.CloseProject(false, true);
    const fs::path folder = work / c.name;
    const fs::path table = folder / c.table;
    if (c.remove)
      fs::remove(table);
    else
      work.Write(std::string(c.name) + "/" + c.table, "VVDF not a table");
    // Taken after the damage: unchanged then means that a deleted table stays missing and a
    // damaged one keeps its bad bytes.
    const auto before = TableAndUnitFiles(folder);

    ScriptedUserInteraction script;
    // An unreadable table does not stop the project from opening; it gives exactly one message.
    ASSERT_TRUE(app.OpenProjectPath(path));
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_TRUE(script.Messages()[0].text.StartsWith(
        "The project tables could not be loaded:\n" + wxString(c.failure) + Wx(table)))
        << script.Messages()[0].text;

    // Saving the project leaves every table as the user had it.
    app.SetProjectModified(true);
    // Only the project itself is marked modified, so there is no table change to refuse and the
    // save succeeds.
    EXPECT_TRUE(app.SaveAll());
    EXPECT_EQ(TableAndUnitFiles(folder), before);

    // A change to the tables that were never read is refused, not written.
    app.GetDataManageCenter()->GetSysBlockInfoPtr()->bytes.wWatchdog = 321;
    // Now the tables themselves count as changed. Writing them would replace the user's file with
    // data that was never loaded from it, so the whole save has to fail.
    app.GetDataManageCenter()->SetModifyFlag(true);
    EXPECT_FALSE(app.SaveAll());
    const wxString refusal = script.Messages().back().text;
    EXPECT_TRUE(refusal.StartsWith(
        "Save project failed, reason::\nThe project tables were not loaded, so they are not saved.\n"
        "The project tables could not be loaded:\n" + wxString(c.failure) + Wx(table)))
        << refusal;
    // The project must stay modified after a refused save, or the change would pass for saved.
    EXPECT_TRUE(app.GetProjCenter()->IsModified());
    EXPECT_EQ(TableAndUnitFiles(folder), before);
    // The same services object serves both cases, so the project is closed before the next one is
    // created.
    app.CloseProject(false, true);
  }
}

TEST_F(ProjectFixture, TableThatCannotBeWrittenFailsTheSaveAndKeepsTheProjectModified) {
  ScopedEnglish english;
  NewProject("Stuck");
  const fs::path gvt = work / "Stuck" / "POUS" / "GlobalVarTbl.GVT";
  const std::string bytes = ReadBytes(gvt);
  // The call replaces all permission bits, leaving the file readable by everyone and writable by
  // nobody (0444).
  fs::permissions(gvt, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  app.GetDataManageCenter()->GetGVTList()->AddElemToEnd(1);  // an unchanged table is not written
  app.GetDataManageCenter()->GetSysBlockInfoPtr()->bytes.wWatchdog = 321;
  ScriptedUserInteraction script;
  EXPECT_FALSE(app.SaveAll());
  ASSERT_EQ(script.Messages().size(), 1u);
  const wxString text = script.Messages()[0].text;
  EXPECT_EQ(text, "Save project failed, reason::\nCannot write the file " + Wx(gvt) + ": the file is read-only");
  // The style also carries button bits; the mask leaves only the icon for the comparison.
  EXPECT_EQ(script.Messages()[0].style & MB_ICONMASK, MB_ICONWARNING);
  EXPECT_TRUE(app.GetProjCenter()->IsModified());
  // The failed write must not have truncated or partly replaced the old content.
  EXPECT_EQ(ReadBytes(gvt), bytes);
  // The other tables were written all the same.
  EXPECT_EQ(ReadSysBlock(work / "Stuck" / "DATA" / "SysCfgInfo.SSC").bytes.wWatchdog, 321);
}

TEST_F(ProjectFixture, ReadOnlyProjectFileIsRefusedAndStaysAsItWas) {
  ScopedEnglish english;
  const wxString path = NewProject("Frozen");
  const fs::path file = work / "Frozen" / "Frozen.sfr";
  const std::string bytes = ReadBytes(file);
  chmod(file.c_str(), 0444);
  // The struct keyword is needed because stat is also the name of the function called below.
  struct stat before {};
  ASSERT_EQ(stat(file.c_str(), &before), 0);
  app.SetProjectModified(true);
  ScriptedUserInteraction script;
  EXPECT_FALSE(app.SaveAll());
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "The file cannot be written in, save failed: \n" + path);
  EXPECT_TRUE(app.GetProjCenter()->IsModified());
  struct stat after {};
  ASSERT_EQ(stat(file.c_str(), &after), 0);
  // A save that writes a temporary file and renames it over the old one would succeed despite the
  // read-only mode and give a new inode, which the inode comparison would reveal.
  EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced by another file";
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(after.st_mode & 0777, 0444u);
  EXPECT_EQ(ReadBytes(file), bytes);
}

TEST_F(ProjectFixture, SaveAllLeavesUnchangedTablesAloneSoTheCompiledFilesStayCurrent) {
  NewProject("Same");
  const fs::path folder = work / "Same";
  // This first save settles the files, so the one measured further down has nothing left to write.
  ASSERT_TRUE(app.SaveAll());
  // Sources an hour old, compiled files half an hour old: nothing is tired.
  const auto now = fs::file_time_type::clock::now();
  std::vector<fs::path> sources{fs::path(app.GetProjectFilePath().utf8_string())};
  for (const tagFileProp& f : *app.GetFileList()) {
    wxString path;
    // Entries without a path or without a file on disk are skipped, since setting the time of a
    // missing file would throw.
    if (app.GetFilePathById(f.nId, &path) && fs::exists(path.utf8_string())) sources.push_back(path.utf8_string());
  }
  // Keeps the checks below from passing on a nearly empty list.
  ASSERT_GE(sources.size(), 5u);
  // A rewritten source would get the current time, about 30 minutes newer than the compiled file
  // instead of 30 minutes older, so even a rewrite with identical bytes is noticed.
  for (const fs::path& p : sources) fs::last_write_time(p, now - std::chrono::hours(1));
  const fs::path code = folder / "Release" / "PLCAPP.UCD";
  fs::create_directories(code.parent_path());
  // The temporary stream is closed at the end of this statement, so no late flush can disturb the
  // time set next.
  std::ofstream(code) << "code";
  fs::last_write_time(code, now - std::chrono::minutes(30));
  std::map<fs::path, std::pair<std::string, fs::file_time_type>> before;
  for (const fs::path& p : sources) before[p] = {ReadBytes(p), fs::last_write_time(p)};
  // Builds a new comparison on each call, so every answer reflects the files as they are at that
  // moment.
  const auto age = [&] {
    return CCompareFile({app.GetFileList()->begin(), app.GetFileList()->end()}, app.GetProjectFilePath(), false)
        .IsAnyFileTired();
  };

  ASSERT_TRUE(app.SaveAll());
  for (const fs::path& p : sources) {
    EXPECT_EQ(ReadBytes(p), before[p].first) << p;
    EXPECT_EQ(fs::last_write_time(p), before[p].second) << p;
  }
  EXPECT_FALSE(age());

  // A changed table is written, and then the compiled files are old.
  app.GetDataManageCenter()->GetSysBlockInfoPtr()->bytes.wWatchdog = 321;
  ASSERT_TRUE(app.SaveAll());
  EXPECT_EQ(ReadSysBlock(folder / "DATA" / "SysCfgInfo.SSC").bytes.wWatchdog, 321);
  // The system block file now carries the time of the save, which is later than that of the
  // compiled file.
  EXPECT_TRUE(age());
}

}  // namespace

// Naming and numbering of program units, paths of records, removal.
#include "app/common/ResString.h"
#include "app/project/ProjCenter.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/FileTypes.h"

namespace {
namespace fs = std::filesystem;

TEST(ProjCenter, SubprogramNumbersAndNamesFollowUse) {
  ScopedSettingsFolder settings;
  CProjCenter project;
  project.SetProjectInfo("HX5", "", "HX5.so", 0, nullptr);
  // The project lives in memory only; nothing is read from or written to this path.
  project.SetProjectFilePath("/p/Demo/Demo.sfr");
  ASSERT_TRUE(project.CreateDefaultFileList(true));
  tagFileProp sbr1;
  ASSERT_TRUE(project.FindFileByName("SBR_1", sbr1));
  EXPECT_EQ(sbr1.nNumber, 0);

  tagFileProp next;
  // Number and name are chosen separately: 0 and SBR_1 are taken, so the unit gets 1 and SBR_2.
  project.GetFileProp(project.NewFileProp(FILE_TYPE_LD, PROG_TYPE_SUB), next);
  EXPECT_EQ(next.strName, "SBR_2");
  EXPECT_EQ(next.nNumber, 1);

  // Renaming frees the name but not the number. Motor keeps 0 and SBR_2 keeps 1, so the next unit
  // is called SBR_1 and gets 2.
  project.RenameFile(sbr1.nId, "Motor");
  project.GetFileProp(project.NewFileProp(FILE_TYPE_LD, PROG_TYPE_SUB), next);
  EXPECT_EQ(next.strName, "SBR_1") << "the name is free again";
  EXPECT_EQ(next.nNumber, 2);

  project.RemoveFile(sbr1.nId);
  EXPECT_EQ(project.AllocProgNumber(false), 0) << "deleting frees its number";
  // With true, numbers come from a separate range that starts at 257. The call only looks up the
  // next free number and reserves nothing, so the unit created below still gets 257.
  EXPECT_EQ(project.AllocProgNumber(true), 257);
  tagFileProp wizard;
  project.GetFileProp(project.NewFileProp(FILE_TYPE_LD, PROG_TYPE_SUB, true), wizard);
  EXPECT_EQ(wizard.nNumber, 257);
  EXPECT_EQ(project.AllocProgNumber(true), 258);

  // Numbers 1 and 2 are in use at this point. Seventy more units use up what is left of the
  // ordinary range, and the lookup then returns -1.
  for (int i = 0; i < 70; ++i) project.NewFileProp(FILE_TYPE_LD, PROG_TYPE_SUB);
  EXPECT_EQ(project.AllocProgNumber(false), -1);
  tagFileProp beyond;
  project.GetFileProp(project.NewFileProp(FILE_TYPE_LD, PROG_TYPE_SUB), beyond);
  EXPECT_EQ(beyond.nNumber, -1) << "creation does not fail";

  tagFileProp copy = beyond;
  // Adding a finished record is stricter than creating one: NewFileProp accepted the unit with -1,
  // while this call refuses it.
  EXPECT_FALSE(project.AddFileProp(copy, false)) << "no free number";
  EXPECT_TRUE(project.AddFileProp(copy, true));
}

TEST(ProjCenter, NamesAreComparedUpperCasedAndMonitorNamesKeepTheirForm) {
  ScopedSettingsFolder settings;
  CProjCenter project;
  project.SetProjectFilePath("/p/D/D.sfr");
  const int main = project.NewFileProp(FILE_TYPE_LD, PROG_TYPE_MAIN);
  project.RenameFile(main, "sbr_1");
  // The stored "sbr_1" counts as SBR_1, so suffix 1 is taken, and the result comes back in upper
  // case.
  EXPECT_EQ(project.MakeUniqueProgName("sbr_"), "SBR_2");
  EXPECT_TRUE(project.HasFileName("SBR_1"));
  // This variant also upper-cases its argument; the one above is given a name that already is
  // upper case.
  EXPECT_TRUE(project.HasFileNameUpper("Sbr_1"));
  tagFileProp found;
  EXPECT_FALSE(project.FindFileByName("SBR_1", found)) << "exact";
  const int table = project.NewFileProp(FILE_TYPE_MONITOR, PROG_TYPE_NONE);
  project.RenameFile(table, "emt_1");
  // The comparison ignores case here as well, so "emt_1" blocks suffix 1, but the prefix comes
  // back as it was passed in.
  EXPECT_EQ(project.MakeUniqueMonitorName("Emt_"), "Emt_2");
}

TEST(ProjCenter, PathsComeFromTheFolderAndAValidName) {
  ScopedSettingsFolder settings;
  CProjCenter project;
  tagFileProp f;
  f.nProgType = PROG_TYPE_SUB;
  f.nFileType = FILE_TYPE_IL;
  f.strName = "Pump";
  EXPECT_TRUE(project.GetFilePath(f).empty()) << "no project file path";
  project.SetProjectFilePath("/p/D/D.sfr");
  EXPECT_EQ(project.GetFilePath(f), "/p/D/POUS/Pump.IL");
  f.nFileType = FILE_TYPE_SFC;
  EXPECT_EQ(project.GetFilePath(f), "/p/D/POUS/Pump.SFC");
  f.strName = "1Pump";
  EXPECT_EQ(project.GetFilePath(f), "/p/D/POUS/1Pump.SFC")
      << "a unit named before names had to start with a letter keeps its file";
  // A name with a separator, the parent folder and an empty name give an empty path, so a record
  // cannot lead out of the project folder.
  for (const char* bad : {"../x", "a/b", "..", ""}) {
    f.strName = bad;
    EXPECT_TRUE(project.GetFilePath(f).empty()) << bad;
  }
  f.nProgType = PROG_TYPE_NONE;
  f.nFileType = FILE_TYPE_NONE;
  EXPECT_TRUE(project.GetFilePath(f).empty());
  // This type goes to DATA and gets no extension.
  f.nFileType = FILE_TYPE_TRAJECTORY;
  f.strName = "Path";
  EXPECT_EQ(project.GetFilePath(f), "/p/D/DATA/Path");
}

TEST_F(ProjectFixture, SavingWithoutChangesWritesNothing) {
  const wxString path = NewProject("Quiet");
  const fs::path file = work / "Quiet" / "Quiet.sfr";
  // With the file gone, even a rewrite of the same content would show up as a new file.
  fs::remove(file);
  EXPECT_TRUE(app.GetProjCenter()->SaveProjectFile());
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(ProjectFixture, RemovingAFileDeletesItButKeepsASharedOne) {
  NewProject("Remove");
  tagFileProp usage, sbr;
  // Ids follow the creation order: 8 is the cross reference and 9 is the usage table, which has
  // the same file.
  ASSERT_TRUE(app.GetFileProp(9, usage));
  ASSERT_EQ(usage.nFileType, FILE_TYPE_USAGE);
  app.RemoveProjectFile(9);
  EXPECT_TRUE(fs::exists(work / "Remove" / "DATA" / "CrossRefTbl.CRS"))
      << "still the cross reference's file";
  ASSERT_TRUE(app.GetFileProp(2, sbr));
  app.RemoveProjectFile(2);
  EXPECT_FALSE(fs::exists(work / "Remove" / "POUS" / "SBR_1.LD"));
  // Each removal also closes the file's window, in the order of the calls and whether or not the
  // file was deleted.
  EXPECT_EQ(frame.closed, (std::vector<int>{9, 2}));
  EXPECT_TRUE(app.GetProjCenter()->IsModified());
}

}  // namespace

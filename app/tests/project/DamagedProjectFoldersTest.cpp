// Project folders that were damaged or made to mislead: repeated or absurd
// file ids, files left out of the list, FIFOs where files should be, and
// sub-folders that lead out of the project. Nothing outside the project is
// written or deleted, no file is overwritten, and nothing hangs.
#include <sys/stat.h>

#include "app/project/ProjCenter.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/FileTypes.h"

namespace {
namespace fs = std::filesystem;

// As UTF-8, so that a failure prints readable texts.
std::vector<std::string> Texts(const ScriptedUserInteraction& script) {
  // The script keeps its messages from its construction on, so a later comparison has to list the
  // earlier ones again.
  std::vector<std::string> texts;
  for (const auto& m : script.Messages()) texts.push_back(m.text.utf8_string());
  return texts;
}

std::string Utf8(const wxString& text) { return text.utf8_string(); }

// Keeps the order of the file list, so a comparison checks the order of the records as well as
// their names.
std::vector<wxString> Names(const CAppServices& app) {
  std::vector<wxString> names;
  for (const tagFileProp& f : *app.GetFileList()) names.push_back(f.strName);
  return names;
}

// The expected messages are written out in English, so this member has to live as long as the test
// does.
struct DamagedProject : ProjectFixture {
  ScopedEnglish english;
};

// Removal goes by id. With two records of id 2 it could delete the wrong file, so the load keeps
// the first entry and drops the later one.
TEST_F(DamagedProject, ARepeatedFileIdIsLeftOutAndRemovingTheKeptEntrySparesTheOtherFile) {
  const wxString path = NewProject("Twins");
  // The project is closed before its files are changed by hand, so the open below reads the
  // rewritten list from disk.
  app.CloseProject(false, true);
  const fs::path pous = work / "Twins" / "POUS";
  std::ofstream(pous / "SBR_1.LD") << "one";
  std::ofstream(pous / "SBR_2.LD") << "two";
  auto second = Entry(2, FILE_TYPE_LD, 1, "SBR_2", "SBR_2.LD");
  second.nNumber = 1;
  RewriteProject(path, Header("236"),
                 {Entry(1, FILE_TYPE_LD, 0, "MAIN", "MAIN.LD"),
                  Entry(2, FILE_TYPE_LD, 1, "SBR_1", "SBR_1.LD"), second});

  ScriptedUserInteraction script;
  ASSERT_TRUE(app.OpenProjectPath(path));
  EXPECT_EQ(Texts(script),
            std::vector<std::string>{
                "The project entry \"SBR_2\" repeats the file id 2 of an earlier entry; it was left out."});
  EXPECT_EQ(Names(app), (std::vector<wxString>{"MAIN", "SBR_1"}));

  // Id 2 now stands for SBR_1 alone. Its file goes, while SBR_2.LD, whose entry was dropped, keeps
  // its bytes.
  app.RemoveProjectFile(2);
  EXPECT_FALSE(fs::exists(pous / "SBR_1.LD"));
  EXPECT_EQ(ReadBytes(pous / "SBR_2.LD"), "two");
}

// A new name has to be free in the folder as well as in the list, or creating the unit would
// overwrite a file that the list does not know.
TEST_F(DamagedProject, ANewUnitNeverTakesTheNameOfAFileOnDisk) {
  const wxString path = NewProject("Leftovers");
  app.CloseProject(false, true);
  const fs::path project = work / "Leftovers";
  // Files the list does not name: left out at load, or put there by hand.
  std::ofstream(project / "POUS" / "SBR_1.LD") << "left out";
  // Differs from SBR_2.LD in case and extension and still uses up the number 2. With SBR_1.LD in
  // the way too, the new unit becomes SBR_3, and EMT_1.CMT pushes the new table to EMT_2.
  std::ofstream(project / "POUS" / "sbr_2.il") << "other case and kind";
  std::ofstream(project / "DATA" / "EMT_1.CMT") << "old table";
  RewriteProject(path, Header("236"), {Entry(1, FILE_TYPE_LD, 0, "MAIN", "MAIN.LD")});

  ScriptedUserInteraction script;
  ASSERT_TRUE(app.OpenProjectPath(path));
  const int unit = app.AddProjectFile(PROG_TYPE_SUB, FILE_TYPE_LD, false);
  const int table = app.AddProjectFile(PROG_TYPE_NONE, FILE_TYPE_MONITOR, false);
  tagFileProp record;
  ASSERT_TRUE(app.GetFileProp(unit, record));
  EXPECT_EQ(record.strName, "SBR_3");
  EXPECT_EQ(record.strPath, Wx(project / "POUS" / "SBR_3.LD"));
  EXPECT_TRUE(fs::is_regular_file(project / "POUS" / "SBR_3.LD"));
  ASSERT_TRUE(app.GetFileProp(table, record));
  EXPECT_EQ(record.strName, "EMT_2");
  // The bytes are compared because an overwritten file would still exist under its old name.
  EXPECT_EQ(ReadBytes(project / "POUS" / "SBR_1.LD"), "left out");
  EXPECT_EQ(ReadBytes(project / "POUS" / "sbr_2.il"), "other case and kind");
  EXPECT_EQ(ReadBytes(project / "DATA" / "EMT_1.CMT"), "old table");
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(DamagedProject, CountersNearTheIntegerLimitsRefuseTheProject) {
  const wxString path = NewProject("Limits");
  app.CloseProject(false, true);
  // 1000001 is the first value past the upper limit and -1 the first below the lower one; the
  // others are the extremes of a 32-bit integer, where counting on would overflow.
  const std::pair<const char*, const char*> values[] = {
      {"MaxFileID", "2147483647"}, {"MaxFileID", "1000001"}, {"MaxSubID", "2147483647"},
      {"MaxIntID", "-1"},          {"MaxFileID", "-2147483648"}};
  for (const auto& [field, value] : values) {
    auto header = Header("236");
    // Only the named field is replaced, in place through the reference. The rest of the header
    // stays valid, so a refusal can only come from this value.
    for (auto& [name, text] : header)
      if (name == field) text = value;
    RewriteProject(path, header, {Entry(1, FILE_TYPE_LD, 0, "MAIN", "MAIN.LD")});
    ScriptedUserInteraction script;
    EXPECT_FALSE(app.OpenProjectPath(path)) << field << value;
    // The reason comes first and quotes the value as it was written; the general failure follows.
    EXPECT_EQ(Texts(script),
              (std::vector<std::string>{Utf8(wxString::Format("The value %s of \"%s\" in the project file is "
                                                      "outside 0 to 1000000.",
                                                      value, field)),
                                     "Open project failed"}));
    // A refused project must not stay half open. The next round also relies on this, as it
    // rewrites the file without closing anything.
    EXPECT_FALSE(app.IsProjectOpen());
  }
}

// The refused ids include both edges of the range: 0 just below 1, and 1000000 just above 999999.
// Unlike a bad counter, a bad id costs only its own entry, and the project opens with what is
// left.
TEST_F(DamagedProject, FileIdsOutOfRangeAreLeftOutAndNewIdsStayPositive) {
  const wxString path = NewProject("Ids");
  app.CloseProject(false, true);
  RewriteProject(path, Header("236"),
                 {Entry(1, FILE_TYPE_LD, 0, "MAIN", "MAIN.LD"),
                  Entry(2147483647, FILE_TYPE_LD, 1, "SBR_1", "SBR_1.LD"),
                  Entry(1000000, FILE_TYPE_LD, 1, "SBR_2", "SBR_2.LD"),
                  Entry(0, FILE_TYPE_LD, 1, "SBR_3", "SBR_3.LD"),
                  Entry(-7, FILE_TYPE_LD, 2, "INT_1", "INT_1.LD")});
  ScriptedUserInteraction script;
  ASSERT_TRUE(app.OpenProjectPath(path));
  EXPECT_EQ(Texts(script),
            (std::vector<std::string>{
                "The project entry \"SBR_1\" has the file id 2147483647, which is outside 1 to 999999; "
                "it was left out.",
                "The project entry \"SBR_2\" has the file id 1000000, which is outside 1 to 999999; "
                "it was left out.",
                "The project entry \"SBR_3\" has the file id 0, which is outside 1 to 999999; it was "
                "left out.",
                "The project entry \"INT_1\" has the file id -7, which is outside 1 to 999999; it was "
                "left out."}));
  EXPECT_EQ(Names(app), std::vector<wxString>{"MAIN"});
  // The dropped ids must not feed the counter: one more than 2147483647 would overflow, yet the
  // next id is 3.
  EXPECT_EQ(app.AddProjectFile(PROG_TYPE_SUB, FILE_TYPE_LD, false), 3);

  // At the highest counter no id is left: nothing is added, and what is
  // saved loads again.
  app.CloseProject(false, true);
  auto header = Header("236");
  for (auto& [name, text] : header)
    if (name == "MaxFileID") text = "1000000";
  RewriteProject(path, header, {Entry(1, FILE_TYPE_LD, 0, "MAIN", "MAIN.LD")});
  // The counter itself may be 1000000, so the project opens. An id may not go past 999999, so the
  // add below returns 0 and the list keeps its one record.
  ASSERT_TRUE(app.OpenProjectPath(path));
  EXPECT_EQ(app.AddProjectFile(PROG_TYPE_SUB, FILE_TYPE_LD, false), 0);
  EXPECT_EQ(Names(app), std::vector<wxString>{"MAIN"});
}

// Opening a FIFO for reading waits for a writer that never comes.
TEST_F(DamagedProject, AFifoWhereAUnitOrTableShouldBeDoesNotHangTheOpen) {
  const wxString path = NewProject("Pipes");
  app.CloseProject(false, true);
  const fs::path project = work / "Pipes";
  // One unit and one table are replaced, as a wait on either would hang the open. The old file is
  // removed first because mkfifo fails on a path that exists.
  for (const fs::path& file : {project / "POUS" / "MAIN.LD", project / "POUS" / "GlobalVarTbl.GVT"}) {
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  }
  // Forgets what was opened up to here, so the check at the end sees only what this open brings
  // up.
  frame.opened.clear();
  ScriptedUserInteraction script;
  ASSERT_TRUE(app.OpenProjectPath(path));
  const std::string table = (project / "POUS" / "GlobalVarTbl.GVT").string();
  // The table is reported first and then the unit, which counts as a file that does not exist.
  // Neither stops the open, which still succeeds.
  EXPECT_EQ(Texts(script),
            (std::vector<std::string>{"The project tables could not be loaded:\nCannot read the file " + table +
                                          ": not a regular file",
                                      "File not exist " + (project / "POUS" / "MAIN.LD").string()}));
  EXPECT_TRUE(frame.opened.empty());
}

// The real folder is moved away and a link put in its place. Every path through it still resolves,
// so a write or a delete would succeed, only outside the project.
TEST_F(DamagedProject, ALinkedSubFolderOpensTheProjectReadOnlyAndNothingOutsideChanges) {
  for (const std::string sub : {"POUS", "DATA"}) {
    const wxString path = NewProject("Linked" + sub);
    app.CloseProject(false, true);
    const fs::path project = work / ("Linked" + sub);
    const fs::path elsewhere = work / ("elsewhere-" + sub);
    fs::rename(project / sub, elsewhere);
    fs::create_directory_symlink(elsewhere, project / sub);
    // Taken after the move, so it holds the state that has to survive every attempt below.
    const auto outsideBefore = FolderSnapshot(elsewhere);
    const std::string projectFile = ReadBytes(project / ("Linked" + sub + ".sfr"));
    const wxString readOnly = "The folder \"" + sub +
                              "\" of the project is not a real folder inside the project folder. "
                              "The project is opened read-only: nothing in it is saved, renamed or "
                              "deleted.";

    ScriptedUserInteraction script;
    ASSERT_TRUE(app.OpenProjectPath(path)) << sub;
    EXPECT_EQ(Texts(script), std::vector<std::string>{Utf8(readOnly)}) << sub;
    EXPECT_TRUE(app.GetProjCenter()->IsReadOnly());

    int inLinkedFolder = 0;
    // Takes the first record whose path runs through the linked folder; once the id is set, later
    // records are passed over. If it stayed 0, the removal below would prove nothing.
    for (const tagFileProp& f : *app.GetFileList())
      if (!inLinkedFolder && f.strPath.Contains("/" + sub + "/")) inLinkedFolder = f.nId;
    ASSERT_NE(inLinkedFolder, 0) << sub;
    app.RemoveProjectFile(inLinkedFolder);
    EXPECT_EQ(app.AddProjectFile(PROG_TYPE_SUB, FILE_TYPE_LD, false), 0);
    EXPECT_EQ(app.AddProjectFile(PROG_TYPE_NONE, FILE_TYPE_MONITOR, false), 0);
    // Gives SaveAll something to save, so that its refusal means something.
    app.SetProjectModified(true);
    EXPECT_FALSE(app.SaveAll());
    // One message from the open, one from the removal, two from the adds and one from SaveAll make
    // five. A refusal without a message would give fewer.
    EXPECT_EQ(Texts(script), std::vector<std::string>(5, Utf8(readOnly))) << sub;

    tagFileProp kept;
    EXPECT_TRUE(app.GetFileProp(inLinkedFolder, kept)) << "the record stays too";
    EXPECT_EQ(FolderSnapshot(elsewhere), outsideBefore) << sub;
    EXPECT_EQ(ReadBytes(project / ("Linked" + sub + ".sfr")), projectFile) << sub;
    // Drops the pending change, which cannot be saved, before the project is closed and the next
    // sub-folder has its turn.
    app.SetProjectModified(false);
    app.CloseProject(false, true);
  }
}

// The target's folders have to be checked before the first file is copied, because a unit written
// to Target/POUS would land in the folder behind the link.
TEST_F(DamagedProject, SaveAsIntoAFolderWithALinkedSubFolderCopiesNothing) {
  const wxString path = NewProject("Source");
  const fs::path target = work / "Target";
  const fs::path elsewhere = work / "elsewhere";
  fs::create_directories(target);
  fs::create_directories(elsewhere);
  fs::create_directory_symlink(elsewhere, target / "POUS");
  const auto sourceBefore = FolderSnapshot(work / "Source");

  ScriptedUserInteraction script;
  // Answers the file dialog of Save As. The cast to a reference throws if some other dialog comes
  // up, so a wrong dialog cannot pass unnoticed.
  script.QueueDialog([&](wxDialog& d) {
    dynamic_cast<wxFileDialog&>(d).SetPath(Wx(target / "Copy"));
    return wxID_OK;
  });
  EXPECT_FALSE(app.SaveProject(true));
  EXPECT_EQ(Texts(script),
            std::vector<std::string>{
                "The folder \"POUS\" of the project is not a real folder inside the project folder. "
                "The project is opened read-only: nothing in it is saved, renamed or deleted."});
  EXPECT_TRUE(fs::is_empty(elsewhere));
  EXPECT_FALSE(fs::exists(target / "Copy.sfr"));
  // The refusal concerns the target only: the open project keeps its old path, stays writable and
  // is unchanged on disk.
  EXPECT_EQ(app.GetProjectFilePath(), path);
  EXPECT_FALSE(app.GetProjCenter()->IsReadOnly());
  EXPECT_EQ(FolderSnapshot(work / "Source"), sourceBefore);
}

}  // namespace

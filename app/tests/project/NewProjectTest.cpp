// A new project: folders, records in order with ids, names, numbers and
// paths, the project file and its read-back, the refusal of a folder that
// already holds a project.
#include <wx/filename.h>
#include <wx/frame.h>

#include "app/common/ResString.h"
#include "app/project/ProjCenter.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/ILData.h"

namespace {
namespace fs = std::filesystem;

TEST_F(ProjectFixture, NewLadderProjectHasFoldersRecordsAndProjectFile) {
  const wxString path = NewProject("Demo");
  const fs::path folder = work / "Demo";
  EXPECT_EQ(path, Wx(folder / "Demo.sfr"));
  for (const char* sub : {"POUS", "Release", "DATA", "Temp", "UpLoad"})
    EXPECT_TRUE(fs::is_directory(folder / sub)) << sub;

  struct Expected {
    int type, role, number;
    wxString name;
    std::string file;
  };
  // The order matters: the loop below walks this table and the file list in step. The cross
  // reference and the usage table are two records with one file, DATA/CrossRefTbl.CRS, so ten
  // records stand for nine files on disk.
  const Expected expected[] = {
      {FILE_TYPE_LD, 0, 0, "MAIN", "POUS/MAIN.LD"},
      {FILE_TYPE_LD, 1, 0, "SBR_1", "POUS/SBR_1.LD"},
      {FILE_TYPE_LD, 2, -1, "INT_1", "POUS/INT_1.LD"},
      {FILE_TYPE_GVT, 3, -1, CResString(62190), "POUS/GlobalVarTbl.GVT"},
      {FILE_TYPE_MONITOR, 3, -1, "EMT_1", "DATA/EMT_1.CMT"},
      {FILE_TYPE_DB, 3, -1, CResString(62186), "DATA/DatBlock.DB"},
      {FILE_TYPE_SYSBLOCK, 3, -1, CResString(62187), "DATA/SysCfgInfo.SSC"},
      {FILE_TYPE_CROSSREF, 3, -1, CResString(62188), "DATA/CrossRefTbl.CRS"},
      {FILE_TYPE_USAGE, 3, -1, CResString(62837), "DATA/CrossRefTbl.CRS"},
      {FILE_TYPE_DRIVE, 3, -1, CResString(62802), "POUS/AnyDrvTbl.adt"},
  };
  // This is a reference to the application's own list, not a copy, so it must not be relied on
  // once the project closes.
  const auto& files = *app.GetFileList();
  ASSERT_EQ(files.size(), std::size(expected));
  // Ids run from 1 in creation order, so the ten records get 1 to 10.
  int id = 1;
  auto it = files.begin();
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.file);
    EXPECT_EQ(it->nId, id++);
    EXPECT_EQ(it->nFileType, e.type);
    EXPECT_EQ(it->nProgType, e.role);
    EXPECT_EQ(it->nNumber, e.number);
    EXPECT_EQ(it->strName, e.name);
    EXPECT_EQ(it->strPath, Wx(folder / e.file));
    EXPECT_TRUE(fs::exists(folder / e.file));
    EXPECT_EQ(it->strCreateTime, it->strModifyTime);
    ++it;
  }
  // The project file is UTF-16 with its byte-order mark and reads back equal.
  const std::string bytes = ReadBytes(folder / "Demo.sfr");
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
  EXPECT_FALSE(app.GetInstructionNames().empty());
  // Of the ten records just one is opened in the frame, the one with id 1.
  EXPECT_EQ(frame.opened.size(), 1u);
  EXPECT_EQ(frame.opened[0].id, 1) << "the main program opens";
  // The project is locked while open: read it back after closing.
  const std::list<tagFileProp> written = files;
  // The list was copied just before this call, because the comparison below needs the records as
  // they were while the project was open.
  app.CloseProject(false, true);
  CProjCenter reread;
  int version = 0;
  ASSERT_TRUE(reread.LoadProjectFile(path, &version));
  EXPECT_EQ(version, kProjectFileVersion);
  EXPECT_EQ(reread.GetFileList(), written);
  EXPECT_EQ(reread.GetModel(), "HX5");
  EXPECT_FALSE(reread.GetCPUVersion().empty());
  // Ids 1 to 10 are taken by the ten records, so the next one is 11, also after a read-back.
  EXPECT_EQ(reread.GetNextFileId(), 11);
  EXPECT_EQ(reread.GetHardwareFile().AfterLast('/'), "HX5.so");

}

TEST_F(ProjectFixture, MainProgramTypeFollowsTheDefaultEditor) {
  const struct {
    int editor;
    int mainType;
    int unitType;
  } cases[] = {{1, FILE_TYPE_IL, FILE_TYPE_IL}, {2, FILE_TYPE_SFC, FILE_TYPE_LD}};
  for (const auto& c : cases) {
    // In the first pass there is nothing to close; in the second this closes P1 so that P2 can be
    // created.
    app.CloseProject(false, true);
    NewProject(wxString::Format("P%d", c.editor), c.editor);
    const auto& files = *app.GetFileList();
    auto it = files.begin();
    EXPECT_EQ((it++)->nFileType, c.mainType);
    EXPECT_EQ((it++)->nFileType, c.unitType) << "subprogram";
    EXPECT_EQ(it->nFileType, c.unitType) << "interrupt program";
    if (c.mainType == FILE_TYPE_IL) {
      CILData main;
      EXPECT_TRUE(main.OpenFile(files.front().strPath)) << "an IL unit is a real IL file";
    }
    // A subprogram added later follows the same rule.
    const int id = app.AddProjectFile(1, FILE_TYPE_SFC, false);
    // The call above asks for an SFC subprogram, but the project's own unit type wins: IL with
    // editor 1, LD with editor 2.
    tagFileProp added;
    ASSERT_TRUE(app.GetFileProp(id, added));
    EXPECT_EQ(added.nFileType, c.unitType);
    EXPECT_EQ(added.strName, "SBR_2");
    // SBR_1 already holds number 0, so the second subprogram gets 1 although its name ends in 2.
    EXPECT_EQ(added.nNumber, 1);
    EXPECT_TRUE(wxFileName::FileExists(added.strPath));
  }
}

TEST_F(ProjectFixture, FolderHoldingAProjectIsRefused) {
  // Neither the name nor the letter case matches what the new project would write (Taken.sfr), yet
  // the folder still counts as holding a project.
  work.Write("Taken/old.SFR", "x");
  ScriptedUserInteraction script;
  QueueNewProjectDialog(script, Wx(work.path()), "Taken");
  EXPECT_FALSE(app.NewProject(0, "", 0));
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, CResString(62780));
  EXPECT_FALSE(app.IsProjectOpen());
  // The refusal comes before the subfolders are made, so the existing folder gains nothing.
  EXPECT_FALSE(fs::exists(work / "Taken" / "POUS"));
}

TEST_F(ProjectFixture, TypedLocationIsTheProjectFolder) {
  ScopedEnglish english;
  ScriptedUserInteraction script;
  // Queues one run of the dialog. The location is captured by value because the dialog runs later,
  // inside NewProject. It is set after the project name, since setting the name builds a location
  // from the base folder and would overwrite a typed one.
  const auto typeLocation = [&](const wxString& location) {
    script.QueueDialog([=, this](wxDialog& d) {
      auto& dialog = dynamic_cast<CProjProperty&>(d);
      dialog.SetBaseFolder(Wx(work.path()));
      dialog.SetProjectName("Typed");
      dialog.SetLocation(location);
      return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
    });
  };
  // Spaces and a tab count as no location at all.
  typeLocation("  \t ");
  EXPECT_FALSE(app.NewProject(0, "", 0));
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "Select project path ");
  EXPECT_FALSE(fs::exists(work / "Typed"));

  // The outer spaces and the closing slash are dropped. The typed folder itself becomes the
  // project folder: the name "Typed" gives only the file name, and no folder "Typed" is added
  // below it.
  typeLocation(" " + Wx(work / "Elsewhere" / "Plant") + "/ ");
  ASSERT_TRUE(app.NewProject(0, "", 0));
  EXPECT_EQ(app.GetProjectFilePath(), Wx(work / "Elsewhere" / "Plant" / "Typed.sfr"));
  EXPECT_TRUE(fs::exists(work / "Elsewhere" / "Plant" / "Typed.sfr"));
  EXPECT_TRUE(fs::exists(work / "Elsewhere" / "Plant" / "POUS" / "MAIN.LD"));
  EXPECT_FALSE(fs::exists(work / "Typed"));
}

TEST_F(ProjectFixture, CancelledDialogAndModeOneCreateNothing) {
  ScriptedUserInteraction script;
  // No dialog step is queued, so the dialog ends as cancelled.
  EXPECT_FALSE(app.NewProject(0, "", 0));
  EXPECT_FALSE(app.NewProject(1, "HX5", 0));
  EXPECT_EQ(script.DialogTitles().size(), 1u) << "mode 1 runs no dialog";
  EXPECT_FALSE(app.IsProjectOpen());
}

}  // namespace

// The dialog opens with the keyboard in "Project name", so a name typed at
// once goes there.
TEST_F(ProjectFixture, NewProjectOpensWithTheFocusInTheProjectName) {
  wxFrame owner(nullptr, wxID_ANY, "owner");
  owner.Show();
  CProjProperty dialog(&owner, 0, 0, "", "", "");
  // The name field is looked up by its control id, so this number has to match the dialog's.
  wxWindow* name = dialog.FindWindow(1052);
  ASSERT_NE(name, nullptr);
  dialog.Show();
  // Work queued while the dialog was being shown has to run before the focus is asked for.
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(wxWindow::FindFocus(), name);
  dialog.Hide();
}

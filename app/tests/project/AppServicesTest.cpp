// The application-held services: accessors with and without a project,
// version comparison, update lines, the monitoring-table menu, limits.
#include <wx/menu.h>

#include <fstream>

#include "app/common/ResString.h"
#include "app/project/ProjCenter.h"
#include "app/testing/ScopedEnglish.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/FileTypes.h"
#include "platform/base/ProgramPaths.h"
#include "platform/datamodel/DataManageCenter.h"

namespace {

// 2.1.10 is newer than 2.1.2 because 10 > 2 as numbers, although "10" sorts before "2" as text.
// When the field counts differ, as with 3.0 and 2.1.2, the result is -1 in either order, so a -1
// alone does not prove that the first version is older.
TEST(AppServices, CompareVersionComparesFieldsAsNumbers) {
  const struct {
    const char* a;
    const char* b;
    int result;
  } cases[] = {
      {"2.1.10", "2.1.2", 1}, {"2.1.2", "2.1.10", -1}, {"2.1.2", "2.1.2", 0},
      {"3.0", "2.1.2", -1},   {"2.1.2", "3.0", -1},    {"10.0.0", "9.9.9", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CAppServices::CompareVersion(c.a, c.b), c.result) << c.a << " vs " << c.b;
}

// The number of pieces is one more than the number of separators: "a.." gives three, two of them
// empty, and an empty text gives one empty piece.
TEST(AppServices, SplitStringKeepsEveryPiece) {
  const struct {
    const char* text;
    std::vector<wxString> pieces;
  } cases[] = {{"a.b.c", {"a", "b", "c"}}, {"abc", {"abc"}}, {"a..", {"a", "", ""}}, {"", {""}}};
  for (const auto& c : cases) {
    wxArrayString list;
    g_fSplitString(c.text, ".", list);
    EXPECT_EQ(std::vector<wxString>(list.begin(), list.end()), c.pieces) << c.text;
  }
}

TEST(AppServices, UpdateEntryTakesTheLastMatchingLine) {
  CAppServices app;
  wxArrayString lines;
  // The first field must equal the model exactly, so HX5E and HX5X do not match HX5. Of the two
  // HX5 lines the later wins; its second field is 1.2, and what follows is returned whole, with
  // its inner "|".
  for (const char* l : {"HX5|1.0|old", "HX5E|2.0|other", "HX5|1.2|new|rest", "HX5X|9|no"}) lines.Add(l);
  app.SetUpdateInfo("2.1.3", "http://example/setup", lines);
  wxString field = "x", rest = "y";
  app.FindUpdateEntry("HX5", &field, &rest);
  EXPECT_EQ(field, "1.2");
  EXPECT_EQ(rest, "new|rest");
  // Both strings still hold the previous result here, so the check shows that a failed search
  // clears them.
  app.FindUpdateEntry("HX6", &field, &rest);
  EXPECT_TRUE(field.empty() && rest.empty());
}

TEST(AppServices, WithoutProjectAccessorsGiveNothing) {
  CAppServices app;
  tagFileProp record;
  wxString text;
  int id = 0;
  EXPECT_FALSE(app.IsProjectOpen());
  EXPECT_FALSE(app.GetFileList());
  EXPECT_FALSE(app.GetFileProp(1, record));
  EXPECT_FALSE(app.FindFileIdByPath("/x", &id));
  EXPECT_FALSE(app.GetPLCModel(&text));
  EXPECT_TRUE(app.GetProjectFilePath().empty());
  EXPECT_TRUE(app.GetFilePathOfType(FILE_TYPE_GVT).empty());
  EXPECT_FALSE(app.SaveAll());
  EXPECT_FALSE(app.SaveProjectFile());
  EXPECT_FALSE(app.LoadInstructionNames());
  // Left uninitialized on purpose of the check: the call must fill in both limits even when no
  // project is open.
  int subs, ints, maxSubs, maxInts;
  app.GetProgramCounts(&subs, &ints, &maxSubs, &maxInts);
  EXPECT_EQ(maxSubs, 64) << "no hardware queryer";
  EXPECT_EQ(maxInts, 0);
  // The caller owns the returned menu. Without a project it is an empty menu, not a null pointer.
  std::unique_ptr<wxMenu> menu(app.BuildMonitorTableMenu());
  EXPECT_EQ(menu->GetMenuItemCount(), 0u);
}

TEST_F(ProjectFixture, MonitoringMenuListsTheFirstEightTables) {
  NewProject("Menu");
  for (int i = 0; i < 8; ++i) app.AddProjectFile(3, FILE_TYPE_MONITOR, false);
  // A new project already has one monitoring table, so eight more make nine, one more than the
  // menu lists.
  EXPECT_EQ(app.CountMonitorTables(), 9);
  std::unique_ptr<wxMenu> menu(app.BuildMonitorTableMenu());
  ASSERT_EQ(menu->GetMenuItemCount(), 8u);
  EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabelText(), "EMT_1");
  EXPECT_EQ(menu->FindItemByPosition(7)->GetId(), kMonitorMenuFirstCommand + 7);
  tagFileProp first;
  ASSERT_TRUE(app.GetFileProp(app.GetMonitorMenuFileId(kMonitorMenuFirstCommand), first));
  EXPECT_EQ(first.strName, "EMT_1");
  // Commands run on from the first by position, so +7 is the eighth and last entry; +8 would be
  // the ninth table, which has no entry, and gives file id 0.
  EXPECT_EQ(app.GetMonitorMenuFileId(kMonitorMenuFirstCommand + 8), 0);

  // A table's name is shown as it stands: "&" is no mnemonic there.
  tagFileProp renamed = first;
  renamed.strName = "Pumps&Valves";
  app.GetProjCenter()->UpdateFileProp(first.nId, renamed, true);
  // The menu is built from the names at that moment, so a renamed table shows only in a new one.
  // GetItemLabelText strips mnemonics, so the "&" survives only if it was escaped in the item's
  // label.
  menu.reset(app.BuildMonitorTableMenu());
  EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabelText(), "Pumps&Valves");
}

TEST_F(ProjectFixture, AnElementForAnUnreadableMonitoringTableIsRefusedAloud) {
  ScopedEnglish english;
  NewProject("Added");
  std::unique_ptr<wxMenu> menu(app.BuildMonitorTableMenu());
  // The same call succeeds on the intact file first, so the later refusal can only come from the
  // damage.
  ASSERT_TRUE(app.AddToMonitorTable(kMonitorMenuFirstCommand, "D0", 2));
  EXPECT_EQ(MonitorTableRows(kMonitorMenuFirstCommand), (std::vector<wxString>{"D0"}));

  wxString path;
  ASSERT_TRUE(app.GetFilePathById(app.GetMonitorMenuFileId(kMonitorMenuFirstCommand), &path));
  {
    // The block closes the stream, which flushes the text to disk before the table is read again.
    std::ofstream damaged(path.utf8_string(), std::ios::binary | std::ios::trunc);
    damaged << "not a table";
  }
  // Created after the successful addition, so it holds just the message of the refusal.
  ScriptedUserInteraction script;
  EXPECT_FALSE(app.AddToMonitorTable(kMonitorMenuFirstCommand, "D1", 2));
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "The file " + path + " cannot be opened: it is not a data file of Varnix Vuvovovir");
  // The refused addition must leave the damaged file byte for byte as it was.
  EXPECT_EQ(ReadBytes(path.utf8_string()), "not a table");
}

TEST_F(ProjectFixture, ProjectAccessorsAndDisplayNames) {
  const wxString path = NewProject("Access");
  EXPECT_EQ(app.GetProjectFileName(), "Access.sfr");
  wxString model;
  ASSERT_TRUE(app.GetPLCModel(&model));
  EXPECT_EQ(model, "HX5");
  int id = 0;
  const wxString gvt = app.GetFilePathOfType(FILE_TYPE_GVT);
  ASSERT_TRUE(app.FindFileIdByPath(gvt, &id));
  EXPECT_EQ(id, 4);
  EXPECT_FALSE(app.FindFileIdByPath(gvt.Upper(), &id)) << "exact comparison";
  // The global variable table takes its display name from the string resources, while program 1
  // shows its own name; an unknown id gives an empty text.
  EXPECT_EQ(app.GetFileDisplayName(4), CResString(62190));
  EXPECT_EQ(app.GetFileDisplayName(1), "MAIN");
  EXPECT_TRUE(app.GetFileDisplayName(99).empty());
  int subs, ints, maxSubs, maxInts;
  app.GetProgramCounts(&subs, &ints, &maxSubs, &maxInts);
  // A new project starts with one subroutine and one interrupt program; the main program is in
  // neither count.
  EXPECT_EQ(subs, 1);
  EXPECT_EQ(ints, 1);
  EXPECT_GT(maxSubs, 0);
  EXPECT_TRUE(app.LoadProjectData());
  // The data centre must use the very same queryer object as the application, not a second one.
  EXPECT_EQ(app.GetDataManageCenter()->GetHardwareQueryer(), app.GetHardwareQueryer());
}

TEST_F(ProjectFixture, ProgramIconsFollowTheUnitsRole) {
  NewProject("Icons");
  // For programs the icon is 359 plus the role: unit 3 has role 2 and icon 361. A file that is no
  // program and an unknown id both give role 3 and icon 0.
  const struct {
    int id;
    int role;
    int icon;
  } cases[] = {{1, 0, 359}, {2, 1, 360}, {3, 2, 361}, {4, 3, 0}, {99, 3, 0}};
  for (const auto& c : cases) {
    // Starts at -1, so an expected 0 shows that the call wrote it.
    int icon = -1;
    EXPECT_EQ(app.GetProgIcon(c.id, &icon), c.role) << c.id;
    EXPECT_EQ(icon, c.icon) << c.id;
  }
}

TEST(AppServices, DialogsShareTheirParentsHelpTopic) {
  // Child dialogs map to their parent's topic, as 202 and 295 both do to 201; 100 and 201 map to
  // themselves.
  const int cases[][2] = {{202, 201}, {295, 201}, {262, 261}, {290, 192},
                          {326, 332}, {327, 332}, {100, 100}, {201, 201}};
  for (const auto& c : cases) EXPECT_EQ(g_fDialogHelpTopic(c[0]), c[1]) << c[0];
}

TEST_F(ProjectFixture, NewQueryersReplaceTheOldOnlyWhenCreated) {
  NewProject("Model");
  IHardwareQueryer* before = app.GetHardwareQueryer();
  // The new queryers must be obtained before the old ones are given up, or this failed load would
  // leave the open project without any.
  EXPECT_FALSE(app.CreateModelQueryers("HX9.so"));
  EXPECT_EQ(app.GetHardwareQueryer(), before) << "failure keeps the pair";
  EXPECT_TRUE(app.CreateModelQueryers(g_fGetConfigPath() + "HX5S.so"));
  EXPECT_NE(app.GetHardwareQueryer(), nullptr);
  // Closing the project also drops the queryers and the instruction names, so a pointer fetched
  // earlier must not be used after this.
  app.CloseProject(false, true);
  EXPECT_EQ(app.GetHardwareQueryer(), nullptr);
  EXPECT_TRUE(app.GetInstructionNames().empty());
}

}  // namespace

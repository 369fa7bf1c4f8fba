// The recent-project list as the application keeps it: filled by New, Open
// and Save As with absolute paths, the menu refreshed after each, and the
// open project's own entry left alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/startup/CommandLinePath.h"
#include "app/startup/RecentProjectOpen.h"
#include "app/startup/RecentProjects.h"
#include "app/project/ProjCenter.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/MessageBoxTypes.h"

namespace fs = std::filesystem;

namespace {
// Follows the recent-project list through New, Open and Save As, and through choosing an entry
// with g_fOpenRecentProject. The fixture connects a list to the application services and counts
// its change notifications in refreshes, which tests set back to zero before the step they
// measure. Entries stand newest first, so after two projects index 0 is the later one and index 1
// the earlier. Tests close a project before creating or opening the next unless the open project
// is itself the point of the test.
struct RecentProjects : ProjectFixture {
  CRecentProjectList recent;
  int refreshes = 0;
  RecentProjects() {
    app.SetRecentList(&recent);
    recent.SetChangeHandler([this] { ++refreshes; });
  }
};

// Runs with the process in another folder.
class ScopedCurrentFolder {
 public:
  // The old folder is stored before the constructor body changes it. The current folder belongs to
  // the whole process, so it affects all relative paths until the destructor runs.
  explicit ScopedCurrentFolder(const fs::path& folder) : old_(fs::current_path()) {
    fs::current_path(folder);
  }
  // Restores the folder even when a failed ASSERT leaves the test early.
  ~ScopedCurrentFolder() { fs::current_path(old_); }

 private:
  fs::path old_;
};
}  // namespace

TEST_F(RecentProjects, NewOpenAndSaveAsEnterTheListAndRefreshTheMenu) {
  const wxString first = NewProject("First");
  EXPECT_EQ(recent.Entries(), std::vector<wxString>{first});
  EXPECT_EQ(refreshes, 1) << "after New";

  app.CloseProject(false, true);
  const wxString second = NewProject("Second");
  app.CloseProject(false, true);
  // Creating the second project has notified as well, so the count starts again for the open
  // alone.
  refreshes = 0;
  ASSERT_TRUE(app.OpenProjectPath(first));
  // Opening a listed project moves its entry to the front without a duplicate: {second, first}
  // becomes {first, second}.
  EXPECT_EQ(recent.Entries(), (std::vector<wxString>{first, second}));
  EXPECT_EQ(refreshes, 1) << "after Open";

  ScriptedUserInteraction script;
  fs::create_directories(work / "Third");
  script.QueueDialog([&](wxDialog& d) {
    dynamic_cast<wxFileDialog&>(d).SetPath(Wx(work / "Third" / "Copy"));
    return wxID_OK;
  });
  refreshes = 0;
  ASSERT_TRUE(app.SaveProject(true));
  // The dialog handler gave the name without an extension; the list must hold the path of the file
  // really written, with .sfr added.
  const wxString copy = Wx(work / "Third" / "Copy.sfr");
  // Save As adds the copy and keeps the entry of the project it was made from.
  EXPECT_EQ(recent.Entries(), (std::vector<wxString>{copy, first, second}));
  EXPECT_EQ(refreshes, 1) << "after Save As";
}

TEST_F(RecentProjects, ChoosingTheOpenProjectsEntryDoesNothingAndKeepsIt) {
  const wxString other = NewProject("Other");
  app.CloseProject(false, true);
  const wxString path = NewProject("Open");
  // The indexes used below depend on this order: 0 is the open project and 1 the other one.
  ASSERT_EQ(recent.Entries(), (std::vector<wxString>{path, other}));
  // Creating the projects filled these lists; once cleared, anything in calls comes from choosing
  // the entry.
  frame.calls.clear();
  frame.opened.clear();
  ScriptedUserInteraction script;
  // With unsaved changes, an attempt to close and reopen the project would raise a question and
  // show up in the script.
  app.SetProjectModified(true);

  EXPECT_FALSE(g_fOpenRecentProject(app, 0, false));
  EXPECT_EQ(recent.Entries(), (std::vector<wxString>{path, other}));
  EXPECT_TRUE(app.IsProjectOpen());
  EXPECT_EQ(app.GetProjectFilePath(), path);
  EXPECT_TRUE(frame.calls.empty()) << "nothing closed or refreshed";
  EXPECT_TRUE(script.Messages().empty()) << "not even the unsaved-changes question";

  // Entry 1 is a different project, so here it is the busy flag that prevents the open, not the
  // check for the project already open.
  EXPECT_FALSE(g_fOpenRecentProject(app, 1, /*busy=*/true));
  EXPECT_EQ(app.GetProjectFilePath(), path) << "ignored while busy";
}

TEST_F(RecentProjects, AnEntryThatCannotBeOpenedLeavesTheList) {
  const wxString path = NewProject("Gone");
  app.CloseProject(false, true);
  // Only the project file goes; its entry stays in the list until someone tries to open it.
  fs::remove(work / "Gone" / "Gone.sfr");
  refreshes = 0;
  ScriptedUserInteraction script;
  EXPECT_FALSE(g_fOpenRecentProject(app, 0, false));
  EXPECT_TRUE(recent.Entries().empty());
  EXPECT_EQ(refreshes, 1);
  ASSERT_EQ(script.Messages().size(), 1u);
  // No ScopedEnglish is in force here, so the message is expected in Chinese.
  EXPECT_EQ(script.Messages()[0].text, wxString::FromUTF8("找不到工程文件!"));
}

TEST_F(RecentProjects, AnOpenGivenUpAtTheUnsavedChangesQuestionKeepsTheEntry) {
  const wxString other = NewProject("Other");
  app.CloseProject(false, true);
  const wxString current = NewProject("Current");
  ASSERT_EQ(recent.Entries(), (std::vector<wxString>{current, other}));
  app.SetProjectModified(true);

  {
    ScriptedUserInteraction script;
    // Cancel gives up the whole open. That differs from a file that cannot be opened, so the entry
    // must not be dropped.
    script.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(g_fOpenRecentProject(app, 1, false));
    ASSERT_EQ(script.Messages().size(), 1u) << "only the unsaved-changes question";
  }
  EXPECT_EQ(recent.Entries(), (std::vector<wxString>{current, other}));
  EXPECT_EQ(app.GetProjectFilePath(), current) << "the modified project stays open";
  EXPECT_TRUE(app.GetProjCenter()->IsModified());

  {
    // Answered No: the changes are dropped once, and the other project opens.
    ScriptedUserInteraction script;
    script.QueueAnswer(IDNO);
    EXPECT_TRUE(g_fOpenRecentProject(app, 1, false));
    EXPECT_EQ(script.Messages().size(), 1u) << "asked once";
  }
  EXPECT_EQ(app.GetProjectFilePath(), other);
  // The chosen entry moves to the front and the project just closed follows it.
  EXPECT_EQ(recent.Entries(), (std::vector<wxString>{other, current}));
}

TEST_F(RecentProjects, ARelativeCommandLinePathOpensAndIsKeptAbsolute) {
  const wxString path = NewProject("Demo");
  app.CloseProject(false, true);
  // Empties the list, so the entry checked in the first round can only come from that open.
  recent.Remove(0);
  ScopedCurrentFolder inProject(work.path() / "Demo");
  for (const char* argument : {"Demo.sfr", "./Demo.sfr", "../Demo/./Demo.sfr"}) {
    ScriptedUserInteraction script;
    // From inside <work>/Demo all three spellings must become <work>/Demo/Demo.sfr. If a dot part
    // survived, the path and list comparisons below would fail.
    ASSERT_TRUE(app.OpenProjectPath(g_fAbsoluteCommandLinePath(argument, wxGetCwd()))) << argument;
    EXPECT_TRUE(script.Messages().empty()) << argument;
    EXPECT_EQ(app.GetProjectFilePath(), path) << argument;
    EXPECT_EQ(recent.Entries(), std::vector<wxString>{path}) << argument;
    app.CloseProject(false, true);
  }
}

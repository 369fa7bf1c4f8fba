/*
 * Opens a saved project through g_fOpenStartProject, as at program start, and checks what is
 * visible before and after the next turn of the event loop. The fixture creates a project, keeps
 * its path and closes it again, so each test begins with a file on disk and nothing open. The
 * callback passed to the call sets a flag, which shows whether the deferred second half has run.
 */
#include <wx/app.h>

#include "app/startup/StartProject.h"
#include "editors/ld/LDDoc.h"
#include "mainframe/tests/LadderTestSupport.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"

namespace {
class StartProject : public ProjectWorkspace {
 protected:
  void SetUp() override {
    ProjectWorkspace::SetUp();
    frame_->SetSize(1024, 720);
    frame_->Show();
    NewProject("Start");
    path_ = app_.GetProjectFilePath();
    app_.CloseProject(false, true);
    manager_->CloseDocuments(true);
    SettleWindows();
  }
  wxString path_;
};
}  // namespace

// The window shows the project first; the main unit follows on the next
// turn of the event loop, so a long one does not hold the window back.
TEST_F(StartProject, TheProjectOpensAtOnceAndItsMainUnitOnTheNextTurn) {
  bool unitOpened = false;
  ASSERT_TRUE(g_fOpenStartProject(app_, path_, frame_, [&] { unitOpened = true; }));
  EXPECT_TRUE(app_.IsProjectOpen());
  EXPECT_TRUE(Tree()->FindFileNode(Record("MAIN").nId).IsOk());
  EXPECT_TRUE(manager_->GetDocumentsVector().empty()) << "the main unit waits";
  EXPECT_FALSE(unitOpened);

  // Runs the deferred step by hand, since no event loop is running in the test.
  wxTheApp->ProcessPendingEvents();
  EXPECT_TRUE(unitOpened);
  ASSERT_EQ(manager_->GetDocumentsVector().size(), 1u);
  EXPECT_NE(dynamic_cast<CLDDoc*>(manager_->GetDocumentsVector()[0]), nullptr);
}

TEST_F(StartProject, AProjectClosedBeforeItsTurnOpensNoUnitAndAMissingOneNothing) {
  bool unitOpened = false;
  ASSERT_TRUE(g_fOpenStartProject(app_, path_, frame_, [&] { unitOpened = true; }));
  app_.CloseProject(false, true);
  wxTheApp->ProcessPendingEvents();
  // The callback runs even though the project has gone; only the opening of the unit is left out.
  EXPECT_TRUE(unitOpened);
  EXPECT_TRUE(manager_->GetDocumentsVector().empty());

  unitOpened = false;
  EXPECT_FALSE(g_fOpenStartProject(app_, path_ + ".gone", frame_, [&] { unitOpened = true; }));
  wxTheApp->ProcessPendingEvents();
  EXPECT_FALSE(unitOpened);
  EXPECT_FALSE(app_.IsProjectOpen());
  // The one message comes from the missing file, so closing the project early stayed silent.
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].text, wxString::FromUTF8("找不到工程文件!"));  // "Project file not found!"
}

#include "app/testing/WindowScreenshot.h"
#include "platform/datamodel/ErrorCenter.h"
#include "ProjectWorkspaceFixture.h"

// The main window with a project open is drawn: toolbars, the project tree,
// program windows and output lines, not a blank rectangle. The picture is
// kept beside the test program for a person to look at.
TEST_F(ProjectWorkspace, TheMainWindowWithAProjectOpenIsNotBlank) {
  NewProject("Mixer");
  app_.OpenProjectFile(Tree()->GetItemFileId(Tree()->GetFixedNode(NODE_GVT)));
  app_.OpenProjectFile(1);
  tagErrorMessage line;
  line.strText = "MAIN: compiled, 0 errors, 0 warnings";
  line.nPage = PAGE_COMPILE;
  CErrorCenter::AddMessage(line);
  frame_->SetSize(1024, 720);
  frame_->Show();
  const tagWindowScreenshot shot = g_fShootWindow(frame_, "mainframe_screenshot.png");
  ASSERT_GT(frame_->GetScreenRect().width, 100);
  EXPECT_FALSE(shot.strFile.empty());
  EXPECT_GT(shot.nColours, 20u) << "the window looks blank; see " << shot.strFile;
  CErrorCenter::Destroy();
}

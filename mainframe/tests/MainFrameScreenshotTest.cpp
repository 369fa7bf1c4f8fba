#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

#include <set>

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
  frame_->Raise();
  for (int i = 0; i < 20; ++i) {
    frame_->Update();
    wxTheApp->Yield(true);
  }

  const wxRect rect = frame_->GetScreenRect();
  ASSERT_GT(rect.width, 100);
  wxBitmap shot(rect.GetSize());
  {
    wxMemoryDC memory(shot);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
  }
  const wxImage image = shot.ConvertToImage();
  std::set<unsigned long> colours;
  for (int y = 0; y < image.GetHeight(); y += 2)
    for (int x = 0; x < image.GetWidth(); x += 2)
      colours.insert((image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8) | image.GetBlue(x, y));
  const wxString file =
      wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/mainframe_screenshot.png";
  wxImage::AddHandler(new wxPNGHandler);
  EXPECT_TRUE(image.SaveFile(file, wxBITMAP_TYPE_PNG));
  EXPECT_GT(colours.size(), 20u) << "the window looks blank; see " << file;
  CErrorCenter::Destroy();
}

/*
 * Checks every toolbar button in g_fToolbarTable for a readable tooltip and a distinct picture.
 * The tooltip tests ask a live frame, first in Chinese and then in English after the frame has
 * been rebuilt on the other resource module. The image test needs no frame: it draws each
 * command's bitmap at two sizes and compares the pixels within a toolbar. The zoom box is left out
 * of both.
 */
#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/image.h>

#include <cstring>
#include <memory>
#include <vector>

#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameBars.h"
#include "mainframe/ToolbarArt.h"
#include "MainFrameFixture.h"
#include "platform/base/ProgramPaths.h"
#include "resources/ResourceModule.h"

namespace {
// The pixels of a button image as drawn at `side` pixels.
wxImage Drawn(const wxBitmapBundle& bundle, int side) {
  const wxBitmap bitmap = bundle.GetBitmap(wxSize(side, side));
  return bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
}

// Alpha runs from 0 to 255, and a pixel counts as visible above 64, so a faint trace does not pass
// as a drawing. An image without alpha is opaque and passes with its first pixel.
bool HasVisiblePixels(const wxImage& image) {
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (!image.HasAlpha() || image.GetAlpha(x, y) > 64) return true;
  return false;
}

bool SamePixels(const wxImage& a, const wxImage& b) {
  const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
  // The sizes are compared first, because the byte count comes from a alone and memcmp would
  // otherwise run past a smaller b.
  if (a.GetSize() != b.GetSize() || std::memcmp(a.GetData(), b.GetData(), bytes) != 0) return false;
  // Alpha takes one byte per pixel against three for colour: at 16 by 16 that is 256 bytes after
  // 768.
  return a.HasAlpha() == b.HasAlpha() &&
         (!a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), bytes / 3) == 0);
}
}  // namespace

// Tooltips in both interface languages: the command's text, never its number.
class ToolbarTooltips : public MainFrameTest {
 protected:
  void UseEnglish() {
    english_ = g_fLoadResourceModuleLibrary(g_fGetModulePath() + "languages.so");
    ASSERT_TRUE(english_);
    // Must come before the new frame is made, since the frame takes its texts while it is built.
    g_fSetCurrentResourceModule(english_.get());
    delete frame_;
    frame_ = new CMainFrame(manager_.get());
  }
  void TearDown() override {
    MainFrameTest::TearDown();
    // Deselects the module while english_ still owns it, so the current module does not point at a
    // freed library.
    g_fSetCurrentResourceModule(nullptr);
  }
  wxString Tip(int toolbar, int command) {
    if (!frame_->GetToolbar(toolbar)) {  // a bar hidden at start is made when shown
      // The toolbar's control id doubles as the menu command that shows it.
      wxCommandEvent show(wxEVT_MENU, toolbar);
      frame_->ProcessWindowEvent(show);
    }
    wxAuiToolBarItem* tool = frame_->GetToolbar(toolbar)->FindTool(command);
    return tool ? tool->GetShortHelp() : wxString("(no such button)");
  }
  void ExpectEveryTipIsText() {
    for (const tagToolbarInfo& t : g_fToolbarTable())
      for (int command : t.buttons) {
        if (command == ID_ZOOM_BOX) continue;
        const wxString tip = Tip(t.controlId, command);
        EXPECT_FALSE(tip.empty()) << command;
        EXPECT_FALSE(tip.IsNumber()) << command << ": " << tip;
        // Menu texts carry an ampersand for the access key; a tooltip must not show it.
        EXPECT_FALSE(tip.Contains("&")) << command << ": " << tip;
      }
  }
  std::unique_ptr<CResourceModule> english_;
};

TEST_F(ToolbarTooltips, EveryButtonShowsItsCommandTextInChinese) {
  ExpectEveryTipIsText();
  EXPECT_EQ(Tip(ID_TOOLBAR_STANDARD, 32858), wxString::FromUTF8("新建工程"));
  EXPECT_EQ(Tip(ID_TOOLBAR_STANDARD, 32859), wxString::FromUTF8("打开工程"));
  EXPECT_EQ(Tip(ID_TOOLBAR_PLC, 32843), wxString::FromUTF8("运行"));
  EXPECT_EQ(Tip(ID_TOOLBAR_LADDER, 32932), wxString::FromUTF8("常闭触点"));
  EXPECT_EQ(Tip(ID_TOOLBAR_SFC, 32845), wxString::FromUTF8("初始步"));
}

TEST_F(ToolbarTooltips, EveryButtonShowsItsCommandTextInEnglish) {
  UseEnglish();
  ExpectEveryTipIsText();
  EXPECT_EQ(Tip(ID_TOOLBAR_STANDARD, 32858), "New Project");
  EXPECT_EQ(Tip(ID_TOOLBAR_STANDARD, 32859), "Open Project");  // no "..." in a tooltip
  EXPECT_EQ(Tip(ID_TOOLBAR_STANDARD, 57603), "Save");
  EXPECT_EQ(Tip(ID_TOOLBAR_PLC, 32882), "Download");
  EXPECT_EQ(Tip(ID_TOOLBAR_LADDER, 32931), "Normally Open Contact");
  EXPECT_EQ(Tip(ID_TOOLBAR_COMPILE, 32993), "Compile All");
}

// Each button has an image of its own, drawn at the size asked for: no blank
// or missing drawing, and no two buttons of one toolbar alike.
TEST(ToolbarImages, EveryButtonHasItsOwnVisibleImageAtEachSize) {
  for (const tagToolbarInfo& t : g_fToolbarTable()) {
    for (int side : {16, 24}) {
      // Starts empty for each toolbar and size, so two toolbars may share a picture.
      std::vector<std::pair<int, wxImage>> drawn;
      for (int command : t.buttons) {
        if (command == ID_ZOOM_BOX) continue;
        const wxImage image = Drawn(g_fToolbarBitmap(command), side);
        ASSERT_TRUE(image.IsOk()) << command;
        EXPECT_EQ(image.GetSize(), wxSize(side, side)) << command;
        EXPECT_TRUE(HasVisiblePixels(image)) << command;
        // Comparing with the earlier images only is enough: each pair meets once, when its later
        // button is drawn.
        for (const auto& [other, otherImage] : drawn)
          EXPECT_FALSE(SamePixels(image, otherImage)) << command << " looks like " << other;
        drawn.emplace_back(command, image);
      }
    }
  }
}

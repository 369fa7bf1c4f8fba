#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/evtloop.h>

#include "app/common/Clipboard.h"
#include "app/common/MemoryClipboard.h"

namespace {
// Zero bytes inside and at the end: the block must not be cut as text.
const std::vector<uint8_t> kBlock = {0x04, 0x00, 0x00, 0x00, 'L', 'D', 0x00, 0xFF, 0x00};
}  // namespace

TEST(Clipboard, BytesRoundTripThroughTheSystemClipboardUnderTheirFormatName) {
  IClipboard& clipboard = g_fClipboard();
  ASSERT_TRUE(clipboard.SetData("LD Clip Format", kBlock));
  EXPECT_TRUE(clipboard.HasData("LD Clip Format"));
  EXPECT_FALSE(clipboard.HasData("SFC Clip Format"));

  std::vector<uint8_t> read;
  ASSERT_TRUE(clipboard.GetData("LD Clip Format", read));
  EXPECT_EQ(read, kBlock);

  read = {1, 2, 3};
  EXPECT_FALSE(clipboard.GetData("SFC Clip Format", read));
  EXPECT_TRUE(read.empty());

  // A new content replaces the old one whatever its format.
  ASSERT_TRUE(clipboard.SetData("SFC Clip Format", {7}));
  EXPECT_FALSE(clipboard.HasData("LD Clip Format"));
  ASSERT_TRUE(clipboard.GetData("SFC Clip Format", read));
  EXPECT_EQ(read, std::vector<uint8_t>{7});
}

// Asked after every key press by the menu updates; the system is asked only
// when the clipboard can have changed, and never from a modal loop.
TEST(Clipboard, TheLastAnswerServesUntilTheProgramIsActiveAgainAndWhileAModalLoopRuns) {
  IClipboard& clipboard = g_fClipboard();
  ASSERT_TRUE(clipboard.SetData("LD Clip Format", kBlock));
  ASSERT_TRUE(clipboard.HasData("LD Clip Format"));
  {
    // Another program takes the clipboard.
    wxClipboardLocker lock;
    ASSERT_TRUE(!!lock);
    ASSERT_TRUE(wxTheClipboard->SetData(new wxTextDataObject("text")));
  }
  {
    wxGUIEventLoop modal;
    wxEventLoopActivator active(&modal);
    EXPECT_TRUE(clipboard.HasData("LD Clip Format")) << "the last answer, the system not asked";
    EXPECT_FALSE(clipboard.HasData("SFC Clip Format")) << "never answered";
  }
  EXPECT_TRUE(clipboard.HasData("LD Clip Format")) << "the program stayed the active one";
  // Back from another program, which may have copied meanwhile.
  wxActivateEvent back(wxEVT_ACTIVATE_APP, true);
  wxTheApp->ProcessEvent(back);
  EXPECT_FALSE(clipboard.HasData("LD Clip Format")) << "asked again once the program is active again";
  EXPECT_FALSE(clipboard.HasData("SFC Clip Format"));
}

TEST(Clipboard, TheMemoryClipboardStandsInForTheSystemOneWhileInstalled) {
  IClipboard* system = &g_fClipboard();
  {
    MemoryClipboard memory;
    ASSERT_EQ(&g_fClipboard(), &memory);
    std::vector<uint8_t> read;
    EXPECT_FALSE(g_fClipboard().GetData("LD Clip Format", read)) << "empty at first";

    ASSERT_TRUE(g_fClipboard().SetData("LD Clip Format", kBlock));
    EXPECT_EQ(memory.bytes, kBlock);
    ASSERT_TRUE(g_fClipboard().GetData("LD Clip Format", read));
    EXPECT_EQ(read, kBlock);
    EXPECT_FALSE(g_fClipboard().HasData("SFC Clip Format"));

    memory.refuse = true;  // a clipboard that cannot be opened
    EXPECT_FALSE(g_fClipboard().SetData("LD Clip Format", {1}));
    EXPECT_FALSE(g_fClipboard().GetData("LD Clip Format", read));
    EXPECT_TRUE(read.empty());
  }
  EXPECT_EQ(&g_fClipboard(), system);
}

/*
 * Checks the splash window and the about box. The splash window is reached through static
 * functions: a switch set beforehand allows it, showing creates it, and application events are
 * passed to a filter that may hide it. Since that state is shared by the whole process, each
 * splash test resets it on leaving.
 */
#include <gtest/gtest.h>
#include <wx/stattext.h>

#include "app/startup/AboutDlg.h"
#include "app/startup/SplashWnd.h"

namespace {
// Runs its cleanup from the destructor, so a failed ASSERT, which returns early, still leaves no
// window or switch behind for the next test.
struct SplashReset {
  ~SplashReset() {
    CSplashWnd::HideSplashScreen();
    CSplashWnd::SetShowAtStartup(false);
  }
};
}  // namespace

TEST(SplashWindow, DisabledShowsNothingAndLetsEveryEventThrough) {
  SplashReset reset;
  CSplashWnd::SetShowAtStartup(false);
  CSplashWnd::ShowSplashScreen(nullptr);
  EXPECT_EQ(CSplashWnd::GetCurrent(), nullptr);
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  EXPECT_FALSE(CSplashWnd::PreTranslateAppEvent(click));
}

TEST(SplashWindow, AKeyOrButtonPressHidesItAndIsSwallowedOthersPass) {
  const wxEventType presses[] = {wxEVT_KEY_DOWN, wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN,
                                 wxEVT_MIDDLE_DOWN};
  for (wxEventType type : presses) {
    SplashReset reset;
    CSplashWnd::SetShowAtStartup(true);
    CSplashWnd::ShowSplashScreen(nullptr);
    ASSERT_NE(CSplashWnd::GetCurrent(), nullptr);
    EXPECT_EQ(CSplashWnd::GetCurrent()->GetPictureSize(), wxSize(480, 320));
    CSplashWnd* first = CSplashWnd::GetCurrent();
    CSplashWnd::ShowSplashScreen(nullptr);
    EXPECT_EQ(CSplashWnd::GetCurrent(), first) << "never a second splash window";

    wxMouseEvent move(wxEVT_MOTION);
    EXPECT_FALSE(CSplashWnd::PreTranslateAppEvent(move));
    EXPECT_NE(CSplashWnd::GetCurrent(), nullptr);
    // A plain command event carrying the type of a press is enough here, as the filter goes by the
    // event type.
    wxCommandEvent press(type);
    EXPECT_TRUE(CSplashWnd::PreTranslateAppEvent(press));
    EXPECT_EQ(CSplashWnd::GetCurrent(), nullptr);
  }
}

TEST(SplashWindow, AMissingPictureLeavesNoWindow) {
  SplashReset reset;
  CSplashWnd::SetShowAtStartup(true);
  CSplashWnd::ShowSplashScreen(nullptr, /*bitmapId=*/1);
  EXPECT_EQ(CSplashWnd::GetCurrent(), nullptr);
}

TEST(AboutBox, ShowsTheVersionAndClosesOnAClickAnywhere) {
  CAboutDlg about(nullptr);
  // The cast gives null both for a missing control and for one of another class.
  auto* version = dynamic_cast<wxStaticText*>(about.FindWindow(IDC_VERSION_TEXT));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->GetLabel(), "V2.1.2");
  EXPECT_EQ(about.GetId(), IDD_ABOUTBOX);
  // The click is queued before the box runs; its own loop delivers it.
  about.CallAfter([&about] {
    // ProcessEvent is called directly on the dialog, so no real pointer or position is involved.
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(&about);
    about.GetEventHandler()->ProcessEvent(click);
  });
  EXPECT_EQ(about.ShowModal(), wxID_OK);
}

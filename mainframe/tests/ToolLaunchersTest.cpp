// Programs the Tool menu starts, seen through a recording launcher.
#include <wx/menu.h>

#include <vector>

#include "MainFrameFixture.h"
#include "mainframe/ToolLaunchers.h"
#include "platform/base/ProgramPaths.h"

namespace {
// Catches program starts in started_ instead of running anything, so a test can compare the whole
// argument list.
class ToolLaunch : public MainFrameTest {
 protected:
  void SetUp() override {
    MainFrameTest::SetUp();
    // A fixed program folder makes the expected path the same on every machine.
    g_fSetModulePathOverride("/opt/varnix/");
    g_fSetProgramLauncher([this](const std::vector<wxString>& argv) { started_.push_back(argv); });
  }
  void TearDown() override {
    // The launcher captures this fixture, so it has to be taken out before the fixture is
    // destroyed.
    g_fSetProgramLauncher(nullptr);
    g_fSetModulePathOverride(wxString());
    MainFrameTest::TearDown();
  }

  std::vector<std::vector<wxString>> started_;
};
}  // namespace

TEST_F(ToolLaunch, CheckPowerSupplyCapacityStartsTheCheckerWithoutArguments) {
  wxMenuItem* item = frame_->GetMenuBar()->FindItem(ID_CHECK_POWER_SUPPLY);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetItemLabel(), wxString::FromUTF8("检查电源容量(&C)"));
  wxUpdateUIEvent update(ID_CHECK_POWER_SUPPLY);
  update.SetEventObject(frame_);
  frame_->ProcessWindowEvent(update);
  // An update event that no handler touched leaves the item enabled, so only an explicit disabling
  // fails here.
  EXPECT_TRUE(!update.GetSetEnabled() || update.GetEnabled());

  wxCommandEvent command(wxEVT_MENU, ID_CHECK_POWER_SUPPLY);
  command.SetEventObject(frame_);
  frame_->ProcessWindowEvent(command);
  ASSERT_EQ(started_.size(), 1u);
  // A list with one element: the program path alone, with no arguments after it.
  EXPECT_EQ(started_[0], std::vector<wxString>{"/opt/varnix/Dorvik"});
}

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include "app/common/ScriptedUserInteraction.h"
#include "app/project/ProjProperty.h"
#include "app/unitprops/FilePropDlg.h"
#include "platform/base/testing/TempFolder.h"

namespace {
constexpr int IDC_EDIT_LOCATION = 1056;
constexpr int IDC_BROWSE = 1053;
const char* const kTypicalPath = "/home/engineer/projects/conveyor-line-2/";

wxButton* EllipsisButton(wxWindow& dialog) {
  for (wxWindow* child : dialog.GetChildren())
    if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == "...")
      return button;
  return nullptr;
}
}  // namespace

// The "..." button is as wide as its text needs, and the location field holds
// a usual project path without scrolling.
TEST(DialogLayout, NewProjectShowsTheBrowseTextAndAWholePath) {
  ScopedSettingsFolder settings;
  ScriptedUserInteraction script;
  CProjProperty dialog(nullptr, 0, 0, "", "", "");
  auto* browse = dynamic_cast<wxButton*>(dialog.FindWindow(IDC_BROWSE));
  ASSERT_NE(browse, nullptr);
  EXPECT_EQ(browse->GetLabel(), "...");
  EXPECT_GE(browse->GetSize().x, browse->GetBestSize().x);
  wxWindow* location = dialog.FindWindow(IDC_EDIT_LOCATION);
  ASSERT_NE(location, nullptr);
  EXPECT_GT(location->GetSize().x, location->GetTextExtent(kTypicalPath).x);
}

TEST(DialogLayout, InterruptPropertiesShowTheChooseText) {
  tagFileProp record;
  record.nId = 3;
  record.nProgType = 2;
  record.strName = "INT_1";
  CFilePropDlg dialog(nullptr, record, true, nullptr);
  wxButton* choose = EllipsisButton(dialog);
  ASSERT_NE(choose, nullptr);
  EXPECT_TRUE(choose->IsShown());
  EXPECT_GE(choose->GetSize().x, choose->GetBestSize().x);
}

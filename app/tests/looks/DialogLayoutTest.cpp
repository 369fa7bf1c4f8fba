#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "app/common/ScriptedUserInteraction.h"
#include "app/project/ProjProperty.h"
#include "app/testing/ScopedEnglish.h"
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

// Every column but the last is as wide as its caption and a margin, and the
// last one takes the rest of the list, so no caption is cut while the list
// has room to spare.
TEST(DialogLayout, InterruptChoiceColumnsShowTheirCaptionsAndFillTheList) {
  ScopedEnglish english;
  const std::map<int, wxString> events{{0, "X0 input rising edge interrupt"},
                                       {3, "X3 input rising edge interrupt"}};
  std::list<tagFileProp> files(1);
  files.front().nId = 3;
  files.front().nProgType = 2;
  files.front().nNumber = 3;
  files.front().strName = "INT_1";
  CIntListDlg dialog("INT_1", &events, files, 3, nullptr);
  for (wxListCtrl* list : {dialog.GetFreeList(), dialog.GetAllocatedList()}) {
    const int columns = list->GetColumnCount();
    ASSERT_GT(columns, 1);
    int total = 0;
    for (int c = 0; c < columns; ++c) {
      wxListItem column;
      column.SetMask(wxLIST_MASK_TEXT);
      list->GetColumn(c, column);
      if (c + 1 < columns) {
        EXPECT_EQ(list->GetColumnWidth(c), list->GetTextExtent(column.GetText()).x + 15)
            << column.GetText();
      }
      total += list->GetColumnWidth(c);
    }
    EXPECT_EQ(total, list->GetClientSize().x);
  }
}

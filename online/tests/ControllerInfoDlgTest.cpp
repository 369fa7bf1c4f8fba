// The controller information dialog as the user reads it.
#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>

#include "app/testing/ScopedEnglish.h"
#include "online/ControllerInfoDlg.h"

// The headings are compared as English text, so the language must be in place before the dialog is
// built; the ASSERT stops the test if it is not.
TEST(ControllerInfoDialog, ModuleListHeadingsAreNotCutShort) {
  ScopedEnglish english;
  ASSERT_TRUE(english.Ok());
  const tagZRDInfo info{};
  CZRDInfoDlg dialog(info, nullptr);
  wxListCtrl* modules = dialog.Modules();
  const char* headings[] = {"Module no.", "Module type", "Input", "Output", "Version number", "Module State"};
  ASSERT_EQ(modules->GetColumnCount(), 6);
  for (int col = 0; col < 6; ++col) {
    wxListItem item;
    // GetColumn fills in just what the mask asks for; without the text bit the heading would come
    // back empty.
    item.SetMask(wxLIST_MASK_TEXT);
    modules->GetColumn(col, item);
    EXPECT_EQ(item.GetText(), headings[col]);
    // The heading has padding on both sides of its text.
    EXPECT_GE(modules->GetColumnWidth(col), modules->GetTextExtent(headings[col]).x + 10) << headings[col];
  }
}

TEST(ControllerInfoDialog, ACaptionRepeatedAsTheLabelOfItsRowShowsBoth) {
  ScopedEnglish english;
  ASSERT_TRUE(english.Ok());
  const tagZRDInfo info{};
  CZRDInfoDlg dialog(info, nullptr);
  int shown = 0;
  // Category captions are skipped by the default iteration flags. wxPG_ITERATE_ALL visits them
  // too, so the caption and the row of the same name are both counted.
  for (wxPropertyGridIterator it = dialog.Properties()->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
    if ((*it)->GetLabel() == "Program capacity") ++shown;
  EXPECT_EQ(shown, 2);
}

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "app/find/FindReplaceDlg.h"
#include "app/find/FindSheetWindow.h"
#include "platform/base/testing/TempFolder.h"

// Find and Replace opens with the keyboard in its text, all of it selected,
// so that a search typed at once replaces the last one.
TEST(FindSheetFocus, TheSheetOpensWithItsLastTextSelected) {
  ScopedSettingsFolder settings;
  wxFrame owner(nullptr, wxID_ANY, "owner");
  owner.Show();
  wxEvtHandler receiver;
  CFindReplaceDlg sheet(&receiver);
  sheet.Initialize();
  sheet.FindPage().strFind = "X10";
  const struct {
    int page;
    const char* text;
  } cases[] = {{FIND_PAGE_FIND, "X10"}, {FIND_PAGE_REPLACE, "X10"}, {FIND_PAGE_FIND, "X10"}};
  for (const auto& c : cases) {
    sheet.Show(c.page, &owner);
    wxTheApp->ProcessPendingEvents();
    wxTextCtrl* find = sheet.GetWindow()->GetPage(c.page).find;
    EXPECT_EQ(find->GetValue(), wxString(c.text)) << c.page;
    EXPECT_EQ(wxWindow::FindFocus(), find) << c.page;
    EXPECT_EQ(find->GetStringSelection(), wxString(c.text)) << c.page;
  }
  sheet.DestroyWindow();
}

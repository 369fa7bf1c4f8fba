/*
 * Tests the find and replace sheet from two sides. With a recorder as its target, the sheet alone
 * is checked: which requests it sends, which it refuses with a message, and what it keeps in the
 * settings store. With an IL view as its target, the same button presses run through to the
 * editor, and the tests look at selection, text and messages. Controls are filled first and
 * PressButton then acts on the page named.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/find/FindSheetWindow.h"
#include "editors/text/ILView.h"
#include "editors/text/tests/ILEditorFixture.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"

namespace {

// Records the requests the sheet sends.
class RequestRecorder : public wxEvtHandler {
 public:
  // Keeps the request code carried in the message's WParam, in the order of arrival.
  RequestRecorder() {
    Bind(EVT_WINDOW_MESSAGE, [this](CWindowMessageEvent& e) { requests.push_back(e.GetWParam()); },
         WM_FIND_REQUEST);
  }
  std::vector<int> requests;
};

// Holds a sheet that reports to the recorder. The script collects the message boxes, so a refused
// request shows as a message there and as nothing in the recorder.
class FindSheet : public ILEditorFixture {
 protected:
  FindSheet() { sheet.Initialize(); }
  // Runs before the base fixture is destroyed, so the sheet's window is gone by then.
  ~FindSheet() override { sheet.DestroyWindow(); }
  CFindSheetWindow::Page& Page(int page) { return sheet.GetWindow()->GetPage(page); }
  std::vector<wxString> MessageTexts() {
    std::vector<wxString> texts;
    for (const auto& m : script->Messages()) texts.push_back(m.text);
    return texts;
  }

  // Declared before the sheet, which takes its address; members are destroyed in reverse order, so
  // the recorder outlives the sheet.
  RequestRecorder recorder;
  CFindReplaceDlg sheet{&recorder};
};

TEST_F(FindSheet, FindTextTravelsToTheReplacePage) {
  sheet.Show(FIND_PAGE_FIND, window);
  Page(FIND_PAGE_FIND).find->SetValue("X1");
  // Changing the page is what carries the find text over; the replace box stays empty.
  sheet.GetWindow()->SelectPage(FIND_PAGE_REPLACE);
  EXPECT_EQ(Page(FIND_PAGE_REPLACE).find->GetValue(), "X1");
  EXPECT_EQ(Page(FIND_PAGE_REPLACE).replace->GetValue(), "");
}

TEST_F(FindSheet, IncompleteRequestsAreRefusedWithAMessage) {
  struct Case {
    int page;
    int button;
    const char* find;
    const char* replace;
    const char* message;
  };
  // An empty find text is reported first, even when a replacement is given. The go-to page uses
  // the same button id as "find next" and has its own message.
  const Case cases[] = {
      {FIND_PAGE_FIND, IDC_FIND_NEXT, "", "", "Input the content for find"},
      {FIND_PAGE_REPLACE, IDC_REPLACE, "", "Y1", "Input the content for find"},
      {FIND_PAGE_REPLACE, IDC_REPLACE, "X1", "", "Input the content for replace"},
      {FIND_PAGE_REPLACE, IDC_REPLACE_ALL, "X1", "X1",
       "The contents for find and replacement cannot be identical"},
      {FIND_PAGE_GOTO, IDC_FIND_NEXT, "", "", "Input the no. of the line to go to"},
  };
  sheet.Show(FIND_PAGE_FIND, window);
  for (const Case& c : cases) {
    sheet.GetWindow()->SelectPage(c.page);
    Page(c.page).find->SetValue(c.find);
    // Not every page has a replace box; the pointer is null where there is none.
    if (Page(c.page).replace) Page(c.page).replace->SetValue(c.replace);
    sheet.GetWindow()->PressButton(c.page, c.button);
    ASSERT_FALSE(script->Messages().empty());
    EXPECT_EQ(script->Messages().back().text, c.message) << c.find << "/" << c.replace;
  }
  // One message for each case, so no request was refused twice or let through silently.
  EXPECT_EQ(script->Messages().size(), std::size(cases));
  EXPECT_TRUE(recorder.requests.empty());
}

TEST_F(FindSheet, FindNextStartsTheRoundAndReplaceAllKeepsItFresh) {
  sheet.Show(FIND_PAGE_REPLACE, window);
  EXPECT_TRUE(sheet.IsFirstSearch());
  Page(FIND_PAGE_REPLACE).find->SetValue("X1");
  Page(FIND_PAGE_REPLACE).replace->SetValue("X10");
  sheet.GetWindow()->PressButton(FIND_PAGE_REPLACE, IDC_REPLACE_ALL);
  // Replacing all does not begin a round, so the next search is still the first one. Find next
  // ends that state and hiding the window brings it back.
  EXPECT_TRUE(sheet.IsFirstSearch());
  sheet.GetWindow()->PressButton(FIND_PAGE_REPLACE, IDC_FIND_NEXT);
  EXPECT_FALSE(sheet.IsFirstSearch());
  sheet.GetWindow()->Hide();
  EXPECT_TRUE(sheet.IsFirstSearch());
  EXPECT_EQ(recorder.requests, (std::vector<int>{FIND_REQUEST_REPLACE_ALL, FIND_REQUEST_FIND_NEXT}));
  // What was asked is kept for the next start.
  wxString find, replace;
  CResourceCenter::m_pSimpleDatas->Read("FindWhat", &find);
  CResourceCenter::m_pSimpleDatas->Read("ReplaceWith", &replace);
  EXPECT_EQ(find, "X1");
  EXPECT_EQ(replace, "X10");
}

TEST_F(FindSheet, PagesOpenWithTheSavedTextAndOptions) {
  CResourceCenter::m_pSimpleDatas->Write("FindWhat", wxString("D0"));
  CResourceCenter::m_pSimpleDatas->Write("bMatchCase", 1);
  CResourceCenter::m_pSimpleDatas->Write("bWholeWord", 1);
  // The values are written before this second sheet is initialized, so it can pick them up.
  CFindReplaceDlg saved(&recorder);
  saved.Initialize();
  saved.Show(FIND_PAGE_FIND, window);
  CFindSheetWindow::Page& page = saved.GetWindow()->GetPage(FIND_PAGE_FIND);
  EXPECT_EQ(page.find->GetValue(), "D0");
  EXPECT_TRUE(page.matchCase->GetValue());
  EXPECT_TRUE(page.wholeWord->GetValue());
  // No direction was written above, and the page opens searching downward.
  EXPECT_TRUE(page.downward->GetValue());
  saved.GetWindow()->PressButton(FIND_PAGE_FIND, IDC_FIND_NEXT);
  EXPECT_TRUE(saved.MatchCase());
  EXPECT_TRUE(saved.MatchWholeWord());
  EXPECT_EQ(saved.GetFindString(), "D0");
  saved.DestroyWindow();
}

TEST_F(FindSheet, NoReplacingWhileTheDocumentIsLocked) {
  // Set before the sheet is shown, and lifted below while it is on screen: the buttons have to
  // follow in both cases.
  sheet.EnableReplace(false);
  sheet.Show(FIND_PAGE_REPLACE, window);
  EXPECT_FALSE(Page(FIND_PAGE_REPLACE).replaceButton->IsEnabled());
  EXPECT_FALSE(Page(FIND_PAGE_REPLACE).replaceAllButton->IsEnabled());
  // Both texts are filled in and differ, so the lock is the only reason left to refuse the
  // request.
  Page(FIND_PAGE_REPLACE).find->SetValue("X1");
  Page(FIND_PAGE_REPLACE).replace->SetValue("X2");
  sheet.GetWindow()->PressButton(FIND_PAGE_REPLACE, IDC_REPLACE);
  sheet.GetWindow()->PressButton(FIND_PAGE_REPLACE, IDC_REPLACE_ALL);
  EXPECT_TRUE(recorder.requests.empty());
  sheet.EnableReplace(true);
  EXPECT_TRUE(Page(FIND_PAGE_REPLACE).replaceButton->IsEnabled());
}

TEST_F(FindSheet, ClosingKeepsThePlaceWhichStaysOnScreen) {
  // A saved place close to the lower right corner of a 1280 x 1024 screen, where the sheet would
  // hang over the edge. The limits checked below assume that screen size.
  CResourceCenter::m_pSimpleDatas->Write("FindDlgPos_X", 1275L);
  CResourceCenter::m_pSimpleDatas->Write("FindDlgPos_Y", 1020L);
  sheet.Show(FIND_PAGE_GOTO, window);
  const wxRect shown = sheet.GetWindow()->GetRect();
  EXPECT_LE(shown.GetRight(), 1280);
  EXPECT_LE(shown.GetBottom(), 1024);
  EXPECT_EQ(sheet.GetActivePage(), FIND_PAGE_GOTO);
  sheet.GetWindow()->PressButton(FIND_PAGE_GOTO, IDC_SHEET_CANCEL);
  EXPECT_FALSE(sheet.HasWindow());
  long x = 0;
  CResourceCenter::m_pSimpleDatas->Read("FindDlgPos_X", &x);
  // Cancel stored the corrected place, not the one written at the start.
  EXPECT_LT(x, 1275L);
}

TEST_F(FindSheet, TheSheetMayGoBeforeItsWindow) {
  wxWindow* shown = nullptr;
  {
    // Destroyed at the end of the block without DestroyWindow, while its window is still shown.
    CFindReplaceDlg shortLived(&recorder);
    shortLived.Show(FIND_PAGE_FIND, window);
    shown = shortLived.GetWindow();
    ASSERT_NE(shown, nullptr);
  }
  // The window is deleted at the next idle time, and must not reach back.
  wxTheApp->ProcessIdle();
  EXPECT_TRUE(recorder.requests.empty());
}

// The view answers the sheet's requests.
class FindInView : public FindSheet {
 protected:
  FindInView() {
    // The tests below work on the view's own editor, the one that the sheet's requests reach.
    editor = shown.view.GetEditor();
    // Gives the host the sheet that reports to this view.
    host.sheet = &viewSheet;
    viewSheet.Initialize();
    viewSheet.Show(FIND_PAGE_FIND, window);
  }
  ~FindInView() override { viewSheet.DestroyWindow(); }
  void Request(int page, int button, const char* find, const char* replace = "") {
    viewSheet.GetWindow()->SelectPage(page);
    viewSheet.GetWindow()->GetPage(page).find->SetValue(find);
    if (auto* r = viewSheet.GetWindow()->GetPage(page).replace) r->SetValue(replace);
    viewSheet.GetWindow()->PressButton(page, button);
  }

  // Has to come before viewSheet, which takes the address of its view, and is destroyed after it.
  ViewOnDocument shown{doc.get()};
  CILView& view = shown.view;
  wxFrame* viewWindow = shown.window;
  CFindReplaceDlg viewSheet{&shown.view};
};

TEST_F(FindInView, GoToRefusesLinesOutsideTheProgram) {
  Load("LD\t\t X0\nOUT\t\t Y0\n");
  // Lines count from 1, and the final line feed opens an empty third line. So 0 and 4 are the
  // nearest numbers outside the range.
  for (const char* line : {"0", "4"}) Request(FIND_PAGE_GOTO, IDC_FIND_NEXT, line);
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{"exceeds the valid line no. range ",
                                                   "exceeds the valid line no. range "}));
  Request(FIND_PAGE_GOTO, IDC_FIND_NEXT, "2");
  // The whole line is selected without its line feed, and no further message appears.
  EXPECT_EQ(editor->GetSelectedText(), "OUT\t\t Y0");
  EXPECT_EQ(script->Messages().size(), 2u);
}

TEST_F(FindInView, ReplaceAllReportsTheCountAndNothingWhileMonitoring) {
  Load("LD\t\t X1\nAND\t\t X1\n");
  host.monitoring = true;
  Request(FIND_PAGE_REPLACE, IDC_REPLACE_ALL, "X1", "X2");
  // While monitoring, the request leaves the text alone and shows no message: the list checked
  // further down holds just the later one.
  EXPECT_EQ(editor->GetText(), "LD\t\t X1\nAND\t\t X1\n");
  host.monitoring = false;
  Request(FIND_PAGE_REPLACE, IDC_REPLACE_ALL, "X1", "X2");
  EXPECT_EQ(editor->GetText(), "LD\t\t X2\nAND\t\t X2\n");
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{"Replace completed, total 2 items replaced"}));
  // No X1 is left, so nothing is replaced and the message count stays at 1.
  Request(FIND_PAGE_REPLACE, IDC_REPLACE_ALL, "X1", "X2");
  EXPECT_EQ(script->Messages().size(), 1u);
}

TEST_F(FindInView, TheSheetMovesOffTheMatchItWouldCover) {
  Load("LD\t\t X0\nLD\t\t X0\nLD\t\t X0\nAND\t\t X1\n");
  viewWindow->Move(100, 400);
  const wxPoint match = editor->ClientToScreen(editor->PointFromPosition(editor->PositionFromLine(3) + 6));
  // Puts the sheet's corner 20 to the left of and 10 above the match, so that the sheet lies over
  // it.
  viewSheet.GetWindow()->Move(match.x - 20, match.y - 10);
  Request(FIND_PAGE_FIND, IDC_FIND_NEXT, "X1");
  ASSERT_EQ(editor->GetSelectedText(), "X1");
  // Worked out again after the search, as the view may have scrolled to show the match.
  const wxPoint now = editor->ClientToScreen(editor->PointFromPosition(editor->GetSelectionStart()));
  EXPECT_FALSE(viewSheet.GetWindow()->GetScreenRect().Contains(now));
}

TEST_F(FindInView, FindCommandsOpenTheSheetOnTheirPages) {
  for (int id : {57636, 57641, 32866}) {
    wxCommandEvent command(wxEVT_MENU, id);
    // Handles the command in the view and its own chain of handlers, without passing it on to a
    // parent or the application.
    view.ProcessEventLocally(command);
  }
  EXPECT_EQ(host.shownPages, (std::vector<int>{FIND_PAGE_FIND, FIND_PAGE_REPLACE, FIND_PAGE_GOTO}));
}

}  // namespace

/*
 * Checks the output pane on two levels: COutputPages, which works without a window and decides
 * what a page holds, what is selected and which tab comes forward, and the COutputBar window with
 * its list boxes. In the window tests most lines enter through CErrorCenter, which passes them to
 * the bar registered as its output window. The lists take new lines later, so pending events are
 * processed before a test looks for them. CErrorCenter is static and shared between tests, so the
 * fixture destroys it before and after each one.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/notebook.h>

#include "app/output/OutputBar.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {
// Sets only the fields the page tests vary; the others keep their defaults.
tagErrorMessage Line(const char* code, const char* text, int page, int index) {
  tagErrorMessage m;
  m.strCode = code;
  m.strText = text;
  m.nPage = page;
  m.nIndex = index;
  return m;
}
}  // namespace

TEST(OutputPages, TabsFollowThePageOrderCompileCommunicationConversionFind) {
  EXPECT_EQ(COutputPages::TabOfPage(PAGE_COMPILE), 0);
  EXPECT_EQ(COutputPages::TabOfPage(PAGE_COMMUNICATION), 1);
  EXPECT_EQ(COutputPages::TabOfPage(PAGE_CONVERSION), 2);
  EXPECT_EQ(COutputPages::TabOfPage(PAGE_FIND), 3);
  EXPECT_EQ(COutputPages::TabOfPage(7), COutputPages::kNoTab);
}

TEST(OutputPages, WhileMonitoringOnlyLoudLinesBringTheirTabForward) {
  struct Case {
    const char* code;
    int page;
    bool monitoring;
    int tab;
  };
  // The same W2001 line stands here with monitoring on and off, giving kNoTab and 1, so the flag
  // alone makes the difference.
  const Case cases[] = {
      {"W2001", PAGE_COMMUNICATION, true, COutputPages::kNoTab},
      {"W2002", PAGE_COMMUNICATION, true, 1},
      {"W2003", PAGE_COMMUNICATION, true, 1},
      {"E2005", PAGE_COMMUNICATION, true, 1},
      {"", PAGE_FIND, true, COutputPages::kNoTab},
      {"", PAGE_COMPILE, true, 0},  // compile lines always come forward
      {"W2001", PAGE_COMMUNICATION, false, 1},
      {"", PAGE_CONVERSION, false, 2},
  };
  for (const Case& c : cases) {
    // New pages for each case, so that no earlier line or selection influences which tab comes
    // forward.
    COutputPages pages;
    pages.SetMonitoring(c.monitoring);
    const tagErrorMessage m = Line(c.code, "text", c.page, 0);
    EXPECT_EQ(pages.Deliver(OUTPUT_INSERT, &m, true).tabToFront, c.tab) << c.code << " " << c.page;
  }
}

TEST(OutputPages, LinesWithoutTextOrIndexOrPageChangeNothingButTheSelection) {
  COutputPages pages;
  tagErrorMessage m = Line("", "a", PAGE_COMPILE, 0);
  pages.Deliver(OUTPUT_INSERT, &m, true);
  m = Line("", "", PAGE_COMPILE, 0);
  pages.Deliver(OUTPUT_INSERT, &m, true);
  m = Line("", "b", PAGE_COMPILE, -1);
  pages.Deliver(OUTPUT_INSERT, &m, true);
  // There is no page 9, so the page in front stays 0, the compile page.
  m = Line("", "c", 9, 0);
  EXPECT_EQ(pages.Deliver(OUTPUT_INSERT, &m, true).page, 0);
  EXPECT_EQ(pages.Lines(PAGE_COMPILE), std::vector<wxString>{"a"});
  // The lines that were not inserted still moved the selection: the one without text set it to 0,
  // then "b" with index -1 cleared it. The line for page 9 left it alone.
  EXPECT_EQ(pages.GetSelection(PAGE_COMPILE), -1);
  // A hidden pane is shown by any delivered line.
  EXPECT_TRUE(pages.Deliver(OUTPUT_INSERT, &m, false).showBar);
}

TEST(OutputPages, ReplaceDeletesTheSelectedLineFirstAndInsertsWithoutOne) {
  CErrorCenter::Destroy();
  COutputPages pages;
  for (int i = 0; i < 3; ++i) {
    const tagErrorMessage m = Line("", i == 0 ? "a" : i == 1 ? "b" : "c", PAGE_COMMUNICATION, i);
    pages.Deliver(OUTPUT_INSERT, &m, true);
  }
  // The selection says which line goes and the index says where the new one comes in. Deleting "b"
  // first leaves a, c, and inserting at 1 gives a, B, c. In the other order "B" would push "b" to
  // index 2, and the selection would no longer point at it.
  pages.SetSelection(PAGE_COMMUNICATION, 1);
  tagErrorMessage m = Line("", "B", PAGE_COMMUNICATION, 1);
  pages.Deliver(OUTPUT_REPLACE, &m, true);
  EXPECT_EQ(pages.Lines(PAGE_COMMUNICATION), (std::vector<wxString>{"a", "B", "c"}));
  EXPECT_EQ(pages.GetSelection(PAGE_COMMUNICATION), 1);

  pages.ClearPage(PAGE_FIND);
  m = Line("", "x", PAGE_FIND, 0);
  pages.Deliver(OUTPUT_REPLACE, &m, true);  // nothing selected: only the insert
  EXPECT_EQ(pages.Lines(PAGE_FIND), std::vector<wxString>{"x"});

  // The clear actions are numbered upwards from page 1, hence the minus 1. They carry no line, so
  // the message may be null.
  pages.Deliver(OUTPUT_CLEAR_PAGE1 + PAGE_COMMUNICATION - 1, nullptr, true);
  EXPECT_TRUE(pages.Lines(PAGE_COMMUNICATION).empty());
}

TEST(OutputPages, PositionToWrongNeedsACodedLineOnTheCompileOrConversionPage) {
  EXPECT_TRUE(COutputPages::CanPositionToWrong(PAGE_COMPILE, 0, "E1001"));
  EXPECT_TRUE(COutputPages::CanPositionToWrong(PAGE_CONVERSION, 2, "W3001"));
  // From here each condition is broken once while the other two hold: the page, the index, the
  // code.
  EXPECT_FALSE(COutputPages::CanPositionToWrong(PAGE_FIND, 0, "E1001"));
  EXPECT_FALSE(COutputPages::CanPositionToWrong(PAGE_COMPILE, -1, "E1001"));
  EXPECT_FALSE(COutputPages::CanPositionToWrong(PAGE_COMPILE, 0, ""));
}

TEST(OutputPages, ALineLeadsToItsProgramPositionByItsKind) {
  tagErrorMessage m;
  m.strFilePath = "/p/POUS/MAIN.ld";
  struct Case {
    int page, kind, ldRow, ldCol, line;
    tagLocateTarget::Kind target;
  };
  // The kind decides which position must be set: kind 0 needs a row and kind 3 a line, while kind
  // 1 gets by with all of them at -1. A line on the communication page leads nowhere even with row
  // and column set, and neither does the unknown kind 9.
  const Case cases[] = {
      {PAGE_COMPILE, 0, 3, 4, -1, tagLocateTarget::PROGRAM},
      {PAGE_COMPILE, 0, -1, 4, -1, tagLocateTarget::NONE},
      {PAGE_CONVERSION, 1, -1, -1, -1, tagLocateTarget::PROGRAM},
      {PAGE_FIND, 3, -1, -1, 7, tagLocateTarget::PROGRAM},
      {PAGE_FIND, 3, -1, -1, -1, tagLocateTarget::NONE},
      {PAGE_COMPILE, 4, -1, -1, -1, tagLocateTarget::SYSTEM_BLOCK_SAVING_RANGE},
      {PAGE_COMMUNICATION, 0, 1, 1, -1, tagLocateTarget::NONE},
      {PAGE_COMPILE, 9, 1, 1, 1, tagLocateTarget::NONE},
  };
  for (const Case& c : cases) {
    m.nLocateKind = c.kind;
    m.nLDRow = c.ldRow;
    m.nLDCol = c.ldCol;
    m.nLine = c.line;
    EXPECT_EQ(COutputPages::LocateTarget(c.page, 0, m).kind, c.target) << c.page << " " << c.kind;
  }
  // The line number is still 1 from the last case, so it is the empty path that leaves kind 3
  // without a target.
  m.strFilePath.clear();
  m.nLocateKind = 3;
  EXPECT_EQ(COutputPages::LocateTarget(PAGE_FIND, 0, m).kind, tagLocateTarget::NONE);
}

// Puts a bar into a frame and records what it asks of its surroundings. The frame is the bar's
// parent and deletes it, so TearDown destroys only the frame, and does so after the error centre
// that sends to the bar.
class OutputWindow : public testing::Test {
 protected:
  void SetUp() override {
    CErrorCenter::Destroy();
    frame_ = new wxFrame(nullptr, wxID_ANY, "output");
    bar_ = new COutputBar(frame_, wxID_ANY);
    COutputBar::Hooks hooks;
    // shown_ stands for the pane: the bar reads back through isBarShown what it last set through
    // showBar.
    hooks.showBar = [this](bool show) { shown_ = show; };
    hooks.isBarShown = [this] { return shown_; };
    hooks.locate = [this](const tagLocateTarget& t) { targets_.push_back(t); };
    bar_->SetHooks(hooks);
    // Registered last, so the hooks are already set when the first line arrives.
    CErrorCenter::SetOutputWnd(bar_);
  }
  void TearDown() override {
    CErrorCenter::Destroy();
    frame_->Destroy();
  }
  wxFrame* frame_ = nullptr;
  COutputBar* bar_ = nullptr;
  bool shown_ = false;
  std::vector<tagLocateTarget> targets_;
};

TEST_F(OutputWindow, ErrorCentreLinesAppearOnTheirPageAndShowThePane) {
  tagErrorMessage m;
  m.strText = "MAIN: 1 error";
  m.nPage = PAGE_CONVERSION;
  ASSERT_TRUE(CErrorCenter::AddMessage(m));
  // The pane is shown at once, before any pending event is processed; only the list content comes
  // later.
  EXPECT_TRUE(shown_);
  wxTheApp->ProcessPendingEvents();  // the list takes a burst of lines at once
  ASSERT_EQ(bar_->GetList(PAGE_CONVERSION)->GetCount(), 1u);
  EXPECT_EQ(bar_->GetList(PAGE_CONVERSION)->GetString(0), "MAIN: 1 error");
  EXPECT_EQ(bar_->GetTabs()->GetSelection(), 2);
  // Clearing through the bar empties the error centre's page as well, so the two do not drift
  // apart.
  bar_->ClearPage(PAGE_CONVERSION);
  EXPECT_EQ(bar_->GetList(PAGE_CONVERSION)->GetCount(), 0u);
  EXPECT_EQ(CErrorCenter::GetMessageCount(PAGE_CONVERSION), 0);
}

TEST_F(OutputWindow, LinesOfABurstReachTheListInOrderAcrossClearsAndReplacements) {
  // The lambda returns nothing because ASSERT_TRUE needs a void function. A failure leaves only
  // the lambda, not the test.
  auto add = [](const wxString& text) {
    tagErrorMessage m;
    m.strText = text;
    m.nPage = PAGE_COMPILE;
    ASSERT_TRUE(CErrorCenter::AddMessage(m));
  };
  // Processes the pending events first, so the result holds the lines delivered up to this call.
  auto shown = [this] {
    wxTheApp->ProcessPendingEvents();
    std::vector<wxString> lines;
    for (const wxString& line : bar_->GetList(PAGE_COMPILE)->GetStrings()) lines.push_back(line);
    return lines;
  };
  for (int i = 0; i < 2000; ++i) add(wxString::Format("line %d", i));
  std::vector<wxString> lines = shown();
  ASSERT_EQ(lines.size(), 2000u);
  EXPECT_EQ(lines.front(), "line 0");
  EXPECT_EQ(lines.back(), "line 1999");
  EXPECT_EQ(bar_->GetList(PAGE_COMPILE)->GetSelection(), 1999);
  add("after");
  EXPECT_EQ(shown().back(), "after");
  EXPECT_EQ(shown().size(), 2001u);
  // A clear in the middle of a burst: only what came after it stays.
  add("gone");
  // "gone" has not been given time to reach the list. The clear has to drop it there too, or it
  // would turn up in front of "kept".
  CErrorCenter::ClearMessage(PAGE_COMPILE);
  add("kept");
  EXPECT_EQ(shown(), std::vector<wxString>{"kept"});
  // A replacement of the selected line takes its place.
  tagErrorMessage replacement;
  replacement.strText = "replaced";
  replacement.nPage = PAGE_COMPILE;
  replacement.nIndex = 0;
  // Sent straight to the bar, past the error centre. "kept" is selected at index 0, so it is
  // deleted and the new line takes index 0.
  COutputMessageEvent event(OUTPUT_REPLACE, replacement);
  bar_->ProcessWindowEvent(event);
  EXPECT_EQ(shown(), std::vector<wxString>{"replaced"});
}

TEST_F(OutputWindow, DoubleClickingACompileLineJumpsToItsLocation) {
  tagErrorMessage m;
  m.strText = "error in MAIN";
  m.nPage = PAGE_COMPILE;
  m.strFilePath = "/project/POUS/MAIN.ld";
  m.nLocateKind = 0;
  m.nLDRow = 2;
  m.nLDCol = 5;
  ASSERT_TRUE(CErrorCenter::AddMessage(m));
  wxTheApp->ProcessPendingEvents();
  wxListBox* list = bar_->GetList(PAGE_COMPILE);
  // Selecting from code sends no event, so the double click is built by hand below, with the list
  // as its source and the line index as its number.
  list->SetSelection(0);
  wxCommandEvent dclick(wxEVT_LISTBOX_DCLICK, list->GetId());
  dclick.SetEventObject(list);
  dclick.SetInt(0);
  list->GetEventHandler()->ProcessEvent(dclick);
  ASSERT_EQ(targets_.size(), 1u);
  EXPECT_EQ(targets_[0].kind, tagLocateTarget::PROGRAM);
  EXPECT_EQ(targets_[0].strPath, "/project/POUS/MAIN.ld");
  EXPECT_EQ(targets_[0].nLDRow, 2);
  EXPECT_EQ(targets_[0].nLDCol, 5);
}

TEST_F(OutputWindow, TheMonitorTabComesAndGoesWithMonitoring) {
  EXPECT_TRUE(bar_->ShowElemMonPage());
  EXPECT_EQ(bar_->GetTabs()->GetPageCount(), 5u);
  // The monitor tab is the fifth, so its index is 4. Hiding it leaves four tabs and brings the
  // first one forward.
  EXPECT_EQ(bar_->GetTabs()->GetSelection(), 4);
  EXPECT_TRUE(bar_->IsElemMonDirty());
  EXPECT_TRUE(bar_->HideElemMonPage());
  EXPECT_EQ(bar_->GetTabs()->GetPageCount(), 4u);
  EXPECT_EQ(bar_->GetTabs()->GetSelection(), 0);
}

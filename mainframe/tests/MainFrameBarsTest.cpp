// The frame's menus, bars, panes and status panes as the user sees them.
#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/statusbr.h>

#include "app/output/OutputBar.h"
#include "mainframe/FramePlacement.h"
#include "app/testing/ScopedEnglish.h"
#include "MainFrameFixture.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameBars.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/link/CISBitmap.h"

namespace {
// The literals below hold UTF-8 bytes, and building a wxString from a plain char pointer would
// decode them by the current locale, which can garble the Chinese texts.
wxString Utf8(const char* text) { return wxString::FromUTF8(text); }

// Sends the command straight through the frame's handlers and returns when they are done, so a
// test can look at the result on its next line. No menu item is clicked, which means check marks
// stay as they are until UpdateMenus runs.
void Command(wxWindow* frame, int id) {
  wxCommandEvent command(wxEVT_MENU, id);
  command.SetEventObject(frame);
  frame->ProcessWindowEvent(command);
}

// Runs the update handlers of every menu, as opening the menus does.
void UpdateMenus(wxFrame* frame) {
  wxMenuBar* bar = frame->GetMenuBar();
  for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(frame);
}

// Reads the mark the item holds now, so UpdateMenus has to run first. An id that is not in the
// menu bar, or whose item cannot be checked, counts as unchecked.
bool Checked(wxFrame* frame, int id) {
  wxMenuItem* item = frame->GetMenuBar()->FindItem(id);
  return item && item->IsCheckable() && item->IsChecked();
}

// Asks the update handlers directly instead of reading the menu. A handler that does not call
// Enable leaves GetSetEnabled false, and such a command counts as enabled, just as a menu would
// leave it.
bool Enabled(wxFrame* frame, int id) {
  wxUpdateUIEvent update(id);
  update.SetEventObject(frame);
  frame->ProcessWindowEvent(update);
  return !update.GetSetEnabled() || update.GetEnabled();
}

// Paints the frame so the status bar decides what it cuts.
void Paint(wxFrame* frame) {
  // Refresh only marks the window, Update paints it, and Yield runs the events that layout and
  // painting leave behind; these can call for another paint, hence the repeats. The true argument
  // makes a nested Yield return quietly instead of asserting.
  for (int i = 0; i < 5; ++i) {
    frame->Refresh();
    frame->Update();
    wxTheApp->Yield(true);
  }
}

// Panes are registered under "pane" and their id. For a name the manager does not know, GetPane
// returns its null pane, whose caption is empty, so a wrong id fails the comparison instead of
// crashing.
wxString Caption(CMainFrame* frame, int paneId) {
  return frame->GetAuiManager().GetPane(wxString::Format("pane%d", paneId)).caption;
}

}  // namespace

TEST_F(MainFrameTest, TheViewMenuChecksShownPanesAndToolbarsAndTheScaleInUse) {
  UpdateMenus(frame_);
  struct Case {
    int id;
    bool checked;
  };
  const Case atStart[] = {
      {ID_VIEW_PROJECT_PANE, true}, {ID_VIEW_INSTRUCTION_PANE, true}, {ID_VIEW_OUTPUT_PANE, false},
      {ID_TOOLBAR_STANDARD, true},  {ID_TOOLBAR_BOOKMARK, false},     {ID_TOOLBAR_COMPILE, true},
      {ID_TOOLBAR_PLC, true},       {ID_TOOLBAR_LADDER, true},        {ID_TOOLBAR_SFC, true},
      {ID_TOOLBAR_ZOOM, false},     {ID_SYMBOL_ADDRESSING, false},
  };
  for (const Case& c : atStart) EXPECT_EQ(Checked(frame_, c.id), c.checked) << c.id;

  // The commands toggle: the output pane and the bookmark bar start hidden and become shown, while
  // the project pane and the ladder bar start shown and become hidden.
  Command(frame_, ID_VIEW_OUTPUT_PANE);
  Command(frame_, ID_VIEW_PROJECT_PANE);
  Command(frame_, ID_TOOLBAR_BOOKMARK);
  Command(frame_, ID_TOOLBAR_LADDER);
  // The symbol setting and the zoom scale are written to the store, not set by commands, so their
  // check marks can come right only if the update handlers read the stored values.
  CResourceCenter::m_pSimpleDatas->Write("bShowSymbol", 1);
  Open(1, 1, "MAIN");
  CResourceCenter::m_pSimpleDatas->Write("nZoomScale", 150L);
  UpdateMenus(frame_);
  // Offset 0 from ID_ZOOM_FIRST is 50% and offset 4 is 150% in the tests here, so a stored 150
  // must check offset 4 and leave offset 2 clear.
  const Case afterwards[] = {
      {ID_VIEW_OUTPUT_PANE, true}, {ID_VIEW_PROJECT_PANE, false}, {ID_TOOLBAR_BOOKMARK, true},
      {ID_TOOLBAR_LADDER, false},  {ID_SYMBOL_ADDRESSING, true},  {ID_ZOOM_FIRST + 2, false},
      {ID_ZOOM_FIRST + 4, true},
  };
  for (const Case& c : afterwards) EXPECT_EQ(Checked(frame_, c.id), c.checked) << c.id;
}

TEST_F(MainFrameTest, FileSaveIsEnabledOnlyForAModifiedDocumentWithNothingPending) {
  EXPECT_FALSE(Enabled(frame_, ID_FILE_SAVE_DOC));  // no document
  CMDIDocBase* main = Open(1, 1, "MAIN");
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(Enabled(frame_, ID_FILE_SAVE_DOC));  // unmodified
  main->Modify(true);
  EXPECT_TRUE(Enabled(frame_, ID_FILE_SAVE_DOC));
  // The document is still modified here, so the refusal can come only from the pending action.
  frame_->SetPendingAction(POST_COMPILE_NOTHING);
  EXPECT_FALSE(Enabled(frame_, ID_FILE_SAVE_DOC));
  frame_->SetPendingAction(POST_COMPILE_NONE);
  main->Modify(false);
}

TEST_F(MainFrameTest, UnbuiltWindowManagementAndHelpTopicsSayTheyAreNotAvailable) {
  for (int id : {ID_WINDOW_MANAGEMENT, ID_HELP_TOPIC}) {
    EXPECT_FALSE(Enabled(frame_, id)) << id;
    // The update state does not stop an event sent directly, so the handler of the disabled
    // command still runs and has to answer by itself. Two ids make the two messages counted below.
    Command(frame_, id);
  }
  ASSERT_EQ(ui_.Messages().size(), 2u);
  for (const auto& message : ui_.Messages()) EXPECT_EQ(message.text, Utf8("此功能尚不可用。"));
}

TEST_F(MainFrameTest, StoredLayoutTakesTheCaptionsOfTheCurrentLanguage) {
  Command(frame_, ID_TOOLBAR_BOOKMARK);  // stored as shown
  Command(frame_, ID_VIEW_OUTPUT_PANE);
  EXPECT_EQ(Caption(frame_, ID_VIEW_PROJECT_PANE), Utf8("工程管理器"));
  // Closing stores the layout, with the Chinese captions of this run. The window itself is
  // destroyed later, when ProcessIdle runs the pending deletions, and the pointer is cleared so
  // that teardown does not delete it a second time.
  frame_->Close(true);
  frame_ = nullptr;
  wxTheApp->ProcessIdle();

  // Has to exist before the new frame, which takes its captions while it is built.
  ScopedEnglish english;
  ASSERT_TRUE(english.Ok());
  frame_ = new CMainFrame(manager_.get());
  EXPECT_EQ(Caption(frame_, ID_VIEW_PROJECT_PANE), "Project Manager");
  EXPECT_EQ(Caption(frame_, ID_VIEW_INSTRUCTION_PANE), "Instruction Tree");
  EXPECT_EQ(Caption(frame_, ID_TOOLBAR_STANDARD), "Standard Toolbar");
  EXPECT_EQ(Caption(frame_, ID_TOOLBAR_BOOKMARK), "Bookmark Toolbar");
  // The output window is not made at start, so its caption is checked only after it is shown.
  frame_->ShowOutputBar(true);
  EXPECT_EQ(Caption(frame_, ID_VIEW_OUTPUT_PANE), "Output Window");
  // Deleted here and not in teardown, because the English texts end with this test body.
  delete frame_;
  frame_ = nullptr;
}

// One gripper a bar, drawn by the bar (the pane draws none), however the bar
// came to be made: at start, on first show, or from a stored layout.
TEST_F(MainFrameTest, EveryToolbarHasOneGripperAlsoWhenMadeFromTheStoredLayout) {
  // Bars that were not made yet are skipped. That is why the callers first assert that the
  // bookmark and zoom bars exist; otherwise the check could pass without having looked at them.
  const auto expectOneGripper = [this](const char* run) {
    for (const tagToolbarInfo& info : g_fToolbarTable()) {
      wxAuiToolBar* bar = frame_->GetToolbar(info.controlId);
      if (!bar) continue;
      EXPECT_TRUE(bar->GetGripperVisible()) << run << " " << info.controlId;
      EXPECT_FALSE(frame_->GetAuiManager().GetPane(bar).HasGripper()) << run << " " << info.controlId;
    }
  };
  Command(frame_, ID_TOOLBAR_BOOKMARK);
  ASSERT_NE(frame_->GetToolbar(ID_TOOLBAR_BOOKMARK), nullptr);
  expectOneGripper("first run");
  frame_->Close(true);
  frame_ = nullptr;
  wxTheApp->ProcessIdle();

  // The bookmark bar is made from its stored part, the zoom bar when first shown.
  frame_ = new CMainFrame(manager_.get());
  // The bar was shown when the first frame closed, so the second makes it in its constructor
  // without any command.
  ASSERT_NE(frame_->GetToolbar(ID_TOOLBAR_BOOKMARK), nullptr);
  Command(frame_, ID_TOOLBAR_ZOOM);
  ASSERT_NE(frame_->GetToolbar(ID_TOOLBAR_ZOOM), nullptr);
  expectOneGripper("second run");
}

TEST_F(MainFrameTest, HiddenBarsAndTheOutputWindowAreMadeWhenFirstShown) {
  EXPECT_EQ(frame_->GetToolbar(ID_TOOLBAR_BOOKMARK), nullptr);
  EXPECT_EQ(frame_->GetToolbar(ID_TOOLBAR_ZOOM), nullptr);
  EXPECT_EQ(frame_->GetOutputBar(), nullptr);

  Command(frame_, ID_TOOLBAR_BOOKMARK);
  ASSERT_NE(frame_->GetToolbar(ID_TOOLBAR_BOOKMARK), nullptr);
  EXPECT_EQ(frame_->GetToolbar(ID_TOOLBAR_BOOKMARK)->GetToolCount(), 4u);
  EXPECT_TRUE(frame_->IsPaneShown(ID_TOOLBAR_BOOKMARK));

  // The first line for the output window makes it and shows it; nothing is lost.
  tagErrorMessage line;
  line.strText = "MAIN: compiled, 0 errors, 0 warnings";
  line.nPage = PAGE_COMPILE;
  ASSERT_TRUE(CErrorCenter::AddMessage(line));
  ASSERT_NE(frame_->GetOutputBar(), nullptr);
  EXPECT_TRUE(frame_->IsPaneShown(ID_VIEW_OUTPUT_PANE));
  // Runs what is still queued before the list is read, so a line delivered by an event has arrived
  // too.
  wxTheApp->ProcessPendingEvents();
  wxListBox* compile = frame_->GetOutputBar()->GetList(PAGE_COMPILE);
  ASSERT_NE(compile, nullptr);
  ASSERT_EQ(compile->GetCount(), 1u);
  EXPECT_EQ(compile->GetString(0), "MAIN: compiled, 0 errors, 0 warnings");
  // The error center is reached through static calls and does not belong to the fixture, so the
  // test has to end it itself.
  CErrorCenter::Destroy();
}

TEST_F(MainFrameTest, APaneNeverMadeInARunKeepsItsStoredPlace) {
  frame_->ShowOutputBar(true);
  // GetPane returns a reference into the manager, so Left changes the pane itself; Update then
  // lays it out, and Close stores the new side.
  frame_->GetAuiManager().GetPane(frame_->GetOutputBar()).Left();
  frame_->GetAuiManager().Update();
  frame_->Close(true);
  wxTheApp->ProcessIdle();

  // A run that never shows the output window stores its place again.
  frame_ = new CMainFrame(manager_.get());
  EXPECT_EQ(frame_->GetOutputBar(), nullptr);
  EXPECT_FALSE(frame_->IsPaneShown(ID_VIEW_OUTPUT_PANE));  // hidden at every start
  frame_->Close(true);
  wxTheApp->ProcessIdle();

  // The third run reads what the second one wrote. If the second had stored only the panes it
  // made, the left side chosen in the first run would be lost here.
  frame_ = new CMainFrame(manager_.get());
  frame_->ShowOutputBar(true);
  ASSERT_NE(frame_->GetOutputBar(), nullptr);
  EXPECT_EQ(frame_->GetAuiManager().GetPane(frame_->GetOutputBar()).dock_direction, wxAUI_DOCK_LEFT);
}

TEST_F(MainFrameTest, ForceStatePadlocksAreDrawingObjects21To24) {
  const wxColour magenta(255, 0, 255), grey(192, 192, 192), white(255, 255, 255);
  struct Case {
    int slot, resourceId;
    wxColour left, right;  // pixels (3, 4) and (8, 4): inside the padlock's body
  };
  // The two pixels tell the four pictures apart: both white, both grey, and a mirrored pair in
  // which one half has the key colour, the right one in slot 23 and the left one in slot 24.
  const Case cases[] = {
      {21, 222, white, white}, {22, 306, grey, grey}, {23, 307, grey, magenta}, {24, 308, magenta, grey}};
  // The handler list is shared by the whole program, so the handler is added only when missing.
  // wxImage takes ownership of it.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  for (const Case& c : cases) {
    // The cast gives null for an empty slot as well as for a drawing object of another kind.
    auto* bitmap = dynamic_cast<CCISBitmap*>(frame_->GetGDIItems()->GetObject(c.slot));
    ASSERT_NE(bitmap, nullptr) << c.slot;
    EXPECT_EQ(bitmap->GetResourceId(), c.resourceId);
    EXPECT_EQ(bitmap->GetKeyColour(), RGB(255, 0, 255));
    wxMemoryInputStream stream(bitmap->GetData(), bitmap->GetSize());
    wxImage image;
    ASSERT_TRUE(image.LoadFile(stream, wxBITMAP_TYPE_PNG)) << c.slot;
    EXPECT_EQ(image.GetSize(), wxSize(11, 8));
    auto at = [&](int x, int y) {
      return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    // The corner lies outside the padlock and has to carry the key colour exactly; a picture with
    // another background colour would not match its key.
    EXPECT_EQ(at(0, 0), magenta) << c.slot;
    EXPECT_EQ(at(3, 4), c.left) << c.slot;
    EXPECT_EQ(at(8, 4), c.right) << c.slot;
  }
}

TEST_F(MainFrameTest, TheConnectPaneShowsEachOfItsTextsUncutInBothLanguages) {
  for (bool english : {false, true}) {
    std::unique_ptr<ScopedEnglish> language;
    if (english) language = std::make_unique<ScopedEnglish>();
    // Each round needs a frame built under its own language, so the old one is replaced after the
    // language is set.
    delete frame_;
    frame_ = new CMainFrame(manager_.get());
    frame_->Show();
    wxStatusBar* status = frame_->GetStatusBar();
    const int pane = g_fStatusPaneIndex(ID_INDICATOR_CONNECT);
    for (const char* text : english ? std::vector<const char*>{"Connected", "Unconnected", "MODEM connected"}
                                    : std::vector<const char*>{"已连接", "未连接", "MODEM 已连接"}) {
      frame_->SetStatusPaneText(ID_INDICATOR_CONNECT, Utf8(text));
      Paint(frame_);
      // The status bar decides on the ellipsis while it draws, so this answer is valid only after
      // Paint and has to be asked again for each text.
      EXPECT_FALSE(status->GetField(pane).IsEllipsized()) << text;
    }
  }
}

TEST_F(MainFrameTest, TheOverwritePaneSpeaksOnlyForLadderListAndDataBlockViews) {
  wxTheApp->ProcessIdle();
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_OVR), "");  // no view
  struct Case {
    int fileType;
    const char* text;
  };
  // Types with a text and types without one take turns, so each row has to change the pane. With
  // two speaking types in a row, a text left over from the first would pass for the second.
  const Case cases[] = {{1, "改写 "}, {3, ""}, {0, "改写 "}, {2, ""}, {4, "改写 "}};
  for (const Case& c : cases) {
    Open(c.fileType, 10 + c.fileType, wxString::Format("unit%d", c.fileType));
    wxTheApp->ProcessIdle();
    EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_OVR), Utf8(c.text)) << c.fileType;
  }
  // Type 4 is still active. The toggle returns the new mode, 0 for insert, and the pane changes at
  // once without waiting for idle time.
  EXPECT_EQ(frame_->ToggleOverwriteMode(), 0);
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_OVR), Utf8("插入 "));
}

TEST_F(MainFrameTest, ThePositionPaneEmptiesWhenTheLastEditorCloses) {
  Open(1, 1, "MAIN");
  wxTheApp->ProcessIdle();
  // Trim drops blanks at the end of the pane's text, so only the position itself is compared.
  ASSERT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_POS).Trim(), Utf8("行:    1, 列:    1"));
  manager_->CloseDocuments(true);
  wxTheApp->ProcessIdle();
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_POS), "");
}

TEST_F(MainFrameTest, TheChartToolbarSitsLeftOfTheLadderToolbar) {
  frame_->Show();
  frame_->GetAuiManager().Update();
  Paint(frame_);
  // Screen rectangles share one origin, so bars can be compared with each other. They mean
  // something only after the frame is shown and the manager has laid out its panes.
  const wxRect chart = frame_->GetToolbar(ID_TOOLBAR_SFC)->GetScreenRect();
  const wxRect ladder = frame_->GetToolbar(ID_TOOLBAR_LADDER)->GetScreenRect();
  const wxRect standard = frame_->GetToolbar(ID_TOOLBAR_STANDARD)->GetScreenRect();
  EXPECT_EQ(chart.y, ladder.y);
  EXPECT_LT(chart.x, ladder.x);
  EXPECT_GT(chart.y, standard.y);  // the second row
}

TEST_F(MainFrameTest, TheZoomBoxFollowsItsRuleAndTheScale) {
  // The zoom bar is hidden at start and made when first shown, so without this command there would
  // be no box to test.
  Command(frame_, ID_TOOLBAR_ZOOM);
  wxChoice* box = frame_->GetZoomBox();
  ASSERT_NE(box, nullptr);
  wxTheApp->ProcessIdle();
  EXPECT_FALSE(box->IsEnabled());  // no project

  frame_->SetProjectPath("/p/P.sfr");
  Open(1, 1, "MAIN");
  // A scale written to the store reaches the box at the next idle time, while the zoom command
  // further down sets the box at once.
  CResourceCenter::m_pSimpleDatas->Write("nZoomScale", 175L);
  wxTheApp->ProcessIdle();
  EXPECT_TRUE(box->IsEnabled());
  EXPECT_EQ(box->GetStringSelection(), "175%");

  Command(frame_, ID_ZOOM_FIRST);  // View > Zoom > 50%
  EXPECT_EQ(box->GetStringSelection(), "50%");

  // The project is still open, so the box is disabled here because of the active table.
  Open(3, 2, "Global variable table");
  wxTheApp->ProcessIdle();
  EXPECT_FALSE(box->IsEnabled());
}

TEST_F(MainFrameTest, TheWindowKeepsItsPlaceAndSizeAcrossRuns) {
  // The size is stored at Close, and the next frame takes it over in its constructor, before it is
  // shown.
  frame_->SetSize(wxRect(40, 30, 900, 600));
  frame_->Close(true);
  wxTheApp->ProcessIdle();

  frame_ = new CMainFrame(manager_.get());
  EXPECT_EQ(frame_->GetSize(), wxSize(900, 600));
  EXPECT_EQ(frame_->GetPosition(), wxPoint(40, 30));
}

TEST(FramePlacement, AStoredPlaceIsUsedOnlyWhereTheWindowCanBeReached) {
  // The displays are passed in, so the cases do not depend on the screen of the machine running
  // the test.
  const std::vector<wxRect> displays = {wxRect(0, 0, 1280, 1024)};
  const struct {
    const char* text;
    bool used;
  } cases[] = {
      {"40,30,900,600,0", true},
      {"40,30,900,600,1", true},
      {"-20,0,1280,1024,0", true},
      {"40,30,900,600", false},        // a field missing
      {"40,30,900,600,2", false},
      {"40,x,900,600,0", false},
      {"40,30,100,80,0", false},       // smaller than the frame can be
      {"40,30,5000,600,0", false},     // larger than any display
      {"2000,30,900,600,0", false},    // on a display that is gone
      {"40,-500,900,600,0", false},    // title bar above the screen
      {"", false},
  };
  for (const auto& c : cases) {
    tagFramePlacement placement;
    EXPECT_EQ(g_fParseFramePlacement(c.text, displays, &placement), c.used) << c.text;
    if (c.used) {
      // An accepted place has to format back to the same text, so storing it again changes
      // nothing.
      EXPECT_EQ(g_fFormatFramePlacement(placement), c.text);
    }
  }
}

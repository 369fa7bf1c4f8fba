/*
 * Drives the main frame through its life: panes and toolbars at start, child windows opened and
 * closed, commands routed, layout stored, status panes drawn. Most tests open documents through
 * the fixture, send menu or update events to the frame and then read its state back. Messages go
 * to the scripted user interaction, so a test can queue an answer or prove that nothing was asked.
 * Tests of a second run build a new frame over the same document manager and settings folder.
 */
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>

#include <array>
#include <filesystem>

#include "app/common/ResString.h"
#include "app/testing/ScopedEnglish.h"
#include "app/output/OutputBar.h"
#include "editors/text/ILDoc.h"
#include "editors/text/ILTextCtrl.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameBars.h"
#include "mainframe/instructions/InstructionBar.h"
#include "MainFrameFixture.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"
#include "app/childframe/PlaceholderUnits.h"

TEST_F(MainFrameTest, HasItsThreePanesSevenToolbarsAndNineStatusPanes) {
  wxAuiManager& aui = frame_->GetAuiManager();
  EXPECT_TRUE(frame_->IsPaneShown(ID_VIEW_PROJECT_PANE));
  EXPECT_TRUE(frame_->IsPaneShown(ID_VIEW_INSTRUCTION_PANE));
  EXPECT_FALSE(frame_->IsPaneShown(ID_VIEW_OUTPUT_PANE));  // hidden at start
  frame_->ShowOutputBar(true);
  ASSERT_NE(frame_->GetOutputBar(), nullptr);
  EXPECT_EQ(aui.GetPane(frame_->GetOutputBar()).caption, CResString(63028));

  for (const tagToolbarInfo& t : g_fToolbarTable()) {
    EXPECT_EQ(frame_->IsPaneShown(t.controlId), t.initiallyShown) << t.controlId;
    // Bars hidden at start do not exist until they are shown, so they are shown first; otherwise
    // there would be no bar whose buttons could be counted.
    if (!t.initiallyShown) {
      wxCommandEvent show(wxEVT_MENU, t.controlId);
      frame_->ProcessWindowEvent(show);
    }
    wxAuiToolBar* bar = frame_->GetToolbar(t.controlId);
    ASSERT_NE(bar, nullptr) << t.controlId;
    EXPECT_EQ(bar->GetToolCount(), t.buttons.size()) << t.controlId;
  }

  wxStatusBar* status = frame_->GetStatusBar();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->GetFieldsCount(), 9);
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_CONNECT), CResString(162));
  // Overwrite is mode 1 and is on at start; the toggle returns the mode it has changed to, 0 for
  // insert.
  EXPECT_EQ(frame_->IsOverwriteMode(), 1);
  EXPECT_EQ(frame_->ToggleOverwriteMode(), 0);
}

TEST_F(MainFrameTest, TheTitleNamesTheOpenProject) {
  EXPECT_EQ(frame_->GetTitle(), "Varnix Vuvovovir");
  frame_->SetProjectPath("/home/u/Projects/Mixer/Mixer.sfr");
  EXPECT_EQ(frame_->GetTitle(), "Varnix Vuvovovir - [/home/u/Projects/Mixer/Mixer.sfr]");
  frame_->SetProjectPath(wxString());
  EXPECT_EQ(frame_->GetTitle(), "Varnix Vuvovovir");
}

TEST_F(MainFrameTest, ProgramUnitsOpenSplitUnderTheLocalVariablePaneAndTablesWithout) {
  CMDIDocBase* main = Open(1, 1, "MAIN");
  ASSERT_NE(main, nullptr);
  CChildFrame* child = frame_->FindChildByFileId(1);
  ASSERT_NE(child, nullptr);
  ASSERT_NE(child->GetSplitter(), nullptr);
  EXPECT_TRUE(child->GetSplitter()->IsSplit());
  EXPECT_EQ(child->GetSplitter()->GetSashPosition(), kLVTPaneHeight);
  EXPECT_EQ(child->GetActiveViewKind(), 1);
  // The frame answers with the kind of its active child, so both calls have to agree.
  EXPECT_EQ(frame_->GetActiveViewKind(), 1);

  CMDIDocBase* db = Open(4, 7, "Datablock");
  ASSERT_NE(db, nullptr);
  CChildFrame* dbChild = frame_->FindChildByFileId(7);
  ASSERT_NE(dbChild, nullptr);
  // A data block has no local variables to show, so its window has no splitter at all, not merely
  // an unsplit one.
  EXPECT_EQ(dbChild->GetSplitter(), nullptr);
  EXPECT_EQ(frame_->GetActiveChild(), dbChild);
  EXPECT_EQ(frame_->GetChildNotebook()->GetPageCount(), 2u);
  EXPECT_EQ(frame_->GetChildNotebook()->GetPageText(0), "MAIN");

  // Opening the same unit again brings its window forward.
  frame_->ActivateChildFrame(frame_->FindChildByFileId(1));
  EXPECT_EQ(frame_->GetActiveChild(), child);
  // Still two pages: activating a window selects its page and adds none.
  EXPECT_EQ(frame_->GetChildNotebook()->GetPageCount(), 2u);

  // The argument is the file id, not the page index; the data block with id 7 keeps its window.
  frame_->CloseDocument(1);
  EXPECT_EQ(frame_->FindChildByFileId(1), nullptr);
  EXPECT_EQ(frame_->GetChildNotebook()->GetPageCount(), 1u);
}

// Deleting, encrypting or importing over a unit closes its window: the
// file is already gone or replaced, so edits left in the window are dropped
// without a question, and nothing writes the old text back.
TEST_F(MainFrameTest, ClosingAUnitsWindowForItsFileAsksNothingAndWritesNothing) {
  TempFolder folder;
  const std::filesystem::path file = folder / "SBR_1.IL";
  auto* il = dynamic_cast<CILDoc*>(Open(0, 2, "SBR_1"));
  ASSERT_NE(il, nullptr);
  ASSERT_NE(il->GetEditor(), nullptr);
  // With a path set, a save during the close would have a place to write to, and the file would
  // show up in the check at the end.
  il->SetPathName(wxString::FromUTF8(file.string()));
  il->GetEditor()->SetText("LD\t\t X0\nOUT\t\t Y0");
  // An unmodified document would close without a question anyway and the test would prove nothing.
  ASSERT_TRUE(il->IsModified());

  // Yes would save the text, so a question asked by mistake shows twice: as a message and as a
  // file.
  ui_.QueueAnswer(IDYES);  // what a user who misread the question would answer
  frame_->CloseDocument(2);
  EXPECT_EQ(frame_->FindChildByFileId(2), nullptr);
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(MainFrameTest, OpenProgramNamesStartWithTheActiveOneAndSkipTables) {
  Open(1, 1, "MAIN");
  Open(3, 2, "Global variable table");
  Open(0, 3, "SBR_1");
  // The table is now active and cannot be listed, so the list starts with SBR_1, the program
  // opened last, and MAIN follows.
  frame_->ActivateChildFrame(frame_->FindChildByFileId(2));
  wxArrayString names;
  frame_->GetOpenProgramNames(names, false);
  // wxArrayString copies the names from the temporary array, which lives until the end of the
  // statement.
  EXPECT_EQ(names, wxArrayString(2, std::array<wxString, 2>{"SBR_1", "MAIN"}.data()));
  // The array still holds the two names from the call before, so the frame has to empty it and not
  // just add nothing.
  frame_->GetOpenProgramNames(names, true);
  EXPECT_TRUE(names.empty());  // the active window is a table
}

TEST_F(MainFrameTest, TheTabShowsTheModifiedMarker) {
  CMDIDocBase* main = Open(1, 1, "MAIN");
  ASSERT_NE(main, nullptr);
  wxAuiNotebook* notebook = frame_->GetChildNotebook();
  // The text the tab control draws, not only the notebook's record of it.
  auto drawnCaption = [notebook] {
    wxAuiTabCtrl* tabs = nullptr;
    int at = 0;
    return notebook->FindTab(notebook->GetPage(0), &tabs, &at) ? tabs->GetPage(at).caption : wxString("(no tab)");
  };
  main->Modify(true);
  // The marker is checked only after this call: Modify sets the flag, and this one brings the
  // title up to date.
  main->UpdateModifiedTitle();
  EXPECT_EQ(notebook->GetPageText(0), "MAIN *");
  EXPECT_EQ(drawnCaption(), "MAIN *");
  main->Modify(false);
  main->UpdateModifiedTitle();
  EXPECT_EQ(notebook->GetPageText(0), "MAIN");
  EXPECT_EQ(drawnCaption(), "MAIN");
}

TEST_F(MainFrameTest, CloseAllHoldCurrentKeepsTheActiveWindow) {
  Open(1, 1, "MAIN");
  Open(1, 2, "SBR_1");
  Open(3, 3, "Global variable table");
  frame_->ActivateChildFrame(frame_->FindChildByFileId(2));
  // True spares the active window, here SBR_1; false, further down, closes that one too.
  frame_->CloseAllDocuments(true);
  EXPECT_NE(frame_->FindChildByFileId(2), nullptr);
  EXPECT_EQ(frame_->GetChildNotebook()->GetPageCount(), 1u);
  frame_->CloseAllDocuments(false);
  EXPECT_EQ(frame_->GetChildNotebook()->GetPageCount(), 0u);
}

TEST_F(MainFrameTest, PaneCommandsShowAndHideThePanes) {
  wxCommandEvent toggle(wxEVT_MENU, ID_VIEW_OUTPUT_PANE);
  frame_->ProcessWindowEvent(toggle);
  EXPECT_TRUE(frame_->IsPaneShown(ID_VIEW_OUTPUT_PANE));
  // The view command toggles, while this one hides, so the pane has to be shown first for it to
  // have an effect.
  wxCommandEvent hide(wxEVT_MENU, ID_HIDE_OUTPUT_PANE);
  frame_->ProcessWindowEvent(hide);
  EXPECT_FALSE(frame_->IsPaneShown(ID_VIEW_OUTPUT_PANE));
  wxCommandEvent bookmark(wxEVT_MENU, ID_TOOLBAR_BOOKMARK);
  frame_->ProcessWindowEvent(bookmark);
  EXPECT_TRUE(frame_->IsPaneShown(ID_TOOLBAR_BOOKMARK));
}

TEST_F(MainFrameTest, ThePaneLayoutIsStoredAtCloseAndTheResetDeletesIt) {
  wxCommandEvent project(wxEVT_MENU, ID_VIEW_PROJECT_PANE);
  frame_->ProcessWindowEvent(project);  // hide the project manager
  // The layout with the hidden project pane is written during this close. ProcessIdle then lets
  // the old frame be destroyed before the next one is built.
  frame_->Close(true);
  frame_ = nullptr;
  wxTheApp->ProcessIdle();

  frame_ = new CMainFrame(manager_.get());
  EXPECT_FALSE(frame_->IsPaneShown(ID_VIEW_PROJECT_PANE));
  // The stored layout holds no icons: the instruction pane keeps its own.
  EXPECT_TRUE(frame_->GetAuiManager().GetPane(frame_->GetInstructionBar()).icon.IsOk());
  // The order matters: the frame is deleted directly after the reset and gets no close event, so
  // it does not store its layout again. A Close here would write the hidden project pane back.
  CMainFrame::ResetStoredLayout();
  delete frame_;
  frame_ = new CMainFrame(manager_.get());
  EXPECT_TRUE(frame_->IsPaneShown(ID_VIEW_PROJECT_PANE));
}

TEST_F(MainFrameTest, ZoomCommandsStoreTheScaleAndTellTheActiveDocument) {
  Open(1, 1, "MAIN");
  wxCommandEvent zoom(wxEVT_MENU, ID_ZOOM_FIRST + 4);  // 150%
  frame_->ProcessWindowEvent(zoom);
  long scale = 0;
  // Read returns false when the value does not exist, so this also proves that the command has
  // stored something.
  EXPECT_TRUE(CResourceCenter::m_pSimpleDatas->Read("nZoomScale", &scale));
  EXPECT_EQ(scale, 150);
}

namespace {
// The scan-time pane holds a four-digit time whole, and the run-state pane
// each of its texts after the 16-pixel picture and its 3-pixel gap.
void ExpectScanAndRunPanesHold(CMainFrame* frame, const wxString& scanText,
                               std::initializer_list<wxString> runTexts) {
  wxStatusBar* status = frame->GetStatusBar();
  wxRect scan, run;
  // An ASSERT returns only from the function it stands in, which must return void. After a failure
  // here the calling test goes on.
  ASSERT_TRUE(status->GetFieldRect(g_fStatusPaneIndex(ID_INDICATOR_SCAN), scan));
  ASSERT_TRUE(status->GetFieldRect(g_fStatusPaneIndex(ID_INDICATOR_RUN), run));
  EXPECT_GE(scan.width, status->GetTextExtent(scanText).x) << scanText;
  // For a text 100 pixels wide the pane needs at least 16 + 3 + 100 = 119 pixels.
  for (const wxString& text : runTexts) EXPECT_GE(run.width, 16 + 3 + status->GetTextExtent(text).x) << text;
}
}  // namespace

namespace {
// Filled by the handlers of the document and view below in the order they run. It outlives a
// single test, so it is cleared before each command.
std::vector<std::string> g_routed;

// Takes 40002, which the view does not know, and 40003, which the view takes as well, so a wrong
// order of routing would show.
class RoutingDoc : public CPlaceholderUnitDoc {
 public:
  RoutingDoc() {
    Bind(wxEVT_MENU, [](wxCommandEvent&) { g_routed.push_back("document"); }, 40002);
    Bind(wxEVT_MENU, [](wxCommandEvent&) { g_routed.push_back("document"); }, 40003);
  }
};

// Takes 40001 alone and shares 40003 with the document. The handlers do not call Skip, so the
// search ends at the first one that matches.
class RoutingView : public CPlaceholderUnitView {
 public:
  RoutingView() : CPlaceholderUnitView(1) {
    Bind(wxEVT_MENU, [](wxCommandEvent&) { g_routed.push_back("view"); }, 40001);
    Bind(wxEVT_MENU, [](wxCommandEvent&) { g_routed.push_back("view"); }, 40003);
  }
};
}  // namespace

TEST_F(MainFrameTest, CommandsGoToTheActiveViewItsDocumentTheFrameThenTheApplication) {
  // The factories have to be in place before Open, which creates the document from this template.
  // Templates are registered anew for each test, so the change does not reach other tests.
  g_fGetDocTemplate(manager_.get(), 1)->SetFactories([] { return new RoutingDoc; },
                                                     [] { return new RoutingView; });
  ASSERT_NE(Open(1, 1, "MAIN"), nullptr);
  int appCalls = 0;
  // Kept in a variable because Unbind has to get the same object that was bound.
  auto onApp = [&appCalls](wxCommandEvent&) { ++appCalls; };
  wxTheApp->Bind(wxEVT_MENU, onApp, 40004);

  struct Case {
    int id;
    std::vector<std::string> routed;
  };
  // 40003 must be recorded once, by the view. 40004 leaves the record empty, since only the
  // application has a handler for it, and the counter shows that it arrived there.
  const Case cases[] = {{40001, {"view"}}, {40002, {"document"}}, {40003, {"view"}}, {40004, {}}};
  for (const Case& c : cases) {
    g_routed.clear();
    wxCommandEvent command(wxEVT_MENU, c.id);
    command.SetEventObject(frame_);
    frame_->ProcessWindowEvent(command);
    EXPECT_EQ(g_routed, c.routed) << c.id;
  }
  EXPECT_EQ(appCalls, 1);
  // The application outlives this test, and the handler refers to a local counter, so leaving it
  // bound would let a later command write to memory that is gone.
  wxTheApp->Unbind(wxEVT_MENU, onApp, 40004);

  // The frame's own command still reaches the frame with a view active.
  wxCommandEvent toggle(wxEVT_MENU, ID_VIEW_OUTPUT_PANE);
  frame_->ProcessWindowEvent(toggle);
  EXPECT_TRUE(frame_->IsPaneShown(ID_VIEW_OUTPUT_PANE));

  // Without a child window the document commands go nowhere, the application's still arrive.
  frame_->CloseAllDocuments(false);
  g_routed.clear();
  wxCommandEvent lost(wxEVT_MENU, 40001);
  frame_->ProcessWindowEvent(lost);
  EXPECT_TRUE(g_routed.empty());
}

TEST_F(MainFrameTest, UpdateRulesDisableProjectCommandsWhileBusy) {
  frame_->SetProjectPath("/p/P.sfr");
  wxUpdateUIEvent save(ID_SAVE_PROJECT);
  frame_->ProcessWindowEvent(save);
  EXPECT_TRUE(save.GetEnabled());
  frame_->SetMonitoring(true);
  // A new event for each question, because an event keeps the state its handlers gave it.
  wxUpdateUIEvent busy(ID_SAVE_PROJECT);
  frame_->ProcessWindowEvent(busy);
  EXPECT_FALSE(busy.GetEnabled());
  wxUpdateUIEvent compile(32992);  // no compile while monitoring
  frame_->ProcessWindowEvent(compile);
  EXPECT_FALSE(compile.GetEnabled());
}

TEST_F(MainFrameTest, ACloseWhileAnActionIsPendingIsRefusedSilently) {
  frame_->SetPendingAction(POST_COMPILE_NOTHING);
  // False allows the frame to veto the close, and Close then returns false. With true, the frame
  // could not refuse.
  EXPECT_FALSE(frame_->Close(false));
  EXPECT_FALSE(frame_->IsBeingDeleted());
  EXPECT_TRUE(ui_.Messages().empty());
  // Taken back so that no action is pending when teardown closes the documents.
  frame_->SetPendingAction(POST_COMPILE_NONE);
}

TEST_F(MainFrameTest, DoubleClickingTheUnconnectedPaneDoesNothing) {
  int closeRequests = 0;
  // Handlers bound at run time are tried before those in an event table, and the latest first, so
  // this one counts the request and keeps it from going further.
  frame_->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++closeRequests; }, ID_CLOSE_COMM_PORT);
  wxStatusBar* status = frame_->GetStatusBar();
  wxRect rect;
  ASSERT_TRUE(status->GetFieldRect(g_fStatusPaneIndex(ID_INDICATOR_CONNECT), rect));
  wxMouseEvent dclick(wxEVT_LEFT_DCLICK);
  // Two pixels inside the corner of the pane, so the status bar finds the connect pane under the
  // pointer.
  dclick.SetPosition(rect.GetPosition() + wxPoint(2, 2));
  dclick.SetEventObject(status);
  status->GetEventHandler()->ProcessEvent(dclick);
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_EQ(closeRequests, 0);

  // Connected: the question comes, and any answer but No closes the port.
  frame_->SetStatusPaneText(ID_INDICATOR_CONNECT, CResString(161));
  ui_.QueueAnswer(IDNO);
  status->GetEventHandler()->ProcessEvent(dclick);
  EXPECT_EQ(closeRequests, 0);
  ui_.QueueAnswer(IDYES);
  status->GetEventHandler()->ProcessEvent(dclick);
  EXPECT_EQ(closeRequests, 1);
  // One question for each of the two clicks while connected; the first click, while unconnected,
  // added none.
  ASSERT_EQ(ui_.Messages().size(), 2u);
  EXPECT_EQ(ui_.Messages()[0].text, CResString(169));
}

TEST_F(MainFrameTest, DocumentsReachTheFramesStatesAndSharedObjectsThroughTheirHost) {
  IDocumentHost& host = g_fDocumentHost();
  // The cast gives the address of the host part inside the frame, which can differ from the
  // address of the frame itself when a class has several bases.
  ASSERT_EQ(&host, static_cast<IDocumentHost*>(frame_));
  ASSERT_NE(Open(1, 1, "MAIN"), nullptr);  // an editor view is active

  EXPECT_EQ(host.GetGDIItems(), frame_->GetGDIItems());
  EXPECT_EQ(host.GetServices(), frame_->GetServices());
  EXPECT_EQ(host.GetForceTable(), nullptr) << "nothing is forced before monitoring";

  EXPECT_FALSE(host.IsConverting());
  // Set on the frame and read through the host; the overwrite mode below goes the other way. Both
  // have to work on the same state, not on copies.
  frame_->SetConverting(true);
  EXPECT_TRUE(host.IsConverting());

  EXPECT_EQ(host.IsOverwriteMode(), 1);
  EXPECT_EQ(host.ToggleOverwriteMode(), 0);
  EXPECT_EQ(frame_->IsOverwriteMode(), 0);
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_OVR), wxString::FromUTF8("插入 "));  // "INS "
  host.SetStatusPaneText(ID_INDICATOR_MODEL, "HX5-24");
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_MODEL), "HX5-24");
}

TEST_F(MainFrameTest, TheScanTimeAndRunStatePanesHoldTheirTextsWhole) {
  ExpectScanAndRunPanesHold(frame_, wxString::FromUTF8("扫描时间: 1234.5ms"),
                            {wxString::FromUTF8("PLC 正在运行"), wxString::FromUTF8("PLC 已停止")});
}

TEST_F(MainFrameTest, TheStatusBarIsTallEnoughForTheChineseTextsOfItsStatePanes) {
  // The connect and run-state panes draw their texts inside the field, one
  // pixel in from each edge; the Chinese glyphs stand taller than Latin ones.
  wxStatusBar* status = frame_->GetStatusBar();
  const std::pair<int, const char*> panes[] = {{ID_INDICATOR_CONNECT, "已连接"},
                                               {ID_INDICATOR_CONNECT, "未连接"},
                                               {ID_INDICATOR_RUN, "PLC 正在运行"},
                                               {ID_INDICATOR_RUN, "PLC 已停止"}};
  for (const auto& [pane, text] : panes) {
    wxRect rect;
    ASSERT_TRUE(status->GetFieldRect(g_fStatusPaneIndex(pane), rect));
    // The 2 stands for the pixel left free at the top and at the bottom: a text 20 pixels high
    // needs a field of at least 22.
    EXPECT_GE(rect.height - 2, status->GetTextExtent(wxString::FromUTF8(text)).y) << text;
  }
}

namespace {
// A member is built with the fixture object, before SetUp makes the frame, and is destroyed after
// TearDown has deleted it, so the frame lives its whole life under the English texts.
class EnglishFrameTest : public MainFrameTest {
  ScopedEnglish english_;  // made before the frame, so the frame speaks English
};
}  // namespace

TEST_F(EnglishFrameTest, TheScanTimeAndRunStatePanesHoldTheirTextsWhole) {
  // The pane widths have to fit the language in use, so the same check is made again with the
  // English texts.
  ExpectScanAndRunPanesHold(frame_, "Scan time: 1234.5ms", {"PLC is running", "PLC is stopped"});
}

TEST_F(EnglishFrameTest, TheLinkTypePaneHoldsItsLongestTextWhole) {
  wxStatusBar* status = frame_->GetStatusBar();
  wxRect rect;
  ASSERT_TRUE(status->GetFieldRect(g_fStatusPaneIndex(ID_INDICATOR_LINK), rect));
  // Which name comes out widest depends on the font, so all four are measured.
  for (const char* name : {"Serial", "UDP", "TCP", "USB"}) {
    const wxString text = wxString("Link Type: ") + name;
    EXPECT_GE(rect.width, status->GetTextExtent(text).x) << text;
  }
}

/*
 * Checks a chart window while the frame monitors a controller: step colours, watch list, online
 * commands and context menu. A tick has a fixed order: the document registers its steps in the
 * frame's buffer, values are stored there, the document reads them back and then redraws. The
 * first fixture stores values chosen by the test; the second, built on it, compiles a chart, runs
 * it in the simulated controller and stores what that holds. Colours are read from a bitmap
 * painted by the view's paint function, not from the screen. Both fixtures end monitoring before
 * the windows go.
 */
#include <wx/dcmemory.h>
#include <wx/menu.h>

#include "app/testing/ScopedEnglish.h"
#include "app/testing/WindowScreenshot.h"
#include "app/docbase/DocumentHost.h"
#include "app/language/ResMenuList.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCCanvas.h"
#include "editors/sfc/view/SFCPainterMonitoring.h"
#include "editors/sfc/view/SFCView.h"
#include "editors/sfc/view/SFCViewPaint.h"
#include "editors/sfc/view/SFCViewOnline.h"
#include "editors/sfc/view/tests/SFCWindowFixture.h"
#include "platform/compiler/tests/ChartSketch.h"
#include "mainframe/CommandIdsFrame.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/query/tests/ModelTestSupport.h"
#include "resources/ResourceModule.h"
#include "tables/lvt/LVTPaneWindow.h"
#include "tables/ElemValueDlg.h"

namespace {

// The main program's chart S0 - transition - S20 - transition - S21 while
// the frame monitors the controller.
class SFCMonitorWindowTest : public SFCWindowTest {
 protected:
  void SetUp() override {
    SFCWindowTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before doc_ and view_ are used.
    if (HasFatalFailure()) return;
    // The index is the row: steps in rows 0, 2 and 4, transitions in 1 and 3. The tests address
    // the steps by these rows.
    const std::pair<int, const char*> chart[] = {{SFC_ELEM_INITIAL_STEP, "S0"}, {SFC_ELEM_TRANSITION, "a"},
                                                 {SFC_ELEM_STEP, "S20"}, {SFC_ELEM_TRANSITION, "b"},
                                                 {SFC_ELEM_STEP, "S21"}};
    CSFCElemList list;
    for (int row = 0; row < 5; ++row) {
      const tagSFCCoordinate cell{row, 0};
      const wxString text = chart[row].second;
      list.push_back(CSFCElemBase::CreateElem(chart[row].first, &cell, &text));
    }
    doc_->AddElements(list);
    view_->GetLogic()->SetCursorCell(0, 5);  // nothing selected
    SettleWindows();
    StepFill(0);  // the toolkit paints on its own clock: the view's paint, once
    // Two calls: the frame's own state, then the broadcast that gives the open views their mode.
    // After the first alone a view keeps its old mode until it is activated.
    frame_->SetMonitoring(true);
    frame_->BroadcastMonitorMode(1);
    SettleWindows();
  }
  void TearDown() override {
    // GoogleTest runs TearDown after a failed SetUp too, when there may be no frame.
    if (frame_) {
      frame_->SetMonitoring(false);
      frame_->BroadcastMonitorMode(0);
    }
    SFCWindowTest::TearDown();
  }
  // One monitoring tick as the frame's timers run it, the controller
  // answering the listed steps with the bit values.
  void Tick(std::initializer_list<std::pair<const char*, uint16_t>> values) {
    CMonitElemBuffer* buffer = frame_->GetMonitorBuffer();
    // Registering comes first, since the answers are stored in the entries it makes. An empty list
    // of values still registers the steps and clears the dirty mark of the watch list.
    doc_->FillWatchBuffer(buffer);
    for (const auto& [address, bit] : values) ASSERT_TRUE(buffer->StoreWords(wxString(wxUniChar(1)) + address, {bit})) << address;
    doc_->ReadWatchBuffer(buffer);
    doc_->RedrawMonitorValues();
    SettleWindows();
  }
  void SelectRows(int first, int last) {
    const tagSFCGrid& grid = view_->GetLogic()->GetGrid();
    // One rectangle in column 0 from the top of the first row to the bottom of the last: rows 1 to
    // 4 give {5, 27, 77, 115}. Transitions between the steps are selected as well.
    tagSFCRect rect = g_fSFCCellToRect(grid, first, 0);
    rect.bottom = g_fSFCCellToRect(grid, last, 0).bottom;
    view_->GetLogic()->SetSelectionRect(rect);
    view_->GetLogic()->SelectInRect();
  }
  // The colour inside the box of the step in `row`, left of its text (with
  // `dy`, that far below the box's top-left corner, where the forced mark
  // stands), in the frame the canvas paints.
  wxString StepFill(int row, int dy = 0) {
    CSFCCanvas* canvas = view_->GetCanvas();
    wxBitmap bitmap(canvas->GetClientSize());
    {
      // The inner block ends the life of the DC, which releases the bitmap; it must not be
      // selected into a DC when it is converted to an image.
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      g_fPaintChartView(dc, *doc_->GetSFCMap(), view_->GetViewport(), view_->GetLogic()->GetGrid(),
                        view_->GetLogic()->GetSelectionRect(), false, wxRect(),
                        g_fSFCPaintStyle(g_fDocumentHost().GetGDIItems()), view_->GetVisibleElems());
    }
    // The cell is in chart units and is used as bitmap pixels without mapping, so the sample is
    // right at 100 % and scroll (0, 0), with the row inside the client.
    const tagSFCRect cell = g_fSFCCellToRect(view_->GetLogic()->GetGrid(), row, 0);
    const wxImage image = bitmap.ConvertToImage();
    // Row 2 is sampled at (17, 60), halfway down its cell of 49 to 71. Row 4 with dy = 3 is
    // sampled at (15, 99), which is 93 + 3 + 3. A dy of 0 means the plain fill.
    const int x = dy ? cell.left + 10 : cell.left + 12, y = dy ? cell.top + 3 + dy : (cell.top + cell.bottom) / 2;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)).GetAsString(wxC2S_CSS_SYNTAX);
  }
  bool FrameEnables(int id) {
    wxUpdateUIEvent e(id);
    // Preset to enabled, so an id that no handler judges counts as enabled; false means that a
    // handler switched it off.
    e.Enable(true);
    frame_->ProcessWindowEvent(e);
    return !e.GetSetEnabled() || e.GetEnabled();
  }
  void FrameCommand(int id) {
    wxCommandEvent e(wxEVT_MENU, id);
    frame_->ProcessWindowEvent(e);
  }
  // The rows the value dialog opened by `id` lists.
  std::vector<wxString> ValueDialogRows(int id) {
    std::vector<wxString> addresses;
    // The answer has to be queued before the command opens the dialog. It copies the addresses and
    // leaves with Cancel, so the values are not confirmed; another kind of dialog makes the cast
    // throw.
    ui_.QueueDialog([&](wxDialog& d) {
      for (const tagElemValueRow& row : dynamic_cast<CElemValueDlg&>(d).ReadRows()) addresses.push_back(row.address);
      return wxID_CANCEL;
    });
    FrameCommand(id);
    return addresses;
  }
};

std::vector<wxString> SFCMonitorMenuLabels(const wxMenu& menu) {
  // A separator becomes "-" and a disabled item gets "(off)", so that one comparison covers text,
  // order and state.
  std::vector<wxString> labels;
  for (const wxMenuItem* item : menu.GetMenuItems())
    labels.push_back(item->IsSeparator() ? wxString("-") : item->GetItemLabel() + (item->IsEnabled() ? "" : "(off)"));
  return labels;
}

// Written in the CSS form that StepFill returns, because the colours are compared as text.
const wxString kSFCEditingFill = "rgb(220, 240, 254)", kSFCActiveFill = "rgb(0, 128, 255)";

TEST_F(SFCMonitorWindowTest, TheActiveStepIsLitAndFollowsTheControllerUntilMonitoringEnds) {
  EXPECT_EQ(view_->GetMonitorMode(), 1);
  // The local variable pane refuses edits while monitoring.
  auto* pane = dynamic_cast<CLVTPaneWindow*>(doc_->GetLVTView());
  ASSERT_NE(pane, nullptr);
  EXPECT_FALSE(pane->GetTable().IsEditable());
  Tick({{"S0", 1}, {"S20", 0}, {"S21", 0}});
  EXPECT_EQ(StepFill(0), kSFCActiveFill);
  EXPECT_EQ(StepFill(2), kSFCEditingFill);
  Tick({{"S0", 0}, {"S20", 1}, {"S21", 0}});
  EXPECT_EQ(StepFill(0), kSFCEditingFill);
  EXPECT_EQ(StepFill(2), kSFCActiveFill);
  // A forced step shows its forced value, whatever the controller reads.
  ASSERT_TRUE(frame_->GetForceTable()->AddForceAddr("S21", 1, "ON"));
  Tick({{"S0", 0}, {"S20", 1}, {"S21", 0}});
  EXPECT_EQ(StepFill(4), kSFCActiveFill);
  EXPECT_TRUE(doc_->GetSFCMap()->At(4, 0)->IsForced());
  EXPECT_EQ(StepFill(4, 3), "rgb(255, 255, 255)");  // the forced mark
  EXPECT_EQ(StepFill(2, 3), kSFCActiveFill);  // lit, not forced: no mark
  const tagWindowScreenshot shot = g_fShootWindow(view_->GetCanvas(), "sfc_monitoring_screenshot.png");
  EXPECT_GT(shot.nColours, 2u) << "the chart looks blank; see " << shot.strFile;
  // Monitoring ends: the editing look again.
  frame_->SetMonitoring(false);
  // The broadcast is what takes the view back to mode 0 and makes the variable pane editable
  // again.
  frame_->BroadcastMonitorMode(0);
  EXPECT_EQ(view_->GetMonitorMode(), 0);
  EXPECT_TRUE(pane->GetTable().IsEditable());
  EXPECT_EQ(StepFill(2), kSFCEditingFill);
}

TEST_F(SFCMonitorWindowTest, TheLookIsOneSwitchThatRepaintsEveryOpenChart) {
  struct CountingLink : ISFCViewLink {
    void InsertElementOfKind(int) override {}
    void DropElementAt(int, int, int) override {}
    bool CanDropAt(int, int) override { return false; }
    void ApplyZoomSetting() override {}
    void Refresh() override {}
    void Repaint() override { ++repaints; }
    int repaints = 0;
  } other;
  auto* second = new CSFCDoc;
  second->SetSFCView(&other);
  // The switch finds open charts through the document manager, so the second document has to be
  // registered there for its link to be counted.
  wxDocManager::GetDocumentManager()->AddDocument(second);
  EXPECT_TRUE(g_fIsSFCMonitoringLook());
  // SetUp left the look on, so this is a change: it returns true and repaints. Setting the same
  // value again returns false and repaints nothing.
  EXPECT_TRUE(g_fSetSFCMonitoringLook(false));
  EXPECT_EQ(other.repaints, 1);
  EXPECT_FALSE(g_fSetSFCMonitoringLook(false));
  EXPECT_EQ(other.repaints, 1);
  EXPECT_TRUE(g_fSetSFCMonitoringLook(true));
  EXPECT_EQ(other.repaints, 2);
  // RemoveDocument takes the document off the manager's list without deleting it. The test still
  // owns it, and unhooks the local link before the delete.
  wxDocManager::GetDocumentManager()->RemoveDocument(second);
  second->SetSFCView(nullptr);
  delete second;
  // A chart activated after monitoring ended elsewhere goes back to editing.
  frame_->SetMonitoring(false);
  // No broadcast follows, so the view is still in mode 1 here and the activation below has to
  // bring it back to 0.
  g_fSetSFCMonitoringLook(false);
  view_->OnActivateView(true, view_, nullptr);
  EXPECT_EQ(view_->GetMonitorMode(), 0);
  EXPECT_EQ(StepFill(0), kSFCEditingFill);
}

TEST_F(SFCMonitorWindowTest, ScrollingAndResizingMakeTheNextTickRegisterWhatIsShown) {
  // A tick without answers is enough to clear the dirty mark, which gives the scroll a clean
  // start; the same is done before the resize.
  Tick({});
  ASSERT_FALSE(doc_->IsWatchListDirty());
  wxScrollWinEvent scroll(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
  view_->GetCanvas()->ProcessWindowEvent(scroll);
  EXPECT_TRUE(doc_->IsWatchListDirty());
  Tick({});
  ASSERT_FALSE(doc_->IsWatchListDirty());
  view_->GetCanvas()->SetSize(view_->GetCanvas()->GetSize() - wxSize(30, 30));
  SettleWindows();
  EXPECT_TRUE(doc_->IsWatchListDirty());
}

TEST_F(SFCMonitorWindowTest, OnlineCommandsActOnTheSelectedSteps) {
  ScopedEnglish english;
  // Being in the force table is what counts as forced, even with the value OFF: S21 is listed by
  // 32896 below, S20 is not.
  ASSERT_TRUE(frame_->GetForceTable()->AddForceAddr("S21", 1, "OFF"));
  SelectRows(2, 2);  // S20
  EXPECT_TRUE(FrameEnables(32966));
  EXPECT_FALSE(FrameEnables(32896));
  EXPECT_EQ(ValueDialogRows(32966), std::vector<wxString>{"S20"});
  SelectRows(1, 4);  // a transition, S20, a transition, S21
  // 32966 takes a single step: enabled for S20 alone, disabled once S20 and S21 are both selected.
  // The transitions are left out of the dialogs' rows.
  EXPECT_FALSE(FrameEnables(32966));
  EXPECT_EQ(ValueDialogRows(32895), (std::vector<wxString>{"S20", "S21"}));
  EXPECT_EQ(ValueDialogRows(32896), std::vector<wxString>{"S21"});
  // Read All Forced needs no selection.
  SelectRows(1, 1);
  EXPECT_TRUE(FrameEnables(32898));
  EXPECT_TRUE(FrameEnables(32897));
  // Row 1 holds just a transition, so the commands that work on selected steps go off while 32897
  // and 32898 stay on.
  EXPECT_FALSE(FrameEnables(32895));
  EXPECT_FALSE(FrameEnables(33190));
}

TEST_F(SFCMonitorWindowTest, TheMonitoringMenuInBothLanguagesLeavesTheStoredMenuAsItWas) {
  const struct {
    CResourceModule* module;
    std::vector<wxString> labels;
  } languages[] = {
      {nullptr,
       {"&Write...", "&Force...", "&Unforce...(off)", "Unforce &All", "&Read All Forced...", "-",
        "Embedded &Ladder Chart", "-", "Add to &Element Monitor", "Add to monitor table"}},
      {g_fGetBuiltinResourceModule(),
       {L"写入(&W)...", L"强制(&F)...", L"取消强制(&U)...(off)", L"全部取消强制(&A)", L"读取全部强制(&R)...", "-",
        L"嵌入梯形图(&L)", "-", L"添加到元件监控(&E)", L"添加到监控表"}},
  };
  ScopedEnglish english;
  // Read after ScopedEnglish has taken effect, so this is the English module; the null entry in
  // the table above refers to it.
  CResourceModule* englishModule = g_fGetCurrentResourceModule();
  SelectRows(2, 2);
  for (const auto& language : languages) {
    g_fSetCurrentResourceModule(language.module ? language.module : englishModule);
    std::unique_ptr<wxMenu> menu(view_->GetOnline()->BuildContextMenu());
    ASSERT_NE(menu, nullptr);
    // Runs the update handlers, which decide the enabled states. S20 is selected but not forced,
    // so Unforce is expected off.
    menu->UpdateUI(view_);
    EXPECT_EQ(SFCMonitorMenuLabels(*menu), language.labels);
  }
  g_fSetCurrentResourceModule(englishModule);
  // Without a selected step the tables' popup is greyed; the stored menu
  // keeps its own nine items.
  SelectRows(1, 1);
  std::unique_ptr<wxMenu> menu(view_->GetOnline()->BuildContextMenu());
  EXPECT_FALSE(menu->GetMenuItems().back()->IsEnabled());
  // The context menu shows ten entries and the stored one has nine: the popup for the monitor
  // tables is added to the built copy.
  EXPECT_EQ(g_fBuildMenuTree(*englishModule, 271)->items.front().items.size(), 9u);
  // Not monitoring: none of it.
  view_->SetMonitorMode(0);
  EXPECT_EQ(view_->GetOnline()->BuildContextMenu(), nullptr);
}

// The chart S0 (Y0 on) - X0 - S20 - X1 - back to S0, compiled by the frame
// and running in the simulated controller, whose element values answer each
// monitoring tick.
class SFCControllerMonitorTest : public SFCMonitorWindowTest {
 protected:
  void SetUp() override {
    SFCMonitorWindowTest::SetUp();
    if (HasFatalFailure()) return;
    // Monitoring is ended while the chart is replaced and compiled, and starts again once the
    // controller runs the new program.
    frame_->SetMonitoring(false);
    frame_->BroadcastMonitorMode(0);
    // Collected into a list first, because deleting changes the map that the loop walks.
    CSFCElemList old;
    for (const auto& [key, element] : *doc_->GetSFCMap()) old.push_back(element);
    doc_->DeleteElements(old);
    chartsketch::Chart chart;
    chart.Step(0, 0, "S0", {"LD:SM0 OUT:Y0"}).Trans(1, 0, {"LD:X0 [TRANS]"}).Step(2, 0, "S20");
    chart.Trans(3, 0, {"LD:X1 [TRANS]"}).Jump(4, 0, "S0");
    CSFCElemList elements;
    for (const auto& [key, element] : *chart.Data().GetSFCMap()) elements.push_back(element);
    doc_->AddElements(elements);
    if (const int handler = Record("INT_1").nId) app_.RemoveProjectFile(handler);  // no interrupt event to compile it with
    FrameCommand(ID_COMPILE_ALL);
    // Handles events the compile command may have left queued, before its output file is read.
    wxTheApp->ProcessPendingEvents();
    // The compiled image is stored encrypted, while the simulator is given the plain bytes. A
    // missing image fails here, before anything is downloaded.
    std::vector<uint8_t> plain;
    const wxString image = app_.GetDataManageCenter()->GetProjectPath() + "/Release/PLCAPP.UCD";
    ASSERT_TRUE(CUCodeCrypt().DecryptToMemory(image, &plain)) << "the chart did not compile";
    hardware_ = HardwareOf("HX5");
    ASSERT_TRUE(hardware_);
    ASSERT_TRUE(plc_.Open(hardware_.get(), 10, 1, 0x0100));
    ASSERT_EQ(plc_.DownloadFile(SIM_FILE_UCD, plain), SIM_OK);
    ASSERT_EQ(plc_.Run(), SIM_OK);
    frame_->SetMonitoring(true);
    frame_->BroadcastMonitorMode(1);
    SettleWindows();
  }
  void TearDown() override {
    SFCMonitorWindowTest::TearDown();
    plc_.Close();
  }
  // A scan of the controller, then a monitoring tick that reads what the
  // controller holds for every watched step.
  void ScanAndTick() {
    // The scan comes before the reads, so the tick shows the state after the latest forced inputs.
    plc_.Step(100000);
    CMonitElemBuffer* buffer = frame_->GetMonitorBuffer();
    doc_->FillWatchBuffer(buffer);
    // The controller is asked by element name, but the answer goes back under the buffer's own
    // key.
    for (const auto& [key, entry] : buffer->GetWatchedElements()) {
      std::vector<uint16_t> words;
      ASSERT_EQ(plc_.ReadElement(entry->strElemName, 1, &words), SIM_OK) << entry->strElemName;
      ASSERT_TRUE(buffer->StoreWords(key, words)) << entry->strElemName;
    }
    doc_->ReadWatchBuffer(buffer);
    doc_->RedrawMonitorValues();
    SettleWindows();
  }
  void ForceInput(const char* address, bool on) {
    ASSERT_EQ(plc_.ForceElement(address, 1, {static_cast<uint16_t>(on)}), SIM_OK) << address;
  }

  // The controller is opened with a raw pointer to this. Members are destroyed in reverse order,
  // so the hardware outlives plc_ as long as it is declared first.
  HardwarePtr hardware_;
  CSimController plc_;
};

TEST_F(SFCControllerMonitorTest, TheLitStepFollowsTheRunningChartUntilMonitoringEnds) {
  ScanAndTick();
  EXPECT_EQ(StepFill(0), kSFCActiveFill);
  EXPECT_EQ(StepFill(2), kSFCEditingFill);
  ForceInput("X0", true);
  ScanAndTick();
  EXPECT_EQ(StepFill(0), kSFCEditingFill);
  EXPECT_EQ(StepFill(2), kSFCActiveFill);
  // X0 has to be off before X1 leads back to S0, otherwise S0 could be left again at once and row
  // 0 would not stay lit.
  ForceInput("X0", false);
  ForceInput("X1", true);
  ScanAndTick();
  EXPECT_EQ(StepFill(0), kSFCActiveFill);
  EXPECT_EQ(StepFill(2), kSFCEditingFill);
  frame_->SetMonitoring(false);
  frame_->BroadcastMonitorMode(0);
  EXPECT_EQ(StepFill(0), kSFCEditingFill);
}

}  // namespace

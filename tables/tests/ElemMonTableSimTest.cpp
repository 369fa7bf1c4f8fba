// A monitor table while the frame monitors the simulated controller's
// engine, the monitoring ticks stepped by hand: its rows follow the
// controller's values and show forced elements with their lock mark.
#include <wx/grid.h>

#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/MonitorFrameFixture.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "platform/link/Communicater.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/engine/testing/SimImageBuilder.h"
#include "platform/link/sim/server/SimControllerTarget.h"
#include "platform/query/tests/ModelTestSupport.h"
#include "tables/ForceStateRenderer.h"
#include "tables/mon/ElemMonDoc.h"
#include "tables/mon/ElemMonTableView.h"

class ElemMonTableSimTest : public MonitorEngine {
 protected:
  void SetUp() override {
    MonitorEngine::SetUp();
    if (HasFatalFailure()) return;
    RunX0ToY0AndServe();
    if (HasFatalFailure()) return;
    for (const tagFileProp& f : *app_.GetFileList())
      if (f.nFileType == FILE_TYPE_MONITOR) {
        wxDocument* doc = app_.OpenProjectFile(f.nId);
        view_ = doc ? dynamic_cast<CElemMonTableView*>(doc->GetFirstView()) : nullptr;
      }
    ASSERT_NE(view_, nullptr);
    view_->GetSheet()->AddElement("D0", 2);
    view_->GetSheet()->AddElement("X0", 1);
    view_->GetSheet()->AddElement("Y0", 1);
    view_->GetSheet()->AddElement("M0", 1);
    Settle();
    Command(ID_MONITOR);
    ASSERT_TRUE(frame_->IsMonitoring());
    Settle();
  }
  void TearDown() override {
    if (view_) {
      if (frame_->IsMonitoring()) frame_->StopMonitoring();
      view_->GetDocument()->Modify(false);
    }
    MonitorEngine::TearDown();
  }
  // One scan of the controller, then the watch timers' work.
  void Tick() {
    {
      std::lock_guard<std::mutex> guard(server_->ControllerLock());
      plc_.Step(1000);
    }
    frame_->GetMonitorCycle().OnWatchReadTick();
    Deliver();
    frame_->GetMonitorCycle().OnWatchShowTick();
  }
  void SetInController(const wxString& address, uint16_t value) {
    std::lock_guard<std::mutex> guard(server_->ControllerLock());
    ASSERT_EQ(plc_.WriteElement(address, 2, {value}), SIM_OK);
  }
  wxString Current(int row) const { return view_->GetWindow()->GetCellValue(row - 1, MON_COL_CURRENT - 1); }
  int LockMark(int row) const {
    wxGridCellRenderer* renderer = view_->GetWindow()->GetCellRenderer(row - 1, MON_COL_CURRENT - 1);
    auto* marks = dynamic_cast<CForceStateRenderer*>(renderer);
    const int state = marks ? marks->GetState() : 0;
    renderer->DecRef();
    return state;
  }

  CElemMonTableView* view_ = nullptr;
};

TEST_F(ElemMonTableSimTest, ARowShowsTheControllersValueTickByTick) {
  SetInController("D0", 1234);
  Tick();
  Tick();
  EXPECT_EQ(Current(1), "1234");
  EXPECT_EQ(Current(3), "OFF");
  SetInController("D0", 17);
  Tick();
  Tick();
  EXPECT_EQ(Current(1), "17");
  EXPECT_EQ(view_->GetSheet()->IsMonitorMode(), true);
}

TEST_F(ElemMonTableSimTest, ForcedElementsShowTheLockMarkWithTheForcedValue) {
  Tick();
  EXPECT_EQ(LockMark(2), FORCE_NONE);
  // An input is forced from elsewhere (its new value cannot be typed here).
  auto* inputs = new CSoftAddrMap;
  tagSoftAddr x0;
  x0.strElemName = "X0";
  x0.nDataType = 1;
  x0.strValue = "ON";
  inputs->SetAt(wxString(wxUniChar(1)) + "X0", x0);
  CCommunicater::Force(inputs, frame_, nullptr, EXECUTE_RETURN_AT_ONCE, LEVEL_NORMAL);
  Deliver();
  // M0 is forced with the table's own command, as the user does.
  CElemMonTableGrid* grid = view_->GetWindow();
  grid->SetGridCursor(3, MON_COL_NEW - 1);
  view_->GetMonTable()->BeginCellEdit();
  grid->SetCellValue(3, MON_COL_NEW - 1, "ON");
  wxGridEvent typed(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, 3, MON_COL_NEW - 1);
  grid->ProcessWindowEvent(typed);
  view_->RunCommand(32895);  // Debug > Force
  Deliver();
  EXPECT_TRUE(ui_.Messages().empty());
  Tick();
  Tick();
  EXPECT_EQ(LockMark(2), FORCE_EXACT);
  EXPECT_EQ(Current(2), "ON");
  EXPECT_EQ(LockMark(4), FORCE_EXACT);
  EXPECT_EQ(Current(4), "ON");
  // The program copies the forced input to its output, which is not forced.
  EXPECT_EQ(Current(3), "ON");
  EXPECT_EQ(LockMark(3), FORCE_NONE);
}

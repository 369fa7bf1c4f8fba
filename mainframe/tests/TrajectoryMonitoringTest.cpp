// The trajectory monitor while the frame monitors a simulated controller
// whose segment registers are written: the timers' work shows the path,
// and an error segment ends monitoring.
#include <wx/grid.h>

#include <mutex>

#include "controls/pathgraph/PathGraphCtrl.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/MonitorFrameFixture.h"
#include "platform/base/FileTypes.h"
#include "platform/link/sim/engine/testing/SimImageBuilder.h"
#include "tables/trajectory/TrajectoryDoc.h"
#include "tables/trajectory/TrajectoryView.h"

namespace {
class TrajectoryMonitoring : public MonitorEngine {
 protected:
  void SetUp() override {
    MonitorEngine::SetUp();
    RunX0ToY0AndServe();
    if (HasFatalFailure()) return;
    Command(ID_MONITOR);
    ASSERT_TRUE(frame_->IsMonitoring());
    // Opened as the tree's node opens it.
    monitor_ = dynamic_cast<CElemGraphicMonDoc*>(app_.OpenProjectFile(-1, FILE_TYPE_TRAJECTORY));
    ASSERT_NE(monitor_, nullptr);
    Settle();
  }
  void WriteRegister(int reg, int value) {
    std::lock_guard<std::mutex> guard(server_->ControllerLock());
    ASSERT_EQ(plc_.WriteElement(wxString::Format("D%d", reg), 2, {static_cast<uint16_t>(value)}), SIM_OK) << reg;
  }
  // The two timers' work, twice: the first registers the registers.
  void Ticks() {
    for (int i = 0; i < 2 && frame_->IsMonitoring(); ++i) {
      frame_->GetMonitorCycle().OnWatchReadTick();
      Deliver();
      frame_->GetMonitorCycle().OnWatchShowTick();
    }
  }
  wxString Row(int segment) {
    wxGrid* grid = static_cast<CElemGraphicMonView*>(monitor_->GetFirstView())->GetPanel()->GetGrid();
    wxString text;
    for (int c = 0; c < grid->GetNumberCols(); ++c) text += (c ? "|" : "") + grid->GetCellValue(segment + 1, c);
    return text;
  }

  CElemGraphicMonDoc* monitor_ = nullptr;
};
}  // namespace

TEST_F(TrajectoryMonitoring, ShowsTheControllersPathAndStopsAtAnErrorSegment) {
  WriteRegister(5030, 1000);  // segment 2: an arc from (1000, -2) around (500, 0)
  WriteRegister(5032, 0xFFFE);
  WriteRegister(5033, 0xFFFF);
  WriteRegister(5034, 2);
  WriteRegister(5055, 500);
  WriteRegister(5060, 3000);  // segment 3 starts at (3000, 0)
  WriteRegister(5330, 2);
  WriteRegister(5332, 1500);  // the current position (1500, 7)
  WriteRegister(5334, 7);
  Ticks();
  EXPECT_EQ(Row(2), "2|Arc|1000|-2|1500|7|500|0|Normal");
  EXPECT_EQ(Row(1), "1|Unknown graphics|0|0|1000|-2|0|0|Normal");
  const tagGraphPath& drawn =
      static_cast<CElemGraphicMonView*>(monitor_->GetFirstView())->GetPanel()->GetGraph()->GetView()->GetPath();
  EXPECT_EQ(drawn.current, 2);
  EXPECT_EQ(drawn.count, 8);
  EXPECT_TRUE(frame_->IsMonitoring());

  WriteRegister(5300, 3);
  Ticks();
  EXPECT_FALSE(frame_->IsMonitoring());
  EXPECT_EQ(Row(3), "3|Unknown graphics|3000|0|0|0|0|0|abnormal");
}

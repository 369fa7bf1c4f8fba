// Monitoring against a controller that takes 0.1 s and 0.5 s to answer, on
// the frame's own timers for a few seconds: a force given meanwhile reaches
// the controller right after the read in flight, a command that waits for
// its answer leaves the window handling events, and stopping monitoring
// leaves nothing queued.
#include <atomic>
#include <chrono>

#include "app/testing/EventGaps.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/MonitorFrameFixture.h"
#include "platform/link/tests/ElementMaps.h"

namespace {

using Clock = std::chrono::steady_clock;

// When the force arrived, and how many watch reads were served.
class TimedController : public CFakeController {
 public:
  long ForceElement(const wxString& a, int type, const std::vector<uint16_t>& w) override {
    forcedAt = Clock::now();
    return CFakeController::ForceElement(a, type, w);
  }
  long ReadElement(const wxString& a, int type, std::vector<uint16_t>* w) const override {
    if (a == "X0") ++reads;
    return CFakeController::ReadElement(a, type, w);
  }
  Clock::time_point forcedAt{};
  mutable std::atomic<int> reads{0};
};

class SlowLinkFrame : public MonitorFrame, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    MonitorFrame::SetUp();
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 1000);
    controller_.memory["X0"] = {1};
    controller_.memory["Y0"] = {0};
    StartServer(controller_);
    faults_.nDelayMs = GetParam();
  }
  void TearDown() override {
    faults_.nDelayMs = 0;
    MonitorFrame::TearDown();
  }
  static int Ms(Clock::duration d) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
  }

  TimedController controller_;
};

TEST_P(SlowLinkFrame, ForceGoesRightAfterTheReadInFlightAndTheWindowKeepsHandlingEvents) {
  const int delay = GetParam();
  CEventGaps gaps;
  Command(ID_MONITOR);
  ASSERT_TRUE(frame_->IsMonitoring());
  CErrorCenter::ClearAllMessage();
  g_fRunEventsFor(3 * delay + 300);  // reads on the 50 ms timer, each answered after the delay
  EXPECT_LE(link_->QueuedJobs(), 3u);  // one read, one run-state poll, one scan time at most

  const Clock::time_point click = Clock::now();
  CCommunicater::Force(g_fNewElementMap({g_fTestElement("X0", 1, "OFF")}), frame_, nullptr,
                       EXECUTE_RETURN_AT_ONCE, LEVEL_QUEUED);
  g_fRunEventsFor(2 * delay + 300);
  ASSERT_NE(controller_.forcedAt, Clock::time_point{});
  // At most the read in flight comes first.
  EXPECT_LT(Ms(controller_.forcedAt - click), delay + 150);
  EXPECT_EQ(Lines(), std::vector<wxString>{"W2001: Force communication command executed correctly,Force element is[X0]"});

  // A command that waits for its answer, given while monitoring.
  ui_.QueueAnswer(IDYES);
  Command(ID_PLC_RUN);
  EXPECT_TRUE(controller_.running);
  EXPECT_EQ(Lines().back(), "W2001: Run communication command executed correctly");
  g_fRunEventsFor(300);

  Command(ID_MONITOR);  // stop
  EXPECT_FALSE(frame_->IsMonitoring());
  EXPECT_LE(link_->QueuedJobs(), 1u);  // the watch list's clear, nothing read
  const int readsAtStop = controller_.reads;
  g_fRunEventsFor(2 * delay + 100);
  EXPECT_LE(controller_.reads - readsAtStop, 1);  // the read that was in flight, if any
  EXPECT_EQ(link_->QueuedJobs(), 0u);
  EXPECT_LT(gaps.LongestMs(), 100);
}

INSTANTIATE_TEST_SUITE_P(AnswerDelays, SlowLinkFrame, ::testing::Values(100, 500),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

}  // namespace

// The link's scheduling on a slow controller: one monitoring read at a
// time, a user's command before queued monitoring, nothing left queued once
// monitoring stops, and no command carried out after its time-out.

#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/link/ElemWriteResultEvent.h"
#include "platform/link/tests/ElementMaps.h"
#include "platform/link/tests/HoldLinkThread.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

// Counts the element reads of watch-list reads (the fake records only
// what changes the controller).
class CountingController : public CFakeController {
 public:
  long ReadElement(const wxString& a, int type, std::vector<uint16_t>* w) const override {
    ++reads;
    return CFakeController::ReadElement(a, type, w);
  }
  mutable std::atomic<int> reads{0};
};

class LinkScheduling : public LinkFixture {
 protected:
  void SetUp() override {
    LinkFixture::SetUp();
    server.Stop();
    wxString error;
    tagSimServerOptions options;
    options.nTcpPort = 0;
    ASSERT_TRUE(slow.Start(options, &error)) << error;
    link = g_fNewLoopbackTcpLink(slow.GetTcpPort(), &collector);
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 1000);
    counting.memory["M3"] = {1};
    std::unique_ptr<CSoftAddrMap> watch(g_fNewElementMap({g_fTestElement("M3", 1)}));
    buffer.WriteMonitBuf(watch.get());
    ASSERT_EQ(CCommunicater::WriteWatchElem(0, 0, &buffer, &collector, EXECUTE_WAIT, 0), 1);
    faults.nDelayMs = 100;  // every answer from now on takes 0.1 s
  }
  void TearDown() override {
    CCommunicater::SetCurrentLink(nullptr);
    link.reset();
    slow.Stop();
    LinkFixture::TearDown();
  }
  std::vector<int> Messages() {
    std::vector<int> seen;
    for (const tagSeenMessage& m : collector.seen) seen.push_back(m.message);
    return seen;
  }

  CountingController counting;
  CPlcSimServer slow{counting, faults};
  CMonitElemBuffer buffer;
};

TEST_F(LinkScheduling, AMonitoringJobIsNotQueuedWhileOneOfItsKindIsUnanswered) {
  for (int tick = 0; tick < 20; ++tick) {
    EXPECT_EQ(CCommunicater::ReadWatchElemValue(&buffer, &collector, 0, 1), 1);
    EXPECT_EQ(CCommunicater::GetZRDState(&collector, 0, 1), 1);
    EXPECT_EQ(CCommunicater::GetZRDScanTime(&collector, 0, 1), 1);
  }
  EXPECT_LE(link->QueuedJobs(), 3u);
  Drain();
  EXPECT_EQ(counting.reads, 1);
  EXPECT_EQ(Messages(), (std::vector<int>{WM_PLC_STATE_CHANGED, WM_SCAN_TIME}));
}

TEST_F(LinkScheduling, AUserCommandGoesBeforeQueuedMonitoringJobs) {
  CCommunicater::ReadWatchElemValue(&buffer, &collector, 0, 1);  // in flight
  CCommunicater::GetZRDState(&collector, 0, 1);
  CCommunicater::GetZRDScanTime(&collector, 0, 1);
  CCommunicater::Force(g_fNewElementMap({g_fTestElement("M3", 1, "ON")}), &collector, nullptr, 0, 1);
  Drain();
  EXPECT_EQ(Messages(), (std::vector<int>{WM_ELEM_WRITE_RESULT, WM_PLC_STATE_CHANGED, WM_SCAN_TIME}));
  EXPECT_EQ(counting.calls, (std::vector<std::string>{"Force M3"}));
}

TEST_F(LinkScheduling, StoppingMonitoringDropsEveryQueuedMonitoringJobAtOnce) {
  CCommunicater::ReadWatchElemValue(&buffer, &collector, 0, 1);
  CCommunicater::GetZRDState(&collector, 0, 1);
  CCommunicater::GetZRDScanTime(&collector, 0, 1);
  CCommunicater::ClearWatchCommand();
  EXPECT_LE(link->QueuedJobs(), 1u);  // the clear itself, unless it started
  Drain();
  EXPECT_TRUE(collector.seen.empty());  // nothing answered for the dropped jobs, no failure either
  // The read that was in flight is all the controller served.
  EXPECT_LE(counting.reads, 1);
}

TEST_F(LinkScheduling, ACommandThatCouldNotStartInTimeIsDroppedAndReportedAsOvertime) {
  CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 10);
  g_fHoldLinkThread(*link, 60);  // past the commands' time-out
  CCommunicater::Force(g_fNewElementMap({g_fTestElement("M3", 1, "ON")}), &collector, nullptr, 0, 1);
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, EXECUTE_WAIT, 0), RESULT_TIMEOUT);
  Drain();
  ASSERT_EQ(collector.events.size(), 1u);
  const auto* late = dynamic_cast<const CElemWriteResultEvent*>(collector.events[0].get());
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->GetResult().nResult, RESULT_TIMEOUT);
  EXPECT_EQ(late->GetResult().nCommand, CMD_FORCE_QUEUED);
  EXPECT_TRUE(counting.calls.empty());  // neither reached the controller, then or later
  EXPECT_FALSE(counting.running);
}

TEST_F(LinkScheduling, TheFilesOfATransferWaitTheirTurnWhateverTheTimeOut) {
  CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 10);
  faults.nDelayMs = 0;
  g_fHoldLinkThread(*link, 60);
  TempFolder folder;
  const auto file = folder.Write("PLCAPP.SSC", "abc");
  for (int i = 0; i < 3; ++i) CCommunicater::Download(file.string(), CMD_DOWNLOAD_SSC, &collector, 0, 1);
  Drain();
  int done = 0;
  for (const tagSeenMessage& m : collector.seen)
    if (m.message == WM_COMM_FILE_DONE) done += m.wParam == 1;
  EXPECT_EQ(done, 3);
}

}  // namespace

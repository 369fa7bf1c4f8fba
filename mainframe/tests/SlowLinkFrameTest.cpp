// Monitoring against a controller that takes 0.1 s and 0.5 s to answer, on
// the frame's own timers for a few seconds: a force given meanwhile reaches
// the controller right after the read in flight, a command that waits for
// its answer leaves the window handling events, and stopping monitoring
// leaves nothing queued.
#include <wx/app.h>

#include <atomic>
#include <chrono>
#include <mutex>

#include "app/testing/EventGaps.h"
#include "editors/ld/LDDoc.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/ControllerFrameFixture.h"
#include "mainframe/tests/FakeProgramCheck.h"
#include "mainframe/tests/LadderTestSupport.h"
#include "platform/datamodel/DataManageCenter.h"

namespace {

using Clock = std::chrono::steady_clock;
using Texts = std::vector<wxString>;

class AgreedCode : public ICodeChecksums, public ICompiledFilesAge {
 public:
  bool GetChecksums(const wxString&, uint16_t sums[2]) override {
    sums[0] = 0x1234;
    sums[1] = 0;
    return true;
  }
  bool IsAnyFileTired(const std::vector<tagProjFileEntry>&, const wxString&, bool) override { return false; }
};

// When the force arrived, and how many watch reads were served.
class TimedController : public CFakeController {
 public:
  long ForceElement(const wxString& a, int type, const std::vector<uint16_t>& w) override {
    forcedAt = Clock::now();
    return CFakeController::ForceElement(a, type, w);
  }
  long ReadElement(const wxString& a, int type, std::vector<uint16_t>* w) const override {
    if (a == "M3") ++reads;
    return CFakeController::ReadElement(a, type, w);
  }
  Clock::time_point forcedAt{};
  mutable std::atomic<int> reads{0};
};

class SlowLinkFrame : public CommandedFrame, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    CommandedFrame::SetUp();
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 1000);
    CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
    CPasswordCache::ClearTransferPasswords();
    QueueNewProjectDialog(ui_, Wx(work_.path()), "Slow", "HX5E");
    ASSERT_TRUE(app_.NewProject(0, "", 0));
    frame_->SetSize(1024, 720);
    frame_->Show();
    doc_ = dynamic_cast<CLDDoc*>(app_.OpenProjectFile(1));
    ASSERT_NE(doc_, nullptr);
    ASSERT_TRUE(PlaceLadderLine(app_, *doc_, "LD M3", 0, 0));
    ASSERT_TRUE(PlaceLadderLine(app_, *doc_, "OUT Y0", 0, 1));
    const wxString folder = app_.GetDataManageCenter()->GetProjectPath();
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/Release", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxFile(folder + "/Release/PLCAPP.UCD", wxFile::write).Write("code");
    checked_.answer = 0x1234;
    frame_->SetProgramCheckTools({&code_, &checked_, &code_});
    SettleWindows();
    controller_.memory["M3"] = {1};
    controller_.memory["Y0"] = {0};
    tagSimServerOptions options;
    wxString error;
    ASSERT_TRUE(server_.Start(options, &error)) << error;
    link_ = g_fNewLoopbackTcpLink(server_.GetTcpPort(), frame_);
    frame_->SetLink(PROTOCAL_PROGRAM_PORT, LINK_TCP_PROGRAM_PORT);
    faults_.nDelayMs = GetParam();
    CErrorCenter::ClearAllMessage();
  }
  void TearDown() override {
    faults_.nDelayMs = 0;
    if (frame_->IsMonitoring()) frame_->StopMonitoring();
    if (link_) link_->Flush();
    wxTheApp->ProcessPendingEvents();
    doc_->MarkSaved();
    CCommunicater::SetCurrentLink(nullptr);
    link_.reset();
    server_.Stop();
    CErrorCenter::ClearAllMessage();
    CommandedFrame::TearDown();
  }
  static CSoftAddrMap* ForceM3() {
    auto* map = new CSoftAddrMap;
    tagSoftAddr m3;
    m3.strElemName = "M3";
    m3.nDataType = 1;
    m3.strValue = "OFF";
    map->SetAt(wxString(wxUniChar(1)) + "M3", m3);
    return map;
  }
  static int Ms(Clock::duration d) { return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()); }

  ScopedEnglish english_;
  AgreedCode code_;
  FakeController checked_;
  TimedController controller_;
  tagFaultPlan faults_;
  CPlcSimServer server_{controller_, faults_};
  std::shared_ptr<CControllerLink> link_;
  CLDDoc* doc_ = nullptr;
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
  CCommunicater::Force(ForceM3(), frame_, nullptr, EXECUTE_RETURN_AT_ONCE, LEVEL_QUEUED);
  g_fRunEventsFor(2 * delay + 300);
  ASSERT_NE(controller_.forcedAt, Clock::time_point{});
  // At most the read in flight comes first.
  EXPECT_LT(Ms(controller_.forcedAt - click), delay + 150);
  EXPECT_EQ(Lines(), Texts{"W2001: Force communication command executed correctly,Force element is[M3]"});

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

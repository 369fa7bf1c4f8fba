// The monitoring cycle's ticks against a scripted frame, document and link:
// what is read, registered, handed on and asked for on each tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/ScopedEnglish.h"
#include "mainframe/MonitorCycle.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"

namespace {

using Calls = std::vector<std::string>;

// One log shared by the document and the frame, so a test sees the order of calls across both and
// not only which calls were made.
struct Log {
  Calls calls;
  void Add(const std::string& call) { calls.push_back(call); }
  // Hands over the calls so far and leaves the list empty, so each expectation covers only what
  // ran since the one before it.
  Calls Take() { return std::exchange(calls, {}); }
};

class FakeDocument : public IMonitoredDocument {
 public:
  explicit FakeDocument(Log& log) : m_log(log) {}
  // Answers dirty once: the exchange clears the flag, so the next tick finds nothing new unless
  // the test raises it again.
  bool FillWatchBuffer(CMonitElemBuffer*) override {
    m_log.Add("doc fill");
    return std::exchange(dirty, false);
  }
  bool ReadWatchBuffer(CMonitElemBuffer*) override {
    m_log.Add("doc read");
    return readable;
  }
  void RedrawMonitorValues() override { m_log.Add("doc redraw"); }
  int GetProgNumber() override { return number; }
  int GetProgType() override { return type; }
  bool IsTrajectoryMonitor() override { return trajectory; }

  bool dirty = true;
  bool readable = true;
  bool trajectory = false;
  int number = 0;
  int type = 0;

 private:
  Log& m_log;
};

// Plays the site and the link together, which is why the fixture passes the same object to the
// cycle twice.
class FakeFrame : public IMonitorSite, public IMonitorLink {
 public:
  explicit FakeFrame(Log& log) : document(log), m_log(log) {}
  bool IsMonitoring() override { return monitoring; }
  bool IsOnlineEditing() override { return onlineEditing; }
  bool HasActiveChild() override { return activeChild; }
  IMonitoredDocument* GetMonitoredDocument() override { return activeChild ? &document : nullptr; }
  bool IsOutputShown() override { return outputShown; }
  // Filling takes up the pane's pending change, so the flag drops here and the next tick has no
  // reason of its own to register again.
  bool FillPaneWatch(CMonitElemBuffer*) override {
    m_log.Add("pane fill");
    paneChanged = false;
    return true;
  }
  bool IsPaneWatchChanged() override { return paneChanged; }
  void ReadPaneValues(const CMonitElemBuffer*) override { m_log.Add("pane read"); }
  void StopMonitoring() override {
    m_log.Add("stop");
    monitoring = false;
  }
  // The number and type go into the logged text, so a test checks which program was registered and
  // not just that a registration went out.
  long WriteWatch(int number, int type, CMonitElemBuffer*) override {
    m_log.Add("write " + std::to_string(number) + "/" + std::to_string(type));
    return 1;
  }
  long ReadWatch(CMonitElemBuffer*) override {
    m_log.Add("read");
    return 1;
  }
  long RequestRunState() override {
    m_log.Add("state?");
    return 1;
  }
  long RequestScanTime() override {
    m_log.Add("scan?");
    return 1;
  }

  bool monitoring = true;
  bool onlineEditing = false;
  bool activeChild = true;
  bool outputShown = true;
  bool paneChanged = false;
  // Built from the constructor's parameter and not from m_log, which is declared further down and
  // is not bound yet at this point.
  FakeDocument document;

 private:
  Log& m_log;
};

class MonitorCycleTest : public testing::Test {
 protected:
  // Declared first because members are built in this order: the frame keeps a reference to the
  // log, and the cycle is given the frame and the buffer.
  Log log_;
  FakeFrame frame_{log_};
  CMonitElemBuffer buffer_;
  CMonitorCycle cycle_{frame_, frame_, buffer_};
};

TEST_F(MonitorCycleTest, TheReadTickReadsThenRegistersADirtyDocumentWithThePane) {
  frame_.document.number = 4;
  frame_.document.type = 1;
  cycle_.OnWatchReadTick();
  EXPECT_EQ(log_.Take(), (Calls{"read", "doc fill", "pane fill", "write 4/1"}));
}

TEST_F(MonitorCycleTest, TheReadTickReregistersOnlyForAnotherProgramOrAChangedPane) {
  // Clean from the start, so only the program or the pane can cause the registrations below.
  frame_.document.dirty = false;
  cycle_.OnWatchReadTick();  // nothing registered for this program yet
  EXPECT_EQ(log_.Take(), (Calls{"read", "doc fill", "pane fill", "write 0/0"}));
  // Same program and an unchanged pane: the document is still asked, but its false answer leaves
  // the pane unfilled and nothing is written.
  cycle_.OnWatchReadTick();
  EXPECT_EQ(log_.Take(), (Calls{"read", "doc fill"}));
  frame_.paneChanged = true;
  cycle_.OnWatchReadTick();
  EXPECT_EQ(log_.Take(), (Calls{"read", "doc fill", "pane fill", "write 0/0"}));
  // Another program becomes active: a data file's role goes out as 0.
  frame_.document.number = 2;
  frame_.document.type = 3;
  cycle_.OnWatchReadTick();
  EXPECT_EQ(log_.Take(), (Calls{"read", "doc fill", "pane fill", "write 2/0"}));
  // With the output window hidden the pane's changes wait.
  frame_.outputShown = false;
  frame_.paneChanged = true;
  cycle_.OnWatchReadTick();
  EXPECT_EQ(log_.Take(), (Calls{"read", "doc fill"}));
  // After a stop the next start registers afresh.
  frame_.outputShown = true;
  // The hidden pane was never filled, so its flag is still up. Lowering it leaves Forget as the
  // only possible cause of the next write, since program 2 is already registered.
  frame_.paneChanged = false;
  cycle_.Forget();
  cycle_.OnWatchReadTick();
  EXPECT_EQ(log_.Take(), (Calls{"read", "doc fill", "pane fill", "write 2/0"}));
}

TEST_F(MonitorCycleTest, TicksDoNothingWhileNotMonitoringOrWithoutAnActiveWindow) {
  const struct {
    bool monitoring, activeChild;
  } cases[] = {{false, true}, {true, false}};
  // Each row turns off one condition and leaves the other on, so either one alone must silence
  // both ticks.
  for (const auto& c : cases) {
    frame_.monitoring = c.monitoring;
    frame_.activeChild = c.activeChild;
    cycle_.OnWatchReadTick();
    cycle_.OnWatchShowTick();
    EXPECT_TRUE(log_.Take().empty()) << c.monitoring << c.activeChild;
  }
}

TEST_F(MonitorCycleTest, TheShowTickFeedsThePaneAndTheDocument) {
  cycle_.OnWatchShowTick();
  EXPECT_EQ(log_.Take(), (Calls{"pane read", "doc read", "doc redraw"}));
  // An ordinary document that could not read still redraws.
  frame_.document.readable = false;
  cycle_.OnWatchShowTick();
  EXPECT_EQ(log_.Take(), (Calls{"pane read", "doc read", "doc redraw"}));
  // The failed read of an ordinary document must not end monitoring; only the trajectory case
  // below does that.
  EXPECT_TRUE(frame_.monitoring);
}

// The stop takes the place of the redraw. The pane has already been fed by then, because its
// values are read before the document's.
TEST_F(MonitorCycleTest, ATrajectoryMonitorThatCannotReadStopsMonitoring) {
  frame_.document.trajectory = true;
  frame_.document.readable = false;
  cycle_.OnWatchShowTick();
  EXPECT_EQ(log_.Take(), (Calls{"pane read", "doc read", "stop"}));
  EXPECT_FALSE(frame_.monitoring);
}

TEST_F(MonitorCycleTest, TheRunStateIsAskedWhileMonitoringOrOnlineEditingTheScanTimeOnlyWhileMonitoring) {
  const struct {
    bool monitoring, onlineEditing;
    Calls calls;
  } cases[] = {
      {true, false, {"state?", "scan?"}},
      {false, true, {"state?"}},
      {false, false, {}},
  };
  // Both ticks run for every row, so {false, true} shows the scan-time tick staying silent under
  // online editing while the run-state tick still asks.
  for (const auto& c : cases) {
    frame_.monitoring = c.monitoring;
    frame_.onlineEditing = c.onlineEditing;
    cycle_.OnRunStateTick();
    cycle_.OnScanTimeTick();
    EXPECT_EQ(log_.Take(), c.calls) << c.monitoring << c.onlineEditing;
  }
}

TEST(ScanTimeText, ShowsMillisecondsOnlyWhileMonitoringARunningControllerWithAScanTime) {
  ScopedEnglish english;
  // Microseconds are shown as milliseconds rounded to one decimal: 1234 gives 1.2 and 15678 gives
  // 15.7. A time of 0 is still shown, so an empty text comes only from the model, the stopped flag
  // or the monitoring flag, and each of the last four rows changes just one of them.
  const struct {
    long micros;
    bool monitoring, stopped;
    const char* model;
    const char* text;
  } cases[] = {
      {1234, true, false, "HX5E", "Scan time: 1.2ms"},
      {15678, true, false, "HX5E", "Scan time: 15.7ms"},
      {0, true, false, "HX5E", "Scan time: 0.0ms"},
      {1234, true, false, "HX5", ""},
      {1234, true, false, "HX5S", ""},
      {1234, true, true, "HX5E", ""},
      {1234, false, false, "HX5E", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(g_fScanTimeText(c.micros, c.monitoring, c.stopped, c.model), c.text) << c.micros << c.model;
}

}  // namespace

// A controller served over loopback TCP (a free port) and a link of our own
// pointed at it, with short time-outs. Posted messages are collected by a
// handler that the test drains after the link's work is done.
#pragma once
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/event.h>

#include <memory>
#include <vector>

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/LinkSettings.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/tests/FakeController.h"
#include "platform/link/tests/TcpLinkSetup.h"

struct tagSeenMessage {
  int message;
  int wParam;
  long lParam;
};

class CMessageCollector : public wxEvtHandler {
 public:
  CMessageCollector() { Bind(EVT_WINDOW_MESSAGE, &CMessageCollector::OnMessage, this); }
  std::vector<tagSeenMessage> seen;
  std::vector<std::unique_ptr<wxEvent>> events;  // copies, for records the events carry
  bool linkStatus = false;  // also the link's reached/lost reports (WM_LINK_STATUS)

 private:
  void OnMessage(CWindowMessageEvent& e) {
    if (e.GetMessage() == WM_LINK_STATUS && !linkStatus) return;
    seen.push_back({e.GetMessage(), e.GetWParam(), e.GetLParam()});
    events.emplace_back(e.Clone());
  }
};

class LinkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CResourceCenter::m_pSimpleDatas->LoadFromReg();
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 300);
    CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 1);
    tagSimServerOptions options;
    options.nTcpPort = 0;
    wxString error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
    link = g_fNewLoopbackTcpLink(server.GetTcpPort(), &collector);
  }
  void TearDown() override {
    CCommunicater::SetCurrentLink(nullptr);
    link.reset();
    server.Stop();
  }
  // Serves other ports than the programming port over TCP.
  void Restart(const tagSimServerOptions& options) {
    server.Stop();
    wxString error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
  }
  // Waits for the link's queued work, then delivers what it posted.
  void Drain() {
    link->Flush();
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
  }

  ScopedSettingsFolder settings;
  CFakeController controller;
  tagFaultPlan faults;
  CPlcSimServer server{controller, faults};
  std::shared_ptr<CControllerLink> link;
  CMessageCollector collector;
};

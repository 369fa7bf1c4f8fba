// A simulated controller on a pseudo-terminal whose stable name lies in the
// runtime folder the port lists search, a link of our own, English texts and
// scripted answers; posted link-status messages are collected.
#pragma once
#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "platform/base/EventIds.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/CommPortMap.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/LinkSettings.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/tests/FakeController.h"

// Keeps only the lParam of link-status messages. Other window messages are swallowed, because the
// handler does not skip them. The lambda captures this, so the collector has to outlive the
// binding it makes on itself.
class CStatusCollector : public wxEvtHandler {
 public:
  CStatusCollector() {
    Bind(EVT_WINDOW_MESSAGE, [this](CWindowMessageEvent& e) {
      if (e.GetMessage() == WM_LINK_STATUS) texts.push_back(e.GetLParam());
    });
  }
  std::vector<long> texts;  // lParam of each WM_LINK_STATUS, in order
};

class SerialLinkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied because the setenv below may invalidate the pointer getenv returned. The
    // separate flag tells a variable that was set but empty from one that was not set at all.
    if (old) m_oldRuntime = old;
    m_hadRuntime = old != nullptr;
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    CResourceCenter::m_pSimpleDatas->LoadFromReg();
    // Written after the load, so that these are the last values given to the two settings.
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 200);
    CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
    link = std::make_shared<CControllerLink>();
    CCommunicater::SetCurrentLink(link);
  }
  void TearDown() override {
    // Taken down in the reverse order of use: first the current link is dropped, then the
    // simulator stops, and the variable is restored last.
    CCommunicater::SetCurrentLink(nullptr);
    server.Stop();
    if (m_hadRuntime) setenv("XDG_RUNTIME_DIR", m_oldRuntime.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
  }
  void StartController(int baud, bool modbus = false) {
    // Stopping first lets a test call this again with another baud rate or protocol. A failed
    // start ends only this helper, since a fatal assertion returns from the function it stands in;
    // the test itself runs on.
    server.Stop();
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.strPtyLink = TerminalLink();
    options.nPtyBaud = baud;
    options.bPtyModbus = modbus;
    wxString error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
  }
  wxString TerminalLink() const { return wxString::FromUTF8((folder.path() / "plcsim-tty").string()); }
  // The list entry of the simulator's terminal; empty when not listed.
  wxString TerminalEntry(std::vector<wxString>* ports = nullptr) {
    std::vector<wxString> listed;
    CCommunicater::GetCommPort(listed);
    if (ports) *ports = listed;
    for (const wxString& entry : listed)
      if (entry.EndsWith("(" + TerminalLink() + ")")) return entry;
    return wxString();
  }
  std::vector<wxString> MessageTexts() const {
    std::vector<wxString> texts;
    for (const auto& m : ui.Messages()) texts.push_back(m.text);
    return texts;
  }
  // Posted events wait in a queue until an event loop runs, and the tests have none, so they are
  // delivered here. The exchange empties the collector, so a second call returns only what came
  // since the first.
  std::vector<long> Drain() {
    wxTheApp->ProcessPendingEvents();
    return std::exchange(status.texts, {});
  }
  // Whether a controller answers on the terminal at this baud.
  bool AnswersAt(int baud) {
    tagSerialInfo serial;
    serial.nPort = g_fCommPortNumber(TerminalEntry());
    serial.nBaud = baud;
    CCommunicater::SetProtocal(0, 0);
    // A failed open returns with nothing to close. After a successful one the port is closed
    // whether or not the clock could be read.
    if (CCommunicater::OpenCPPCommunicatPort(&serial) != RESULT_OK) return false;
    tagZRDTime time;
    const bool answered = CCommunicater::GetZRDClock(&time, 1, 0) == RESULT_OK;
    CCommunicater::CloseCPPCommunicatPort();
    return answered;
  }

  ScopedSettingsFolder settings;
  TempFolder folder;
  ScopedEnglish english;
  ScriptedUserInteraction ui;
  CStatusCollector status;
  CFakeController controller;
  tagFaultPlan faults;
  // Built from controller and faults, so both must stay declared above it; members are constructed
  // in that order and destroyed in reverse.
  CPlcSimServer server{controller, faults};
  std::shared_ptr<CControllerLink> link;

 private:
  std::string m_oldRuntime;
  bool m_hadRuntime = false;
};

// A main frame serving a real project, and a simulated controller on
// loopback TCP that the frame's link reaches; English texts.
#pragma once
#include <wx/app.h>

#include <memory>

#include "app/testing/ScopedEnglish.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/link/LinkSettings.h"
#include "platform/link/PasswordCache.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/tests/FakeController.h"
#include "platform/link/tests/TcpLinkSetup.h"

// A project frame that a test drives by commands, reading back the boxes
// shown and the communication page's lines.
class CommandedFrame : public ProjectWorkspace {
 protected:
  void Command(int id) {
    wxCommandEvent e(wxEVT_MENU, id);
    frame_->ProcessWindowEvent(e);
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
  }
  // The communication page's lines, as the user reads them.
  std::vector<wxString> Lines() {
    std::vector<wxString> lines;
    for (int i = 0; i < CErrorCenter::GetMessageCount(PAGE_COMMUNICATION); ++i) {
      tagErrorMessage m;
      if (CErrorCenter::GetMessageA(i, PAGE_COMMUNICATION, m)) lines.push_back(m.strText);
    }
    return lines;
  }
  std::vector<wxString> MessageTexts() {
    std::vector<wxString> texts;
    for (const auto& m : ui_.Messages()) texts.push_back(m.text);
    return texts;
  }
};

class ControllerFrame : public CommandedFrame {
 protected:
  void SetUp() override {
    CommandedFrame::SetUp();
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 300);
    CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
    tagSimServerOptions options;
    options.nTcpPort = 0;
    wxString error;
    ASSERT_TRUE(server_.Start(options, &error)) << error;
    link_ = g_fNewLoopbackTcpLink(server_.GetTcpPort(), frame_);
    frame_->SetLink(PROTOCAL_PROGRAM_PORT, LINK_TCP_PROGRAM_PORT);
    CPasswordCache::ClearTransferPasswords();
    CPasswordCache::ClearCardPasswords();
    CErrorCenter::ClearAllMessage();
  }
  void TearDown() override {
    CCommunicater::SetCurrentLink(nullptr);
    link_.reset();
    server_.Stop();
    CErrorCenter::ClearAllMessage();
    CommandedFrame::TearDown();
  }
  ScopedEnglish english_;
  CFakeController controller_;
  tagFaultPlan faults_;
  CPlcSimServer server_{controller_, faults_};
  std::shared_ptr<CControllerLink> link_;
};

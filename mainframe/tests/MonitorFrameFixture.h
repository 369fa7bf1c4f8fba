// A main frame monitoring an HX5E ladder project: its main program open
// with "LD X0" and "OUT Y0", its compiled code matching the controller's,
// and a controller served on loopback TCP by the test's target.
#pragma once
#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>

#include "editors/ld/LDDoc.h"
#include "mainframe/tests/ControllerFrameFixture.h"
#include "mainframe/tests/FakeProgramCheck.h"
#include "mainframe/tests/LadderTestSupport.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/engine/testing/SimImageBuilder.h"
#include "platform/link/sim/server/SimControllerTarget.h"
#include "platform/query/tests/ModelTestSupport.h"

// The compiled code and the controller's program agree; nothing is newer.
class FakeCode : public ICodeChecksums {
 public:
  // Gives 0x1234 whatever file is asked about, the value SetUp also puts in checked_.answer. A
  // test makes the two programs differ by changing that answer.
  bool GetChecksums(const wxString&, uint16_t sums[2]) override {
    sums[0] = 0x1234;
    sums[1] = 0;
    return true;
  }
};
class FilesAge : public ICompiledFilesAge {
 public:
  // The test decides whether the compiled files are outdated; no file times are looked at.
  bool IsAnyFileTired(const std::vector<tagProjFileEntry>&, const wxString&, bool) override { return tired; }
  bool tired = false;
};

class MonitorFrame : public CommandedFrame {
 protected:
  void SetUp() override {
    CommandedFrame::SetUp();
    // A short timeout and no retries, stored before StartServer makes the link, so a command to a
    // stopped server fails soon instead of holding up the test.
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 300);
    CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
    // The cache is static and outlives the frame: a password left by another test would suppress a
    // prompt this one expects.
    CPasswordCache::ClearTransferPasswords();
    QueueNewProjectDialog(ui_, Wx(work_.path()), "Watch", "HX5E");
    ASSERT_TRUE(app_.NewProject(0, "", 0));
    frame_->SetSize(1024, 720);
    frame_->Show();
    doc_ = dynamic_cast<CLDDoc*>(app_.OpenProjectFile(1));
    ASSERT_NE(doc_, nullptr);
    Place("LD X0", 0, 0);
    Place("OUT Y0", 0, 1);
    const wxString folder = app_.GetDataManageCenter()->GetProjectPath();
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/Release", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxFile(folder + "/Release/PLCAPP.UCD", wxFile::write).Write("code");
    checked_.answer = 0x1234;
    frame_->SetProgramCheckTools({&code_, &checked_, &age_});
    // Each request is recorded before it is answered, so refused prompts are seen too. An empty
    // typed_ answers false; otherwise the passwords are used up from the front.
    frame_->SetPasswordPrompt([this](const wxString& kind, wxString* password) {
      prompts_.push_back(kind);
      if (typed_.empty()) return false;
      *password = typed_.front();
      typed_.erase(typed_.begin());
      return true;
    });
    Settle();
  }
  // The server must be listening before the link is made, because the link needs the port the
  // server really got. Messages are cleared last, so a test reads only what its own commands
  // report.
  void StartServer(ISimTarget& target) {
    server_ = std::make_unique<CPlcSimServer>(target, faults_);
    tagSimServerOptions options;
    wxString error;
    ASSERT_TRUE(server_->Start(options, &error)) << error;
    link_ = g_fNewLoopbackTcpLink(server_->GetTcpPort(), frame_);
    frame_->SetLink(PROTOCAL_PROGRAM_PORT, LINK_TCP_PROGRAM_PORT);
    CErrorCenter::ClearAllMessage();
  }
  // The link is flushed and its events are handled while the frame still exists. The server must
  // stop here because its target is a member of the derived fixture and is destroyed before
  // server_.
  void TearDown() override {
    if (frame_->IsMonitoring()) frame_->StopMonitoring();
    if (link_) link_->Flush();
    wxTheApp->ProcessPendingEvents();
    doc_->MarkSaved();
    CCommunicater::SetCurrentLink(nullptr);
    link_.reset();
    if (server_) server_->Stop();
    CErrorCenter::ClearAllMessage();
    CPasswordCache::ClearTransferPasswords();
    CommandedFrame::TearDown();
  }
  void Settle() { SettleWindows(); }
  void Place(const wxString& line, int row, int column) {
    ASSERT_TRUE(PlaceLadderLine(app_, *doc_, line, row, column));
  }
  // What the link answered reaches the frame.
  void Deliver() {
    // Flush comes first: events are posted as the link works through its queue, so handling them
    // earlier would miss the answers.
    link_->Flush();
    wxTheApp->ProcessPendingEvents();
  }

  ScopedEnglish english_;
  FakeCode code_;
  FakeController checked_;
  FilesAge age_;
  tagFaultPlan faults_;
  std::unique_ptr<CPlcSimServer> server_;
  std::shared_ptr<CControllerLink> link_;
  CLDDoc* doc_ = nullptr;
  std::vector<wxString> prompts_;
  std::vector<wxString> typed_;
};

// An HX5E controller on the simulated engine, opened without a program.
class MonitorEngine : public MonitorFrame {
 protected:
  void SetUp() override {
    MonitorFrame::SetUp();
    hardware_ = HardwareOf("HX5E");
    ASSERT_TRUE(hardware_);
    ASSERT_TRUE(plc_.Open(hardware_.get(), 12, 1, 0x0100));
  }
  void TearDown() override {
    // The base stops the server first; only then may the controller behind it be closed.
    MonitorFrame::TearDown();
    plc_.Close();
  }
  // The controller runs "LD X0, OUT Y0" and its server answers the link.
  void RunX0ToY0AndServe() {
    // Loaded and started before the server exists, so no lock is taken here. Once it serves,
    // changes to plc_ need ControllerLock.
    ASSERT_EQ(plc_.DownloadFile(SIM_FILE_UCD, CSimImageBuilder("HX5E").Main({"LD X0", "OUT Y0"}).Build()), SIM_OK);
    ASSERT_EQ(plc_.Run(), SIM_OK);
    StartServer(target_);
  }
  // Declared before plc_ and so destroyed after it, since Open is given only the raw pointer.
  HardwarePtr hardware_;
  CSimController plc_;
  CSimControllerTarget target_{plc_};
};

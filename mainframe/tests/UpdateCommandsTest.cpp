// Help > Check Update Online against a version list and a set-up program
// served over TLS on loopback by the test; PLC > Firmware Update; Tool >
// Change PLC Type.
#include <sodium.h>
#include <sys/stat.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include <filesystem>

#include "app/testing/ScopedEnglish.h"
#include "app/update/FirmwareDialogOpener.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/ControllerFrameFixture.h"
#include "mainframe/tests/MonitorFrameFixture.h"
#include "mainframe/update/UpdateCheck.h"
#include "online/tests/FileDownloadDialogRunner.h"
#include "platform/base/ProgramPaths.h"
#include "platform/base/Registry.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/sysblock/SysBlockInfo.h"
#include "online/update/testing/LocalServers.h"
#include "online/update/testing/UpdateTestFolder.h"

namespace {
using UpdateBytes = std::vector<unsigned char>;

// The placeholder takes the reason, so the cases below differ only in that part.
const char* const kNotSignedText =
    "The downloaded set-up program is not signed by the publisher of this program (%s). It was deleted "
    "and will not be run.";

}  // namespace

// Sets up the whole update path on loopback: an HTTPS server with test certificates, a signing key
// made for the test, and separate folders for served and downloaded files. A test serves a version
// list, points the settings at it, queues the user's answers and calls RunCheck. The program start
// is caught in started_, so nothing is run.
class UpdateCheckFrame : public CommandedFrame {
 protected:
  void SetUp() override {
    CommandedFrame::SetUp();
    ASSERT_GE(sodium_init(), 0);
    ASSERT_TRUE(g_fMakeTestCertificates(certs_.Path(), &certificates_));
    server_ = CLocalServer::StartHttpsWithStatus(served_.Path(), certificates_.certificate, certificates_.key);
    ASSERT_TRUE(server_);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    // A new key pair for each test: the public half goes into the settings for the program to
    // check with, the secret half stays here for Sign.
    crypto_sign_keypair(pk, secret_);
    // Two hex digits for each key byte and one place for the terminating zero: 65 characters for
    // the 32-byte key.
    char hex[2 * crypto_sign_PUBLICKEYBYTES + 1];
    sodium_bin2hex(hex, sizeof hex, pk, sizeof pk);
    CRegistry::WriteString(kRegistrySettingsKey, "UpdatePublicKey", hex);
    // The server's certificate comes from the test's own authority, which the system does not
    // know, so the settings have to name it.
    CRegistry::WriteString(kRegistrySettingsKey, "UpdateCAFile", certificates_.caFile);
    // Replaces quitting and starting the set-up program; the arguments are only recorded.
    frame_->SetQuitAndStart([this](const std::vector<wxString>& argv) { started_.push_back(argv); });
    frame_->GetUpdateCheck().SetDownloadParent(downloads_.Path());
    setup_.assign(200000, 0);
    // The cast keeps the low byte, so the content varies: index 20 gives 260, stored as 4.
    for (std::size_t i = 0; i < setup_.size(); ++i) setup_[i] = static_cast<unsigned char>(i * 13);
  }
  void Serve(const std::string& name, const UpdateBytes& bytes) { served_.Write(name, bytes); }
  void ServeText(const std::string& name, const std::string& text) { Serve(name, UpdateBytes(text.begin(), text.end())); }
  // Makes a detached signature of crypto_sign_BYTES bytes, which is served as a file of its own
  // beside the program.
  UpdateBytes Sign(const UpdateBytes& bytes) const {
    UpdateBytes signature(crypto_sign_BYTES);
    crypto_sign_detached(signature.data(), nullptr, bytes.data(), bytes.size(), secret_);
    return signature;
  }
  // The version list naming `version` with the set-up program at `setupUrl`.
  void ServeInfo(const std::string& version, const std::string& setupUrl, const std::string& more = "") {
    // The first line is the version and the second the set-up address; lines in more follow as
    // entries of the form name|version|address.
    ServeText("info.txt", version + "\n" + setupUrl + "\n" + more);
  }
  void PointAt(const std::string& address) {
    CRegistry::WriteString(kRegistrySettingsKey, "UpdateConfig", wxString::FromUTF8(address));
  }
  // The user's command, then the event loop until the check has ended.
  void RunCheck() {
    // The check ends through a callback, so the test needs a loop that this callback can leave.
    wxEventLoop loop;
    bool ended = false;
    frame_->GetUpdateCheck().SetEndHandler([&] {
      ended = true;
      // The check may end inside the command, before the loop runs; Exit is then skipped and ended
      // tells the test not to start the loop, which nothing would stop.
      if (loop.IsRunning()) loop.Exit();
    });
    Command(ID_CHECK_UPDATE_ONLINE);
    if (!ended) loop.Run();
    // The handler refers to loop and ended on this stack frame, so it must be removed before the
    // function returns.
    frame_->GetUpdateCheck().SetEndHandler({});
  }
  void AnswerDownloadDialog() {
    ui_.QueueDialog([](wxDialog& d) { return g_fRunDownloadDialogToItsEnd(dynamic_cast<FileDownloadDialog&>(d)); });
  }
  bool DownloadsLeft() const { return !std::filesystem::is_empty(downloads_.Path()); }

  ScopedEnglish english_;
  CUpdateTestFolder certs_, served_, downloads_;
  tagTestCertificates certificates_;
  std::unique_ptr<CLocalServer> server_;
  unsigned char secret_[crypto_sign_SECRETKEYBYTES];
  UpdateBytes setup_;
  std::vector<std::vector<wxString>> started_;
};

TEST_F(UpdateCheckFrame, WithoutAnAddressOrWithPlainHttpNothingHappens) {
  ServeInfo("9.0.0", server_->Base() + "setup");
  Command(ID_CHECK_UPDATE_ONLINE);
  // The same server and port with plain http in place of https; the address itself must be turned
  // down.
  PointAt("http://127.0.0.1:" + std::to_string(server_->Port()) + "/info.txt");
  Command(ID_CHECK_UPDATE_ONLINE);
  // Gives a message put off to the next turn its chance to appear before the test says there was
  // none.
  wxTheApp->ProcessPendingEvents();
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_TRUE(started_.empty());
}

// Walks through version lists that must stay silent, then one that must ask. The program's own
// version is 2.1.2 here. The newer one is 2.1.10, which is higher only when the parts are compared
// as numbers; compared as text it would sort before 2.1.2.
TEST_F(UpdateCheckFrame, OnlyANewerListedVersionIsOfferedAndNoDownloadsNothing) {
  const std::string setupUrl = server_->Base() + "setup";
  struct Case {
    const char* name;
    std::string info;
    bool asked;
  } cases[] = {
      {"one entry", "9.0.0\n", false},
      {"same version", "2.1.2\n" + setupUrl + "\n", false},
      {"older version", "2.1.1\n" + setupUrl + "\n", false},
      {"unreachable list", "", false},
      {"newer version", "2.1.10\n" + setupUrl + "\nHX5|3.1.0|https://u.example/hx5.bin\n", true},
  };
  for (const Case& c : cases) {
    ServeText("info.txt", c.info);
    // The unreachable case asks for a file that is not in the served folder; the empty info.txt
    // written above is not read.
    PointAt(server_->Base() + (std::string(c.name) == "unreachable list" ? "none.txt" : "info.txt"));
    // An answer is queued only where a question is due, so an unexpected question would have no
    // answer waiting and a missing one is caught by AllAnswersUsed below.
    if (c.asked) ui_.QueueAnswer(IDNO);
    // Messages pile up over the cases, so each case looks at the growth, not at the total.
    const std::size_t before = ui_.Messages().size();
    RunCheck();
    const bool asked = ui_.Messages().size() > before;
    EXPECT_EQ(asked, c.asked) << c.name;
    if (asked) {
      EXPECT_EQ(ui_.Messages().back().text,
                "A new version of software has been found, will you download and install?");
    }
  }
  EXPECT_TRUE(ui_.AllAnswersUsed());
  EXPECT_TRUE(ui_.DialogTitles().empty());
  EXPECT_TRUE(started_.empty());
  EXPECT_FALSE(DownloadsLeft());
  wxString version, rest;
  // The newer version was the last case, so its entry is the one held now, split at the bars into
  // version and the rest.
  app_.FindUpdateEntry("HX5", &version, &rest);
  EXPECT_EQ(version, "3.1.0");
  EXPECT_EQ(rest, "https://u.example/hx5.bin");
  EXPECT_EQ(app_.GetNewestVersion(), "2.1.10");
  EXPECT_EQ(app_.GetSetupUrl(), setupUrl);
}

// The full good path: the question is answered with yes, the dialog downloads the program, its
// signature matches the key in the settings, and the program is handed to the starter with no
// arguments.
TEST_F(UpdateCheckFrame, YesWithAGoodSignatureQuitsAndStartsTheSetupProgram) {
  Serve("setup", setup_);
  Serve("setup.sig", Sign(setup_));
  ServeInfo("3.0.0", server_->Base() + "setup");
  PointAt(server_->Base() + "info.txt");
  ui_.QueueAnswer(IDYES);
  AnswerDownloadDialog();
  RunCheck();
  ASSERT_EQ(started_.size(), 1u);
  ASSERT_EQ(started_[0].size(), 1u);
  const std::filesystem::path program = started_[0][0].utf8_string();
  EXPECT_EQ(program.filename(), "Varnix_setup");
  // The program lies in a folder of its own below the download folder, hence two steps up.
  EXPECT_EQ(program.parent_path().parent_path(), downloads_.Path());
  std::ifstream in(program, std::ios::binary);
  EXPECT_TRUE(UpdateBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == setup_);
  struct stat info {};
  ASSERT_EQ(::stat(program.c_str(), &info), 0);
  // Only the owner may read, write or run the downloaded program.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(ui_.DialogTitles(), std::vector<wxString>{"File download"});
  EXPECT_EQ(ui_.Messages().size(), 1u);  // the question only
}

// Each case breaks one link between the offered version and a set-up program that may run.
// Whatever the cause, the user gets a reason, nothing starts and the download folder ends up
// empty.
TEST_F(UpdateCheckFrame, ASetupProgramThatFailsItsCheckRunsNothingAndSaysWhy) {
  UpdateBytes tampered = setup_;
  // Flips a single bit; the size stays the same, so only the signature can reveal the change.
  tampered[1000] ^= 1;
  UpdateBytes cut = Sign(setup_);
  // Keeps 40 of the signature's 64 bytes, so it is refused as damaged before any comparison with
  // the program.
  cut.resize(40);
  unsigned char otherPk[crypto_sign_PUBLICKEYBYTES], otherSk[crypto_sign_SECRETKEYBYTES];
  crypto_sign_keypair(otherPk, otherSk);
  UpdateBytes foreign(crypto_sign_BYTES);
  // A well-formed signature over the right bytes, made with another key. Checked against the key
  // in the settings it fails just as a tampered file does, hence the same text.
  crypto_sign_detached(foreign.data(), nullptr, setup_.data(), setup_.size(), otherSk);
  // The same server under another name. The certificate does not cover localhost, so the
  // connection fails although the files are all there.
  const std::string otherHost = "https://localhost:" + std::to_string(server_->Port()) + "/";
  struct Case {
    const char* name;
    UpdateBytes file;
    std::optional<UpdateBytes> signature;
    std::string base;
    wxString message;
  } cases[] = {
      {"tampered file", tampered, Sign(setup_), server_->Base(),
       wxString::Format(kNotSignedText, "the signature does not match")},
      {"someone else's signature", setup_, foreign, server_->Base(),
       wxString::Format(kNotSignedText, "the signature does not match")},
      {"no signature", setup_, std::nullopt, server_->Base(),
       wxString::Format(kNotSignedText, "no signature file")},
      {"cut signature", setup_, cut, server_->Base(), wxString::Format(kNotSignedText, "the signature file is damaged")},
      {"host the certificate does not name", setup_, Sign(setup_), otherHost,
       "The set-up program could not be downloaded (SSL peer certificate or SSH remote key was not OK). "
       "Nothing was installed."},
      {"set-up program missing", UpdateBytes(), std::nullopt, server_->Base() + "gone/",
       "The set-up program could not be downloaded (HTTP 404). Nothing was installed."},
  };
  for (const Case& c : cases) {
    Serve("setup", c.file);
    // The served folder is shared by all cases; a signature left from the case before would spoil
    // the one that must have none.
    std::filesystem::remove(served_.File("setup.sig"));
    if (c.signature) Serve("setup.sig", *c.signature);
    // Only the set-up address uses the case's base. The list is still fetched from the good one,
    // so the failure falls on the program's download and not on the list.
    ServeText("info.txt", "3.0.0\n" + c.base + "setup\n");
    PointAt(server_->Base() + "info.txt");
    ui_.QueueAnswer(IDYES);
    AnswerDownloadDialog();
    const std::size_t before = ui_.Messages().size();
    RunCheck();
    // Two new messages: the question whether to install, then the reason for the failure.
    ASSERT_EQ(ui_.Messages().size(), before + 2) << c.name;
    EXPECT_EQ(ui_.Messages().back().text.utf8_string(), c.message.utf8_string()) << c.name;
    EXPECT_TRUE(started_.empty()) << c.name;
    EXPECT_FALSE(DownloadsLeft()) << c.name;
  }
}

TEST_F(UpdateCheckFrame, ASecondCheckReadsOnlyItsOwnAnswer) {
  const std::string setupUrl = server_->Base() + "setup";
  // Both lists name versions below the program's own, so no question interrupts the two checks.
  ServeText("info.txt", "2.0.0\n" + setupUrl + "\nHX5|3.1.0|https://u.example/hx5.bin\n");
  PointAt(server_->Base() + "info.txt");
  RunCheck();
  ServeText("info.txt", "2.0.1\n" + setupUrl + "\nHX5S|1.0|https://u.example/hx5s.bin\n");
  RunCheck();
  wxString version, rest;
  app_.FindUpdateEntry("HX5", &version, &rest);
  // The entry from the first list is gone, and HX5S in the second does not answer for HX5: names
  // must match in full.
  EXPECT_EQ(version, "");
  app_.FindUpdateEntry("HX5S", &version, &rest);
  EXPECT_EQ(version, "1.0");
  EXPECT_EQ(app_.GetNewestVersion(), "2.0.1");
  EXPECT_TRUE(ui_.Messages().empty());
}

// ------------------------------------------------------------ firmware

class FirmwareFrame : public MonitorFrame {
 protected:
  void SetUp() override {
    MonitorFrame::SetUp();
    StartServer(controller_);
  }
  void TearDown() override {
    // The opener is global and refers to a test's local variables, so it must not outlive the
    // test.
    g_fSetFirmwareDialogOpener({});
    MonitorFrame::TearDown();
  }
  CFakeController controller_;
};

// Checks the order of the steps from inside the opener: by the time it is called, monitoring has
// stopped and the link is closed. The serial and socket settings made beforehand must arrive in
// the text handed to it.
TEST_F(FirmwareFrame, StopsMonitoringAndClosesTheLinkBeforeTheDialogOpensOnItsLink) {
  controller_.running = true;
  Command(ID_MONITOR);
  ASSERT_TRUE(frame_->IsMonitoring());
  tagSerialInfo serial = frame_->GetSerialInfo();
  serial.nPort = 3;
  frame_->SetSerialInfo(serial);
  tagSocketInfo socket;
  socket.Address[0] = 192, socket.Address[1] = 168, socket.Address[2] = 1, socket.Address[3] = 15;
  socket.nPort = 5020;
  frame_->SetSocketInfo(socket);
  int opened = 0;
  g_fSetFirmwareDialogOpener([&](const tagFirmwareLinkText& link, wxWindow*) {
    ++opened;
    EXPECT_FALSE(frame_->IsMonitoring());
    // Start at 1 so that the zeros checked below must have been written by GetTraffic; left
    // untouched, the sum would be 2.
    std::size_t sent = 1, received = 1;
    link_->GetTraffic(&sent, &received);
    EXPECT_EQ(sent + received, 0u);  // no port is open
    EXPECT_EQ(link.ipText, "192.168.1.15");
    EXPECT_EQ(link.portText, "COM3");
    EXPECT_EQ(link.networkPort, 5020);
  });
  Command(ID_FIRMWARE_UPDATE);
  // The expectations inside the opener count only if it ran, so its single call is checked here.
  EXPECT_EQ(opened, 1);
}

TEST_F(FirmwareFrame, WithoutTheDialogTheUserIsToldItIsNotAvailableYet) {
  Command(ID_FIRMWARE_UPDATE);
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].text, "The firmware update is not available yet.");
}

// ------------------------------------------------------ change PLC type

class ChangeTypeFrame : public CommandedFrame {
 protected:
  // Gives the project a Release folder with a compiled file in it and clears the modified flag, so
  // a test can tell whether the command emptied the folder or marked the project as changed.
  void SetUp() override {
    CommandedFrame::SetUp();
    QueueNewProjectDialog(ui_, Wx(work_.path()), "Typed", "HX5E");
    ASSERT_TRUE(app_.NewProject(0, "", 0));
    release_ = app_.GetProjCenter()->GetProjectFolder() + "/Release";
    ASSERT_TRUE(wxFileName::Mkdir(release_, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxFile(release_ + "/PLCAPP.UCD", wxFile::write).Write("code");
    app_.GetDataManageCenter()->SetModifyFlag(false);
    frame_->SetReleaseCleaner([this](const wxString& pattern) {
      cleaned_.push_back(pattern);
      // With a failure count set, the count is returned and nothing is deleted, so the file stays
      // as it would after a real failure. With 0 the files are really removed.
      return cleanFailures_ ? cleanFailures_ : g_fDeleteFiles(pattern);
    });
  }
  void TearDown() override {
    g_fSetModulePathOverride(wxString());
    CommandedFrame::TearDown();
  }
  // The user picks `model` in the property dialog and presses OK.
  void QueueModelChoice(const wxString& model, const wxString& description, bool breakLibraries = false) {
    // "The system block configuation will be restored to default ..., continue?"
    if (model != app_.GetProjCenter()->GetModel()) ui_.QueueAnswer(IDYES);
    // The dialog function runs later, when the command opens the dialog, so it keeps copies of the
    // parameters, which are gone by then.
    ui_.QueueDialog([=, this](wxDialog& d) {
      auto& dialog = dynamic_cast<CProjProperty&>(d);
      EXPECT_EQ(dialog.GetMode(), 1);
      dialog.SelectModel(model);
      dialog.SetDescription(description);
      const bool accepted = dialog.TryAccept();
      // The model library cannot be loaded any more once the dialog closed.
      if (breakLibraries) g_fSetModulePathOverride(Wx(empty_.path()));
      return accepted ? wxID_OK : wxID_CANCEL;
    });
  }
  std::vector<wxString> Warnings() const {
    std::vector<wxString> texts;
    for (const auto& m : ui_.Messages())
      if ((m.style & 0xF0) == MB_ICONWARNING) texts.push_back(m.text);
    return texts;
  }
  bool ReleaseHoldsCode() const { return wxFileExists(release_ + "/PLCAPP.UCD"); }

  ScopedEnglish english_;
  TempFolder empty_;
  wxString release_;
  int cleanFailures_ = 0;
  std::vector<wxString> cleaned_;
};

// Choosing the model the project already has stores the new description and stops there: no
// question, no cleaning, and the compiled code stays valid.
TEST_F(ChangeTypeFrame, SameModelChangesOnlyTheProjectInformation) {
  QueueModelChoice("HX5E", "bench rig");
  Command(ID_CHANGE_PLC_TYPE);
  EXPECT_EQ(app_.GetProjCenter()->GetModel(), "HX5E");
  EXPECT_EQ(app_.GetProjCenter()->GetDescription(), "bench rig");
  EXPECT_TRUE(ReleaseHoldsCode());
  EXPECT_TRUE(cleaned_.empty());
  EXPECT_FALSE(app_.GetDataManageCenter()->IsModified());
  EXPECT_TRUE(MessageTexts().empty());
}

// The two cases run on one project, first from HX5E to HX5S and then back, so the second starts
// from what the first left. Both must renew the model, the status pane and the hardware file; they
// differ in whether Release could be emptied and whether the network link survives.
TEST_F(ChangeTypeFrame, AnotherModelRenewsTheProjectAndEmptiesRelease) {
  struct Case {
    const char* name;
    const char* model;
    int cleanFailures;
    int linkCode;
    std::vector<wxString> messages;
  } cases[] = {
      {"to HX5S", "HX5S", 0, LINK_SERIAL_MODBUS, {}},
      {"back to HX5E, Release not emptied", "HX5E", 1, LINK_TCP_PROGRAM_PORT,
       {"Project type is modified, but the previous compiled results cannot be deleted.\n"}},
  };
  for (const Case& c : cases) {
    // The case before may have deleted the file and has set the flag, so both are put back.
    wxFile(release_ + "/PLCAPP.UCD", wxFile::write).Write("code");
    app_.GetDataManageCenter()->SetModifyFlag(false);
    cleanFailures_ = c.cleanFailures;
    // A network link the series without a network port cannot keep.
    frame_->SetLink(PROTOCAL_PROGRAM_PORT, LINK_TCP_PROGRAM_PORT);
    const std::size_t before = Warnings().size();
    QueueModelChoice(c.model, "moved");
    Command(ID_CHANGE_PLC_TYPE);
    EXPECT_EQ(app_.GetProjCenter()->GetModel(), c.model) << c.name;
    EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_MODEL), c.model) << c.name;
    EXPECT_TRUE(app_.GetProjCenter()->GetHardwareFile().EndsWith(wxString(c.model) + ".so")) << c.name;
    EXPECT_TRUE(app_.GetDataManageCenter()->IsModified()) << c.name;
    EXPECT_EQ(frame_->GetLinkCode(), c.linkCode) << c.name;
    EXPECT_EQ(cleaned_.back(), release_ + "/*.*") << c.name;
    // The code stays exactly when the cleaner reported a failure: the change of model goes through
    // all the same, with a warning.
    EXPECT_EQ(ReleaseHoldsCode(), c.cleanFailures != 0) << c.name;
    const std::vector<wxString> warnings = Warnings();
    EXPECT_EQ(std::vector<wxString>(warnings.begin() + before, warnings.end()), c.messages) << c.name;
  }
}

// The dialog accepts the choice first, and only then does the module path point to an empty
// folder, so the failure hits the command after OK. Model, description and compiled code must all
// be as before.
TEST_F(ChangeTypeFrame, AModelLibraryThatFailsToLoadChangesNothing) {
  QueueModelChoice("HX5S", "moved", true);
  Command(ID_CHANGE_PLC_TYPE);
  g_fSetModulePathOverride(wxString());
  EXPECT_EQ(app_.GetProjCenter()->GetModel(), "HX5E");
  EXPECT_EQ(app_.GetProjCenter()->GetDescription(), "");
  EXPECT_TRUE(ReleaseHoldsCode());
  EXPECT_EQ(Warnings(),
            std::vector<wxString>{"Loading the config. file of the selected PLC main module HX5S for the project "
                                  "failed, project creation failed\nCancel project changes\n"});
}

TEST_F(ChangeTypeFrame, ADoubleClickOnTheModelPaneRunsItAndNotWhileMonitoring) {
  // Sets the frame's monitoring state directly, so no controller is needed to see the command
  // refused.
  frame_->SetMonitoring(true);
  const std::size_t dialogs = ui_.DialogTitles().size();
  Command(ID_INDICATOR_MODEL);
  // No dialog was queued for this first try; the unchanged count shows that none was opened.
  EXPECT_EQ(ui_.DialogTitles().size(), dialogs);
  frame_->SetMonitoring(false);
  QueueModelChoice("HX5S", "");
  Command(ID_INDICATOR_MODEL);
  EXPECT_EQ(app_.GetProjCenter()->GetModel(), "HX5S");
}

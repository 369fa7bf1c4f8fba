// The firmware update dialog driving its worker against plcsim's boot loader
// over loopback TCP: a whole update, a damaged image, Stop, closing while a
// run is on, the keys that would end it, and the newer listed firmware.
#include <wx/gauge.h>
#include <wx/radiobut.h>

#include <future>

#include "app/services/AppServices.h"
#include "online/FileDownloadDlg.h"
#include "online/firmware/dialog/logic/FirmwareFolder.h"
#include "online/firmware/dialog/tests/FirmwareDialogFixture.h"
#include "online/firmware/tests/FirmwareTestSupport.h"
#include "online/tests/FileDownloadDialogRunner.h"
#include "online/update/testing/LocalServers.h"
#include "platform/base/MessageBoxTypes.h"

namespace {

using RunDlg = CFirmwareUpdateDialog;

// Compared with the recorded message boxes as whole texts, so a change of wording in the dialog
// must be repeated here.
const wxString kFirmwareSucceeded = "Firmware update succeed!";
const wxString kFirmwareAskStop = "Would you like to stop the firmware update?";
const wxString kFirmwareNewerFound = "A new version of firmware has been found, will you download and update?";

// The XOR with 0x5A is never zero, so the byte surely changes, and a second call with the same
// offset restores it. Offsets count from the file's start, where 20 bytes of digest and length
// stand before the image: offset 700 is image byte 680.
void FlipFirmwareFileByte(const std::string& path, std::streamoff offset) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekg(offset);
  const char byte = static_cast<char>(file.get());
  // The read moved the position one byte on, and a file stream needs a seek between reading and
  // writing, so the offset is set again.
  file.seekp(offset);
  file.put(static_cast<char>(byte ^ 0x5A));
}

class FirmwareDialogRun : public FirmwareDialogTest {
 protected:
  // The simulated controller has to listen before a test builds its dialog, because OpenOn passes
  // the context with the port the server was given. A failed start ends SetUp, and the test body
  // is then skipped while TearDown still runs.
  void SetUp() override {
    FirmwareDialogTest::SetUp();
    tagSimServerOptions options;
    options.bootLoader.bModeSwitchTM = true;  // V1.00, model bits 0x02 (HX5E)
    wxString error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
    context.nNetworkPort = server.GetTcpPort();
  }
  // The held piece is released first, so that a boot loader still blocked in the watcher can go on
  // before the server is stopped. The watcher uses m_held and m_pieces, which are declared after
  // the server and so are destroyed before it; it must be gone by the end of TearDown.
  void TearDown() override {
    ReleaseHeldPiece();
    faults.bootLoader.SetWatcher(nullptr);
    server.Stop();
  }

  // plcsim holds its answer to the second piece until ReleaseHeldPiece, and
  // the worker waits for it: a run that stays in its transfer meanwhile.
  void HoldSecondPiece(RunDlg& dialog) {
    // With the quick read limit the worker would give up on the withheld answer, so this one limit
    // is raised to that of a whole run. OpenOn sets the quick timing too, so HoldSecondPiece has
    // to come after it and before the start.
    tagFirmwareTiming timing = g_fQuickFirmwareTiming();
    timing.nPieceReadMs = kFirmwareRunLimitMs;
    dialog.Worker().SetTiming(timing);
    faults.bootLoader.SetWatcher([this](EnumSimBootStep step, char) {
      // Piece steps alone are counted, and the count equals 2 once, so later pieces pass without
      // waiting. The first piece is answered at once, which lets the bar leave 0: the tests wait
      // for that to know the transfer is on.
      if (step == SIM_BOOT_PIECE && ++m_pieces == 2) m_held.wait();
    });
  }
  void ReleaseHeldPiece() {
    // A promise throws when it is set twice. The flag lets a test release the piece itself and
    // TearDown call this again.
    if (!m_released) m_release.set_value();
    m_released = true;
  }

  // The dialog on plcsim's address, the network link chosen, the image in
  // the file field, its worker quick and its links logged.
  std::unique_ptr<RunDlg> OpenOn(const std::string& image) {
    auto dialog = std::make_unique<RunDlg>("127.0.0.1", "COM1", nullptr, context);
    dialog->Worker().SetTiming(g_fQuickFirmwareTiming());
    dialog->Worker().SetLinkOpeners(g_fLoggedFirmwareOpeners(log));
    // ChangeValue sends no text event, unlike SetValue, so the field is filled without the dialog
    // hearing of an edit.
    FindInFirmwareDialog<wxTextCtrl>(*dialog, RunDlg::kFileName)->ChangeValue(wxString::FromUTF8(image));
    // The dialog opens on the serial link, so the network has to be chosen before a start can
    // reach the simulated controller.
    Press(*dialog, RunDlg::kNetRadio);
    return dialog;
  }
  // The condition already holds while no run is on, so this is called after the press that starts
  // one.
  static bool RunToTheEnd(RunDlg& dialog) {
    return RunDialogUntil(dialog, [&] { return !dialog.Worker().IsRunning(); });
  }
  static int Bar(RunDlg& dialog) { return FindInFirmwareDialog<wxGauge>(dialog, RunDlg::kProgress)->GetValue(); }
  static wxString Label(RunDlg& dialog, int id) { return FindInFirmwareDialog<wxStaticText>(dialog, id)->GetLabel(); }
  static void PressKey(RunDlg& dialog, int keyCode) {
    // A char hook event reaches the dialog before the focused control gets the key. It is
    // processed directly, not queued, so what the key does is done when PressKey returns.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = keyCode;
    key.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(key);
  }

  // The order of these members matters: signing is built on folder, and server on controller and
  // faults. Destruction runs backwards, so the server goes before the controller and the fault
  // plan it works with.
  TempFolder folder;
  CFirmwareSigning signing{folder};
  CSpeedNotingController controller;
  tagFaultPlan faults;
  CPlcSimServer server{controller, faults};
  CLinkLog log;
  tagFirmwareDialogContext context;

 private:
  std::promise<void> m_release;
  // Initialized from m_release, so it must stay declared after it.
  std::shared_future<void> m_held = m_release.get_future().share();
  bool m_released = false;
  // Atomic because the watcher counts outside the test's thread, which meanwhile keeps the dialog
  // running.
  std::atomic<int> m_pieces{0};
};

// The mask 0x02 matches the HX5E that SetUp simulates, so the run passes the check of the
// controller's kind and goes through to the end.
TEST_F(FirmwareDialogRun, AnUpdateOverTheNetworkShowsTheBarTheNewVersionAndSuccess) {
  auto dialog = OpenOn(signing.Make("hx5e.bin", g_fVersionedImage(1500), 0x02));
  Press(*dialog, RunDlg::kStartUpdate);
  EXPECT_TRUE(dialog->Worker().IsRunning());
  ASSERT_TRUE(RunToTheEnd(*dialog));
  EXPECT_EQ(MessageTexts(), std::vector<wxString>{kFirmwareSucceeded});
  // The style also carries button bits, so the icon bits are masked out before the comparison.
  EXPECT_EQ(ui.Messages()[0].style & MB_ICONMASK, MB_ICONINFORMATION);
  EXPECT_EQ(Bar(*dialog), 100);
  EXPECT_EQ(Label(*dialog, RunDlg::kPercent), "100%");
  EXPECT_EQ(Label(*dialog, RunDlg::kVersion), "V1.23") << "the identification after the update shows the image's version";
  EXPECT_TRUE(dialog->IsShown()) << "the dialog stays for another update";
  // Reached on plcsim's own port, which the program's link passes, not the record's 502.
  EXPECT_GT(log.Opens(), 0);
}

TEST_F(FirmwareDialogRun, AnImageWithAFlippedByteIsRefusedWithItsReasonBeforeAnyLinkOpens) {
  const std::string file = signing.Make("hx5e.bin", g_fVersionedImage(1500), 0x02);
  // Byte 700 lies inside the 1500 image bytes, which begin at 20, so the stored digest no longer
  // fits them.
  FlipFirmwareFileByte(file, 700);
  auto dialog = OpenOn(file);
  Press(*dialog, RunDlg::kStartUpdate);
  // No event loop has run since the press: the check of the file and its message happen inside the
  // start itself.
  EXPECT_FALSE(dialog->Worker().IsRunning());
  EXPECT_EQ(MessageTexts(), std::vector<wxString>{"The format of the firmware file is incorrect!\n"
                                                  "The image does not match its MD5 digest: the file is damaged."});
  EXPECT_EQ(log.Opens(), 0);
}

TEST_F(FirmwareDialogRun, AControllerOfAnotherKindIsRefusedBeforeItsBootLoaderStarts) {
  // Mask 0x01 lacks the bit 0x02 of the simulated controller. The file itself is properly signed,
  // so the refusal can come only once the run has started and the controller's kind is known.
  auto dialog = OpenOn(signing.Make("hx5s.bin", g_fVersionedImage(1500), 0x01));
  Press(*dialog, RunDlg::kStartUpdate);
  ASSERT_TRUE(RunToTheEnd(*dialog));
  EXPECT_EQ(MessageTexts(), std::vector<wxString>{"The firmware does not suit the type of PLC!"});
  EXPECT_EQ(Bar(*dialog), 0);
  for (const std::vector<uint8_t>& frame : log.Sent()) EXPECT_NE(frame[0], kFwBootCommand);
}

TEST_F(FirmwareDialogRun, WhileARunIsOnOnlyStopAndClosingActAndStopEndsTheRun) {
  auto dialog = OpenOn(signing.Make("hx5e.bin", g_fVersionedImage(1500), 0x02));
  HoldSecondPiece(*dialog);
  Press(*dialog, RunDlg::kStartUpdate);
  // Once the bar has moved, the first piece is acknowledged and the second is held. The run cannot
  // end under the keys and presses that follow, so their effect does not depend on speed.
  ASSERT_TRUE(RunDialogUntil(*dialog, [&] { return Bar(*dialog) > 0; }));
  PressKey(*dialog, WXK_ESCAPE);
  PressKey(*dialog, WXK_RETURN);
  Press(*dialog, RunDlg::kStartUpdate);
  Press(*dialog, RunDlg::kBrowse);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_TRUE(dialog->Worker().IsRunning());
  EXPECT_EQ(ui.DialogTitles().size(), 0u) << "Browse waits for the run's end";
  // The question comes up inside the press, so its answer must be queued beforehand.
  ui.QueueAnswer(IDNO);
  Press(*dialog, RunDlg::kStop);
  EXPECT_TRUE(dialog->Worker().IsRunning()) << "No keeps the update going";
  // Yes is given while the piece is still held. Releasing it earlier would let the worker send
  // further pieces, or even finish, before it learns of the stop.
  ui.QueueAnswer(IDYES);
  Press(*dialog, RunDlg::kStop);
  ReleaseHeldPiece();  // acknowledged: the worker looks at the stop before the next piece
  ASSERT_TRUE(RunToTheEnd(*dialog));
  // Two questions and nothing else: Esc, Enter, Start and Browse brought up no message, and the
  // stopped run reports no success.
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{kFirmwareAskStop, kFirmwareAskStop}));
  // The second button is the default, so a hasty Enter on the question means No and keeps the
  // update going.
  EXPECT_EQ(ui.Messages()[0].style & (MB_TYPEMASK | MB_DEFMASK), MB_YESNO | MB_DEFBUTTON2);
  EXPECT_EQ(Bar(*dialog), 0) << "the stop (16) resets the bar";
  EXPECT_TRUE(dialog->IsShown()) << "a stop alone leaves the dialog open";
  PressKey(*dialog, WXK_ESCAPE);
  EXPECT_FALSE(dialog->IsShown()) << "Esc ends an idle dialog";
}

TEST_F(FirmwareDialogRun, ClosingDuringTheTransferWaitsForTheStop) {
  auto dialog = OpenOn(signing.Make("hx5e.bin", g_fVersionedImage(1500), 0x02));
  HoldSecondPiece(*dialog);
  Press(*dialog, RunDlg::kStartUpdate);
  ASSERT_TRUE(RunDialogUntil(*dialog, [&] { return Bar(*dialog) > 0; }));
  // Declining must leave no trace: the dialog stays and no close is remembered, or it would vanish
  // when the run ends later.
  ui.QueueAnswer(IDNO);
  dialog->Close();
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(dialog->IsClosePending());
  // After Yes the close is only pending. The dialog hides when the worker reports its stop, which
  // it cannot do before ReleaseHeldPiece.
  ui.QueueAnswer(IDYES);
  dialog->Close();
  EXPECT_TRUE(dialog->IsShown()) << "the worker has not reported the stop yet";
  EXPECT_TRUE(dialog->IsClosePending());
  ReleaseHeldPiece();
  ASSERT_TRUE(RunDialogUntil(*dialog, [&] { return !dialog->IsShown(); }));
  EXPECT_EQ(Bar(*dialog), 0) << "it ended on the stop (16)";
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{kFirmwareAskStop, kFirmwareAskStop}));
  // The dialog hides on a report from the worker, so the end of the worker itself is awaited
  // separately, with a limit.
  EXPECT_TRUE(dialog->Worker().WaitIdle(kFirmwareRunLimitMs));
}

TEST_F(FirmwareDialogRun, ClosingDuringVerificationEndsTheDialogWhenTheRunEnds) {
  auto dialog = OpenOn(signing.Make("hx5e.bin", g_fVersionedImage(1500), 0x02));
  // The user closes while the controller verifies; it answers once the
  // dialog has taken the close.
  std::promise<void> taken;
  bool once = false;
  // The watcher runs on the simulator's side and hands the close to the dialog's event loop with
  // CallAfter. It then blocks the verification's answer until Close has returned, so the close
  // surely falls into the verification and not after it.
  faults.bootLoader.SetWatcher([&](EnumSimBootStep step, char) {
    // The promise can be set, and its future taken, one time only, so a repeated verification step
    // must pass straight through.
    if (step != SIM_BOOT_VERIFY || once) return;
    once = true;
    dialog->CallAfter([&] {
      dialog->Close();
      taken.set_value();
    });
    taken.get_future().wait();
  });
  // Queued before the start, since the question appears while the event loop below is running and
  // the test has no later chance to answer.
  ui.QueueAnswer(IDYES);
  Press(*dialog, RunDlg::kStartUpdate);
  ASSERT_TRUE(RunDialogUntil(*dialog, [&] { return !dialog->IsShown(); }));
  EXPECT_TRUE(once);
  // Yes no longer stops anything at this point: the transfer is over, so the run reports success
  // and the pending close takes effect after it.
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{kFirmwareAskStop, kFirmwareSucceeded}))
      << "the run went on to its end, then the dialog ended";
  EXPECT_EQ(Bar(*dialog), 100);
  EXPECT_FALSE(dialog->Worker().IsRunning());
}

// The update information lists a newer firmware for HX5E than plcsim's V1.00.
class FirmwareDialogNewer : public FirmwareDialogRun {
 protected:
  // The base SetUp comes first, since it fills the context that is extended here. The list offers
  // 1.50 against the controller's 1.00, so a start in these tests meets a newer version.
  void SetUp() override {
    FirmwareDialogRun::SetUp();
    ASSERT_TRUE(g_fMakeTestCertificates(served.str(), &certificates));
    https = CLocalServer::StartHttpsWithStatus(served.str(), certificates.certificate, certificates.key);
    ASSERT_TRUE(https);
    // The server's certificate is made for the test, so the download needs the matching CA file to
    // accept it.
    context.downloadOptions.caFile = certificates.caFile;
    context.updateList.find = [this](const wxString& key) {
      // Noting the key shows both which controller was looked up and how often the version check
      // ran.
      asked.push_back(key);
      return tagListedFirmware{"1.50", wxString::FromUTF8(https->Base()) + "fw/hx5e-1.50.bin"};
    };
    // The program's own comparison is used, so the tests cover how 1.50 and the controller's
    // version are really ordered.
    context.updateList.compare = &CAppServices::CompareVersion;
    // copy_file creates no folders, so fw must exist before ServeNewer copies the image into it.
    std::filesystem::create_directories(served / "fw");
  }
  // The newer image on the server: V1.50 in its first bytes.
  void ServeNewer(bool flipped) {
    std::vector<uint8_t> image = g_fVersionedImage(1500);
    // Changed before signing, so digest and signature cover the new version. The value 150 is what
    // the dialog later shows as V1.50.
    image[2] = 150;
    // Signed under another name in the working folder, so that it does not collide with the
    // hx5e.bin a test chooses there.
    const std::string file = signing.Make("newer.bin", image, 0x02);
    std::filesystem::copy_file(file, served / "fw" / "hx5e-1.50.bin");
    // Flipped after signing, and at image byte 880, so the served file fails on its digest.
    if (flipped) FlipFirmwareFileByte((served / "fw" / "hx5e-1.50.bin").string(), 900);
  }
  void QueueDownloadToItsEnd() {
    // The cast to a reference throws when a dialog other than the download comes up, so a wrong
    // dialog cannot pass unnoticed.
    ui.QueueDialog([](wxDialog& d) { return g_fRunDownloadDialogToItsEnd(dynamic_cast<FileDownloadDialog&>(d)); });
  }

  // The server is declared after its folder and certificates, so it is destroyed before them.
  TempFolder served;
  tagTestCertificates certificates;
  std::unique_ptr<CLocalServer> https;
  std::vector<wxString> asked;
};

TEST_F(FirmwareDialogNewer, DecliningTheNewerFirmwareUpdatesWithTheChosenImage) {
  const std::string chosen = signing.Make("hx5e.bin", g_fVersionedImage(1500), 0x02);
  auto dialog = OpenOn(chosen);
  // ServeNewer is not called here, so the listed address leads to no file; No has to let the run
  // go on without a download.
  ui.QueueAnswer(IDNO);
  Press(*dialog, RunDlg::kStartUpdate);
  ASSERT_TRUE(RunToTheEnd(*dialog));
  EXPECT_EQ(asked, std::vector<wxString>{"HX5E"});
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{kFirmwareNewerFound, kFirmwareSucceeded}));
  EXPECT_EQ(Label(*dialog, RunDlg::kVersion), "V1.23");
  EXPECT_EQ(FindInFirmwareDialog<wxTextCtrl>(*dialog, RunDlg::kFileName)->GetValue(), wxString::FromUTF8(chosen));
}

TEST_F(FirmwareDialogNewer, TheNewerFirmwareIsDownloadedCheckedAndUpdatedWithoutAskingAgain) {
  ServeNewer(false);
  auto dialog = OpenOn(signing.Make("hx5e.bin", g_fVersionedImage(1500), 0x02));
  ui.QueueAnswer(IDYES);
  QueueDownloadToItsEnd();
  Press(*dialog, RunDlg::kStartUpdate);
  // Between the two runs the worker is idle with one message shown, so waiting for an idle worker
  // alone could return before the second run. The second message marks the end of the update.
  ASSERT_TRUE(RunDialogUntil(*dialog, [&] { return ui.Messages().size() == 2 && !dialog->Worker().IsRunning(); }));
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{kFirmwareNewerFound, kFirmwareSucceeded}));
  EXPECT_EQ(asked, std::vector<wxString>{"HX5E"}) << "the second run skips the version check";
  const wxString newer = FirmwareFolder() + "hx5e-1.50.bin";
  EXPECT_EQ(FindInFirmwareDialog<wxTextCtrl>(*dialog, RunDlg::kFileName)->GetValue(), newer);
  // The settings are reloaded first, so that the path read next is one that was really stored.
  CRegistry::Reload();
  EXPECT_EQ(g_fReadFirmwarePath(), newer);
  EXPECT_EQ(Label(*dialog, RunDlg::kVersion), "V1.50");
  EXPECT_FALSE(std::filesystem::exists((newer + ".temp").utf8_string()));
}

TEST_F(FirmwareDialogNewer, ADownloadedImageThatFailsItsCheckIsDeletedAndNothingStarts) {
  ServeNewer(true);
  const std::string chosen = signing.Make("hx5e.bin", g_fVersionedImage(1500), 0x02);
  auto dialog = OpenOn(chosen);
  ui.QueueAnswer(IDYES);
  QueueDownloadToItsEnd();
  Press(*dialog, RunDlg::kStartUpdate);
  // The question and the refusal are the two messages. The worker's state is checked after them,
  // when a second run would have been started.
  ASSERT_TRUE(RunDialogUntil(*dialog, [&] { return ui.Messages().size() == 2; }));
  EXPECT_EQ(MessageTexts(),
            (std::vector<wxString>{kFirmwareNewerFound,
                                   "The downloaded firmware was deleted and not used: "
                                   "The image does not match its MD5 digest: the file is damaged."}));
  EXPECT_FALSE(dialog->Worker().IsRunning());
  EXPECT_FALSE(std::filesystem::exists((FirmwareFolder() + "hx5e-1.50.bin").utf8_string()));
  EXPECT_FALSE(std::filesystem::exists((FirmwareFolder() + "hx5e-1.50.bin.temp").utf8_string()));
  // The user's own choice survives a bad download, and the stored path stays empty because nothing
  // was adopted.
  EXPECT_EQ(FindInFirmwareDialog<wxTextCtrl>(*dialog, RunDlg::kFileName)->GetValue(), wxString::FromUTF8(chosen));
  EXPECT_EQ(g_fReadFirmwarePath(), "");
}

}  // namespace

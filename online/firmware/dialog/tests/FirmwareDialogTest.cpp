// The firmware update dialog as the user meets it: what it opens on, which
// link controls each choice enables, what a start refuses, and what each
// report of the worker shows.
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "app/update/FirmwareDialogOpener.h"
#include "netlink/dialogs/FindDevice.h"
#include "netlink/dialogs/IpAddressCtrl.h"
#include "netlink/tests/ScriptedSearchResponder.h"
#include "online/firmware/dialog/FirmwareDialogInstall.h"
#include "online/firmware/dialog/logic/FirmwareFolder.h"
#include "online/firmware/dialog/tests/FirmwareDialogFixture.h"
#include "platform/base/EventIds.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/link/DeviceSearch.h"

namespace {

using Dlg = CFirmwareUpdateDialog;

// The id must belong to a control of the dialog: FindWindow returns null for an unknown one, and
// the result is used unchecked.
bool IsEnabledIn(wxWindow& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }

TEST_F(FirmwareDialogTest, OpensOnTheStoredImageTheGivenAddressAndTheSerialLink) {
  // Stored before the dialog is built, because the constructor fills the file field from it.
  g_fStoreFirmwarePath("/srv/images/hx5s.bin");
  Dlg dialog("192.168.1.15", "COM3", nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Firmware update");
  EXPECT_EQ(FindInFirmwareDialog<wxTextCtrl>(dialog, Dlg::kFileName)->GetValue(), "/srv/images/hx5s.bin");
  EXPECT_EQ(FindInFirmwareDialog<CIpAddressCtrl>(dialog, Dlg::kAddress)->GetAddressText(), "192.168.1.15");
  // The serial link is chosen although an address was given: the address fills its field but does
  // not select the network.
  EXPECT_TRUE(FindInFirmwareDialog<wxRadioButton>(dialog, Dlg::kSerialRadio)->GetValue());
  EXPECT_FALSE(FindInFirmwareDialog<wxRadioButton>(dialog, Dlg::kUsbRadio)->GetValue());
  EXPECT_FALSE(FindInFirmwareDialog<wxRadioButton>(dialog, Dlg::kNetRadio)->GetValue());
  EXPECT_EQ(FindInFirmwareDialog<wxGauge>(dialog, Dlg::kProgress)->GetValue(), 0);
  EXPECT_EQ(FindInFirmwareDialog<wxStaticText>(dialog, Dlg::kPercent)->GetLabel(), "0%");
  EXPECT_EQ(FindInFirmwareDialog<wxStaticText>(dialog, Dlg::kVersion)->GetLabel(), "");
  EXPECT_EQ(FindInFirmwareDialog<wxButton>(dialog, Dlg::kStartUpdate)->GetLabel(), "Start update");
}

TEST_F(FirmwareDialogTest, MonitoringAndTheProjectsCapabilitiesDecideWhatCanBeStarted) {
  // One condition changes at a time. Monitoring blocks the start but leaves the links selectable,
  // while a missing port disables its own radio button and not the start. The serial link has no
  // such switch and stays enabled throughout.
  const struct {
    const char* name;
    bool monitoring, net, usb;
  } cases[] = {
      {"idle, every link", false, true, true},
      {"monitoring", true, true, true},
      {"no network port", false, false, true},
      {"no USB port", false, true, false},
  };
  for (const auto& c : cases) {
    tagFirmwareDialogContext context;
    context.bMonitoring = c.monitoring;
    context.bNetSupported = c.net;
    context.bUsbSupported = c.usb;
    // The context goes in through the constructor, so a new dialog is built for each case.
    Dlg dialog("192.168.1.15", "COM1", nullptr, context);
    EXPECT_EQ(IsEnabledIn(dialog, Dlg::kStartUpdate), !c.monitoring) << c.name;
    EXPECT_EQ(IsEnabledIn(dialog, Dlg::kNetRadio), c.net) << c.name;
    EXPECT_EQ(IsEnabledIn(dialog, Dlg::kUsbRadio), c.usb) << c.name;
    EXPECT_TRUE(IsEnabledIn(dialog, Dlg::kSerialRadio)) << c.name;
  }
}

TEST_F(FirmwareDialogTest, EachLinkChoiceEnablesOnlyItsOwnControls) {
  Dlg dialog("192.168.1.15", "COM1", nullptr);
  // The dialog opens on the serial link, so the table begins with the network and comes back to
  // serial last; that way each press really changes the choice.
  const struct {
    int radio;
    bool serialList, usbList, findDevice;
  } cases[] = {
      {Dlg::kNetRadio, false, false, true},
      {Dlg::kUsbRadio, false, true, false},
      {Dlg::kSerialRadio, true, false, false},
  };
  for (const auto& c : cases) {
    Press(dialog, c.radio);
    EXPECT_EQ(IsEnabledIn(dialog, Dlg::kSerialList), c.serialList) << c.radio;
    EXPECT_EQ(IsEnabledIn(dialog, Dlg::kUsbList), c.usbList) << c.radio;
    EXPECT_EQ(IsEnabledIn(dialog, Dlg::kFindDevice), c.findDevice) << c.radio;
    // The address field is the exception to the rule: it stays enabled whichever link is chosen.
    EXPECT_TRUE(IsEnabledIn(dialog, Dlg::kAddress)) << c.radio;
    for (int other : {Dlg::kSerialRadio, Dlg::kUsbRadio, Dlg::kNetRadio})
      EXPECT_EQ(FindInFirmwareDialog<wxRadioButton>(dialog, other)->GetValue(), other == c.radio) << c.radio;
  }
}

// Each press on Start adds one message, so the order of the expected list is the order of the
// checks: first the file, then whatever the chosen link needs.
TEST_F(FirmwareDialogTest, AStartWithoutAFileAPortOrAnAddressSaysWhatIsMissing) {
  Dlg dialog("", "COM1", nullptr);
  auto* file = FindInFirmwareDialog<wxTextCtrl>(dialog, Dlg::kFileName);
  Press(dialog, Dlg::kStartUpdate);
  // Some text in the field is enough to get past the first check; the next message is already
  // about the port.
  file->ChangeValue("/srv/images/hx5s.bin");
  FindInFirmwareDialog<wxChoice>(dialog, Dlg::kSerialList)->SetSelection(wxNOT_FOUND);
  Press(dialog, Dlg::kStartUpdate);
  Press(dialog, Dlg::kNetRadio);
  Press(dialog, Dlg::kStartUpdate);
  // The selection is cleared whatever the list holds, so the result does not depend on USB devices
  // of the machine that runs the test.
  FindInFirmwareDialog<wxChoice>(dialog, Dlg::kUsbList)->SetSelection(wxNOT_FOUND);
  Press(dialog, Dlg::kUsbRadio);
  Press(dialog, Dlg::kStartUpdate);
  const std::vector<wxString> expected = {
      "Please select a firmware file!",
      "Please select a serial port!",
      "The IP address is not valid: each of its four parts is a number from 0 to 255.",
      "No connectable USB device exists!",
  };
  EXPECT_EQ(MessageTexts(), expected);
  EXPECT_FALSE(dialog.Worker().IsRunning());
}

TEST_F(FirmwareDialogTest, BrowseStartsInTheUsersFirmwareFolderAndRemembersTheChoice) {
  Dlg dialog("", "COM1", nullptr);
  wxString startFolder, filter;
  std::ofstream(std::string(FirmwareFolder().utf8_str()) + "hx5e.bin") << "image";
  // The handler plays the user. It runs while the chooser is up, so it can note the start folder
  // and filter before it sets the path and returns OK.
  ui.QueueDialog([&](wxDialog& d) {
    auto& chooser = dynamic_cast<wxFileDialog&>(d);
    startFolder = chooser.GetDirectory();
    filter = chooser.GetWildcard();
    chooser.SetPath(FirmwareFolder() + "hx5e.bin");
    return wxID_OK;
  });
  Press(dialog, Dlg::kBrowse);
  // The chooser may name its folder without the final separator, while FirmwareFolder ends in one.
  // DirName brings both to the same form.
  EXPECT_EQ(wxFileName::DirName(startFolder).GetFullPath(), FirmwareFolder());
  // wxWidgets reads this as pairs of description and pattern, so there are two filters, with the
  // .bin files first.
  EXPECT_EQ(filter, "bin file (*.bin)|*.bin|all files (*.*)|*.*");
  EXPECT_EQ(FindInFirmwareDialog<wxTextCtrl>(dialog, Dlg::kFileName)->GetValue(), FirmwareFolder() + "hx5e.bin");
  CRegistry::Reload();
  EXPECT_EQ(g_fReadFirmwarePath(), FirmwareFolder() + "hx5e.bin");

  ui.QueueDialog([](wxDialog&) { return wxID_CANCEL; });
  Press(dialog, Dlg::kBrowse);
  EXPECT_EQ(g_fReadFirmwarePath(), FirmwareFolder() + "hx5e.bin") << "a cancelled choice stores nothing";
}

TEST_F(FirmwareDialogTest, ADeviceChosenInTheSearchFillsTheAddressField) {
  const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
  ScriptedResponder responder({g_fMakeSearchAnswer(mac, 0xC0A80164, 0xFFFFFF00, 0xC0A80101)});
  // Points the search at the port the responder was given. This has to be written before the
  // search dialog starts to search.
  CResourceCenter::m_pSimpleDatas->Write(kLinkSearchPortSetting, responder.Port());
  // A static, so it reaches the search dialog that the firmware dialog creates by itself.
  CFindDevice::s_nWindowMs = 150;
  Dlg dialog("192.168.1.15", "COM1", nullptr);
  Press(dialog, Dlg::kNetRadio);
  ui.QueueDialog([](wxDialog& d) {
    auto& search = dynamic_cast<CFindDevice&>(d);
    EXPECT_EQ(search.ChosenIp(), "192.168.1.15") << "the search starts from the address the dialog was given";
    // Row 0 exists only once the responder's answer has been taken in, so the search is finished
    // before a row is chosen. Choosing sets the return code that is handed back as the dialog's
    // result.
    search.SearchNetworks();
    search.FinishSearch();
    search.ChooseRow(0);
    return search.GetReturnCode();
  });
  Press(dialog, Dlg::kFindDevice);
  // Without this a search dialog that never opened would go unnoticed here, along with the
  // expectation inside the handler.
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(FindInFirmwareDialog<CIpAddressCtrl>(dialog, Dlg::kAddress)->GetAddressText(), "192.168.1.100");
}

// Statuses as a worker sends them from its thread: the dialog shows each
// message once, moves the bar, and answers what the worker asks.
TEST_F(FirmwareDialogTest, EachReportShowsItsMessageAndTheBarFollowsTheTransfer) {
  Dlg dialog("192.168.1.15", "COM1", nullptr);
  const struct {
    int code;
    const char* message;  // null: nothing is shown
  } reports[] = {
      {FIRMWARE_FILE_OPEN_FAILED, "The firmware file open failed!"},
      {FIRMWARE_SERIAL_OPEN_FAILED, "The serial port open failed!"},
      {FIRMWARE_USB_OPEN_FAILED, "USB open failed!"},
      {FIRMWARE_NO_RESPONSE, "The PLC has no response!"},
      {FIRMWARE_INVALID_ANSWER, "Communication error with PLC!"},
      {FIRMWARE_NOT_SUPPORTED, "The PLC does not support update!"},
      {FIRMWARE_VERIFIED, nullptr},
      {FIRMWARE_VERIFY_FAILED, "Checkout failed!"},
      {FIRMWARE_DIGEST_REFUSED, "Checkout error, update failed! Please retry to update!"},
      {FIRMWARE_SUCCEEDED, "Firmware update succeed!"},
      {FIRMWARE_NET_OPEN_FAILED, "Failed to connect to server!"},
      {4, nullptr},
  };
  std::vector<int> answers;
  // The sender runs beside the dialog, because SendStatus waits for an answer that the dialog can
  // give only while its own thread handles events.
  ASSERT_TRUE(RunBesideDialog(dialog, [&] {
    for (const auto& r : reports) {
      tagFirmwareStatus status;
      status.nCode = r.code;
      answers.push_back(dialog.StatusSink().SendStatus(status));
    }
  }));
  std::vector<wxString> expected;
  // Entries without a message are left out, so the comparison also fails when FIRMWARE_VERIFIED or
  // code 4 brings up a box.
  for (const auto& r : reports)
    if (r.message) expected.push_back(r.message);
  EXPECT_EQ(MessageTexts(), expected);
  // Reports that ask nothing are answered 0, whether or not they show a message.
  EXPECT_EQ(answers, std::vector<int>(std::size(reports), 0));
  // The last report with a message is the failed connection, since code 4 after it shows none. The
  // one before it is the success, which alone is checked for the information icon.
  EXPECT_EQ(ui.Messages().back().style & MB_ICONMASK, MB_ICONWARNING);
  EXPECT_EQ(ui.Messages()[ui.Messages().size() - 2].style & MB_ICONMASK, MB_ICONINFORMATION) << "success";

  auto* bar = FindInFirmwareDialog<wxGauge>(dialog, Dlg::kProgress);
  auto* percent = FindInFirmwareDialog<wxStaticText>(dialog, Dlg::kPercent);
  // The percentage is cut, not rounded: 0.377 gives 37.7 and is shown as 37. A stop after 100 sets
  // bar and text back to 0.
  const struct {
    int code;
    float fraction;
    int bar;
    const char* text;
  } steps[] = {
      {FIRMWARE_PROGRESS, 0.377f, 37, "37%"},
      {FIRMWARE_PROGRESS, 1.0f, 100, "100%"},
      {FIRMWARE_STOPPED, 0, 0, "0%"},
  };
  for (const auto& s : steps) {
    ASSERT_TRUE(RunBesideDialog(dialog, [&] {
      tagFirmwareStatus status;
      status.nCode = s.code;
      status.fFraction = s.fraction;
      dialog.StatusSink().SendStatus(status);
    }));
    EXPECT_EQ(bar->GetValue(), s.bar) << s.code;
    EXPECT_EQ(percent->GetLabel(), s.text) << s.code;
  }
  EXPECT_TRUE(dialog.IsShown()) << "a stop without a close asked for leaves the dialog open";
}

TEST_F(FirmwareDialogTest, ARefusedImageSaysWhy) {
  Dlg dialog("", "COM1", nullptr);
  tagFirmwareStatus status;
  status.nCode = FIRMWARE_FILE_INVALID;
  status.nFileFault = FIRMWARE_FILE_DIGEST_MISMATCH;
  // No event loop runs here, so a status from the window's own thread has to be handled directly.
  // Queueing it and waiting would block the thread that must answer.
  EXPECT_EQ(dialog.StatusSink().SendStatus(status), 0);  // on the window's own thread, as Start reports it
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text,
            "The format of the firmware file is incorrect!\n"
            "The image does not match its MD5 digest: the file is damaged.");
}

TEST_F(FirmwareDialogTest, TheNewerFirmwareQuestionAnswersTheWorker) {
  Dlg dialog("", "COM1", nullptr);
  // Answers are used in the order they are queued: No becomes -1 for the first status and Yes
  // becomes 0 for the second.
  ui.QueueAnswer(IDNO);
  ui.QueueAnswer(IDYES);
  std::vector<int> answers;
  ASSERT_TRUE(RunBesideDialog(dialog, [&] {
    tagFirmwareStatus status;
    status.nCode = FIRMWARE_NEWER_LISTED;
    answers.push_back(dialog.StatusSink().SendStatus(status));
    answers.push_back(dialog.StatusSink().SendStatus(status));
  }));
  EXPECT_EQ(answers, (std::vector<int>{-1, 0}));
  ASSERT_EQ(ui.Messages().size(), 2u);
  EXPECT_EQ(ui.Messages()[0].text, "A new version of firmware has been found, will you download and update?");
  EXPECT_EQ(ui.Messages()[0].style & MB_TYPEMASK, MB_YESNO);
}

// A window that counts the calls queued to it.
class CFirmwareCountingWindow : public wxEvtHandler {
 public:
  void QueueEvent(wxEvent* event) override {
    // The event is queued before the count goes up, so whoever sees the count change can rely on
    // the event being there.
    wxEvtHandler::QueueEvent(event);
    ++queued;
  }
  // Raised on the worker's thread and polled on the test's, hence atomic.
  std::atomic<int> queued{0};
};

TEST(FirmwareStatusBridge, AWorkerWaitingWhenTheDialogGoesIsAnsweredNotLeftHanging) {
  CFirmwareCountingWindow window;
  int handled = 0;
  // The comma expression counts the call and answers 0. An answer of -1 can therefore not come
  // from this handler.
  CFirmwareStatusBridge bridge(&window, [&](const tagFirmwareStatus&) { return ++handled, 0; });
  int answer = 0;
  std::thread worker([&] {
    tagFirmwareStatus status;
    status.nCode = FIRMWARE_IDENTIFIED;
    answer = bridge.SendStatus(status);
  });
  // The worker waits once its status is queued to the window.
  while (window.queued == 0) std::this_thread::yield();
  // Nothing has processed the window's events yet, so the handler cannot have answered: it is
  // Detach that frees the worker, with -1.
  bridge.Detach();
  // The join must precede the reading of answer, which the worker's thread writes.
  worker.join();
  window.ProcessPendingEvents();  // the queued call finds the dialog gone
  EXPECT_EQ(answer, -1);
  EXPECT_EQ(handled, 0);
  // After Detach a status is refused at once with -1 and does not reach the handler, so a late
  // report cannot touch a dialog that is gone.
  tagFirmwareStatus later;
  later.nCode = FIRMWARE_PROGRESS;
  EXPECT_EQ(bridge.SendStatus(later), -1);
  EXPECT_EQ(handled, 0);
}

TEST_F(FirmwareDialogTest, TheInstalledOpenerRunsTheDialogOnTheFramesLink) {
  g_fInstallFirmwareUpdateDialog();
  wxString title, address;
  // The cast throws unless the installed opener brings up the firmware dialog itself. Title and
  // address are copied out because the dialog lives only as long as the opener runs it.
  ui.QueueDialog([&](wxDialog& d) {
    auto& dialog = dynamic_cast<Dlg&>(d);
    title = dialog.GetTitle();
    address = FindInFirmwareDialog<CIpAddressCtrl>(dialog, Dlg::kAddress)->GetAddressText();
    return wxID_CANCEL;
  });
  tagFirmwareLinkText link;
  link.ipText = "10.0.0.7";
  link.portText = "COM2";
  link.networkPort = 5020;
  g_fFirmwareDialogOpener()(link, nullptr);
  // The opener is global. An empty one brings back the default, so later tests do not find this
  // dialog installed.
  g_fSetFirmwareDialogOpener({});
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(title, "Firmware update");
  EXPECT_EQ(address, "10.0.0.7");
  g_fFirmwareDialogOpener()(link, nullptr);
  EXPECT_EQ(MessageTexts(), std::vector<wxString>{"The firmware update is not available yet."})
      << "the default comes back";
}

}  // namespace

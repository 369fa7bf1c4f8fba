// The link dialogs as windows: what they show and what their buttons do,
// against the simulated controller on a pseudo-terminal.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "linksettings/CommConfigDlg.h"
#include "linksettings/DialDlg.h"
#include "linksettings/DialProgressDlg.h"
#include "linksettings/ModbusDlg.h"
#include "linksettings/tests/SerialLinkFixture.h"
#include "linksettings/tests/WindowProbe.h"

namespace {

// What the dialogs edit through pointers. The test framework builds a new fixture for each test,
// so these start from their defaults every time.
class LinkDialogs : public SerialLinkFixture {
 protected:
  tagSerialInfo serial;
  tagModbusSerialInfo modbus;
  // 0 stands for the program port and 1 for Modbus, as the tests below set and expect it.
  int choice = 0;
};

TEST_F(LinkDialogs, ProgramPortSettingThroughTheConfigDialogOpensTheLink) {
  StartController(9600);
  const wxString entry = TerminalEntry();
  serial.nPort = 99;  // not listed: the first port at 19200 is offered
  choice = 1;
  bool offered19200 = false;
  // Queued before any click, because it plays the user in the setting dialog that the config
  // dialog opens in turn. What it sees goes into a variable outside it, which stays false if the
  // handler never runs, so the check at the end also proves that the dialog was shown.
  ui.QueueDialog([&](wxDialog& d) {
    offered19200 = Labelled<wxRadioButton>(&d, "19200")->GetValue();
    auto* ports = All<wxBitmapComboBox>(&d).at(0);
    ports->SetSelection(ports->FindString(entry));
    Labelled<wxRadioButton>(&d, "9600")->SetValue(true);
    All<wxCheckBox>(&d).at(0)->SetValue(false);
    Click(&d, wxID_OK);
    return d.GetReturnCode();
  });
  CCommConfig dialog(&serial, &modbus, &choice, nullptr, &status, false, true);
  Choose(Labelled<wxRadioButton>(&dialog, "Program port protocol"));
  EXPECT_EQ(Labelled<wxButton>(&dialog, "Modbus setting")->IsEnabled(), false);
  Click(&dialog, wxID_OK);
  EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
  EXPECT_TRUE(offered19200);
  // Was 1 at the start, so 0 shows that the choice was written back.
  EXPECT_EQ(choice, 0);
  EXPECT_EQ(serial.nPort, g_fCommPortNumber(entry));
  EXPECT_EQ(serial.nBaud, 9600);
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{"The PC serial port was set successfully."}));
  // Exactly one status message is expected; a second one would fail the comparison as well.
  EXPECT_EQ(Drain(), (std::vector<long>{161}));
  // The accepted dialog leaves the port open, so it is closed before TearDown stops the simulator.
  CCommunicater::CloseCPPCommunicatPort();
}

TEST_F(LinkDialogs, ACancelledSettingChangesNothing) {
  StartController(9600, true);
  // Values unlike those a dialog would be likely to write, so that the checks at the end notice
  // any write to either structure.
  serial.nBaud = 115200;
  modbus.nStation = 9;
  for (const char* button : {"Program port setting", "Modbus setting"}) {
    // Set anew in each round, so that a change made by the first button cannot hide one made by
    // the second.
    choice = 0;
    CCommConfig dialog(&serial, &modbus, &choice, nullptr, &status, false, true);
    Click(Labelled<wxButton>(&dialog, button));  // the setting dialog is cancelled
    EXPECT_NE(dialog.GetReturnCode(), wxID_OK) << button;
    EXPECT_EQ(choice, 0) << button;
  }
  // A Modbus test that fails ends its dialog but not the choice.
  choice = 0;
  modbus.nPort = g_fCommPortNumber(TerminalEntry());
  ui.QueueDialog([&](wxDialog& d) {
    // The simulator stops only once the form is open. Its port can therefore still be offered
    // there, while the test behind OK finds nobody to answer.
    server.Stop();
    Click(&d, wxID_OK);
    return d.GetReturnCode();
  });
  CCommConfig dialog(&serial, &modbus, &choice, nullptr, &status, false, true);
  Click(Labelled<wxButton>(&dialog, "Modbus setting"));
  EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
  EXPECT_EQ(choice, 0);
  EXPECT_EQ(serial.nBaud, 115200);
  EXPECT_EQ(modbus.nStation, 9);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(LinkDialogs, AModelWithoutTheProgramPortOnPort0OffersModbusOnly) {
  choice = 1;
  // The last argument is false here and true in the tests above. All the checks follow the
  // constructor directly, so the dialog must set up its controls by itself, without a radio button
  // event.
  CCommConfig dialog(&serial, &modbus, &choice, nullptr, &status, false, false);
  EXPECT_FALSE(Labelled<wxRadioButton>(&dialog, "Program port protocol")->IsEnabled());
  EXPECT_TRUE(Labelled<wxRadioButton>(&dialog, "Modbus protocol")->GetValue());
  EXPECT_TRUE(Labelled<wxButton>(&dialog, "Modbus setting")->IsEnabled());
  EXPECT_FALSE(Labelled<wxButton>(&dialog, "Program port setting")->IsEnabled());
}

TEST_F(LinkDialogs, TheModbusFormShowsEightDataBitsAndItsDefaults) {
  StartController(19200, true);
  modbus.nPort = g_fCommPortNumber(TerminalEntry());
  modbus.nBaud = 57600;
  // Deliberately not the 8 that the form is expected to show.
  modbus.nDataBits = 7;
  int changed = 0;
  CCommModbusConfig dialog(&modbus, &changed, nullptr, false, false);
  std::vector<wxChoice*> choices;  // baud, parity, data bits, stop bits, station
  // In some wxWidgets ports wxBitmapComboBox derives from wxChoice, so the port list would be
  // collected too and shift the indexes used below. The count is asserted before any index is
  // used.
  for (wxChoice* c : All<wxChoice>(&dialog))
    if (!dynamic_cast<wxBitmapComboBox*>(c)) choices.push_back(c);
  ASSERT_EQ(choices.size(), 5u);
  EXPECT_EQ(choices[0]->GetStringSelection(), "57600");
  EXPECT_EQ(choices[2]->GetStringSelection(), "8");
  Click(Labelled<wxButton>(&dialog, "Default Value"));
  EXPECT_EQ(choices[0]->GetStringSelection(), "38400");
  EXPECT_EQ(choices[1]->GetStringSelection(), "None");
  EXPECT_EQ(choices[4]->GetStringSelection(), "1");
  // The default button resets the line parameters, 57600 to 38400 for example, but leaves the
  // selected port alone.
  EXPECT_EQ(All<wxBitmapComboBox>(&dialog).at(0)->GetStringSelection(), TerminalEntry());
}

TEST_F(LinkDialogs, TheModbusFormRefusesRetriesOrTimeOutThatAreNoNumber) {
  modbus.nRetries = 7;
  modbus.nTimeout = 1500;
  // A copy taken before any dialog, to compare with after each refusal.
  const tagModbusSerialInfo original = modbus;
  for (int field : {0, 1}) {  // retries, time-out
    int changed = 0;
    // A new form in each round, so that only one field is wrong at a time.
    CCommModbusConfig dialog(&modbus, &changed, nullptr, false, false);
    All<wxSpinCtrl>(&dialog).at(field)->SetValue(wxString("abc"));
    Click(&dialog, wxID_OK);
    EXPECT_NE(dialog.GetReturnCode(), wxID_OK) << field;
    // The messages add up over the rounds: one after the retries, two after the time-out. The
    // assertion also guards the call to back() below.
    ASSERT_EQ(MessageTexts().size(), static_cast<std::size_t>(field + 1));
    EXPECT_EQ(MessageTexts().back(), "Please enter an integer.") << field;
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(modbus.nRetries, original.nRetries);
    EXPECT_EQ(modbus.nTimeout, original.nTimeout);
  }
}

TEST_F(LinkDialogs, MonitoringDisablesOk) {
  int changed = 0;
  // Both flags are true here, where the other tests of this form pass false.
  CCommModbusConfig modbusDialog(&modbus, &changed, nullptr, true, true);
  EXPECT_FALSE(modbusDialog.FindWindow(wxID_OK)->IsEnabled());
}

TEST_F(LinkDialogs, ThePhoneNumberIsTrimmed) {
  CDialDlg dialog("555", nullptr);
  auto* edit = All<wxTextCtrl>(&dialog).at(0);
  EXPECT_EQ(edit->GetValue(), "555");
  // Blanks at both ends go, but the one between the digit groups stays.
  edit->SetValue("  0123 456 ");
  Click(&dialog, wxID_OK);
  EXPECT_EQ(dialog.GetPhoneNumber(), "0123 456");
}

TEST_F(LinkDialogs, AnEmptyPhoneNumberIsRefusedAndTheDialogStaysOpen) {
  CDialDlg dialog("555", nullptr);
  // The dialog is never shown, so a known code is set first; closing it with OK would overwrite
  // that code.
  dialog.SetReturnCode(wxID_NONE);
  // Blanks only, which trimming turns into an empty number. The number given at the start must
  // survive the refusal.
  All<wxTextCtrl>(&dialog).at(0)->SetValue("   ");
  Click(&dialog, wxID_OK);
  EXPECT_EQ(dialog.GetReturnCode(), wxID_NONE);
  EXPECT_EQ(dialog.GetPhoneNumber(), "555");
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "Enter the phone number to dial.");
}

// Records the requests to show or hide the dialling window and does nothing for the rest. Asking
// for a phone number answers false and leaves the output untouched.
class RecordingModemHost : public IModemHost {
 public:
  void ShowDialProgress(bool show) override { shows.push_back(show); }
  void EnableFrame() override {}
  bool AskPhoneNumber(const wxString&, wxString*) override { return false; }
  void StartPollTimer() override {}
  void StopPollTimer() override {}
  void StartHidePause(int) override {}
  void ShowModemInPane(bool) override {}
  void ReportResult(int, int) override {}
  wxEvtHandler* ModemStatusWindow() override { return nullptr; }
  std::vector<bool> shows;
};

TEST_F(LinkDialogs, TheDiallingWindowIgnoresEnterAndEscapeWhileItsButtonsAreHidden) {
  CDialProcessDlg window(nullptr);
  RecordingModemHost host;
  // The flow is given the window and the host and the window gets a plain pointer back, so all
  // three have to live to the end of the test.
  CModemFlow flow(window, host);
  window.SetFlow(&flow);
  // The first argument shows or hides the buttons. The second enables OK and names the other
  // button: "Cancel" when true, "Close" when false.
  window.ShowButtons(false, true);
  Click(&window, wxID_OK);
  Click(&window, wxID_CANCEL);
  EXPECT_TRUE(host.shows.empty());
  window.ShowButtons(true, false);
  EXPECT_EQ(window.FindWindow(wxID_CANCEL)->GetLabel(), "Close");
  EXPECT_FALSE(window.FindWindow(wxID_OK)->IsEnabled());
  Click(&window, wxID_CANCEL);
  // A single false: the visible button asked once to hide the window, and the two clicks made
  // while the buttons were hidden left no trace.
  EXPECT_EQ(host.shows, (std::vector<bool>{false}));
  window.ShowButtons(true, true);
  EXPECT_EQ(window.FindWindow(wxID_CANCEL)->GetLabel(), "Cancel");
}

}  // namespace

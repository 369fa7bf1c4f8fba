// The communication port page's windows: its radios and buttons, the three
// protocol dialogs opened from it, what their controls write into the port
// blocks, and that only the system block sheet's OK reaches the record.
#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>

#include <functional>

#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "sysblock/sheet/SysBlockSheet.h"
#include "sysblock/sheet/ports/CommPortSettingPage.h"
#include "sysblock/sheet/ports/FreePortDlg.h"
#include "sysblock/sheet/ports/ModbusDlg.h"
#include "sysblock/sheet/ports/VostbusDlg.h"
#include "sysblock/tests/RecordingSheetHost.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

// Works the communication port page and its three protocol dialogs through their real controls,
// and checks what ends up in the record's port blocks. A test first adjusts the capabilities or
// the record, then opens the sheet, clicks a protocol radio and runs that protocol's dialog with a
// queued handler. A dialog's OK changes only what the sheet holds; TryAccept copies it into the
// record. Controls set from code send no events, so the helpers send the matching event after each
// change. Texts are in the built-in Chinese unless a test switches to English.
class PortPageWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The full set of features. A test that needs a poorer model lowers some of these before it
    // opens the sheet.
    t.caps.VostbusSupport = 1;
    t.caps.Com0SupportCPPP = 1;
    t.caps.Comm0SupportModbusM = 1;
    t.caps.CommCount = 2;
    t.caps.SelfHasCom2 = 1;
    t.caps.SaveAreaMode = 2;
    t.caps.FreeHighLowByte = 1;
    record = t.Renewed();
  }
  // Called by each test rather than by SetUp, because the sheet takes the model and the record as
  // they are at this moment; later changes to the capabilities would come too late.
  std::unique_ptr<CSysBlockSheet> OpenPorts() {
    return std::make_unique<CSysBlockSheet>(nullptr, 63831, t.Model(), record, true, host);
  }
  static CCommPortSettingPage& PortPage(CSysBlockSheet& sheet) {
    return dynamic_cast<CCommPortSettingPage&>(*sheet.PageWindow(0));
  }
  // Protocols run from 0 to 3 and ports from 0 to 2, as indexes into the page's table of radio
  // ids. If the control is missing, the ASSERT ends only this helper.
  static void ClickPortRadio(CSysBlockSheet& sheet, int port, int protocol) {
    auto* radio = dynamic_cast<wxRadioButton*>(
        PortPage(sheet).FindWindow(CCommPortSettingPage::kRadioIds[port][protocol]));
    ASSERT_NE(radio, nullptr);
    radio->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
    click.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(click);
  }
  // Opens a port's settings dialog; `edit` works its controls and returns
  // the end code (OK goes through the dialog's own button).
  void RunPortDialog(CSysBlockSheet& sheet, int port, int button, std::function<int(wxDialog&)> edit) {
    script.QueueDialog(std::move(edit));
    // `edit` runs inside this call, so a handler may capture the test's local variables by
    // reference.
    PortPage(sheet).OpenSettings(port, button);
    // Without this, a dialog that did not open would skip every expectation in `edit` unnoticed.
    EXPECT_TRUE(script.AllAnswersUsed()) << "the dialog did not open";
  }
  static int PressDialogOk(wxDialog& dialog) {
    // Cleared first, so wxID_NONE afterwards means that the dialog refused OK and stays open.
    dialog.SetReturnCode(wxID_NONE);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    return dialog.GetReturnCode();
  }
  static void Choose(wxDialog& dialog, int id, const wxString& text) {
    auto* choice = dynamic_cast<wxChoice*>(dialog.FindWindow(id));
    ASSERT_NE(choice, nullptr) << id;
    // Fails if the list has no such entry, so choosing also proves that the text is offered. It
    // sends no event, hence the one below.
    ASSERT_TRUE(choice->SetStringSelection(text)) << text;
    wxCommandEvent pick(wxEVT_CHOICE, id);
    pick.SetEventObject(choice);
    pick.SetInt(choice->GetSelection());
    choice->GetEventHandler()->ProcessEvent(pick);
  }
  // Finds a control by id as its concrete type; gives null if the id is missing or belongs to
  // another kind of control.
  template <class Control>
  static Control* In(wxWindow& window, int id) {
    return dynamic_cast<Control*>(window.FindWindow(id));
  }

  SysBlockTestModel t;
  tagSysBlockInfo record;
  RecordingHost host;
  ScriptedUserInteraction script;
};

// Checks that English is in force before the base prepares the record. The base leaves the
// language alone so that one test can go through both.
class PortPageWindowEnglish : public PortPageWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_english.Ok());
    PortPageWindow::SetUp();
  }

 private:
  ScopedEnglish m_english;
};

TEST_F(PortPageWindowEnglish, ModbusMasterAt19200ReachesTheRecordOnlyWithTheSheetsOk) {
  // The first pass drops the sheet without accepting it and must leave the record alone; the
  // second starts from that same record and accepts.
  for (bool confirmSheet : {false, true}) {
    SCOPED_TRACE(confirmSheet);
    const tagSysBlockInfo original = record;
    auto sheet = OpenPorts();
    ClickPortRadio(*sheet, 1, PORT_PROTOCOL_MODBUS);
    // Only the button of the chosen protocol is usable: Modbus enables 1055 while 1054 stays
    // disabled.
    EXPECT_TRUE(PortPage(*sheet).FindWindow(1055)->IsEnabled());
    EXPECT_FALSE(PortPage(*sheet).FindWindow(1054)->IsEnabled());
    RunPortDialog(*sheet, 1, PORT_BUTTON_MODBUS, [](wxDialog& dialog) {
      EXPECT_EQ(dialog.GetTitle(), "Modbus Protocol");
      EXPECT_EQ(In<wxChoice>(dialog, CModbusDlg::kBaud)->GetStringSelection(), "19200") << "the defaults";
      EXPECT_FALSE(In<wxSpinCtrl>(dialog, CModbusSettings::kTimeoutEdit)->IsEnabled());
      // Choosing the master role also moves the station to 244 and enables the timeout, which is
      // disabled under the defaults.
      Choose(dialog, CModbusDlg::kRole, "Master Station");
      EXPECT_EQ(In<wxChoice>(dialog, CModbusDlg::kStation)->GetStringSelection(), "244");
      EXPECT_TRUE(In<wxSpinCtrl>(dialog, CModbusSettings::kTimeoutEdit)->IsEnabled());
      // As many entries as Modbus has slave addresses, 1 to 247.
      EXPECT_EQ(In<wxChoice>(dialog, CModbusDlg::kStation)->GetCount(), 247u);
      return PressDialogOk(dialog);
    });
    EXPECT_TRUE(record == original) << "not before the sheet's OK";
    if (!confirmSheet) continue;  // the sheet is cancelled
    ASSERT_TRUE(sheet->TryAccept());
    EXPECT_EQ(record.bytes.ports01.nProtocol1, PORT_PROTOCOL_MODBUS);
    EXPECT_EQ(record.bytes.ports01.modbus1.byLine, 0x21);
    EXPECT_EQ(record.bytes.ports01.modbus1.byFlags, 0x50);
    // The first value is the station, 244 from the change of role; the third is the number of
    // retries.
    EXPECT_EQ(std::vector<uint16_t>(record.bytes.ports01.modbus1.wValues, record.bytes.ports01.modbus1.wValues + 3),
              (std::vector<uint16_t>{244, 1000, 0}));
  }
}

TEST_F(PortPageWindowEnglish, FreePortDefaultsThenCancelLeaveTheBlock) {
  // Differs from the defaults in the baud rate, so the 9600 after the Default button shows that
  // the controls really changed.
  record.bytes.ports01.freePort0 = tagProtocolBlock{0, 0x0B, 0x21, {0, 0, 0, 0x3A, 0x0D, 50, 10}};  // 4800, 2 stop, end on
  const tagSysBlockInfo original = record;
  auto sheet = OpenPorts();
  ClickPortRadio(*sheet, 0, PORT_PROTOCOL_FREE);
  RunPortDialog(*sheet, 0, PORT_BUTTON_FREE, [](wxDialog& dialog) {
    EXPECT_EQ(In<wxChoice>(dialog, CFreePortDlg::kBaud)->GetStringSelection(), "4800");
    EXPECT_EQ(In<wxChoice>(dialog, CFreePortDlg::kStopBits)->GetStringSelection(), "2");
    auto* interChar = In<wxSpinCtrl>(dialog, CFreePortSettings::kInterCharEdit);
    EXPECT_EQ(interChar->GetValue(), 0) << "switched off: shown as 0";
    EXPECT_FALSE(interChar->IsEnabled());
    EXPECT_EQ(In<wxSpinCtrl>(dialog, CFreePortSettings::kEndEdit)->GetValue(), 0x0D);
    wxCommandEvent defaults(wxEVT_BUTTON, CFreePortDlg::kDefault);
    // Default refills the controls only. The Cancel that follows throws the new values away, and
    // the stored block must come through unchanged.
    dialog.FindWindow(CFreePortDlg::kDefault)->GetEventHandler()->ProcessEvent(defaults);
    EXPECT_EQ(In<wxChoice>(dialog, CFreePortDlg::kBaud)->GetStringSelection(), "9600");
    EXPECT_TRUE(In<wxSpinCtrl>(dialog, CFreePortSettings::kInterFrameEdit)->IsEnabled());
    return static_cast<int>(wxID_CANCEL);
  });
  ASSERT_TRUE(sheet->TryAccept());
  // The protocol radio belongs to the page, not to the dialog, so that choice survives the
  // dialog's Cancel.
  EXPECT_EQ(record.bytes.ports01.nProtocol0, PORT_PROTOCOL_FREE);
  // Puts back the one expected change, so comparing the whole record then shows that nothing else
  // moved.
  record.bytes.ports01.nProtocol0 = original.bytes.ports01.nProtocol0;
  EXPECT_TRUE(record == original);
}

TEST_F(PortPageWindowEnglish, FreePortRangeRefusalKeepsTheDialogOpenWithTheBoundsAndFocus) {
  auto sheet = OpenPorts();
  ClickPortRadio(*sheet, 2, PORT_PROTOCOL_FREE);
  // A copy, not a reference, since the record itself is rewritten by TryAccept before the
  // comparison.
  const tagProtocolBlock before = record.bytes.port2.freePort;
  RunPortDialog(*sheet, 2, PORT_BUTTON_FREE, [&](wxDialog& dialog) {
    auto* box = In<wxCheckBox>(dialog, CFreePortDlg::kEndBox);
    // The end character's field can be edited only while its box is ticked, so the box comes
    // first, together with its event.
    box->SetValue(true);
    wxCommandEvent check(wxEVT_CHECKBOX, box->GetId());
    box->GetEventHandler()->ProcessEvent(check);
    auto* end = In<wxSpinCtrl>(dialog, CFreePortSettings::kEndEdit);
    EXPECT_TRUE(end->IsEnabled());
    // The string form of SetValue leaves text that is no number in the field, which a numeric
    // value could not do.
    end->SetValue(wxString("abc"));
    EXPECT_EQ(PressDialogOk(dialog), wxID_NONE) << "the dialog stays open";
    EXPECT_EQ(script.Messages().back().text, "Please input a number ranging from [0 to 65535]");
    return static_cast<int>(wxID_CANCEL);
  });
  ASSERT_TRUE(sheet->TryAccept());
  // Compares the free port block alone, because the newly chosen protocol does change the record
  // elsewhere.
  EXPECT_EQ(std::memcmp(&record.bytes.port2.freePort, &before, sizeof before), 0);
}

TEST_F(PortPageWindowEnglish, BusStationsFieldRefusesTextAndASlaveDisablesTheNetwork) {
  auto sheet = OpenPorts();
  ClickPortRadio(*sheet, 1, PORT_PROTOCOL_BUS);
  RunPortDialog(*sheet, 1, PORT_BUTTON_BUS, [&](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "QuelBus Protocol");
    EXPECT_EQ(In<wxChoice>(dialog, CVostbusSettings::kSingleList)->GetStringSelection(), "3");
    EXPECT_TRUE(In<wxChoice>(dialog, CVostbusSettings::kSingleList)->IsShown());
    EXPECT_FALSE(In<wxChoice>(dialog, CVostbusSettings::kLayer0List)->IsShown());
    // Text that is no number is refused and the dialog stays open. The 8 typed afterwards is the
    // last of the six values checked at the end.
    In<wxSpinCtrl>(dialog, CVostbusSettings::kStationsEdit)->SetValue(wxString("eight"));
    EXPECT_EQ(PressDialogOk(dialog), wxID_NONE);
    EXPECT_EQ(script.Messages().back().text, "Please input a legal integer not less than 1");
    In<wxSpinCtrl>(dialog, CVostbusSettings::kStationsEdit)->SetValue(wxString("8"));

    // Choosing layer 0 swaps the single-layer list for the layer 0 list; the two are not shown
    // together.
    auto* layer0 = In<wxRadioButton>(dialog, CVostbusDlg::kLayer0);
    layer0->SetValue(true);
    wxCommandEvent pick(wxEVT_RADIOBUTTON, layer0->GetId());
    layer0->GetEventHandler()->ProcessEvent(pick);
    EXPECT_TRUE(In<wxChoice>(dialog, CVostbusSettings::kLayer0List)->IsShown());
    EXPECT_FALSE(In<wxChoice>(dialog, CVostbusSettings::kSingleList)->IsShown());
    Choose(dialog, CVostbusSettings::kLayer0List, "7");
    // Choosing no parity makes the dialog set two stop bits on its own.
    Choose(dialog, CVostbusDlg::kParity, "None");
    EXPECT_EQ(In<wxChoice>(dialog, CVostbusDlg::kStopBits)->GetStringSelection(), "2");

    // Station 7 makes the port a slave, and the settings of the network as a whole are then
    // disabled.
    Choose(dialog, CVostbusDlg::kStation, "7");
    for (int id : {int(CVostbusSettings::kStationsEdit), int(CVostbusSettings::kDelayEdit), int(CVostbusSettings::kRetriesEdit),
                   int(CVostbusSettings::kLayer0List), int(CVostbusDlg::kSingleLayer)})
      EXPECT_FALSE(dialog.FindWindow(id)->IsEnabled()) << id;
    return PressDialogOk(dialog);
  });
  ASSERT_TRUE(sheet->TryAccept());
  const tagProtocolBlock& bus = record.bytes.ports01.bus1;
  EXPECT_EQ(bus.byLine, 0x08);  // 38400, None, two stop bits
  EXPECT_EQ(bus.byFlags, 0x60);
  // In order: station 7, 0, the single-layer list's 3, the layer 0 list's 7, 0 and 8 stations.
  // Disabled and hidden controls still have their values written.
  EXPECT_EQ(std::vector<uint16_t>(bus.wValues, bus.wValues + 6), (std::vector<uint16_t>{7, 0, 3, 7, 0, 8}));
}

TEST_F(PortPageWindowEnglish, TwoBusPortsOnOneLayerAreRefusedWithTheMessageAndNothingWritten) {
  record.bytes.ports01.nProtocol0 = PORT_PROTOCOL_BUS;
  // Both blocks carry the flags 0x60, the byte the previous test gets after choosing layer 0, so
  // the two ports claim the same layer.
  record.bytes.ports01.bus0 = tagProtocolBlock{0, 0x20, 0x60, {0, 0, 3, 7, 0, 8, 0}};
  record.bytes.ports01.bus1 = tagProtocolBlock{0, 0x20, 0x60, {0, 0, 3, 8, 0, 4, 0}};
  const tagSysBlockInfo original = record;
  auto sheet = OpenPorts();
  // Port 0 already uses the bus, so this click creates the conflict. It is found only when the
  // sheet is accepted.
  ClickPortRadio(*sheet, 1, PORT_PROTOCOL_BUS);
  EXPECT_FALSE(sheet->TryAccept());
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text,
            "When both serial ports use QuelBus protocol, the double layer mode shall be set, \n and one is the "
            "layer 0, and another is layer 1.");
  // The refusal covers the whole sheet: even the protocol just chosen for port 1 stays out of the
  // record, and the host is not told of a change.
  EXPECT_TRUE(record == original);
  EXPECT_EQ(host.modified, 0);
}

TEST_F(PortPageWindowEnglish, AModelWithoutPortTwoOrTheBusShowsThemDisabled) {
  // Must come before OpenPorts, which builds the sheet from the capabilities as they then stand.
  t.caps.SelfHasCom2 = 0;
  t.caps.VostbusSupport = 0;
  t.caps.SaveAreaMode = 1;
  record.bytes.ports01.nProtocol1 = PORT_PROTOCOL_FREE;
  auto sheet = OpenPorts();
  CCommPortSettingPage& page = PortPage(*sheet);
  // Without port 2, none of its four protocols can be chosen.
  for (int protocol = 0; protocol < 4; ++protocol)
    EXPECT_FALSE(page.FindWindow(CCommPortSettingPage::kRadioIds[2][protocol])->IsEnabled());
  // Without the bus, its radio, index 3, is neither chosen nor enabled on any of the three ports.
  for (int port = 0; port < 3; ++port) {
    EXPECT_FALSE(In<wxRadioButton>(page, CCommPortSettingPage::kRadioIds[port][3])->GetValue());
    EXPECT_FALSE(page.FindWindow(CCommPortSettingPage::kRadioIds[port][3])->IsEnabled());
  }
  // Port 1 keeps its stored free port protocol, so its dialog can be opened without clicking a
  // radio first.
  EXPECT_TRUE(In<wxRadioButton>(page, CCommPortSettingPage::kRadioIds[1][1])->GetValue());
  RunPortDialog(*sheet, 1, PORT_BUTTON_FREE, [](wxDialog& dialog) {
    EXPECT_EQ(In<wxChoice>(dialog, CFreePortDlg::kBaud)->GetString(0), "1200");
    EXPECT_EQ(In<wxChoice>(dialog, CFreePortDlg::kBaud)->FindString("76800"), wxNOT_FOUND);
    return static_cast<int>(wxID_CANCEL);
  });
}

TEST_F(PortPageWindowEnglish, AStoredValueBeyondTheFieldsRangeShowsAsItIsAndIsRefused) {
  record.bytes.ports01.nProtocol0 = PORT_PROTOCOL_MODBUS;
  // The third value, 200 retries, is above the field's limit of 100.
  record.bytes.ports01.modbus0 = tagProtocolBlock{0, 0x21, 0x50, {5, 1000, 200, 0, 0, 0, 0}};  // 200 retries
  auto sheet = OpenPorts();
  RunPortDialog(*sheet, 0, PORT_BUTTON_MODBUS, [&](wxDialog& dialog) {
    // Read as text, so that the check is on what the user sees in the field.
    EXPECT_EQ(In<wxSpinCtrl>(dialog, CModbusSettings::kRetriesEdit)->GetTextValue(), "200");
    EXPECT_EQ(PressDialogOk(dialog), wxID_NONE);
    EXPECT_EQ(script.Messages().back().text, "Please input a number ranging from [0 to 100]");
    return static_cast<int>(wxID_CANCEL);
  });
  ASSERT_TRUE(sheet->TryAccept());
  // The limit is checked by the dialog's OK. After Cancel the sheet is still accepted and the
  // stored 200 stays.
  EXPECT_EQ(record.bytes.ports01.modbus0.wValues[2], 200);
}

TEST_F(PortPageWindowEnglish, F1InAProtocolDialogSaysHelpIsNotAvailableYet) {
  auto sheet = OpenPorts();
  ClickPortRadio(*sheet, 0, PORT_PROTOCOL_MODBUS);
  RunPortDialog(*sheet, 0, PORT_BUTTON_MODBUS, [&](wxDialog& dialog) {
    // Sends the help event straight to the dialog, which answers with a message and stays open
    // until the handler returns Cancel.
    wxHelpEvent help(wxEVT_HELP, dialog.GetId());
    help.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(help);
    EXPECT_EQ(script.Messages().back().text, "This function is not available yet.");
    return static_cast<int>(wxID_CANCEL);
  });
}

// Each dialog opens from the page in Chinese (the built-in texts) and in
// English, with its own texts, and lays every control out inside itself.
TEST_F(PortPageWindow, EveryProtocolDialogOpensInBothLanguages) {
  const char* titles[2][3] = {{"自由口协议", "Modbus协议", "QuelBus协议"},
                              {"Freeport Protocol", "Modbus Protocol", "QuelBus Protocol"}};
  for (bool english : {false, true}) {
    // Declared before the sheet, so English lasts until the sheet is gone. It is dropped at the
    // end of the pass.
    std::unique_ptr<ScopedEnglish> language;
    if (english) language = std::make_unique<ScopedEnglish>();
    auto sheet = OpenPorts();
    for (int button = 0; button < 3; ++button) {
      // Protocol 0 has no dialog, so buttons 0 to 2 belong to protocols 1 to 3.
      ClickPortRadio(*sheet, 1, button + 1);
      RunPortDialog(*sheet, 1, button, [&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8(titles[english][button]));
        EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetLabel(), english ? wxString("OK") : wxString::FromUTF8("确定"));
        dialog.Show();
        // Children are placed in client coordinates, so the area they must fit into starts at 0,0.
        const wxRect inside(wxPoint(0, 0), dialog.GetClientSize());
        // Hidden children are skipped, such as the bus dialog's list for the layer mode that is
        // not chosen.
        for (wxWindow* child : dialog.GetChildren())
          if (child->IsShown()) {
            EXPECT_TRUE(inside.Contains(child->GetRect())) << child->GetLabel();
          }
        dialog.Hide();
        return static_cast<int>(wxID_CANCEL);
      });
    }
  }
}

}  // namespace

// The Ethernet page's windows: the button opens the controller's network
// sheet; its OK reaches the record only through the system block sheet's OK.
#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>

#include "app/common/ResString.h"
#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "netlink/dialogs/NetWorkSetupDlg.h"
#include "platform/datamodel/sysblock/EthernetPassword.h"
#include "sysblock/sheet/EthernetNetworkPages.h"
#include "sysblock/sheet/EthernetPage.h"
#include "sysblock/sheet/SysBlockSheet.h"
#include "sysblock/tests/RecordingSheetHost.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

// Drives the Ethernet page and its network sheet through real windows, with a script in place of
// the user. A test prepares the capabilities and the record, opens the system block sheet on the
// Ethernet page, and runs the network sheet with an edit that ends in OK or Cancel. Accepted edits
// wait in the open system block sheet until TryAccept writes them to the record, so the tests look
// at the record around that call.
class EthernetWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no window text is compared in
    // the wrong language.
    ASSERT_TRUE(m_english.Ok());
    t.caps.SockeSupport = 1;
    record = t.Renewed();
    record.bytes.ethernet.wAddressMode = 0;
    const uint16_t ip[4] = {192, 168, 1, 3};
    std::copy(ip, ip + 4, record.bytes.ethernet.wIp);
  }
  std::unique_ptr<CSysBlockSheet> OpenEthernet() {
    auto sheet = std::make_unique<CSysBlockSheet>(nullptr, 63831, t.Model(), record, true, host);
    sheet->GetBookCtrl()->SetSelection(1);
    return sheet;
  }
  static void PressOk(wxDialog& dialog) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
  }
  // Runs the network sheet: `edit` changes its pages, then OK (or Cancel).
  void RunNetworkSheet(CSysBlockSheet& sheet, std::function<void(wxBookCtrlBase&)> edit, bool ok) {
    // The script is queued before OpenNetworkSheet because the dialog is answered while that call
    // runs. The captures are copies, so the lambda does not depend on the parameters.
    script.QueueDialog([edit, ok](wxDialog& dialog) {
      auto& book = *static_cast<wxPropertySheetDialog&>(dialog).GetBookCtrl();
      for (size_t i = 0; i < book.GetPageCount(); ++i) book.SetSelection(i);
      edit(book);
      if (!ok) return static_cast<int>(wxID_CANCEL);
      PressOk(dialog);
      // The code is read back from the dialog instead of being taken as wxID_OK, so it is whatever
      // the dialog's own OK handling left.
      return dialog.GetReturnCode();
    });
    auto* page = dynamic_cast<CSocketSettingPage*>(sheet.GetBookCtrl()->GetPage(1));
    ASSERT_NE(page, nullptr);
    page->OpenNetworkSheet();
  }

  SysBlockTestModel t;
  tagSysBlockInfo record;
  RecordingHost host;
  ScriptedUserInteraction script;

 private:
  ScopedEnglish m_english;
};

// Gives null when the page has no such id or the control is not a T, so page and id must match:
// page 0 for the NetWorkSetUp ids, page 1 for RemoteNetWork::kPassword.
template <class T>
T* In(wxBookCtrlBase& book, int page, int id) {
  return dynamic_cast<T*>(book.GetPage(page)->FindWindow(id));
}

TEST_F(EthernetWindow, AutomaticAddressReachesTheRecordOnlyWithTheSheetsOk) {
  const tagEthernetRegion before = record.bytes.ethernet;
  // The round without OK must come first: the accepted round changes the mode from 0 to 1, and
  // both rounds expect 0 before TryAccept.
  for (bool confirmSheet : {false, true}) {
    auto sheet = OpenEthernet();
    RunNetworkSheet(*sheet, [](wxBookCtrlBase& book) {
      auto* automatic = In<wxRadioButton>(book, 0, NetWorkSetUp::kAutomatic);
      automatic->SetValue(true);
      // SetValue sends no event, so the click is sent by hand to make the page react and clear the
      // address fields.
      wxCommandEvent click(wxEVT_RADIOBUTTON, automatic->GetId());
      automatic->GetEventHandler()->ProcessEvent(click);
    }, true);
    EXPECT_EQ(record.bytes.ethernet.wAddressMode, 0) << "not before the system block sheet's OK";
    if (confirmSheet) {
      ASSERT_TRUE(sheet->TryAccept());
      EXPECT_EQ(record.bytes.ethernet.wAddressMode, 1);
      EXPECT_EQ(record.bytes.ethernet.wIp[0], 0) << "the cleared fields are written";
    } else {
      EXPECT_EQ(0, std::memcmp(&record.bytes.ethernet, &before, sizeof before));
    }
  }
}

TEST_F(EthernetWindow, TheNetworkSheetsCancelWritesNothing) {
  auto sheet = OpenEthernet();
  RunNetworkSheet(*sheet, [](wxBookCtrlBase& book) {
    In<wxChoice>(book, 0, NetWorkSetUp::kProtocol)->SetSelection(4);
  }, false);
  const uint16_t protocol = record.bytes.ethernet.wProtocol;
  // Accepting the outer sheet after the Cancel shows that the dropped selection was not kept in
  // the page and written later.
  ASSERT_TRUE(sheet->TryAccept());
  EXPECT_EQ(record.bytes.ethernet.wProtocol, protocol);
}

TEST_F(EthernetWindow, GeneralPageOpensOnTheStationAndDisablesItForModbusTcp) {
  // Station 0 is shown as "1" and saved as 1 although the control is disabled; the blank mask is
  // saved as four zeros.
  record.bytes.ethernet.wStation = 0;
  record.bytes.ethernet.wProtocol = 0;
  auto sheet = OpenEthernet();
  RunNetworkSheet(*sheet, [](wxBookCtrlBase& book) {
    auto* station = In<wxChoice>(book, 0, NetWorkSetUp::kStation);
    EXPECT_EQ(station->GetStringSelection(), "1");
    EXPECT_FALSE(station->IsEnabled());
    EXPECT_EQ(In<wxChoice>(book, 0, NetWorkSetUp::kProtocol)->GetStringSelection(), "ModBus TCP/IP");
    EXPECT_EQ(In<CIpAddressCtrl>(book, 0, NetWorkSetUp::kIp)->GetAddressText(), "192.168.1.3");
    EXPECT_EQ(In<CIpAddressCtrl>(book, 0, NetWorkSetUp::kMask)->GetAddressText(), "");
  }, true);
  ASSERT_TRUE(sheet->TryAccept());
  EXPECT_EQ(record.bytes.ethernet.wStation, 1);
  EXPECT_EQ(std::vector<uint16_t>(record.bytes.ethernet.wMask, record.bytes.ethernet.wMask + 4),
            (std::vector<uint16_t>{0, 0, 0, 0}));
}

TEST_F(EthernetWindow, ThePasswordIsNeverShownAndATypedOneIsStoredHashed) {
  ASSERT_TRUE(g_fSetEthernetPassword(&record.bytes.ethernet, "old"));
  record.bytes.ethernet.wSafeMode = 1;
  auto sheet = OpenEthernet();
  RunNetworkSheet(*sheet, [](wxBookCtrlBase& book) {
    auto* password = In<wxTextCtrl>(book, 1, RemoteNetWork::kPassword);
    EXPECT_EQ(password->GetValue(), "");
    EXPECT_TRUE(password->IsEnabled());
    password->ChangeValue("new-pass");
  }, true);
  ASSERT_TRUE(sheet->TryAccept());
  EXPECT_TRUE(g_fCheckEthernetPassword(record.bytes.ethernet, "new-pass"));
  EXPECT_FALSE(g_fCheckEthernetPassword(record.bytes.ethernet, "old"));
}

TEST_F(EthernetWindow, WithoutSocketSupportTheButtonIsDisabled) {
  t.caps.SockeSupport = 0;
  // Built directly, so that the page count is checked before page 1 is selected: the page stays,
  // only its button is disabled.
  CSysBlockSheet sheet(nullptr, 63831, t.Model(), record, true, host);
  ASSERT_EQ(sheet.GetBookCtrl()->GetPageCount(), 2u);
  sheet.GetBookCtrl()->SetSelection(1);
  EXPECT_FALSE(sheet.GetBookCtrl()->GetPage(1)->FindWindow(CSocketSettingPage::kEthernetConfig)->IsEnabled());
}

}  // namespace

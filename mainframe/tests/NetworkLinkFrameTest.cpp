// The frame's socket link command: what the frame keeps, stores and shows
// after the user confirms the link page.
#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/propdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameBars.h"
#include "mainframe/link/CommunicaterIni.h"
#include "mainframe/tests/MainFrameFixture.h"
#include "netlink/dialogs/IpAddressCtrl.h"
#include "netlink/dialogs/NetWorkType.h"
#include "platform/link/Communicater.h"

namespace {

class NetworkLinkFrame : public MainFrameTest {
 protected:
  // Reads the text from the status bar itself; the pane's id first has to be turned into its
  // position.
  wxString Pane(int id) const { return frame_->GetStatusBar()->GetStatusText(g_fStatusPaneIndex(id)); }
};

TEST_F(NetworkLinkFrame, SocketCommandAppliesTheTypedPortStoresItAndShowsTheLink) {
  // Queued before the command is sent, because the dialog runs inside ProcessWindowEvent and takes
  // its answer from there.
  ui_.QueueDialog([](wxDialog& dialog) {
    wxWindow* page = static_cast<wxPropertySheetDialog&>(dialog).GetBookCtrl()->GetPage(0);
    static_cast<wxChoice*>(page->FindWindow(NetWorkType::kConnectionList))->SetSelection(1);  // Modbus UDP
    static_cast<CIpAddressCtrl*>(page->FindWindow(NetWorkType::kServerIp))->SetAddressText("127.0.0.1");
    // ChangeValue sends no text event, so the port has to be read from the control itself when OK
    // is handled.
    static_cast<wxTextCtrl*>(page->FindWindow(NetWorkType::kPortEdit))->ChangeValue("15020");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    // The click goes through the button's handler, so the dialog's own OK handling runs and sets
    // the return code passed back below.
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    return dialog.GetReturnCode();
  });
  wxCommandEvent command(wxEVT_MENU, ID_SOCKET_CONFIG);
  frame_->ProcessWindowEvent(command);
  wxTheApp->ProcessPendingEvents();
  EXPECT_TRUE(ui_.AllAnswersUsed());
  EXPECT_EQ(frame_->GetSocketInfo().nPort, 15020);
  int protocol = -1, linkCode = -1;
  CCommunicater::GetProtocal(protocol, linkCode);
  EXPECT_EQ(protocol, 1);
  EXPECT_EQ(linkCode, 4);
  // The stored setting is the link code 4 and not the protocol 1. Starting at -1 keeps a value
  // that was never filled in from passing.
  int stored = -1;
  EXPECT_TRUE(CResourceCenter::m_pSimpleDatas->Read("CommunicaterProtocal", &stored));
  EXPECT_EQ(stored, 4);
  wxString ini;
  ASSERT_TRUE(wxFFile(g_fCommunicaterIniPath()).ReadAll(&ini));
  EXPECT_NE(ini.Find("[SocketInfo]\nAddress0=127\nAddress1=0\nAddress2=0\nAddress3=1\nnPort=15020\n"), wxNOT_FOUND)
      << ini;
  EXPECT_NE(ini.Find("ipStr=127.0.0.1\n"), wxNOT_FOUND) << ini;
  EXPECT_EQ(Pane(ID_INDICATOR_LINK), wxString::FromUTF8("连接类型: UDP"));
  EXPECT_EQ(Pane(ID_INDICATOR_ADDRESS), "IP: 127.0.0.1");
  EXPECT_EQ(Pane(ID_INDICATOR_CONNECT), wxString::FromUTF8("已连接"));
  CCommunicater::CloseModbusCommunicatPort();
}

}  // namespace

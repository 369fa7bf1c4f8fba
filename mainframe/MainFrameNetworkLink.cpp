// The network and USB link commands: the dialogs hand the chosen link to the
// frame, which applies it, keeps it in the link ini file and shows it.
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MainFrameShared.h"
#include "mainframe/link/CommunicaterIni.h"
#include "netlink/dialogs/NetworkLinkCommands.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/link/Communicater.h"

using namespace mainframe_detail;

namespace {
constexpr int IDS_LINK_TYPE = 135;
constexpr int IDS_UDP = 137;
constexpr int IDS_TCP = 138;
constexpr int IDS_USB = 139;
constexpr int IDS_USB_LINK_FAILED = 166;

// Lets the link dialogs read and change the frame through INetworkLinkHost alone. It holds a plain
// pointer and does not own the frame, which must outlive it.
class CFrameNetworkLinkHost : public INetworkLinkHost {
 public:
  explicit CFrameNetworkLinkHost(CMainFrame* frame) : m_frame(frame) {}
  bool IsMonitoring() const override { return m_frame->IsMonitoring(); }
  int GetLinkCode() const override { return m_frame->GetLinkCode(); }
  tagSocketInfo GetSocketInfo() const override { return m_frame->GetSocketInfo(); }
  int GetProgramSerialPort() const override { return m_frame->GetSerialInfo().nPort; }
  void ApplyNetworkLink(int linkCode, const tagSocketInfo& socket) override {
    m_frame->ApplyNetworkLink(linkCode, socket);
  }
  void ApplyUsbLink(const tagUsbInfo& usb) override { m_frame->ApplyUsbLink(usb); }

 private:
  CMainFrame* m_frame;
};
}  // namespace

void CMainFrame::ShowSocketConfig() {
  // The host lives on the stack, so the dialog may use it only until this call returns.
  CFrameNetworkLinkHost host(this);
  g_fShowSocketConfig(this, host);
}

void CMainFrame::ShowUsbConfig() {
  CFrameNetworkLinkHost host(this);
  g_fShowUsbConfig(this, host);
}

// Settings and link code are stored before the port is opened, so the user's choice is kept even
// when the open fails; the result only decides which status is shown.
void CMainFrame::ApplyNetworkLink(int linkCode, const tagSocketInfo& socket) {
  // The port is the one the user typed: the frame keeps the whole record.
  m_socketInfo = socket;
  WriteSocketIni(m_socketInfo);
  StoreLinkCode(linkCode);
  // The open functions take a non-const pointer; the copy keeps m_socketInfo as the user entered
  // it.
  tagSocketInfo copy = m_socketInfo;
  long result;
  if (linkCode == LINK_TCP_PROGRAM_PORT) {
    // Packs the address with its first byte highest: bytes 1, 2, 3, 4 become 0x01020304. The cast
    // is needed because a first byte of 128 or more would not fit a signed int after the shift by
    // 24.
    m_serialInfo.nTcpAddress = static_cast<uint32_t>(socket.Address[0]) << 24 | socket.Address[1] << 16 |
                               socket.Address[2] << 8 | socket.Address[3];
    m_serialInfo.nTcpPort = socket.nPort;
    SetLink(PROTOCAL_PROGRAM_PORT, linkCode);
    result = CCommunicater::OpenCPPCommunicatPort(&copy);
  } else {
    // Every link code but the program port's goes over Modbus, TCP and UDP alike.
    SetLink(PROTOCAL_MODBUS, linkCode);
    result = CCommunicater::OpenModbusCommunicaterPort(&copy);
  }
  const bool opened = result == RESULT_OK;
  // Two messages go out: the first carries the link code with 1 or -1, the second names the
  // connection pane and its text.
  g_fPostWindowMessage(this, WM_LINK_STATUS, linkCode, opened ? 1 : -1);
  g_fPostWindowMessage(this, WM_LINK_STATUS, ID_INDICATOR_CONNECT, opened ? IDS_CONNECTED : IDS_UNCONNECTED_TEXT);
  const int typeText = linkCode == LINK_MODBUS_UDP || linkCode == LINK_MODBUS_RTU_UDP ? IDS_UDP : IDS_TCP;
  SetStatusPaneText(ID_INDICATOR_LINK, CResString(IDS_LINK_TYPE) + CResString(typeText));
}

// Unlike the network link, USB is stored only after the port has opened. On failure the function
// returns early, leaving the ini file and the stored link code as they were.
void CMainFrame::ApplyUsbLink(const tagUsbInfo& usb) {
  SetLink(PROTOCAL_MODBUS, LINK_USB);
  m_usbInfo = usb;
  tagUsbInfo copy = m_usbInfo;
  if (CCommunicater::OpenModbusCommunicaterPort(&copy) != RESULT_OK) {
    g_fMessageBox(CResString(IDS_USB_LINK_FAILED), MB_ICONWARNING);
    return;
  }
  g_fPostWindowMessage(this, WM_LINK_STATUS, ID_INDICATOR_CONNECT, IDS_CONNECTED);
  g_fWriteUsbIni(g_fCommunicaterIniPath(), m_usbInfo);
  StoreLinkCode(LINK_USB);
  SetStatusPaneText(ID_INDICATOR_LINK, CResString(IDS_LINK_TYPE) + CResString(IDS_USB));
  // A USB link has no network address, so the pane is emptied of the previous link's.
  SetStatusPaneText(ID_INDICATOR_ADDRESS, wxString());
}

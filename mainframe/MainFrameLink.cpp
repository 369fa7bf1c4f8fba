// The frame's link state: start-up set-up, the link ini file, the link
// panes and the link messages of the library and the link dialogs.
#include <wx/statusbr.h>

#include "app/common/IconBundle.h"
#include "app/common/ResString.h"
#include "app/services/AppServices.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameBars.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MainFrameShared.h"
#include "mainframe/StatusStateCtrl.h"
#include "mainframe/link/CommunicaterIni.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/PasswordCache.h"

using namespace mainframe_detail;

namespace {
// Holds the frame's link settings and shows their state in the status bar. SetUpLink loads the
// stored settings, selects a protocol and link code, and leaves both ports closed until an
// operation needs one. Later changes arrive as window messages, which OnLinkStatus sorts by their
// first parameter and turns into pane texts. The result lines of commands go through
// ReportCommandResult to the error centre.
constexpr int IDS_LINK_TYPE = 135;
constexpr int IDS_SERIAL = 136;
constexpr int IDS_UDP = 137;
constexpr int IDS_TCP = 138;
constexpr int IDS_USB = 139;
constexpr int IDS_STATION = 146;
constexpr int IDS_PROGRAM_PORT = 158;

const wxColour kConnectedColour(47, 118, 8);
const wxColour kUnconnectedColour(255, 0, 0);

// SetUpLink calls this only for the four Modbus network codes, so the TCP text is the answer for
// the two that are not 4 or 6.
int NetworkTypeText(int linkCode) { return linkCode == 4 || linkCode == 6 ? IDS_UDP : IDS_TCP; }
}  // namespace

void CMainFrame::ReportCommandResult(const tagCommandResult& result) {
  const tagCommandResultLine line = g_fCommandResultLine(result);
  CErrorCenter::AddMessage(line.message, line.params);
}

// Wraps a plain result code and an operation name in a record, so both overloads build their
// message through g_fCommandResultLine.
void CMainFrame::ReportCommandResult(long result, const wxString& operation) {
  tagCommandResult r;
  r.nResult = result;
  r.strOperation = operation;
  ReportCommandResult(r);
}

void CMainFrame::BindLinkCommands() {
  // The card passwords are proven again by each new frame.
  CPasswordCache::ClearCardPasswords();
  Bind(EVT_WINDOW_MESSAGE, &CMainFrame::OnLinkStatus, this, WM_LINK_STATUS);
  Bind(EVT_WINDOW_MESSAGE, &CMainFrame::OnCloseLink, this, WM_CLOSE_LINK);
  Bind(EVT_WINDOW_MESSAGE, &CMainFrame::OnSimConnectResult, this, WM_SIM_CONNECT_RESULT);
  wxStatusBar* status = GetStatusBar();
  // The controls are children of the status bar, which destroys them with itself. The status bar
  // must therefore exist before this method is called.
  m_connectCtrl = new CStatusStateCtrl(status);
  m_runCtrl = new CStatusStateCtrl(status);
  m_runCtrl->Hide();
  // Skipping the event lets the status bar do its own resizing too; the controls do not follow the
  // panes by themselves and are placed again each time.
  status->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    PlaceStatusControls();
  });
  ShowConnectState(IDS_UNCONNECTED_TEXT);
  PlaceStatusControls();

  // Binds a command together with the shared update handler, so the rule that enables the menu
  // item covers each id bound this way.
  const auto bindMenu = [this](void (CMainFrame::*handler)(wxCommandEvent&), int id) {
    Bind(wxEVT_MENU, handler, this, id);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateControllerCommand, this, id);
  };
  bindMenu(&CMainFrame::OnRun, ID_PLC_RUN);
  bindMenu(&CMainFrame::OnStop, ID_PLC_STOP);
  bindMenu(&CMainFrame::OnReset, ID_PLC_RESET);
  for (int id : {ID_RESTORE_DEFAULT_CONFIG, ID_CLEAR_ELEM_VALUES, ID_CLEAR_PROGRAM, ID_CLEAR_DATABLOCK,
                 ID_FORMAT_PLC})
    bindMenu(&CMainFrame::OnClearCommand, id);
  for (int id : {ID_POWEROFF_CLEAR, ID_CLEAR_PLC_ERROR, ID_CLEAR_DRIVE_ERROR})
    bindMenu(&CMainFrame::OnSingleCommand, id);
  // The two configuration dialogs are bound directly, without the update handler that bindMenu
  // adds.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowSocketConfig(); }, ID_SOCKET_CONFIG);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowUsbConfig(); }, ID_USB_CONFIG);
  bindMenu(&CMainFrame::OnReadPLCBaud, ID_READ_PLC_BAUD);
  bindMenu(&CMainFrame::OnClosePort, ID_CLOSE_COMM_PORT);
  bindMenu(&CMainFrame::OnClearLocalPassword, ID_CLEAR_LOCAL_PASSWORD);
  bindMenu(&CMainFrame::OnCardSave, ID_CARD_SAVE);
  bindMenu(&CMainFrame::OnCardLoad, ID_CARD_LOAD);
  bindMenu(&CMainFrame::OnCardFormat, ID_CARD_FORMAT);
  // Double-clicks on the run-state pane.
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent& e) {
        // The text in the pane decides the action: the running text leads to OnStop, the stopped
        // text to OnRun, and anything else, such as an empty pane, does nothing.
        const wxString shown = GetStatusPaneText(ID_INDICATOR_RUN);
        if (shown == CResString(IDS_PLC_RUNNING))
          OnStop(e);
        else if (shown == CResString(IDS_PLC_STOPPED))
          OnRun(e);
      },
      ID_INDICATOR_RUN);
}

void CMainFrame::ReleaseLink() {
  // If another window has taken over the link, its registration must not be overwritten by a frame
  // that is going away.
  if (CCommunicater::GetCurrentLink()->GetWindow() != this) return;
  // The settings are passed again with a null window, so this frame is no longer registered as the
  // link's window.
  CCommunicater::SetCommunicatCPPCfg(&m_serialInfo, nullptr);
  CCommunicater::SetCommunicatModbusCfg(&m_modbusInfo, nullptr);
}

void CMainFrame::PlaceStatusControls() {
  wxStatusBar* status = GetStatusBar();
  wxRect rect;
  // GetFieldRect fails for a pane that does not exist, and the control then keeps its place.
  // Deflating by one leaves a pixel of the pane visible on each side.
  if (m_connectCtrl && status->GetFieldRect(g_fStatusPaneIndex(ID_INDICATOR_CONNECT), rect))
    m_connectCtrl->SetSize(rect.Deflate(1));
  if (m_runCtrl && status->GetFieldRect(g_fStatusPaneIndex(ID_INDICATOR_RUN), rect))
    m_runCtrl->SetSize(rect.Deflate(1));
}

// A textId of 0 empties the pane. The text goes to the pane as well as to the control, so the pane
// is right even before the control exists.
void CMainFrame::ShowConnectState(int textId) {
  const wxString text = textId ? wxString(CResString(textId)) : wxString();
  SetStatusPaneText(ID_INDICATOR_CONNECT, text);
  // Only IDS_CONNECTED gets the connected colour; any other text, the empty one included, gets the
  // unconnected one.
  if (m_connectCtrl)
    m_connectCtrl->SetState(text, textId == IDS_CONNECTED ? kConnectedColour : kUnconnectedColour);
}

void CMainFrame::ShowModemState(bool connected) {
  // While this is set, OnLinkStatus ignores reports of a connection. Ending the call blanks the
  // pane until the next status arrives.
  m_bModemInPane = connected;
  const wxString text = connected ? wxString(CResString(IDS_MODEM_CONNECTED)) : wxString();
  SetStatusPaneText(ID_INDICATOR_CONNECT, text);
  if (m_connectCtrl)
    m_connectCtrl->SetState(text, GetStatusBar()->GetForegroundColour(),
                            connected ? g_fIconBundle("modem") : wxBitmapBundle());
}

wxColour CMainFrame::GetConnectStateColour() const {
  // Before BindLinkCommands has made the control, the caller gets a default wxColour, which is not
  // a valid colour.
  return m_connectCtrl ? m_connectCtrl->GetColour() : wxColour();
}

void CMainFrame::ShowRunState(int textId) {
  const wxString text = textId ? wxString(CResString(textId)) : wxString();
  // The double-click handler reads this text back to choose between run and stop, so it must be
  // the same resource string that the handler compares with.
  SetStatusPaneText(ID_INDICATOR_RUN, text);
  if (!m_runCtrl) return;
  // With a textId of 0 the control is hidden, so it does not cover the empty pane.
  m_runCtrl->Show(textId != 0);
  m_runCtrl->SetState(text, GetStatusBar()->GetForegroundColour(),
                      textId == IDS_PLC_RUNNING   ? g_fIconBundle("plc-running")
                      : textId == IDS_PLC_STOPPED ? g_fIconBundle("plc-stopped")
                                                  : wxBitmapBundle());
}

// Changes both members and the communicater together; the close handlers choose the port by
// m_nProtocol, so the two must not drift apart.
void CMainFrame::SetLink(int protocol, int linkCode) {
  m_nProtocol = protocol;
  m_nLinkCode = linkCode;
  CCommunicater::SetProtocal(m_nProtocol, m_nLinkCode);
}

void CMainFrame::StoreLinkCode(int linkCode) {
  // Written through at once, as the link ini file keeps the address.
  CResourceCenter::m_pSimpleDatas->Write("CommunicaterProtocal", linkCode);
}

bool CMainFrame::ReadSocketIni(tagSocketInfo* info) const {
  g_fReadSocketIni(g_fCommunicaterIniPath(), info);
  return true;
}

bool CMainFrame::WriteSocketIni(const tagSocketInfo& info) const {
  return g_fWriteSocketIni(g_fCommunicaterIniPath(), info);
}

wxString CMainFrame::LinkAddressText() const {
  return wxString::Format("IP: %d.%d.%d.%d", m_socketInfo.Address[0], m_socketInfo.Address[1],
                          m_socketInfo.Address[2], m_socketInfo.Address[3]);
}

void CMainFrame::SetUpLink() {
  const wxString ini = g_fCommunicaterIniPath();
  g_fReadUsbIni(ini, &m_usbInfo);
  CResourceCenter::m_pSimpleDatas->Read("CommunicaterConfig", &m_serialInfo);
  CResourceCenter::m_pSimpleDatas->Read("CommunicaterConfigModbus", &m_modbusInfo);
  g_fReadSocketIni(ini, &m_socketInfo);
  // Registers this frame as the link's window, which is what ReleaseLink later tests. The settings
  // are read first, so the link gets the stored values.
  CCommunicater::SetCommunicatCPPCfg(&m_serialInfo, this);
  CCommunicater::SetCommunicatModbusCfg(&m_modbusInfo, this);
  // The network links are not opened below, but must still reach the
  // address and port the user chose, not the link's defaults.
  CCommunicater::SetCommunicatSocketCfg(&m_socketInfo);

  int code = 0;
  CResourceCenter::m_pSimpleDatas->Read("CommunicaterProtocal", &code);
  // Serial is the starting value because the Modbus serial case and the default case do not set
  // it.
  int typeText = IDS_SERIAL;
  switch (code) {
    case LINK_SERIAL_MODBUS: {
      SetLink(PROTOCAL_MODBUS, code);
      // The port is opened from a copy, so m_modbusInfo keeps the stored settings whatever the
      // call does with its argument.
      tagModbusSerialInfo copy = m_modbusInfo;
      CCommunicater::OpenModbusCommunicaterPort(&copy);
      SetStatusPaneText(ID_INDICATOR_ADDRESS,
                        CResString(IDS_STATION) + wxString::Format("%d", m_modbusInfo.nStation));
      break;
    }
    case LINK_USB: {
      SetLink(PROTOCAL_MODBUS, code);
      tagUsbInfo copy = m_usbInfo;
      CCommunicater::OpenModbusCommunicaterPort(&copy);
      typeText = IDS_USB;
      break;
    }
    // A network link is not tried here: the port would be closed again
    // below, nothing looks at the result, and a controller that does not
    // answer held the main window back for the whole connect time-out.
    case LINK_MODBUS_TCP:
    case LINK_MODBUS_UDP:
    case LINK_MODBUS_RTU_TCP:
    case LINK_MODBUS_RTU_UDP:
      m_nLinkCode = code;
      m_nProtocol = PROTOCAL_MODBUS;
      CCommunicater::SetProtocal(m_nProtocol, m_nLinkCode);
      typeText = NetworkTypeText(code);
      break;
    // This network link is only selected as well, without an attempt to open it.
    case LINK_TCP_PROGRAM_PORT:
      SetLink(PROTOCAL_PROGRAM_PORT, code);
      typeText = IDS_TCP;
      break;
    // A stored code without a case of its own ends up on the serial program port, so the frame
    // starts with a valid link selected.
    default: {
      SetLink(PROTOCAL_PROGRAM_PORT, LINK_SERIAL_PROGRAM_PORT);
      tagSerialInfo copy = m_serialInfo;
      CCommunicater::OpenCPPCommunicatPort(&copy);
      SetStatusPaneText(ID_INDICATOR_ADDRESS, CResString(IDS_PROGRAM_PORT));
      break;
    }
  }
  // Each controller operation opens the link as it needs it.
  CCommunicater::CloseModbusCommunicatPort();
  // Both ports are closed without asking which case ran, so start-up ends in the same state for
  // each link type.
  CCommunicater::CloseCPPCommunicatPort();
  m_nInterface = 0;
  CCommunicater::SetInterface(m_nInterface, m_nLinkCode);
  SetStatusPaneText(ID_INDICATOR_LINK, CResString(IDS_LINK_TYPE) + CResString(typeText));
}

void CMainFrame::ResetLinkForModel() {
  // This comes before SetLink because OnCloseLink picks the port to close by the present
  // m_nProtocol. The value 1 also asks it to show the link as unconnected.
  g_fSendWindowMessage(this, WM_CLOSE_LINK, 1, 0);
  wxString model;
  if (!m_services || !m_services->IsProjectOpen() || !m_services->GetPLCModel(&model)) return;
  // Only the two models named here are moved to Modbus serial, and only from a link that is not
  // serial already. For example, a USB link is replaced, while a serial program port is kept.
  if ((model != "HX5" && model != "HX5S") || m_nLinkCode == LINK_SERIAL_PROGRAM_PORT ||
      m_nLinkCode == LINK_SERIAL_MODBUS)
    return;
  SetLink(PROTOCAL_MODBUS, LINK_SERIAL_MODBUS);
  CCommunicater::SetCommunicatCPPCfg(&m_serialInfo, this);
  CCommunicater::SetCommunicatModbusCfg(&m_modbusInfo, this);
  SetStatusPaneText(ID_INDICATOR_LINK, CResString(IDS_LINK_TYPE) + CResString(IDS_SERIAL));
  SetStatusPaneText(ID_INDICATOR_ADDRESS, wxString());
}

void CMainFrame::OnCloseLink(CWindowMessageEvent& event) {
  // Stays 0 when the protocol matches neither branch, and then no status is posted.
  long closed = 0;
  if (m_nProtocol == PROTOCAL_MODBUS)
    closed = CCommunicater::CloseModbusCommunicatPort();
  else if (m_nProtocol == PROTOCAL_PROGRAM_PORT)
    closed = CCommunicater::CloseCPPCommunicatPort();
  // Senders that pass something other than 1 get the port closed with no change to the connection
  // pane.
  if (closed && event.GetWParam() == 1)
    g_fPostWindowMessage(this, WM_LINK_STATUS, ID_INDICATOR_CONNECT, IDS_UNCONNECTED_TEXT);
}

void CMainFrame::OnLinkStatus(CWindowMessageEvent& event) {
  // The first parameter can be a link code, a string id or a pane id, and the first matching
  // branch wins. These ranges must not overlap, or a message would change the wrong pane.
  const int w = event.GetWParam();
  const long l = event.GetLParam();
  if (w == LINK_SERIAL_PROGRAM_PORT) {
    SetStatusPaneText(ID_INDICATOR_ADDRESS, CResString(IDS_PROGRAM_PORT));
  } else if (w == LINK_SERIAL_MODBUS) {
    SetStatusPaneText(ID_INDICATOR_ADDRESS,
                      CResString(IDS_STATION) + wxString::Format("%d", m_modbusInfo.nStation));
  } else if (w >= LINK_MODBUS_TCP && w <= LINK_TCP_PROGRAM_PORT) {
    // A value of 1 shows the configured address; any other value clears the pane.
    SetStatusPaneText(ID_INDICATOR_ADDRESS, l == 1 ? LinkAddressText() : wxString());
  } else if (w >= IDS_SERIAL && w <= IDS_USB) {
    // Here w is itself the string id: 138 puts the TCP text after the link type label.
    SetStatusPaneText(ID_INDICATOR_LINK, CResString(IDS_LINK_TYPE) + CResString(w));
  } else if (w == ID_INDICATOR_CONNECT) {
    // The link reports every exchange that reached the controller; while a
    // modem call is up the pane keeps saying so.
    if (m_bModemInPane && l == IDS_CONNECTED) return;
    // Texts other than the connected one get this far even during a modem call, so a lost link
    // still shows.
    ShowConnectState(static_cast<int>(l));
  }
}

void CMainFrame::OnSimConnectResult(CWindowMessageEvent& event) {
  // A value of 0 reports the simulator as disconnected and 1 as connected; other values are
  // ignored. Both results are logged under the run operation's name.
  if (event.GetWParam() == 0) {
    m_nInterface = 0;
    CCommunicater::SetInterface(m_nInterface, m_nProtocol);
    ReportCommandResult(RESULT_SIM_DISCONNECTED, CResString(IDS_RUN));
  } else if (event.GetWParam() == 1) {
    ReportCommandResult(RESULT_SIM_CONNECTED, CResString(IDS_RUN));
  }
}

/*
 * Connects the frame's link menu commands to the serial link dialog and to the modem flow. The
 * flow decides what happens in a call and reaches back through this object, which is its host, for
 * timers, the phone number, the status pane and the dialling window. The serial dialog works on
 * local copies of the stored settings; once accepted, they go to the frame, the link and the
 * settings store, and then the panes are refreshed.
 */
#include "mainframe/LinkSettingsCommands.h"

#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/services/AppServices.h"
#include "linksettings/CommConfigDlg.h"
#include "linksettings/DialDlg.h"
#include "linksettings/DialProgressDlg.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/MainFrame.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/Communicater.h"

namespace {

const char* const kSerialKey = "CommunicaterConfig";
const char* const kModbusKey = "CommunicaterConfigModbus";
const char* const kLinkCodeKey = "CommunicaterProtocal";

}  // namespace

// The flow is made before the handlers that use it are bound. The handlers on the frame capture
// this object and are not unbound, so it has to live as long as the frame handles events.
CLinkSettingsCommands::CLinkSettingsCommands(CMainFrame* frame)
    : m_frame(frame), m_poll(frame, TIMER_MODEM_POLL), m_hidePause(&m_modemEvents) {
  m_flow = std::make_unique<CModemFlow>(m_dialView, *this);
  // Modem status arrives at this separate handler, the one ModemStatusWindow gives out, and not at
  // the frame. Other window messages sent to it are ignored.
  m_modemEvents.Bind(EVT_WINDOW_MESSAGE, [this](CWindowMessageEvent& e) {
    if (e.GetMessage() == WM_MODEM_STATUS) m_flow->OnModemStatus(e.GetWParam(), e.GetLParam());
  });
  // The pause timer belongs to m_modemEvents and is the only timer there, so no id is needed. The
  // poll timer belongs to the frame and is told apart by TIMER_MODEM_POLL.
  m_modemEvents.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_flow->OnHidePause(); });
  frame->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_flow->OnPollTick(); }, TIMER_MODEM_POLL);
  frame->Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowSerialConfig(); }, ID_SERIAL_CONFIG);
  frame->Bind(wxEVT_MENU, [this](wxCommandEvent&) {
    if (!m_frame->GetFrameState().Busy()) ShowSerialConfig();
  }, ID_SERIAL_CONFIG_OFFLINE);
  frame->Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_flow->Dial(); }, ID_MODEM_DIAL);
  frame->Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_flow->HangUp(); }, ID_MODEM_HANG_UP);
  frame->Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_flow->Initialise(); }, ID_MODEM_INITIALISE);
}

// Both timers lead to calls on the flow, so they stop before the members are taken down.
CLinkSettingsCommands::~CLinkSettingsCommands() {
  m_poll.Stop();
  m_hidePause.Stop();
}

CDialProcessDlg* CLinkSettingsCommands::DialWindow() {
  if (!m_dialWindow) {
    m_dialWindow = new CDialProcessDlg(m_frame);
    m_dialWindow->SetFlow(m_flow.get());
  }
  return m_dialWindow;
}

void CLinkSettingsCommands::CDialWindowView::SetTitle(const wxString& title) {
  m_owner.DialWindow()->SetTitle(title);
}
void CLinkSettingsCommands::CDialWindowView::SetMessage1(const wxString& text) {
  m_owner.DialWindow()->SetMessage1(text);
}
void CLinkSettingsCommands::CDialWindowView::SetMessage2(const wxString& text) {
  m_owner.DialWindow()->SetMessage2(text);
}
void CLinkSettingsCommands::CDialWindowView::SetOKText(const wxString& text) {
  m_owner.DialWindow()->SetOKText(text);
}
void CLinkSettingsCommands::CDialWindowView::ShowButtons(bool show, bool enableOk) {
  m_owner.DialWindow()->ShowButtons(show, enableOk);
}
bool CLinkSettingsCommands::CDialWindowView::IsOKShown() const { return m_owner.DialWindow()->IsOKShown(); }
bool CLinkSettingsCommands::CDialWindowView::IsCancelShown() const {
  return m_owner.DialWindow()->IsCancelShown();
}
wxString CLinkSettingsCommands::CDialWindowView::GetOKText() const { return m_owner.DialWindow()->GetOKText(); }

// Only a capability that was read and is 0 gives false. Without services, without a data centre or
// without that capability the answer is true.
bool CLinkSettingsCommands::ProgramPortOnPort0() const {
  CAppServices* services = m_frame->GetServices();
  CDataManageCenter* centre = services ? services->GetDataManageCenter() : nullptr;
  uint32_t value = 1;
  return !(centre && centre->GetCapability("Com0SupportCPPP", &value) && value == 0);
}

void CLinkSettingsCommands::ShowSerialConfig() {
  tagSerialInfo serial;
  tagModbusSerialInfo modbus;
  int linkCode = 0;
  CResourceCenter::m_pSimpleDatas->Read(kSerialKey, &serial);
  CResourceCenter::m_pSimpleDatas->Read(kModbusKey, &modbus);
  CResourceCenter::m_pSimpleDatas->Read(kLinkCodeKey, &linkCode);
  const bool port0 = ProgramPortOnPort0();
  // Without the program port on port 0 the stored code is passed over and the dialog opens with
  // choice 1, the one for which ShowLinkPanes shows the station number.
  int choice = port0 ? linkCode : 1;
  CCommConfig dialog(&serial, &modbus, &choice, m_frame, m_frame, m_frame->IsMonitoring(), port0);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  // The frame's commands and the link reset of a new project read its own copies.
  m_frame->SetSerialInfo(serial);
  m_frame->SetModbusInfo(modbus);
  m_frame->SetLink(choice, choice);  // a serial link's code is its protocol
  CCommunicater::SetCommunicatCPPCfg(&serial, m_frame);
  CCommunicater::SetCommunicatModbusCfg(&modbus, m_frame);
  CResourceCenter::m_pSimpleDatas->Write(kSerialKey, serial);
  CResourceCenter::m_pSimpleDatas->Write(kModbusKey, modbus);
  m_frame->StoreLinkCode(choice);
  ShowLinkPanes(choice);
}

// Reads the Modbus record from the store again, so a changed record must be written before this
// call, as ShowSerialConfig does.
void CLinkSettingsCommands::ShowLinkPanes(int choice) {
  tagModbusSerialInfo modbus;
  CResourceCenter::m_pSimpleDatas->Read(kModbusKey, &modbus);
  m_frame->SetStatusPaneText(ID_INDICATOR_LINK, CResString(135) + CResString(136));
  m_frame->SetStatusPaneText(ID_INDICATOR_ADDRESS, choice == 1 ? CResString(146) + wxString::Format("%d", modbus.nStation)
                                                               : wxString(CResString(158)));
}

void CLinkSettingsCommands::ShowDialProgress(bool show) {
  if (show) {
    DialWindow()->CentreOnParent();
    DialWindow()->Show();
    m_frame->Enable(false);
  } else {
    // The frame is enabled before the window is hidden: on Windows, hiding an active window whose
    // owner is still disabled can bring another program to the front.
    m_frame->Enable(true);
    // Never made: nothing to hide.
    if (m_dialWindow) m_dialWindow->Hide();
  }
}

void CLinkSettingsCommands::EnableFrame() { m_frame->Enable(true); }

// When the dialog is cancelled the answer is false and number keeps its old value.
bool CLinkSettingsCommands::AskPhoneNumber(const wxString& stored, wxString* number) {
  CDialDlg dialog(stored, m_frame);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return false;
  *number = dialog.GetPhoneNumber();
  return true;
}

void CLinkSettingsCommands::ShowModemInPane(bool connected) {
  m_frame->ShowModemState(connected);
}

void CLinkSettingsCommands::ReportResult(int result, int operationTextId) {
  m_frame->ReportCommandResult(result, operationTextId);
}

// The link settings object is made near the end of the frame's constructor; a request before that
// does nothing.
void CMainFrame::ShowSerialConfig() {
  if (m_linkSettings) m_linkSettings->ShowSerialConfig();
}

/*
 * Fills the programming-port form from a saved record and carries out its OK. Apply validates the
 * form, selects the protocol and passes a copy of the record to TryLinkAllBauds, which varies the
 * computer's baud over up to three TryLink calls. TryLink leaves its reason in m_failure, from
 * which Apply picks the one message shown when no attempt succeeds.
 */
#include "linksettings/logic/ProgramPortSetting.h"

#include "app/common/CommonRoutines.h"
#include "linksettings/logic/LinkStatusPost.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/link/CommPortMap.h"
#include "platform/link/Communicater.h"
#include "app/common/ResString.h"

namespace {

constexpr int kBauds[] = {9600, 19200, 115200};

void CloseBothPorts() {
  CCommunicater::CloseModbusCommunicatPort();
  CCommunicater::CloseCPPCommunicatPort();
}

}  // namespace

int g_fBaudRadioOf(int baud) {
  for (int i = 0; i < 3; ++i)
    if (kBauds[i] == baud) return i;
  return -1;
}

int g_fBaudOfRadio(int radio) { return radio >= 0 && radio < 3 ? kBauds[radio] : 0; }

// The rates form a ring, so three attempts cover each of them once from any start: 115200 is
// followed by 9600, then 19200.
int g_fNextProbeBaud(int baud) {
  if (baud == 9600) return 19200;
  if (baud == 19200) return 115200;
  return 9600;
}

tagProgramPortStart g_fProgramPortStart(const std::vector<wxString>& ports, const tagSerialInfo& record) {
  tagProgramPortStart start;
  if (ports.empty()) return start;
  for (std::size_t i = 0; i < ports.size(); ++i) {
    if (g_fCommPortNumber(ports[i]) == record.nPort) {
      start.nPortIndex = static_cast<int>(i);
      // A listed port with a baud outside kBauds, such as 38400, keeps its index but gets radio
      // -1.
      start.nBaudRadio = g_fBaudRadioOf(record.nBaud);
      return start;
    }
  }
  start.nPortIndex = 0;
  start.nBaudRadio = 1;
  return start;
}

CProgramPortSetting::CProgramPortSetting(wxEvtHandler* statusWindow, std::function<void(bool)> showStatus)
    : m_statusWindow(statusWindow), m_showStatus(std::move(showStatus)) {}

bool CProgramPortSetting::Apply(const wxString& portEntry, int baudRadio, bool bothPorts, tagSerialInfo* record) {
  if (bothPorts && g_fMessageBoxYesNo(CResString(62870)) != IDYES) return false;
  const int port = g_fCommPortNumber(portEntry);
  if (portEntry.empty() || port <= 0) {
    g_fMessageBox(CResString(62784), MB_ICONWARNING);
    return false;
  }
  // Asking the controller for no baud at all would be pointless.
  const int targetBaud = g_fBaudOfRadio(baudRadio);
  if (targetBaud == 0) {
    g_fMessageBox(CResString(62894), MB_ICONWARNING);
    return false;
  }
  CCommunicater::SetProtocal(PROTOCAL_PROGRAM_PORT, LINK_SERIAL_PROGRAM_PORT);
  if (m_showStatus) m_showStatus(true);
  CloseBothPorts();
  tagSerialInfo attempt = *record;
  attempt.nPort = port;
  const bool linked = TryLinkAllBauds(attempt, targetBaud, bothPorts);
  if (m_showStatus) m_showStatus(false);
  if (!linked) {
    g_fMessageBox(CResString(m_failure == PORT_FAILURE_OPEN ? 62783 : 62771), MB_ICONWARNING);
    return false;
  }
  // Records the target, not the speed of the attempt that worked: a controller found at 19200 and
  // switched to 9600 is stored as 9600.
  record->nPort = port;
  record->nBaud = targetBaud;
  return true;
}

bool CProgramPortSetting::TryLinkAllBauds(const tagSerialInfo& record, int targetBaud, bool bothPorts) {
  tagSerialInfo attempt = record;
  attempt.nBaud = targetBaud;
  for (int i = 0; i < 3; ++i) {
    // The controller's current speed is unknown, so only the computer's side changes here;
    // targetBaud stays what the controller is asked to take.
    if (i > 0) attempt.nBaud = g_fNextProbeBaud(attempt.nBaud);
    if (TryLink(attempt, targetBaud, bothPorts)) return true;
  }
  return false;
}

bool CProgramPortSetting::TryLink(const tagSerialInfo& attempt, int targetBaud, bool bothPorts) {
  CloseBothPorts();
  if (CCommunicater::OpenCPPCommunicatPort(&attempt) != RESULT_OK) {
    m_failure = PORT_FAILURE_OPEN;
    return false;
  }
  // Without bothPorts nothing is sent, so opening the port is enough for success.
  if (bothPorts && CCommunicater::SettingSerialBaud(targetBaud, 1, 0) != RESULT_OK) {
    m_failure = PORT_FAILURE_BAUD;
    CCommunicater::CloseCPPCommunicatPort();
    g_fPostConnectState(m_statusWindow, false);
    return false;
  }
  m_failure = PORT_FAILURE_NONE;
  g_fMessageBox(CResString(bothPorts ? 62773 : 62866), MB_ICONWARNING);
  CCommunicater::CloseCPPCommunicatPort();
  return true;
}

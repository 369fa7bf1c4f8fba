/*
 * Dials, hangs up and initialises the modem through CCommunicater, showing progress in m_view and
 * leaving windows, timers and prompts to m_host. Dial and HangUp start an operation, and its
 * outcome comes in through OnModemStatus, which starts the poll timer on a connection and stops it
 * after a hang-up. Between the two, OnPollTick watches for the line dropping. Throughout,
 * ATIsConnected returning 0 means connected.
 */
#include "linksettings/logic/ModemFlow.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/Communicater.h"

namespace {

constexpr int kDialResult = 229;
constexpr int kHangUpResult = 230;
const char* const kPhoneNumberSetting = "DialPhoneNumber";
constexpr int IDS_NO_PHONE_NUMBER = 65491;
constexpr int IDS_MODEM_NEEDS_PROGRAM_PORT = 65492;

wxString StoredNumber() {
  wxString number;
  CResourceCenter::m_pSimpleDatas->Read(kPhoneNumberSetting, &number);
  return number;
}

}  // namespace

wxString g_fTrimPhoneNumber(const wxString& typed) {
  wxString number = typed;
  // Trim(true) strips the right end and Trim(false) the left; blanks inside the number stay.
  return number.Trim(true).Trim(false);
}

int g_fPhoneNumberRefusal(const wxString& number) { return number.empty() ? IDS_NO_PHONE_NUMBER : 0; }

// On failure this leaves the window ready to be closed, with the failed command named, the frame
// enabled, Cancel shown and OK greyed, so a caller only has to return.
bool CModemFlow::SendCommand(const char* command) {
  m_view.SetMessage1(CResString(63240) + " " + command + " ...");
  if (CCommunicater::ATCmdSend(command, 1, 0) == 0) return true;
  m_view.SetMessage1(CResString(63069) + " " + command + " " + CResString(63070));
  m_host.EnableFrame();
  m_view.ShowButtons(true, false);
  return false;
}

void CModemFlow::Dial() {
  // The modem hangs on the computer's serial line with the programming-port
  // protocol; on any other link its commands would go to the controller.
  int protocol = 0, linkCode = 0;
  CCommunicater::GetProtocal(protocol, linkCode);
  if (linkCode != LINK_SERIAL_PROGRAM_PORT) {
    g_fMessageBox(CResString(IDS_MODEM_NEEDS_PROGRAM_PORT), MB_ICONWARNING);
    return;
  }
  if (CCommunicater::ATIsConnected(1, 0) == 0) {
    g_fMessageBox(CResString(62847), MB_ICONWARNING);
    return;
  }
  wxString number;
  if (!m_host.AskPhoneNumber(StoredNumber(), &number)) return;
  if (g_fPhoneNumberRefusal(number) != 0) return;  // nothing to dial, nothing stored
  // Both buttons stay hidden while dialling, which makes OnDialogOK and OnDialogCancel ignore
  // Enter and Escape until an outcome shows them again.
  m_view.ShowButtons(false, true);
  m_view.SetTitle(CResString(63065));
  m_view.SetMessage2("");
  m_host.ShowDialProgress(true);
  if (!SendCommand("ATE0") || !SendCommand("ATL0")) return;
  m_view.SetTitle(CResString(63065));
  m_view.SetMessage1(CResString(63065));
  m_view.SetMessage2(CResString(63066) + number + "...");
  // Stored before dialling because StartDial reads the number back from this setting for a
  // re-dial.
  CResourceCenter::m_pSimpleDatas->Write(kPhoneNumberSetting, number);
  CCommunicater::ATDial(number, m_host.ModemStatusWindow(), 0, 0);
}

// Dials the stored number again without the prompt, link checks and setup commands of Dial.
void CModemFlow::StartDial() {
  const wxString number = StoredNumber();
  m_view.ShowButtons(false, true);
  m_view.SetTitle(CResString(63065));
  m_view.SetMessage1(CResString(63065));
  m_view.SetMessage2(CResString(63066) + number + "...");
  m_host.ShowDialProgress(true);
  CCommunicater::ATDial(number, m_host.ModemStatusWindow(), 0, 0);
}

void CModemFlow::HangUp() {
  if (CCommunicater::ATIsConnected(1, 0) != 0) {
    m_view.ShowButtons(false, true);
    g_fMessageBox(CResString(63073), MB_ICONWARNING);
    return;
  }
  m_host.ShowDialProgress(false);
  m_view.SetTitle(CResString(63071));
  m_view.SetMessage1(CResString(63072));
  m_view.SetMessage2("");
  m_host.ShowDialProgress(true);
  CCommunicater::ATHangUp(m_host.ModemStatusWindow(), 0, 0);
}

void CModemFlow::Initialise() {
  if (CCommunicater::ATIsConnected(1, 0) == 0) {
    g_fMessageBox(CResString(62878), MB_ICONWARNING);
    return;
  }
  bool ok = true;
  // After one failure the remaining commands are skipped, so AT&W does not save a half-made setup
  // in the modem.
  for (const char* command : {"AT&F", "ATS0=1", "AT&W"})
    if (ok) ok = CCommunicater::ATCmdSend(command, 1, 0) == 0;
  m_host.ReportResult(ok ? 1 : 2, 63074);
}

// wParam tells which operation finished and lParam how: 0 is success, other values are failures.
// Other wParam values are ignored.
void CModemFlow::OnModemStatus(int wParam, long lParam) {
  if (wParam == kDialResult && lParam == 0) {
    m_view.ShowButtons(false, true);
    m_view.SetTitle(CResString(63001));
    m_view.SetMessage1(CResString(63001));
    m_view.SetMessage2("");
    m_host.StartPollTimer();
    m_host.ShowModemInPane(true);
    m_host.StartHidePause(1000);
  } else if (wParam == kDialResult) {
    m_view.ShowButtons(true, true);
    m_view.SetTitle(CResString(62998));
    // This label is what OnDialogOK looks for, so setting it turns OK into the re-dial button.
    m_view.SetOKText(CResString(62924));
    m_view.SetMessage1(CResString(62999));
    // -1 shows 63000, -3 shows 63003, and any other failure, such as -2, shows 63004.
    m_view.SetMessage2(CResString(lParam == -1 ? 63000 : lParam == -3 ? 63003 : 63004));
    m_host.ShowDialProgress(true);
    if (lParam == -1) m_host.EnableFrame();
  } else if (wParam == kHangUpResult) {
    // A failed hang-up must still leave a window that can be closed.
    m_view.ShowButtons(true, true);
    // Replacing the re-dial label keeps OK from dialling again after a hang-up.
    m_view.SetOKText(CResString(63006));
    // After a failed hang-up the poll timer is left running and the pane unchanged, since the line
    // may still be up.
    if (lParam != 0) return;
    m_host.StopPollTimer();
    m_view.SetTitle(CResString(63005));
    m_view.SetMessage1(CResString(63007));
    m_view.SetMessage2("");
    m_host.StartHidePause(500);
    m_host.ShowModemInPane(false);
  }
}

void CModemFlow::OnPollTick() {
  const long state = CCommunicater::ATIsConnected(1, 0);
  if (state == 0) {
    m_host.ShowModemInPane(true);
    return;
  }
  // Any state but 0 ends the polling, but only -1 and -2 have a message of their own.
  m_host.StopPollTimer();
  if (state == -1 || state == -2) {
    m_view.SetOKText(CResString(63006));
    m_view.SetMessage1(CResString(state == -1 ? 63008 : 63009));
    m_view.SetMessage2("");
  }
  m_host.ShowModemInPane(false);
}

void CModemFlow::OnDialogOK() {
  // Enter arrives even when OK is hidden, hence the first test. The label serves as the state, so
  // string 62924 must differ from the other OK text, 63006.
  if (!m_view.IsOKShown() || m_view.GetOKText() != CResString(62924)) return;
  StartDial();
  m_host.ShowDialProgress(false);
  m_host.ShowDialProgress(true);
}

void CModemFlow::OnDialogCancel() {
  // With Cancel hidden, as during dialling, Escape and the close box leave the window open.
  if (!m_view.IsCancelShown()) return;
  m_host.ShowDialProgress(false);
}

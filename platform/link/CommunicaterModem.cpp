// The modem on the serial programming port: AT commands, dialling and
// hanging up. Once a call is up the line carries the protocol as before.
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/ModemDialogue.h"

namespace {

constexpr int kDialResult = 229;
constexpr int kHangUpResult = 230;
constexpr int kCommandTimeoutMs = 2000;
constexpr int kDialTimeoutMs = 60000;

// Whether a call is up; touched by jobs only, so each link's communication
// thread has its own.
thread_local bool g_callUp = false;

}  // namespace

long CCommunicater::ATCmdSend(const wxString& command, int, int) {
  if (!command.Upper().StartsWith("AT") || command.find_first_of("\r\n") != wxString::npos) return 1;
  const long result = GetCurrentLink()->Run(
      [command](CProgramPortChannel& c) -> long {
        const EnumModemReply reply = g_fModemCommand(c.Line(), command, kCommandTimeoutMs);
        if (reply == MODEM_LINE_BROKEN) c.MarkBroken();
        return reply == MODEM_OK ? 0 : 1;
      },
      true, {}, JOB_MODEM);
  return result == RESULT_PORT_FAILED ? -1 : result;
}

long CCommunicater::ATDial(const wxString& number, wxEvtHandler* window, int, int) {
  // Digits and the dialling marks only: the number becomes part of a command line.
  if (number.empty() || number.find_first_not_of("0123456789*#,PTWpwt+ ") != wxString::npos) {
    g_fPostWindowMessage(window, WM_MODEM_STATUS, kDialResult, -4);
    return RESULT_ERROR;
  }
  return GetCurrentLink()->Run(
      [number, window](CProgramPortChannel& c) -> long {
        const EnumModemReply reply = g_fModemCommand(c.Line(), "ATD" + number, kDialTimeoutMs);
        long status = -4;
        if (reply == MODEM_CONNECT) status = 0;
        else if (reply == MODEM_NO_DIALTONE) status = -3;
        else if (reply == MODEM_LINE_BROKEN) status = -1, c.MarkBroken();
        g_callUp = status == 0;
        g_fPostWindowMessage(window, WM_MODEM_STATUS, kDialResult, status);
        return status == 0 ? long{RESULT_OK} : long{RESULT_ERROR};
      },
      false, [window](long) { g_fPostWindowMessage(window, WM_MODEM_STATUS, kDialResult, -1); }, JOB_MODEM);
}

long CCommunicater::ATHangUp(wxEvtHandler* window, int, int) {
  return GetCurrentLink()->Run(
      [window](CProgramPortChannel& c) -> long {
        // Back to command state, then hang up; the call ends either way.
        g_fModemCommand(c.Line(), "+++", kCommandTimeoutMs);
        const EnumModemReply reply = g_fModemCommand(c.Line(), "ATH", kCommandTimeoutMs);
        if (reply == MODEM_LINE_BROKEN) c.MarkBroken();
        g_callUp = false;
        g_fPostWindowMessage(window, WM_MODEM_STATUS, kHangUpResult, 0);
        return RESULT_OK;
      },
      false, [window](long) {
        g_callUp = false;
        g_fPostWindowMessage(window, WM_MODEM_STATUS, kHangUpResult, 0);
      },
      JOB_MODEM);
}

long CCommunicater::ATIsConnected(int, int) {
  long lost = 0;
  const long result = GetCurrentLink()->Run(
      [](CProgramPortChannel& c) -> long {
        if (!g_callUp) return 1;
        if (c.IsBroken()) {
          g_callUp = false;
          return -2;
        }
        return 0;
      },
      true,
      [&lost](long) {
        // The line is gone: a call that was up has been interrupted.
        lost = g_callUp ? -2 : -1;
        g_callUp = false;
      },
      JOB_MODEM);
  return lost != 0 ? lost : result;
}

/*
 * Reads the controller's state and, where needed, sends a stop or run command, so that callers
 * continue only on true. Failed reads and commands add an output line; a declined question returns
 * false silently.
 */
#include "online/ControllerRunState.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "online/OnlineResultLine.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/link/Communicater.h"
#include "platform/link/LinkTypes.h"

namespace {

constexpr long kRunSwitchOff = 7;

bool ReadState(int* state) {
  const long r = CCommunicater::GetZRDState(state, nullptr, 1, 0);
  if (r == 1) return true;
  g_fAddOnlineResultLine(r, CResString(63053));
  return false;
}

}  // namespace

bool g_fEnsureControllerStopped(bool ask) {
  int state = 0;
  if (!ReadState(&state)) return false;
  // Only state 1 counts as running here, so any other state passes without a command.
  if (state != 1) return true;
  if (ask && g_fMessageBoxOkCancel(CResString(62590), MB_ICONQUESTION) != IDOK) return false;
  const long r = CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0);
  if (r == 1) return true;
  g_fAddOnlineResultLine(r, CResString(63034));
  return false;
}

bool g_fEnsureControllerRunning() {
  int state = 0;
  if (!ReadState(&state)) return false;
  // Only state 0 leads to a start; any other state passes as running.
  if (state != 0) return true;
  if (g_fMessageBoxOkCancel(CResString(62746), MB_ICONQUESTION) != IDOK) return false;
  const long r = CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0);
  if (r == 1) return true;
  // This result gets a message box instead of an output line.
  if (r == kRunSwitchOff)
    g_fMessageBox(CResString(62805), MB_ICONWARNING);
  else
    g_fAddOnlineResultLine(r, CResString(63033));
  return false;
}

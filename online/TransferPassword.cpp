/*
 * Decides whether a transfer or monitoring may begin by trying passwords on the controller in
 * turn. g_fProveTransferPassword sends an empty one, then the cached one, and moves on only while
 * the answer is kPasswordNeeded; AskAndCheck is the last stage. The road passed in supplies the
 * command, cache slot and texts, so one sequence serves every kind.
 */
#include "online/TransferPassword.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "online/OnlineResultLine.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/link/Communicater.h"
#include "platform/link/LinkTypes.h"
#include "platform/link/PasswordCache.h"

const tagPasswordRoad kDownloadPasswordRoad = {CMD_CHECK_DOWNLOAD_PSW, PASSWORD_DOWNLOAD, 62925, 62926};
const tagPasswordRoad kUploadPasswordRoad = {CMD_CHECK_UPLOAD_PSW, PASSWORD_UPLOAD, 63155, 63156};
const tagPasswordRoad kMonitorPasswordRoad = {CMD_CHECK_MONITOR_PSW, PASSWORD_MONITOR, 63045, 63047};

namespace {

constexpr long kAccepted = 1;
constexpr long kCommandError = 2;
constexpr long kTimeout = 3;
constexpr long kPortFailed = 4;
constexpr long kPasswordNeeded = 5;

void Warn(const wxString& text, wxWindow* owner) { g_fMessageBox(text, MB_ICONWARNING, owner); }

// Asks once and checks once. A wrong password is reported and gives false without asking again, so
// a new try means starting the whole proof again.
bool AskAndCheck(const tagPasswordRoad& road, const AskPasswordFn& ask, wxWindow* owner) {
  const wxString kindName = CResString(road.nKindNameId);
  wxString entered;
  if (!ask(kindName, &entered)) return false;
  const long r = CCommunicater::CheckPassword(road.nCheckCommand, entered, 1, 0);
  if (r == kPasswordNeeded) {
    Warn(wxString::Format(CResString(62758), kindName, kindName), owner);
    return false;
  }
  g_fAddOnlineResultLine(r, CResString(road.nOperationId));
  if (r != kAccepted) return false;
  // Stored only after the controller accepted it, so a mistyped password never replaces the cached
  // one.
  CPasswordCache::Set(road.nCacheKind, entered, true);
  return true;
}

}  // namespace

bool g_fProveTransferPassword(const tagPasswordRoad& road, const AskPasswordFn& ask, wxWindow* owner) {
  const wxString kindName = CResString(road.nKindNameId);
  // Acceptance of the empty password means the user need not be asked; kPasswordNeeded is the one
  // answer that leads on to the next stage.
  const long r = CCommunicater::CheckPassword(road.nCheckCommand, wxString(), 1, 0);
  switch (r) {
    case kAccepted:
      return true;
    case kCommandError:
      Warn(wxString::Format(CResString(62781), kindName), owner);
      return false;
    case kTimeout:
      Warn(wxString::Format(CResString(62782), kindName), owner);
      return false;
    case kPortFailed:
      Warn(CResString(62783), owner);
      return false;
    case kPasswordNeeded:
      break;
    default:
      // An answer we do not know never opens the controller.
      g_fAddOnlineResultLine(r, CResString(road.nOperationId));
      return false;
  }
  const wxString cached = CPasswordCache::Get(road.nCacheKind);
  // An empty cached password is not sent, as the controller has just turned the empty one down.
  if (!CPasswordCache::IsCached(road.nCacheKind) || cached.empty()) return AskAndCheck(road, ask, owner);
  const long r2 = CCommunicater::CheckPassword(road.nCheckCommand, cached, 1, 0);
  if (r2 == kAccepted) return true;
  // The cached password no longer fits, for instance after it was changed elsewhere, so the user
  // is asked. Other failures stop here, because a new password would not cure a timeout.
  if (r2 == kPasswordNeeded) return AskAndCheck(road, ask, owner);
  g_fAddOnlineResultLine(r2, CResString(road.nOperationId));
  return false;
}

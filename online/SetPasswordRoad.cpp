/*
 * Maps a password kind to its title, set command and cache slot, then runs one password change
 * from the user's texts to the controller's answer. A refusal returns before anything is sent and
 * leaves nResult at 0; once sent, the answer goes to the output line whether it is good or bad.
 */
#include "online/SetPasswordRoad.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "online/OnlineResultLine.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/link/Communicater.h"
#include "platform/link/LinkTypes.h"
#include "platform/link/PasswordCache.h"

const tagPasswordKindInfo& g_fPasswordKindInfo(int kind) {
  // The row order is the kind numbering, so a row moved here would send another kind's command.
  static const tagPasswordKindInfo kKinds[5] = {
      {63151, CMD_SET_DOWNLOAD_PSW, PASSWORD_DOWNLOAD},
      {63152, CMD_SET_UPLOAD_PSW, PASSWORD_UPLOAD},
      {63153, CMD_SET_MONITOR_PSW, PASSWORD_MONITOR},
      {63316, CMD_SET_CARD_DOWNLOAD_PSW, PASSWORD_CARD_DOWNLOAD},
      {63317, CMD_SET_CARD_UPLOAD_PSW, PASSWORD_CARD_UPLOAD},
  };
  return kKinds[kind >= 0 && kind < 5 ? kind : 0];
}

tagPasswordSetting g_fSetControllerPassword(int kind, const wxString& oldPassword, const wxString& newPassword,
                                            const wxString& confirm, wxWindow* owner) {
  tagPasswordSetting setting;
  // Cancel is the default button, so pressing Enter by reflex does not remove the password.
  // Declining returns a focus field without a message id, since the user needs no further box.
  if (newPassword.empty() &&
      g_fMessageBoxOkCancel(CResString(62535), MB_ICONQUESTION | MB_DEFBUTTON2, owner) != IDOK) {
    setting.refusal.focus = PASSWORD_FIELD_NEW;
    return setting;
  }
  setting.refusal = g_fCheckControllerPassword(newPassword, confirm, false);
  if (setting.refusal.messageId) {
    g_fMessageBox(CResString(setting.refusal.messageId), MB_ICONWARNING, owner);
    return setting;
  }
  const tagPasswordKindInfo& info = g_fPasswordKindInfo(kind);
  setting.nResult = CCommunicater::SettingPassword(info.nCommand, oldPassword, newPassword, 1, 0);
  // The cache changes only after result 1; otherwise the entry held before the attempt stays.
  if (setting.nResult == 1) CPasswordCache::Set(info.nCacheKind, newPassword, false);
  g_fAddOnlineResultLine(setting.nResult, CResString(info.nTitleId));
  return setting;
}

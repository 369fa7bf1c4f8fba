// Setting one of the controller's passwords, apart from the dialogs.
#pragma once
#include <wx/string.h>

#include "online/ControllerPasswordCheck.h"

class wxWindow;

struct tagPasswordKindInfo {
  int nTitleId;
  int nCommand;    // the set command
  int nCacheKind;  // EnumPasswordKind
};
// Kinds 0 download, 1 upload, 2 monitor, 3 card download, 4 card upload;
// any other kind is 0.
const tagPasswordKindInfo& g_fPasswordKindInfo(int kind);

struct tagPasswordSetting {
  long nResult = 0;  // the controller's answer; 0 when refused before sending
  tagPasswordRefusal refusal;
};

// Checks the new password (an empty one only after the user agrees to
// remove the password), sends old and new, and on success keeps the new one
// in the cache as not yet proven. Adds the output line when sent.
tagPasswordSetting g_fSetControllerPassword(int kind, const wxString& oldPassword, const wxString& newPassword,
                                            const wxString& confirm, wxWindow* owner);

/*
 * Builds the path anew on each call; an empty variable counts as unset.
 */
#include "platform/base/UserDataFolder.h"

#include <wx/utils.h>

wxString g_fGetUserDataFolder() {
  wxString base;
  if (!wxGetEnv("XDG_DATA_HOME", &base) || base.empty()) base = wxGetHomeDir() + "/.local/share";
  return base + "/varnix-vuvovovir";
}

#include "online/update/UpdateSettings.h"

#include "platform/base/Registry.h"

// Its secret key is kept by whoever publishes releases (docs/UPDATE_INFORMATION.md).
const char* const kReleasePublicKeyHex =
    "1e73ede9281dd2529d3416e14f264a987c8505848dd0d325209695f314c4b198";

namespace {
wxString ReadSetting(const char* name, const wxString& fallback) {
  wxString value;
  if (!CRegistry::ReadString(kRegistrySettingsKey, name, &value)) return fallback;
  return value;
}
}  // namespace

wxString g_fUpdateConfigAddress() {
  // The value was always read into 260 characters; a longer one never fitted.
  const wxString address = ReadSetting("UpdateConfig", wxString());
  return address.length() > 260 ? wxString() : address;
}

wxString g_fUpdateCAFile() { return ReadSetting("UpdateCAFile", wxString()); }

wxString g_fUpdatePublicKeyText() { return ReadSetting("UpdatePublicKey", kReleasePublicKeyHex); }

/*
 * Builds the path of the firmware folder, and keeps the last image's path as one value under the
 * settings key, which reading and storing share.
 */
#include "online/firmware/dialog/logic/FirmwareFolder.h"

#include <wx/filename.h>

#include "platform/base/Registry.h"
#include "platform/base/UserDataFolder.h"

namespace {
constexpr const char* kFirmwarePathValue = "FirmwarePath";
}  // namespace

wxString g_fGetFirmwareFolder() {
  const wxString folder = g_fGetUserDataFolder() + "/firmware/";
  // wxPATH_MKDIR_FULL also creates missing parent folders and accepts one that already exists.
  wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  return folder;
}

wxString g_fReadFirmwarePath() {
  wxString path;
  return CRegistry::ReadString(kRegistrySettingsKey, kFirmwarePathValue, &path) ? path : wxString();
}

bool g_fStoreFirmwarePath(const wxString& path) {
  return CRegistry::WriteString(kRegistrySettingsKey, kFirmwarePathValue, path);
}

/*
 * Reads the link settings from the settings store, replacing absent or unusable values with
 * built-in ones. Nothing is cached here, so a changed setting counts from the next call. The store
 * behind CResourceCenter::m_pSimpleDatas must exist before any of the functions is called.
 */
#include "platform/link/LinkSettings.h"

#include <sys/stat.h>

#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/SimulatorPaths.h"

const char* const kLinkTimeoutSetting = "LinkTimeoutMs";
const char* const kLinkRetriesSetting = "LinkRetries";
const char* const kLinkComDeviceSetting = "LinkComDevice";
const char* const kLinkUsbVendorSetting = "LinkUsbVendorId";
const char* const kLinkUsbProductSetting = "LinkUsbProductId";
const char* const kLinkUsbSimSocketSetting = "LinkUsbSimSocket";

namespace {

// An out-of-range value is replaced, not moved to the nearest bound: 11 retries become the
// fallback 2, not 10.
int ReadInt(const char* key, int fallback, int low, int high) {
  int value = fallback;
  if (!CResourceCenter::m_pSimpleDatas->Read(key, &value)) return fallback;
  return (value < low || value > high) ? fallback : value;
}

}  // namespace

tagLinkTiming g_fReadLinkTiming() {
  tagLinkTiming timing;
  timing.nTimeoutMs = ReadInt(kLinkTimeoutSetting, 1000, 10, 60000);
  timing.nRetries = ReadInt(kLinkRetriesSetting, 2, 0, 10);
  return timing;
}

wxString g_fComPortDevice(int port) {
  wxString device;
  if (CResourceCenter::m_pSimpleDatas->Read(wxString::Format("%s%d", kLinkComDeviceSetting, port),
                                            &device) &&
      !device.empty())
    return device;
  // COM1 is /dev/ttyS0; port 0 and negative numbers end there too.
  return wxString::Format("/dev/ttyS%d", port > 0 ? port - 1 : 0);
}

std::vector<tagComPort> g_fListComPorts() {
  std::vector<tagComPort> ports;
  for (int n = 1; n <= 64; ++n) {
    const wxString device = g_fComPortDevice(n);
    // stat follows symbolic links, so a link is judged by the device it points to. Ports that fail
    // the test are left out, so the list can have gaps in its numbers.
    struct stat st;
    // A terminal device, or the stable link of a pseudo-terminal.
    if (stat(device.utf8_str(), &st) == 0 && S_ISCHR(st.st_mode)) ports.push_back({n, device});
  }
  return ports;
}

int g_fUsbVendorId() { return ReadInt(kLinkUsbVendorSetting, 0x0483, 0, 0xFFFF); }
int g_fUsbProductId() { return ReadInt(kLinkUsbProductSetting, 0x0409, 0, 0xFFFF); }

wxString g_fUsbSimSocketPath() {
  wxString path;
  CResourceCenter::m_pSimpleDatas->Read(kLinkUsbSimSocketSetting, &path);
  // Without the setting, a simulator started with its defaults is found.
  return path.empty() ? g_fDefaultSimulatorUsbSocket() : path;
}

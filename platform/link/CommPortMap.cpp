/*
 * Finds the serial devices present and ties the ones without a fixed name to COM numbers kept in
 * the settings. Discovery first gives numbers to new devices, then lists the ports, so a device
 * plugged in just now already appears in the same call.
 */
#include "platform/link/CommPortMap.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/LinkSettings.h"
#include "platform/link/SimulatorPaths.h"

namespace {

namespace fs = std::filesystem;

bool IsCharDevice(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Adapters and simulator terminals; the fixed ttyS ports have their numbers already.
std::vector<wxString> FindNewKindsOfDevices() {
  std::vector<wxString> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/dev", ec)) {
    const std::string name = entry.path().filename().string();
    if ((StartsWith(name, "ttyUSB") || StartsWith(name, "ttyACM") || StartsWith(name, "rfcomm")) &&
        IsCharDevice(entry.path().string()))
      found.push_back(wxString::FromUTF8(entry.path().string()));
  }
  for (const auto& entry : fs::directory_iterator(g_fUserRuntimeFolder().utf8_string(), ec)) {
    const std::string name = entry.path().filename().string();
    std::error_code linkEc;
    // The link test looks at the entry itself while IsCharDevice follows it, so a link whose
    // terminal has gone is left out.
    if (StartsWith(name, "plcsim") && entry.is_symlink(linkEc) && IsCharDevice(entry.path().string()))
      found.push_back(wxString::FromUTF8(entry.path().string()));
  }
  // Directory order is unspecified; sorting makes several new devices take their numbers in a
  // repeatable order.
  std::sort(found.begin(), found.end());
  return found;
}

wxString DeviceKey(int n) { return wxString::Format("%s%d", kLinkComDeviceSetting, n); }

// COM numbers start at 1 and ttyS at 0, so COM1 is reserved while /dev/ttyS0 exists.
bool NumberTaken(int n) {
  if (CResourceCenter::m_pSimpleDatas->Contains(DeviceKey(n))) return true;
  return IsCharDevice(wxString::Format("/dev/ttyS%d", n - 1).utf8_string());
}

// Looks through all 64 numbers for the device before taking a free one; otherwise a device holding
// 5 would also get 2 once that was free. With none free it stays unnumbered.
void GiveNumber(const wxString& device) {
  for (int n = 1; n <= 64; ++n)
    if (g_fComPortDevice(n) == device) return;
  for (int n = 1; n <= 64; ++n) {
    if (NumberTaken(n)) continue;
    CResourceCenter::m_pSimpleDatas->Write(DeviceKey(n), device);
    return;
  }
}

}  // namespace

std::vector<wxString> g_fDiscoverCommPorts() {
  for (const wxString& device : FindNewKindsOfDevices()) GiveNumber(device);
  std::vector<wxString> entries;
  for (const tagComPort& port : g_fListComPorts())
    entries.push_back(wxString::Format("COM%d (%s)", port.nNumber, port.strDevice));
  return entries;
}

// For "COM12 (/dev/ttyUSB0)" the digits after "COM" stop at the space and give 12; four or more
// digits give 0.
int g_fCommPortNumber(const wxString& entry) {
  if (entry.length() <= 3) return 0;
  const wxString rest = entry.Mid(3);
  long number = 0;
  std::size_t digits = 0;
  while (digits < rest.length() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  if (digits == 0 || digits > 3 || !rest.Left(digits).ToLong(&number)) return 0;
  return static_cast<int>(number);
}

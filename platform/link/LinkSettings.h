// Link settings read from the settings store at each open, each with a
// built-in fallback (they are not registered defaults: a user or a test
// writes them only to change the behaviour).
#pragma once
#include <wx/string.h>

#include <vector>

extern const char* const kLinkTimeoutSetting;      // int, ms per answer ("LinkTimeoutMs")
extern const char* const kLinkRetriesSetting;      // int, resends after a lost answer ("LinkRetries")
extern const char* const kLinkComDeviceSetting;    // text prefix: + port number ("LinkComDevice1")
extern const char* const kLinkUsbVendorSetting;    // int ("LinkUsbVendorId")
extern const char* const kLinkUsbProductSetting;   // int ("LinkUsbProductId")
extern const char* const kLinkUsbSimSocketSetting; // text, simulator's local socket ("LinkUsbSimSocket")

struct tagLinkTiming {
  int nTimeoutMs = 1000;
  int nRetries = 2;
};

// Bounded: 10..60000 ms and 0..10 retries; an out-of-range setting takes the fallback.
tagLinkTiming g_fReadLinkTiming();
// The device node of "COMn": the setting "LinkComDevice<n>", else /dev/ttyS<n-1>.
wxString g_fComPortDevice(int port);
// The "COMn" ports whose device exists (1..64), for the port lists.
struct tagComPort {
  int nNumber;
  wxString strDevice;
};
std::vector<tagComPort> g_fListComPorts();
int g_fUsbVendorId();
int g_fUsbProductId();
wxString g_fUsbSimSocketPath();

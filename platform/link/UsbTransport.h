// The USB link: the programming-port protocol over a device's bulk pipes
// (libusb 0.1), or over the simulated controller's local socket, which
// stands in for a device where there is none ("sim:" + socket path).
#pragma once
#include <wx/string.h>

#include <memory>
#include <vector>

#include "platform/link/ByteTransport.h"

constexpr const char* kUsbSimPrefix = "sim:";

// Device paths ("bus/device") of the devices with the configured vendor and
// product ids, then the simulated controller's socket when the setting
// names one that exists.
std::vector<wxString> g_fListUsbDevices();
// Null when the path names no device that can be opened and claimed.
std::unique_ptr<IByteTransport> g_fOpenUsb(const wxString& path);

// "Socket Configuration" and "USB Configuration": each runs its dialog over
// the frame's link records and, on OK, hands the chosen link to the frame,
// which applies it (protocol, port, panes, link ini, link status).
#pragma once
#include "platform/datamodel/link/LinkRecords.h"

class wxWindow;

class INetworkLinkHost {
 public:
  virtual ~INetworkLinkHost() = default;
  virtual bool IsMonitoring() const = 0;
  virtual int GetLinkCode() const = 0;
  virtual tagSocketInfo GetSocketInfo() const = 0;
  virtual int GetProgramSerialPort() const = 0;  // the "COMn" the search offers first
  virtual void ApplyNetworkLink(int linkCode, const tagSocketInfo& socket) = 0;
  virtual void ApplyUsbLink(const tagUsbInfo& usb) = 0;
};

// True when the user confirmed and the link was handed on.
bool g_fShowSocketConfig(wxWindow* parent, INetworkLinkHost& host);
bool g_fShowUsbConfig(wxWindow* parent, INetworkLinkHost& host);

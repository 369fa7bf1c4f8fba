// What the firmware update worker reports to its dialog, and how: the status
// codes of WM_FIRMWARE_STATUS (platform/base/EventIds.h) with their data, and
// the sink the dialog gives the worker.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "online/firmware/FirmwareFile.h"
#include "platform/base/EventIds.h"

enum EnumFirmwareStatus : int {
  FIRMWARE_FILE_OPEN_FAILED = 0,    // the image file cannot be opened
  FIRMWARE_FILE_INVALID = 1,        // the image file fails the check (strReason says why)
  FIRMWARE_SERIAL_OPEN_FAILED = 2,  // the serial port does not open
  FIRMWARE_USB_OPEN_FAILED = 3,     // the USB link does not open
  FIRMWARE_NO_RESPONSE = 5,         // no probe answer, no header answer, or a piece failed five times
  FIRMWARE_INVALID_ANSWER = 6,      // header, boot loader, verification or digest answered wrongly
  FIRMWARE_NOT_SUPPORTED = 7,       // no valid identification after 20 attempts
  FIRMWARE_IDENTIFIED = 9,          // reply: the identification; the dialog answers 0 to go on
  FIRMWARE_NEWER_LISTED = 10,       // a newer firmware is listed; the dialog answers 0 to fetch it
  FIRMWARE_FETCH_NEWER = 11,        // posted, strUrl: the newer firmware's address; the run has ended
  FIRMWARE_PROGRESS = 12,           // fFraction: the part of the image acknowledged
  FIRMWARE_VERIFIED = 13,           // the controller verified the image
  FIRMWARE_VERIFY_FAILED = 14,      // the verification answer differs
  FIRMWARE_DIGEST_REFUSED = 15,     // the digest was not acknowledged
  FIRMWARE_STOPPED = 16,            // the transfer stopped on request
  FIRMWARE_SUCCEEDED = 17,          // the update succeeded
  FIRMWARE_NET_OPEN_FAILED = 147,   // the TCP or UDP link does not open
};

// The event id the status travels under.
constexpr int kFirmwareStatusMessage = WM_FIRMWARE_STATUS;

struct tagFirmwareStatus {
  int nCode = 0;
  std::vector<uint8_t> reply;  // code 9: the identification reply, check word included
  float fFraction = 0.0f;      // code 12: bytes acknowledged / image length
  wxString strUrl;             // code 11
  EnumFirmwareFileFault nFileFault = FIRMWARE_FILE_GOOD;  // code 1
};

class IFirmwareStatusSink {
 public:
  virtual ~IFirmwareStatusSink() = default;
  // Returns once the dialog has handled the status: 0 goes on, anything
  // else ends the run (codes 9 and 10; the others return 0). Called on the
  // worker's thread during a run, and on the caller's thread for codes 0
  // and 1, which Start reports before any run begins.
  virtual int SendStatus(const tagFirmwareStatus& status) = 0;
  // Code 11: the worker does not wait for it; its run ends right after.
  virtual void PostStatus(const tagFirmwareStatus& status) = 0;
};

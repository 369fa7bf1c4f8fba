// The controller's identification reply (docs/FIRMWARE_UPDATE.md) and the
// dialog's check of it against the chosen image.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <span>

#include "platform/link/FirmwareUpdateFrames.h"

// Messages of a refused identification.
constexpr int kFirmwareMsgImageTooLarge = 63807;
constexpr int kFirmwareMsgNotUpdateState = 63808;
constexpr int kFirmwareMsgWrongModel = 63823;


// A reply counts with at least 7 bytes before its check word, and the check word right.
bool g_fIsIdentificationReply(std::span<const uint8_t> reply);

struct tagIdentificationCheck {
  int nMessageId = 0;  // 0: accepted, else the message to show (the run ends)
  wxString strVersion;  // the controller's version text when accepted ("B01D05", "V1.23", "R2.05", "")
};

// The dialog's check on status 9: state, model bits against the image's
// mask, and the image against the capacity.
tagIdentificationCheck g_fCheckIdentification(std::span<const uint8_t> reply, uint32_t imageSize,
                                              uint8_t modelMask);
// The version text of a reply (empty for an unknown kind).
wxString g_fIdentificationVersionText(std::span<const uint8_t> reply);

// Firmware image files (docs/FIRMWARE_UPDATE.md): the MD5 digest of the
// image, its length, the image, the model mask, then the Ed25519 signature of
// everything before it, made with the release key.
#pragma once
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "online/update/UpdateSignature.h"

enum EnumFirmwareFileFault {
  FIRMWARE_FILE_GOOD = 0,
  FIRMWARE_FILE_UNREADABLE,       // the file cannot be opened or read
  FIRMWARE_FILE_TOO_SHORT,        // shorter than the header, or the image and mask run past its end
  FIRMWARE_FILE_DIGEST_MISMATCH,  // the image is not what its digest says
  FIRMWARE_FILE_UNSIGNED,         // no signature after the model mask
  FIRMWARE_FILE_FOREIGN,          // the signature is not the release key's for these bytes
  FIRMWARE_FILE_NO_KEY,           // the key setting holds no key
};

constexpr std::size_t kFirmwareHeaderBytes = 20;   // digest (16) and length (4)
constexpr std::size_t kFirmwareSignatureBytes = 64;

struct tagFirmwareImage {
  std::vector<uint8_t> image;
  std::array<uint8_t, 16> digest{};
  uint8_t nModelMask = 0;
};

// Checks a whole file's bytes against `key`; fills `out` only when the file passes.
EnumFirmwareFileFault CheckFirmwareFile(const std::vector<uint8_t>& file, const std::optional<PublicKey>& key,
                                        tagFirmwareImage* out);
// Reads and checks the file at `path` with the key of the setting "UpdatePublicKey".
EnumFirmwareFileFault g_fReadFirmwareFile(const wxString& path, tagFirmwareImage* out);
// The string id that says why a file was refused (0 for a good file).
int g_fFirmwareFileFaultMessage(EnumFirmwareFileFault fault);

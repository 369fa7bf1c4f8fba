/*
 * Reads a firmware file and accepts it only if its lengths, its MD5 digest and its signature all
 * hold. CheckFirmwareFile works on bytes in memory, while g_fReadFirmwareFile supplies the file
 * and the configured key. The first failing test names the fault, which
 * g_fFirmwareFileFaultMessage maps to a string id.
 */
#include "online/firmware/FirmwareFile.h"

#include <md5.h>

#include <algorithm>

#include "online/update/UpdateSettings.h"
#include "platform/base/FileBytes.h"

EnumFirmwareFileFault CheckFirmwareFile(const std::vector<uint8_t>& file, const std::optional<PublicKey>& key,
                                        tagFirmwareImage* out) {
  if (file.size() < kFirmwareHeaderBytes) return FIRMWARE_FILE_TOO_SHORT;
  // The length is little-endian and held in 64 bits, so adding the header size to a huge value
  // cannot wrap past the test below.
  const uint64_t length = uint64_t{file[16]} | uint64_t{file[17]} << 8 | uint64_t{file[18]} << 16 |
                          uint64_t{file[19]} << 24;
  // The image and the model byte after it must lie within the file.
  if (length + kFirmwareHeaderBytes + 1 > file.size()) return FIRMWARE_FILE_TOO_SHORT;
  // Header, image and model byte. A length of 1000 gives 1021: the image is bytes 20 to 1019, the
  // model byte is 1020, and the signature needs the file to reach 1085 bytes.
  const std::size_t signedBytes = kFirmwareHeaderBytes + static_cast<std::size_t>(length) + 1;
  std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, file.data() + kFirmwareHeaderBytes, static_cast<std::size_t>(length));
  MD5Final(digest.data(), &context);
  // The digest covers the image alone and catches damage; the signature also covers the header and
  // the model byte.
  if (!std::equal(digest.begin(), digest.end(), file.begin())) return FIRMWARE_FILE_DIGEST_MISMATCH;
  // Tested before the signature's presence, so an unsigned file without a configured key reports
  // the missing key.
  if (!key) return FIRMWARE_FILE_NO_KEY;
  if (file.size() < signedBytes + kFirmwareSignatureBytes) return FIRMWARE_FILE_UNSIGNED;
  const std::vector<unsigned char> message(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(signedBytes));
  const std::vector<unsigned char> signature(file.begin() + static_cast<std::ptrdiff_t>(signedBytes),
                                             file.begin() + static_cast<std::ptrdiff_t>(signedBytes + kFirmwareSignatureBytes));
  if (g_fCheckSignature(message, signature, key) != EnumSignatureCheck::Valid) return FIRMWARE_FILE_FOREIGN;
  // Reached only after every test has passed, so a refused file leaves the caller's structure
  // untouched.
  out->image.assign(file.begin() + kFirmwareHeaderBytes, file.begin() + static_cast<std::ptrdiff_t>(signedBytes - 1));
  std::copy(file.begin(), file.begin() + 16, out->digest.begin());
  out->nModelMask = file[signedBytes - 1];
  return FIRMWARE_FILE_GOOD;
}

EnumFirmwareFileFault g_fReadFirmwareFile(const wxString& path, tagFirmwareImage* out) {
  std::vector<uint8_t> bytes;
  wxString error;
  if (!g_fReadFileBytes(path, &bytes, &error)) return FIRMWARE_FILE_UNREADABLE;
  return CheckFirmwareFile(bytes, g_fParsePublicKey(g_fUpdatePublicKeyText()), out);
}

int g_fFirmwareFileFaultMessage(EnumFirmwareFileFault fault) {
  // There is no default case, so compilers that check enum switches can point out a fault added
  // without a message.
  switch (fault) {
    case FIRMWARE_FILE_GOOD: return 0;
    case FIRMWARE_FILE_UNREADABLE: return 63960;
    case FIRMWARE_FILE_TOO_SHORT: return 63961;
    case FIRMWARE_FILE_DIGEST_MISMATCH: return 63962;
    case FIRMWARE_FILE_UNSIGNED: return 63963;
    case FIRMWARE_FILE_FOREIGN: return 63964;
    case FIRMWARE_FILE_NO_KEY: return 63965;
  }
  return 0;
}

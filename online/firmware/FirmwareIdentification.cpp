/*
 * Interprets the identification reply of a controller and decides whether a firmware image may go
 * to it. g_fIsIdentificationReply vets length and checksum, and g_fCheckIdentification then tests
 * state, model and capacity in that order, stopping at the first objection.
 */
#include "online/firmware/FirmwareIdentification.h"

#include "platform/base/Crc16.h"

namespace {
constexpr std::size_t kIdentificationBytes = 7;  // model, kind, version (2), capacity (2), state
}  // namespace

bool g_fIsIdentificationReply(std::span<const uint8_t> reply) {
  // The CRC runs over the whole reply including its own two bytes, which gives 0 for an intact
  // Modbus frame.
  return reply.size() >= kIdentificationBytes + 2 && g_fCrc16Modbus(reply.data(), reply.size()) == 0;
}

wxString g_fIdentificationVersionText(std::span<const uint8_t> reply) {
  if (reply.size() < 4) return wxString();
  // Little-endian, with the last two decimal digits after the point: 205 under kind 1 reads V2.05.
  // Kind 0 prints the bytes in hex instead, so 0x12 and 0x83 read B03D12.
  const unsigned v = reply[2] | unsigned{reply[3]} << 8;
  switch (reply[1]) {
    case 0: return wxString::Format("B%02xD%02x", static_cast<unsigned>(static_cast<uint8_t>(reply[3] - 0x80)), reply[2]);
    case 1: return wxString::Format("V%u.%u%u", v / 100, v % 100 / 10, v % 10);
    case 2: return wxString::Format("R%u.%u%u", v / 100, v % 100 / 10, v % 10);
    default: return wxString();
  }
}

tagIdentificationCheck g_fCheckIdentification(std::span<const uint8_t> reply, uint32_t imageSize,
                                              uint8_t modelMask) {
  tagIdentificationCheck check;
  // The worker hands on only replies that count; anything shorter says nothing of the state.
  if (reply.size() < kIdentificationBytes || reply[6] != kFwUpdateState) {
    check.nMessageId = kFirmwareMsgNotUpdateState;
    return check;
  }
  // The mask can name several models; one shared bit is enough.
  if ((reply[0] & modelMask) == 0) {
    check.nMessageId = kFirmwareMsgWrongModel;
    return check;
  }
  // Capacity counts units of 1024 bytes: 64 allows 65536, and an image of exactly that size
  // passes.
  const uint64_t capacity = (reply[4] | uint64_t{reply[5]} << 8) * 1024;
  if (imageSize > capacity) {
    check.nMessageId = kFirmwareMsgImageTooLarge;
    return check;
  }
  check.strVersion = g_fIdentificationVersionText(reply);
  return check;
}

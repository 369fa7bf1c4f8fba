// Command bytes of the programming-port protocol that are not controller
// command codes of EnumCommunicaterCmd (those travel as themselves).
#pragma once
#include <cstdint>

enum EnumPortCommand : uint8_t {
  PORT_GET_INFO = 0x01,
  PORT_GET_STATE = 0x02,
  PORT_GET_CLOCK = 0x03,
  PORT_SET_CLOCK = 0x04,
  PORT_GET_SCAN_TIME = 0x05,
  PORT_GET_ENDIAN = 0x06,
  PORT_READ_WORDS = 0x07,
  PORT_WATCH_SET = 0x08,
  PORT_WATCH_READ = 0x09,
  PORT_WATCH_CLEAR = 0x0A,
  PORT_READ_FORCED = 0x0B,
  PORT_CHALLENGE = 0x10,
  PORT_FILE_BEGIN = 0x11,
  PORT_FILE_CHUNK = 0x12,
  PORT_FILE_END = 0x13,
  PORT_UPLOAD_BEGIN = 0x14,
  PORT_UPLOAD_CHUNK = 0x15,
  PORT_SET_BAUD = 0x16,
  PORT_CARD_SAVE = 0x17,
  PORT_CARD_LOAD = 0x18,
  PORT_PROGRAM_CHECKSUM = 0x19,
};

// Largest file chunk a transfer frame carries.
constexpr uint16_t kFileChunkBytes = 32764;  // the largest payload less the offset
// Password material (libsodium sizes).
constexpr int kPasswordSaltBytes = 16;   // crypto_pwhash_SALTBYTES
constexpr int kPasswordKeyBytes = 32;    // crypto_auth_KEYBYTES
constexpr int kChallengeNonceBytes = 24;
constexpr int kProofBytes = 32;          // crypto_auth_BYTES
constexpr int kBoxNonceBytes = 24;       // crypto_secretbox_NONCEBYTES
constexpr int kSealedKeyBytes = 48;      // key + crypto_secretbox_MACBYTES

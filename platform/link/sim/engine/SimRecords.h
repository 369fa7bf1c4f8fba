// Records and codes of the simulated controller's operations. Plain records,
// so a protocol server can copy them field by field onto the wire.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

// Results: the communication results the computer side reports (1 success).
enum EnumSimResult : long {
  SIM_OK = 1,
  SIM_ERROR = 2,            // refused or failed (bad address, read-only, no program, ...)
  SIM_PASSWORD_NEEDED = 5,  // a password is needed, or the answer was wrong or replayed
  SIM_RUN_SWITCH_OFF = 7,   // Run while the mode switch stands at stop
};

// Stored files; each has its own download and upload command on the wire.
enum EnumSimFile {
  SIM_FILE_UCD = 0,       // PLCAPP.UCD, the compiled program (plain form)
  SIM_FILE_POU = 1,       // PLCAPP.POU
  SIM_FILE_GVT = 2,       // PLCAPP.GVT
  SIM_FILE_SSC = 3,       // PLCAPP.SSC, the system block
  SIM_FILE_DB = 4,        // PLCAPP.DB
  SIM_FILE_DATBLOCK = 5,  // DatBlock.DB
  SIM_FILE_COUNT = 6,
};

// The five protected operations.
enum EnumSimPassword {
  SIM_PSW_DOWNLOAD = 0,
  SIM_PSW_UPLOAD = 1,
  SIM_PSW_MONITOR = 2,
  SIM_PSW_CARD_DOWNLOAD = 3,
  SIM_PSW_CARD_UPLOAD = 4,
  SIM_PSW_COUNT = 5,
};

// The session of the in-process caller (CSimController::UseSession).
constexpr int kSimOwnSession = 0;

// Sizes of the password exchange (libsodium's crypto_pwhash salt,
// crypto_auth key and tag, crypto_secretbox nonce and tag).
constexpr int kSimSaltBytes = 16;
constexpr int kSimNonceBytes = 24;
constexpr int kSimKeyBytes = 32;
constexpr int kSimAuthBytes = 32;
constexpr int kSimBoxTagBytes = 16;

// What the controller sends before a password check or change. An
// unprotected kind sends bProtected false and no salt worth using.
struct tagSimChallenge {
  bool bProtected = false;
  std::array<uint8_t, kSimSaltBytes> salt{};
  std::array<uint8_t, kSimNonceBytes> nonce{};
};

// A password change. The key of a password is crypto_pwhash (Argon2id,
// interactive limits, kSimKeyBytes) of the password under the challenge's
// salt.
// - Protected kind: `proof` is crypto_auth(challenge nonce, old key);
//   `sealedKey` is the new key sealed with crypto_secretbox_easy under the
//   old key with `boxNonce`, or empty to remove the password.
// - Unprotected kind (first password): the new password travels in clear in
//   `plainPassword` (0..8 letters, digits or blanks; empty leaves it
//   unprotected); the controller draws a new salt and derives the key.
struct tagSimPasswordChange {
  std::array<uint8_t, kSimAuthBytes> proof{};
  std::array<uint8_t, kSimNonceBytes> boxNonce{};
  std::vector<uint8_t> sealedKey;  // kSimKeyBytes + kSimBoxTagBytes, or empty
  std::string plainPassword;
};

// Real-time clock.
struct tagSimClock {
  uint16_t year = 0;
  uint16_t month = 0;
  uint16_t day = 0;
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
};

// The controller information record, field by field as the computer's
// information record holds it.
struct tagSimInfo {
  uint8_t typeId = 0;
  uint8_t variant = 0;
  uint16_t version = 0;
  uint16_t capacity = 0;         // program capacity in K steps
  uint16_t systemError = 0;
  uint16_t executionError = 0;
  uint16_t batteryVoltage = 0;   // 0.1 V
  uint16_t scanCurrent = 0;      // ms
  uint16_t scanMinimum = 0;      // ms
  uint16_t scanMaximum = 0;      // ms
  uint16_t runState = 0;         // 1 run, 0 stop
  uint16_t batteryState = 0;
  uint16_t reserved1 = 0;
  uint8_t localOutputs = 0;
  uint8_t localInputs = 0;
  uint8_t expansionOutputs = 0;
  uint8_t expansionInputs = 0;
  std::array<uint16_t, 8> expansionModules{};
  uint8_t analogOutputs = 0;
  uint8_t analogInputs = 0;
  uint16_t port1 = 0;
  std::array<uint16_t, 4> commModules{};
  uint16_t port2 = 0;
  uint16_t port3 = 0;
  uint32_t ipAddress = 0;
  uint8_t reserved2 = 0;
  wxString uid;
};

// One forced element: address with decimal numbers, data type, value words.
struct tagSimForced {
  wxString address;
  int dataType = 1;
  std::vector<uint16_t> words;
};

// Storage card outcomes of the save and load operations.
enum EnumSimCardOutcome {
  SIM_CARD_NONE = 0,           // no card
  SIM_CARD_DONE = 1,           // written / read
  SIM_CARD_FAILED = -1,
  SIM_CARD_FILE_BAD = -2,      // a file on the card does not decode
  SIM_CARD_NO_DOWNLOAD = -3,   // the card lacks "PLCAPP.DOWNLOAD"
};

// Frames of the firmware update protocol, both sides (docs/FIRMWARE_UPDATE.md).
// Every frame but the verification request ends with a CRC-16/MODBUS check
// word, low byte first, so a whole frame checks to 0.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

constexpr uint8_t kFwInfoCommand = 0xF5;    // + "INFO"
constexpr uint8_t kFwBootCommand = 0xF6;    // + "BOOT"
constexpr uint8_t kFwHeaderCommand = 0x7A;  // station 0x01, length 11, 0x81, image length
constexpr uint8_t kFwPieceCommand = 0x81;   // also the verification request
constexpr uint8_t kFwDigestCommand = 0x88;
constexpr uint8_t kFwHeaderStation = 0x01;
constexpr uint8_t kFwAcknowledged = 0x06;
constexpr uint8_t kFwRefused = 0x15;
constexpr uint8_t kFwVerified = 'V';
constexpr std::size_t kFwPieceBytes = 512;
constexpr std::size_t kFwStationAnswerBytes = 7;  // station, command, length (2), code, check word
constexpr std::size_t kFwInfoReplyBytes = 9;      // 7 bytes and the check word
constexpr int kFwUpdateBaud = 115200;
constexpr uint8_t kFwUpdateState = 2;  // the identification's state byte with the mode switch at "TM"

// Appends the check word.
void g_fFwAppendCheck(std::vector<uint8_t>* frame);
// At least the check word, and the whole frame checks to 0.
bool g_fFwIsValid(std::span<const uint8_t> frame);

std::vector<uint8_t> g_fFwInfoRequest();
std::vector<uint8_t> g_fFwBootRequest();
std::vector<uint8_t> g_fFwBootAnswer(uint8_t station);
std::vector<uint8_t> g_fFwHeaderFrame(uint32_t imageLength);
std::vector<uint8_t> g_fFwPieceFrame(uint8_t station, std::span<const uint8_t> piece);
std::vector<uint8_t> g_fFwDigestFrame(uint8_t station, const std::array<uint8_t, 16>& digest);
// Station, 0x81, 0x06 0x00 (the length of a piece without bytes), "CK"; no check word.
std::vector<uint8_t> g_fFwVerifyRequest(uint8_t station);
// The answer to a header, piece, verification or digest: station, command,
// 0x07 0x00, the code, the check word.
std::vector<uint8_t> g_fFwStationAnswer(uint8_t station, uint8_t command, uint8_t code);
// The controller's identification reply: model bits, version kind, version
// (2), capacity in KiB (2), state.
std::vector<uint8_t> g_fFwInfoReply(uint8_t modelBits, uint8_t versionKind, uint16_t version,
                                    uint16_t capacityKiB, uint8_t state);

// The serial handshake, sent on a serial line only.
std::vector<uint8_t> g_fFwProbe();        // 9 bytes
std::vector<uint8_t> g_fFwProbeAnswer();  // 14 bytes
std::vector<uint8_t> g_fFwSwitchFrame();  // 7 bytes: the line goes to 115200 baud
// 9 bytes: the line goes back to `baud` (9600 or 19200) once the closing frame comes.
std::vector<uint8_t> g_fFwReturnFrame(int baud);
std::vector<uint8_t> g_fFwClosingFrame();  // 7 bytes

// The controller side's reading of its input: a request of the protocol at
// the start of `bytes`, given the station its boot loader answers as.
enum EnumFwRequestKind {
  FW_REQUEST_NONE,        // no request of this protocol starts here
  FW_REQUEST_INCOMPLETE,  // one has begun; `needed` more bytes complete it
  FW_REQUEST_INFO,
  FW_REQUEST_BOOT,
  FW_REQUEST_HEADER,
  FW_REQUEST_PIECE,
  FW_REQUEST_VERIFY,
  FW_REQUEST_DIGEST,
  FW_REQUEST_PROBE,
  FW_REQUEST_SWITCH,
  FW_REQUEST_RETURN,
  FW_REQUEST_CLOSING,
};
struct tagFwRequest {
  EnumFwRequestKind kind = FW_REQUEST_NONE;
  std::size_t nBytes = 0;   // the whole request (complete kinds)
  std::size_t needed = 0;   // FW_REQUEST_INCOMPLETE
  bool bValid = false;      // the check word holds (a damaged request is still one, and is refused or ignored)
  std::span<const uint8_t> payload;  // piece bytes, digest bytes
  uint32_t nValue = 0;      // the header's image length; the return frame's speed
};
tagFwRequest g_fFwScanRequest(std::span<const uint8_t> bytes, uint8_t station);
// False when no update request begins with `first`: the controller passes
// over such bytes without scanning at each of them.
bool g_fFwMayBeginRequest(uint8_t first, uint8_t station);

/*
 * Builds the firmware update frames for both sides and recognises requests in the controller's
 * input. The builders lay out their bytes first and then append the check word; the verification
 * request alone goes without one. The scanner compares the fixed requests with the builders' own
 * output, so those two stay in step by themselves. The return frame and the station frames are
 * taken apart by offset and length, so their builders and the scanner must change together. No
 * state passes from one scan to the next: after an incomplete result the caller scans again from
 * the same start with more bytes.
 */
#include "platform/link/FirmwareUpdateFrames.h"

#include <algorithm>
#include <array>

#include "platform/base/Crc16.h"

namespace {
// The array type admits exactly four letters and their terminator, which is left out of the frame.
// The result is 7 bytes with the check word.
std::vector<uint8_t> FwLetterFrame(uint8_t first, const char (&letters)[5]) {
  std::vector<uint8_t> frame{first, static_cast<uint8_t>(letters[0]), static_cast<uint8_t>(letters[1]),
                             static_cast<uint8_t>(letters[2]), static_cast<uint8_t>(letters[3])};
  g_fFwAppendCheck(&frame);
  return frame;
}

void FwAppendLe32(std::vector<uint8_t>* frame, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) frame->push_back(static_cast<uint8_t>(value >> shift));
}

// Reads four bytes, which the caller must have checked are there. Shifting keeps the result
// independent of the host's byte order: 80 25 00 00 gives 0x2580, which is 9600.
uint32_t FwLe32(const uint8_t* bytes) {
  return bytes[0] | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

std::vector<uint8_t> FwStationFrame(uint8_t station, uint8_t command, std::span<const uint8_t> payload) {
  std::vector<uint8_t> frame{station, command};
  // The length counts the whole frame: station, command, two length bytes and the check word make
  // the 6. A piece of 512 bytes gives 518 = 0x0206, sent as 06 02.
  const std::size_t length = payload.size() + 6;
  frame.push_back(static_cast<uint8_t>(length));
  frame.push_back(static_cast<uint8_t>(length >> 8));
  frame.insert(frame.end(), payload.begin(), payload.end());
  g_fFwAppendCheck(&frame);
  return frame;
}

// Matches as far as both sides reach, so a frame cut short by the end of the input counts as
// begun: 3 bytes of a 7-byte frame leave 4 needed. On false `out` is untouched and can go to the
// next comparison.
bool FwStartsWith(std::span<const uint8_t> bytes, const std::vector<uint8_t>& frame, tagFwRequest* out,
                  EnumFwRequestKind kind) {
  // The first byte decides for nearly every position of a stream that is
  // no update frame: it is looked at before the rest.
  if (bytes.empty() || frame.empty() || bytes[0] != frame[0]) return false;
  const std::size_t n = std::min(bytes.size(), frame.size());
  if (!std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), frame.begin())) return false;
  if (n < frame.size()) {
    out->kind = FW_REQUEST_INCOMPLETE;
    out->needed = frame.size() - n;
  } else {
    out->kind = kind;
    out->nBytes = frame.size();
    // The comparison included the check word, so no CRC has to be worked out here. A fixed frame
    // with a damaged byte does not match at all.
    out->bValid = true;
  }
  return true;
}
}  // namespace

// Has to be a builder's last step: the check covers only what the frame holds at this moment.
void g_fFwAppendCheck(std::vector<uint8_t>* frame) {
  const uint16_t check = g_fCrc16Modbus(frame->data(), frame->size());
  frame->push_back(static_cast<uint8_t>(check));
  frame->push_back(static_cast<uint8_t>(check >> 8));
}

bool g_fFwIsValid(std::span<const uint8_t> frame) {
  return frame.size() > 2 && g_fCrc16Modbus(frame.data(), frame.size()) == 0;
}

std::vector<uint8_t> g_fFwInfoRequest() { return FwLetterFrame(kFwInfoCommand, "INFO"); }
std::vector<uint8_t> g_fFwBootRequest() { return FwLetterFrame(kFwBootCommand, "BOOT"); }

std::vector<uint8_t> g_fFwBootAnswer(uint8_t station) {
  std::vector<uint8_t> frame{kFwBootCommand, station, 'O', 'K'};
  g_fFwAppendCheck(&frame);
  return frame;
}

std::vector<uint8_t> g_fFwHeaderFrame(uint32_t imageLength) {
  // The scanner accepts a header only with this byte at offset 4 and the image length right behind
  // it.
  std::vector<uint8_t> payload{0x81};
  FwAppendLe32(&payload, imageLength);
  return FwStationFrame(kFwHeaderStation, kFwHeaderCommand, payload);
}

// A piece needs 1 to kFwPieceBytes bytes. The scanner finds no request in a longer one and takes
// an empty one, of length 6, for a verification request.
std::vector<uint8_t> g_fFwPieceFrame(uint8_t station, std::span<const uint8_t> piece) {
  return FwStationFrame(station, kFwPieceCommand, piece);
}

std::vector<uint8_t> g_fFwDigestFrame(uint8_t station, const std::array<uint8_t, 16>& digest) {
  return FwStationFrame(station, kFwDigestCommand, digest);
}

std::vector<uint8_t> g_fFwVerifyRequest(uint8_t station) { return {station, kFwPieceCommand, 0x06, 0x00, 'C', 'K'}; }

std::vector<uint8_t> g_fFwStationAnswer(uint8_t station, uint8_t command, uint8_t code) {
  std::vector<uint8_t> frame{station, command, static_cast<uint8_t>(kFwStationAnswerBytes), 0x00, code};
  g_fFwAppendCheck(&frame);
  return frame;
}

std::vector<uint8_t> g_fFwInfoReply(uint8_t modelBits, uint8_t versionKind, uint16_t version, uint16_t capacityKiB,
                                    uint8_t state) {
  std::vector<uint8_t> frame{modelBits,
                             versionKind,
                             static_cast<uint8_t>(version),
                             static_cast<uint8_t>(version >> 8),
                             static_cast<uint8_t>(capacityKiB),
                             static_cast<uint8_t>(capacityKiB >> 8),
                             state};
  g_fFwAppendCheck(&frame);
  return frame;
}

std::vector<uint8_t> g_fFwProbe() {
  std::vector<uint8_t> frame{0xF0, 'P', 'R', 'O', 'B', 'E', 0x00};
  g_fFwAppendCheck(&frame);
  return frame;
}

std::vector<uint8_t> g_fFwProbeAnswer() {
  std::vector<uint8_t> frame{0xF0, 'P', 'R', 'O', 'B', 'E', kFwAcknowledged, 'R', 'E', 'A', 'D', 'Y'};
  g_fFwAppendCheck(&frame);
  return frame;
}

std::vector<uint8_t> g_fFwSwitchFrame() {
  std::vector<uint8_t> frame{0xF1};
  FwAppendLe32(&frame, kFwUpdateBaud);
  g_fFwAppendCheck(&frame);
  return frame;
}

std::vector<uint8_t> g_fFwReturnFrame(int baud) {
  std::vector<uint8_t> frame{0xF2, 'R', 'T'};
  // The speed starts at offset 3, where the scanner reads it back.
  FwAppendLe32(&frame, static_cast<uint32_t>(baud));
  g_fFwAppendCheck(&frame);
  return frame;
}

std::vector<uint8_t> g_fFwClosingFrame() { return FwLetterFrame(0xF3, "DONE"); }

// A cheap filter by first byte, which may let through bytes the scan then rejects but must not
// miss a request. A new kind of request needs its first byte entered here too.
bool g_fFwMayBeginRequest(uint8_t first, uint8_t station) {
  static const std::array<bool, 256> fixedFirsts = [] {
    std::array<bool, 256> t{};
    for (const auto& frame :
         {g_fFwInfoRequest(), g_fFwBootRequest(), g_fFwProbe(), g_fFwSwitchFrame(), g_fFwClosingFrame()})
      t[frame[0]] = true;
    t[0xF2] = true;  // the return frame
    t[kFwHeaderStation] = true;
    return t;
  }();
  // The station is compared separately because it comes with each call, while the table is built
  // once.
  return fixedFirsts[first] || first == station;
}

tagFwRequest g_fFwScanRequest(std::span<const uint8_t> bytes, uint8_t station) {
  tagFwRequest request;
  if (bytes.empty()) return request;
  static const std::vector<uint8_t> info = g_fFwInfoRequest(), boot = g_fFwBootRequest(), probe = g_fFwProbe(),
                                    switchFrame = g_fFwSwitchFrame(), closing = g_fFwClosingFrame();
  if (FwStartsWith(bytes, info, &request, FW_REQUEST_INFO) || FwStartsWith(bytes, boot, &request, FW_REQUEST_BOOT) ||
      FwStartsWith(bytes, probe, &request, FW_REQUEST_PROBE) ||
      FwStartsWith(bytes, switchFrame, &request, FW_REQUEST_SWITCH) ||
      FwStartsWith(bytes, closing, &request, FW_REQUEST_CLOSING))
    return request;
  if (bytes[0] == 0xF2) {  // a return frame names its speed
    constexpr std::size_t kReturnBytes = 9;
    const uint8_t head[] = {0xF2, 'R', 'T'};
    // Compares only the bytes that have arrived, so a lone 0xF2 is reported as incomplete, with 8
    // more needed, and not turned away.
    const std::size_t n = std::min<std::size_t>(bytes.size(), 3);
    if (!std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), head)) return request;
    if (bytes.size() < kReturnBytes) {
      request.kind = FW_REQUEST_INCOMPLETE;
      request.needed = kReturnBytes - bytes.size();
      return request;
    }
    request.kind = FW_REQUEST_RETURN;
    request.nBytes = kReturnBytes;
    request.bValid = g_fFwIsValid(bytes.first(kReturnBytes));
    request.nValue = FwLe32(bytes.data() + 3);
    return request;
  }
  // Station frames: the header always comes from station 0x01, the rest
  // from the station the boot loader answered as.
  const bool header = bytes[0] == kFwHeaderStation;
  if (!header && bytes[0] != station) return request;
  // With a single byte the command is still unknown, so the test waits for the second one.
  if (bytes.size() >= 2 && bytes[1] != kFwPieceCommand && bytes[1] != kFwDigestCommand &&
      !(header && bytes[1] == kFwHeaderCommand))
    return request;
  if (bytes.size() >= 2 && bytes[1] == kFwHeaderCommand && !header) return request;
  // Asks only for the rest of the length field, as the full size is not known before it. A header
  // is thus completed in two steps: 1 byte asks for 3 more, then 4 bytes ask for 7.
  if (bytes.size() < 4) {
    request.kind = FW_REQUEST_INCOMPLETE;
    request.needed = 4 - bytes.size();
    return request;
  }
  const std::size_t length = bytes[2] | std::size_t{bytes[3]} << 8;
  const uint8_t command = bytes[1];
  // Checked before waiting for the body, so that a stray length such as 0xFFFF cannot hold the
  // scan up for bytes that never come. Header and digest have one size each, 6 + 5 and 6 + 16.
  const bool lengthFits = (command == kFwHeaderCommand && length == 11) ||
                          (command == kFwDigestCommand && length == 22) ||
                          (command == kFwPieceCommand && length >= 6 && length <= kFwPieceBytes + 6);
  if (!lengthFits) return request;
  if (bytes.size() < length) {
    request.kind = FW_REQUEST_INCOMPLETE;
    request.needed = length - bytes.size();
    return request;
  }
  const std::span<const uint8_t> frame = bytes.first(length);
  request.nBytes = length;
  // Length 6 leaves no room for a payload: "CK" stands where the check word would be, so the CRC
  // test must not be applied.
  if (command == kFwPieceCommand && length == 6) {
    request.kind = FW_REQUEST_VERIFY;
    request.bValid = frame[4] == 'C' && frame[5] == 'K';
    return request;
  }
  request.bValid = g_fFwIsValid(frame);
  // A view into the caller's bytes, not a copy: it holds only while that buffer stays unchanged.
  request.payload = frame.subspan(4, length - 6);
  if (command == kFwHeaderCommand) {
    request.kind = FW_REQUEST_HEADER;
    // A header that fails either test keeps its kind and size, so the caller must look at bValid
    // before using nValue.
    request.bValid = request.bValid && frame[4] == 0x81;
    request.nValue = FwLe32(frame.data() + 5);
  } else {
    request.kind = command == kFwDigestCommand ? FW_REQUEST_DIGEST : FW_REQUEST_PIECE;
  }
  return request;
}

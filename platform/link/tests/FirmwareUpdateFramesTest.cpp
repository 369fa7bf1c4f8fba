// The firmware update protocol's frames are what a controller's boot loader
// speaks: their bytes stay as docs/FIRMWARE_UPDATE.md gives them.
#include <gtest/gtest.h>

#include "platform/link/FirmwareUpdateFrames.h"
#include "platform/link/ProgramPortFrame.h"

namespace {

using FwBytes = std::vector<uint8_t>;

// Each case compares a builder's whole output, check word included, with literal bytes, so a
// change of byte order, length or check computation fails under the case's name.
TEST(FirmwareUpdateFrames, TheFramesAreTheDocumentedBytes) {
  const FwBytes piece{0xAB};
  const std::array<uint8_t, 16> digest{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  // Numbers travel low byte first: 9600 is 0x2580 and goes out as 80 25 00 00, 513 is 0x0201 and
  // goes as 01 02 00 00. The length in a station frame counts the whole frame, so the 11-byte
  // header frame carries 0B 00.
  const struct {
    const char* what;
    FwBytes frame;
    FwBytes bytes;
  } cases[] = {
      {"identification", g_fFwInfoRequest(), {0xF5, 0x49, 0x4E, 0x46, 0x4F, 0xAD, 0xCA}},
      {"boot request", g_fFwBootRequest(), {0xF6, 0x42, 0x4F, 0x4F, 0x54, 0xFC, 0x75}},
      {"boot answer", g_fFwBootAnswer(1), {0xF6, 0x01, 0x4F, 0x4B, 0x16, 0x6B}},
      {"probe", g_fFwProbe(), {0xF0, 0x50, 0x52, 0x4F, 0x42, 0x45, 0x00, 0xDA, 0xC3}},
      {"probe answer", g_fFwProbeAnswer(),
       {0xF0, 0x50, 0x52, 0x4F, 0x42, 0x45, 0x06, 0x52, 0x45, 0x41, 0x44, 0x59, 0x6A, 0x1F}},
      {"switch", g_fFwSwitchFrame(), {0xF1, 0x00, 0xC2, 0x01, 0x00, 0xF9, 0xB9}},
      {"return to 9600", g_fFwReturnFrame(9600), {0xF2, 0x52, 0x54, 0x80, 0x25, 0x00, 0x00, 0xCC, 0xBA}},
      {"return to 19200", g_fFwReturnFrame(19200), {0xF2, 0x52, 0x54, 0x00, 0x4B, 0x00, 0x00, 0x84, 0xA7}},
      {"closing", g_fFwClosingFrame(), {0xF3, 0x44, 0x4F, 0x4E, 0x45, 0xF1, 0x61}},
      {"header of 513 bytes", g_fFwHeaderFrame(513), {0x01, 0x7A, 0x0B, 0x00, 0x81, 0x01, 0x02, 0x00, 0x00, 0xA6, 0xD9}},
      {"verification request", g_fFwVerifyRequest(1), {0x01, 0x81, 0x06, 0x00, 0x43, 0x4B}},
      {"verified", g_fFwStationAnswer(1, kFwPieceCommand, kFwVerified), {0x01, 0x81, 0x07, 0x00, 0x56, 0x00, 0x03}},
      {"piece acknowledged", g_fFwStationAnswer(1, kFwPieceCommand, kFwAcknowledged),
       {0x01, 0x81, 0x07, 0x00, 0x06, 0x00, 0x3F}},
      {"identification reply", g_fFwInfoReply(0x02, 1, 100, 2048, 2), {0x02, 0x01, 0x64, 0x00, 0x00, 0x08, 0x02, 0xCE, 0xD8}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.frame, c.bytes) << c.what;
  // Frames with a payload: station, command, whole length, payload, check word.
  const FwBytes pieceFrame = g_fFwPieceFrame(7, piece);
  // The length is 7 for one payload byte: station, command, two length bytes, the payload and two
  // check bytes. Only the first five bytes are literal here; g_fFwIsValid judges the check word.
  EXPECT_EQ(FwBytes(pieceFrame.begin(), pieceFrame.begin() + 5), (FwBytes{0x07, 0x81, 0x07, 0x00, 0xAB}));
  EXPECT_TRUE(g_fFwIsValid(pieceFrame));
  const FwBytes digestFrame = g_fFwDigestFrame(7, digest);
  // 1 + 1 + 2 + 16 + 2 = 22, which is the 0x16 in the length field below. The assertion stops the
  // test before a shorter frame is sliced.
  ASSERT_EQ(digestFrame.size(), 22u);
  EXPECT_EQ(FwBytes(digestFrame.begin(), digestFrame.begin() + 5), (FwBytes{0x07, 0x88, 0x16, 0x00, 0x01}));
  EXPECT_TRUE(g_fFwIsValid(digestFrame));
}

// The boot loader's reading of a stream: what starts where, and how much more it waits for.
TEST(FirmwareUpdateFrames, TheControllerSideTellsRequestsFromOtherBytes) {
  FwBytes damagedPiece = g_fFwPieceFrame(1, FwBytes(10, 0x55));
  // Index 6 is the third payload byte, so station, command and length stay right. The scan must
  // still report a piece of 16 bytes, with bValid false, so that the receiver knows how much to
  // pass over.
  damagedPiece[6] ^= 0x01;
  const FwBytes header = g_fFwHeaderFrame(1000);
  const struct {
    const char* what;
    FwBytes bytes;
    EnumFwRequestKind kind;
    // Half an identification has 3 of 7 bytes and needs 4. A header cut after 3 bytes needs just
    // 1, the byte that completes its length field. The oversized piece is refused from four bytes
    // alone: 0x0207 is 519, one more than the 518 of a full piece.
    std::size_t nBytes;  // or the bytes still needed
    bool valid;
  } cases[] = {
      {"identification", g_fFwInfoRequest(), FW_REQUEST_INFO, 7, true},
      {"half an identification", {0xF5, 0x49, 0x4E}, FW_REQUEST_INCOMPLETE, 4, false},
      {"a header and more", [&] { FwBytes b = header; b.push_back(0xF5); return b; }(), FW_REQUEST_HEADER, 11, true},
      {"a header begun", FwBytes(header.begin(), header.begin() + 3), FW_REQUEST_INCOMPLETE, 1, false},
      {"a piece of the station", g_fFwPieceFrame(1, FwBytes(512, 1)), FW_REQUEST_PIECE, 518, true},
      {"a damaged piece", damagedPiece, FW_REQUEST_PIECE, 16, false},
      {"a piece of another station", g_fFwPieceFrame(9, FwBytes(4, 1)), FW_REQUEST_NONE, 0, false},
      {"a piece longer than 512", {0x01, 0x81, 0x07, 0x02}, FW_REQUEST_NONE, 0, false},
      {"the verification request", g_fFwVerifyRequest(1), FW_REQUEST_VERIFY, 6, true},
      {"a return frame", g_fFwReturnFrame(19200), FW_REQUEST_RETURN, 9, true},
      {"a programming-port frame", {0xA5, 0x01, 0x81, 0x00, 0x00}, FW_REQUEST_NONE, 0, false},
      {"a device search", {0xF7, 'A', 'D', 'D', 'R'}, FW_REQUEST_NONE, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const tagFwRequest r = g_fFwScanRequest(c.bytes, 1);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.kind == FW_REQUEST_INCOMPLETE ? r.needed : r.nBytes, c.nBytes);
    EXPECT_EQ(r.bValid, c.valid);
  }
  // nValue holds the number a request carries: the size in a header, the rate in a return frame.
  EXPECT_EQ(g_fFwScanRequest(header, 1).nValue, 1000u);
  EXPECT_EQ(g_fFwScanRequest(g_fFwReturnFrame(19200), 1).nValue, 19200u);
}

// The controller passes over bytes that begin no request without scanning
// at each; a request whose first byte it passed over would never be answered.
TEST(FirmwareUpdateFrames, EveryByteThatMayBeginARequestIsLookedAt) {
  // The header frame starts with 0x01 whatever the station is. Station 1 makes it share that byte
  // with the piece and verification frames; station 9 makes them differ.
  for (const uint8_t station : {uint8_t{1}, uint8_t{9}}) {
    const std::vector<FwBytes> requests{g_fFwInfoRequest(),          g_fFwBootRequest(),
                                        g_fFwProbe(),                g_fFwSwitchFrame(),
                                        g_fFwClosingFrame(),         g_fFwHeaderFrame(1000),
                                        g_fFwPieceFrame(station, FwBytes(16, 1)),
                                        g_fFwVerifyRequest(station), g_fFwReturnFrame(19200)};
    for (int first = 0; first < 256; ++first) {
      // Only bytes the filter rejects are tried, each in place of the first byte of a copy of
      // every request.
      if (g_fFwMayBeginRequest(static_cast<uint8_t>(first), station)) continue;
      for (FwBytes request : requests) {
        request[0] = static_cast<uint8_t>(first);
        EXPECT_EQ(g_fFwScanRequest(request, station).kind, FW_REQUEST_NONE) << "first byte " << first;
      }
    }
    for (const FwBytes& request : requests) {
      EXPECT_NE(g_fFwScanRequest(request, station).kind, FW_REQUEST_NONE);
      // The int conversion prints the byte as a number; a uint8_t would be streamed as a
      // character.
      EXPECT_TRUE(g_fFwMayBeginRequest(request[0], station)) << "first byte " << int{request[0]};
    }
    // A filter that let every byte through would pass all the checks above; these two rejections
    // rule it out.
    EXPECT_FALSE(g_fFwMayBeginRequest(0x5A, station));
    EXPECT_FALSE(g_fFwMayBeginRequest(kRequestStart, station));
  }
}

}  // namespace

#include "platform/link/FileDownload.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/link/LinkTypes.h"
#include "platform/link/ProgramPortCommands.h"

namespace {
// Requests sent ahead of their answers on a fast link: the largest program
// image (1 MiB, 33 chunks) with its begin and end requests leaves in one
// write, as a raw copy would send it. Measured side by side in one process,
// 40 ahead beat 16 by 3-16% (1 MiB and 4 MiB images); 64 gained less.
constexpr std::size_t kTransferWindow = 40;
// Requests sent in one write at the most. Measured side by side on a busy
// machine, fewer and larger writes beat smaller ones that let both sides
// work at once (whole windows 0.44-0.51 of a raw copy, eight chunks
// 0.42-0.48, four 0.39-0.42): every write and every answer read is a
// wake-up, and on a shared machine each waits its turn.
constexpr std::size_t kGatherRequests = kTransferWindow;
// Except the first write: the begin request and three chunks, so that the
// controller wakes and starts on them while the rest of the window is read
// and checked. Side by side in one process: where the two sides otherwise
// took turns (about every third process on the test machine) 0.26-0.35 of a
// raw copy became 0.37-0.41; elsewhere within 3% either way.
constexpr std::size_t kFirstWriteRequests = 4;
// Chunks read from the file at a time (256 KiB): the first write waits
// for one such read only.
constexpr std::size_t kPieceChunks = 8;
}  // namespace

uint32_t g_fTransferChunkBytes(const CProgramPortChannel& c) {
  const int bytesPerSecond = c.LineBytesPerSecond();
  if (bytesPerSecond <= 0) return kFileChunkBytes;
  return std::clamp<uint32_t>(static_cast<uint32_t>(bytesPerSecond / 4), 64u, kFileChunkBytes);
}

long g_fSendFile(CProgramPortChannel& c, int command, uint32_t size, const FilePieceSource& readAt,
                 wxEvtHandler* window) {
  if (size > kMaxTransferBytes) return RESULT_ERROR;
  CPayloadWriter begin;
  begin.U8(static_cast<uint8_t>(command)).U32(size);
  const uint32_t chunkBytes = g_fTransferChunkBytes(c);
  const std::size_t chunks = (std::size_t{size} + chunkBytes - 1) / chunkBytes;
  // The begin request leads the chunks and the end request follows them,
  // neither waiting for the answers before it (the controller takes them in
  // order; a refused begin is the first answer and ends the transfer; an
  // end that comes while a chunk is missing is refused and the chunk and
  // the end are sent again). At most `ahead` requests are unanswered. The
  // file is read a batch of chunks at a time into a ring of batches: a
  // batch is read when its first chunk goes out into the place of one whose
  // chunks were all answered, while the chunks still unanswered stay where
  // they are for a resend.
  const bool slow = c.LineBytesPerSecond() > 0;
  const std::size_t ahead = slow ? 1 : kTransferWindow;
  const std::size_t batch = slow ? 1 : kPieceChunks;
  const std::size_t slots = ahead / batch + 1;
  const std::size_t batchBytes = batch * chunkBytes;
  const std::size_t ringBytes = std::max<std::size_t>(1, std::min<std::size_t>(slots * batchBytes, size));
  const std::unique_ptr<uint8_t[]> ring(new uint8_t[ringBytes]);
  std::array<std::size_t, kTransferWindow / kPieceChunks + 1> batchInSlot;
  batchInSlot.fill(SIZE_MAX);
  std::array<uint8_t, 4> offsetFields[kTransferWindow + kPieceChunks];
  const std::size_t end = 1 + chunks;
  auto requestOf = [&](std::size_t i, CProgramPortChannel::tagRequest* r) {
    if (i == 0) {
      *r = {PORT_FILE_BEGIN, begin.Data(), {}};
      return true;
    }
    if (i == end) {
      *r = {PORT_FILE_END, {}, {}};
      return true;
    }
    const std::size_t chunk = i - 1, b = chunk / batch, slot = b % slots;
    uint8_t* const batchStart = ring.get() + slot * batchBytes;
    if (batchInSlot[slot] != b) {
      batchInSlot[slot] = SIZE_MAX;
      const std::size_t from = b * batchBytes;
      if (!readAt(static_cast<uint32_t>(from), {batchStart, std::min<std::size_t>(batchBytes, size - from)}))
        return false;
      batchInSlot[slot] = b;
    }
    const std::size_t place = slot * batch + chunk % batch;
    const uint32_t offset = static_cast<uint32_t>(chunk * chunkBytes);
    for (int k = 0; k < 4; ++k) offsetFields[place][k] = static_cast<uint8_t>(offset >> (8 * k));
    *r = {PORT_FILE_CHUNK, offsetFields[place],
          {batchStart + (chunk % batch) * chunkBytes, std::min<uint32_t>(chunkBytes, size - offset)}};
    return true;
  };
  return c.ExchangePipelined(
      end + 1, requestOf, ahead, slow ? 1 : kGatherRequests,
      [&](std::size_t i) {
        if (i == 0 || i == end) return;
        const uint32_t done = std::min<uint32_t>(size, static_cast<uint32_t>(i * chunkBytes));
        g_fPostWindowMessage(window, WM_COMM_PROGRESS, static_cast<int>(size), static_cast<long>(done));
      },
      slow ? 1 : kFirstWriteRequests);
}

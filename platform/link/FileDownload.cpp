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
// Chunks sent ahead of their answers on a fast link: 256 KiB keep the
// controller busy; more in flight only push the bytes out of the caches.
constexpr std::size_t kTransferWindow = 8;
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
  // The begin request leads the chunks without waiting for its answer (the
  // controller takes them in order; a refused begin is the first answer
  // and ends the transfer). At most `ahead` requests are unanswered, so
  // chunk k can stay in slot k % ahead until it is answered, ready for a
  // resend; a slot is filled from the file when its chunk first goes out.
  const std::size_t ahead = c.LineBytesPerSecond() > 0 ? 1 : kTransferWindow;
  const std::size_t slots = std::min(ahead, std::max<std::size_t>(chunks, 1));
  const std::unique_ptr<uint8_t[]> ring(new uint8_t[slots * chunkBytes]);
  std::vector<std::size_t> chunkInSlot(slots, SIZE_MAX);
  std::vector<std::array<uint8_t, 4>> offsetFields(slots);
  auto requestOf = [&](std::size_t i, CProgramPortChannel::tagRequest* r) {
    if (i == 0) {
      *r = {PORT_FILE_BEGIN, begin.Data(), {}};
      return true;
    }
    const std::size_t chunk = i - 1, slot = chunk % slots;
    const uint32_t offset = static_cast<uint32_t>(chunk * chunkBytes);
    const std::span<uint8_t> piece(ring.get() + slot * chunkBytes, std::min<uint32_t>(chunkBytes, size - offset));
    if (chunkInSlot[slot] != chunk) {
      chunkInSlot[slot] = SIZE_MAX;
      if (!readAt(offset, piece)) return false;
      chunkInSlot[slot] = chunk;
      for (int k = 0; k < 4; ++k) offsetFields[slot][k] = static_cast<uint8_t>(offset >> (8 * k));
    }
    *r = {PORT_FILE_CHUNK, offsetFields[slot], piece};
    return true;
  };
  long result = c.ExchangePipelined(1 + chunks, requestOf, ahead, [&](std::size_t i) {
    if (i == 0) return;
    const uint32_t done = std::min<uint32_t>(size, static_cast<uint32_t>(i * chunkBytes));
    g_fPostWindowMessage(window, WM_COMM_PROGRESS, static_cast<int>(size), static_cast<long>(done));
  });
  if (result != RESULT_OK) return result;
  tagPortFrame answer;
  return c.Exchange(PORT_FILE_END, {}, &answer);
}

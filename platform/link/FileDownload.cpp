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
// Chunks sent ahead of their answers on a fast link: with 512 KiB in
// flight the controller reads the next half while the computer reads the
// answers to the first and sends more, so neither side waits for the other
// (256 KiB made them take turns). The file is read as many chunks at a time.
constexpr std::size_t kTransferWindow = 16;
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
  // and ends the transfer). At most `ahead` requests are unanswered. The
  // file is read a batch of `ahead` chunks at a time into one half of a
  // two-batch ring: a batch is read when its first chunk goes out, and by
  // then every chunk of the batch it replaces was answered, while the
  // chunks still unanswered stay where they are for a resend.
  const std::size_t ahead = c.LineBytesPerSecond() > 0 ? 1 : kTransferWindow;
  const std::size_t batchBytes = ahead * chunkBytes;
  const std::size_t ringBytes = std::max<std::size_t>(1, std::min<std::size_t>(2 * batchBytes, size));
  const std::unique_ptr<uint8_t[]> ring(new uint8_t[ringBytes]);
  std::size_t batchInHalf[2] = {SIZE_MAX, SIZE_MAX};
  std::array<uint8_t, 4> offsetFields[2 * kTransferWindow];
  auto requestOf = [&](std::size_t i, CProgramPortChannel::tagRequest* r) {
    if (i == 0) {
      *r = {PORT_FILE_BEGIN, begin.Data(), {}};
      return true;
    }
    const std::size_t chunk = i - 1, batch = chunk / ahead, half = batch % 2;
    uint8_t* const halfStart = ring.get() + half * batchBytes;
    if (batchInHalf[half] != batch) {
      batchInHalf[half] = SIZE_MAX;
      const std::size_t from = batch * batchBytes;
      if (!readAt(static_cast<uint32_t>(from), {halfStart, std::min<std::size_t>(batchBytes, size - from)}))
        return false;
      batchInHalf[half] = batch;
    }
    const std::size_t place = half * ahead + chunk % ahead;
    const uint32_t offset = static_cast<uint32_t>(chunk * chunkBytes);
    for (int k = 0; k < 4; ++k) offsetFields[place][k] = static_cast<uint8_t>(offset >> (8 * k));
    *r = {PORT_FILE_CHUNK, offsetFields[place],
          {halfStart + (chunk % ahead) * chunkBytes, std::min<uint32_t>(chunkBytes, size - offset)}};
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

// File transfers: the file travels in chunks at known offsets, each in its
// own checked frame and acknowledged; the size is announced first and
// checked by the receiving end at the end.
#include <algorithm>

#include "platform/base/EventIds.h"
#include "platform/base/FileBytes.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/ProgramPortCommands.h"

namespace {

constexpr uint32_t kMaxTransferBytes = 64u * 1024 * 1024;
// Chunks sent ahead of their answers on a fast link.
constexpr std::size_t kTransferWindow = 16;

// A slow line takes chunks of about a quarter second, one at a time, so an
// answer never waits behind seconds of data.
uint32_t ChunkBytes(const CProgramPortChannel& c) {
  const int bytesPerSecond = c.LineBytesPerSecond();
  if (bytesPerSecond <= 0) return kFileChunkBytes;
  return std::clamp<uint32_t>(static_cast<uint32_t>(bytesPerSecond / 4), 64u, kFileChunkBytes);
}

bool IsDownloadCommand(int command) { return command >= CMD_DOWNLOAD && command <= CMD_DOWNLOAD_DATBLOCK; }
bool IsUploadCommand(int command) { return command >= CMD_UPLOAD && command <= CMD_UPLOAD_DATBLOCK; }

long SendFile(CProgramPortChannel& c, int command, const std::vector<uint8_t>& bytes,
              wxEvtHandler* window) {
  const uint32_t total = static_cast<uint32_t>(bytes.size());
  CPayloadWriter begin;
  begin.U8(static_cast<uint8_t>(command)).U32(total);
  const uint32_t chunkBytes = ChunkBytes(c);
  const std::size_t chunks = (std::size_t{total} + chunkBytes - 1) / chunkBytes;
  uint8_t offsetField[4];
  // The begin request leads the chunks without waiting for its answer (the
  // controller takes them in order; a refused begin is the first answer
  // and ends the transfer). Each chunk frame is built straight from the
  // file's bytes.
  auto requestOf = [&](std::size_t i) {
    if (i == 0) return CProgramPortChannel::tagRequest{PORT_FILE_BEGIN, begin.Data(), {}};
    const uint32_t offset = static_cast<uint32_t>((i - 1) * chunkBytes);
    for (int k = 0; k < 4; ++k) offsetField[k] = static_cast<uint8_t>(offset >> (8 * k));
    return CProgramPortChannel::tagRequest{
        PORT_FILE_CHUNK, offsetField,
        std::span<const uint8_t>(bytes.data() + offset, std::min<uint32_t>(chunkBytes, total - offset))};
  };
  const std::size_t ahead = c.LineBytesPerSecond() > 0 ? 1 : kTransferWindow;
  long result = c.ExchangePipelined(1 + chunks, requestOf, ahead, [&](std::size_t i) {
    if (i == 0) return;
    const uint32_t done = std::min<uint32_t>(total, static_cast<uint32_t>(i * chunkBytes));
    g_fPostWindowMessage(window, WM_COMM_PROGRESS, static_cast<int>(total), static_cast<long>(done));
  });
  if (result != RESULT_OK) return result;
  tagPortFrame answer;
  return c.Exchange(PORT_FILE_END, {}, &answer);
}

long ReceiveFile(CProgramPortChannel& c, int command, std::vector<uint8_t>* bytes,
                 wxEvtHandler* window) {
  tagPortFrame answer;
  long result = c.Exchange(PORT_UPLOAD_BEGIN, {static_cast<uint8_t>(command)}, &answer);
  if (result != RESULT_OK) return result;
  uint32_t total = 0;
  CPayloadReader header(answer.payload);
  if (!(header.U32(&total) && header.AtEnd()) || total > kMaxTransferBytes)
    return RESULT_ERROR;
  bytes->clear();
  bytes->reserve(total);
  while (bytes->size() < total) {
    const uint32_t offset = static_cast<uint32_t>(bytes->size());
    const uint16_t n = static_cast<uint16_t>(std::min<uint32_t>(ChunkBytes(c), total - offset));
    CPayloadWriter ask;
    ask.U32(offset).U16(n);
    result = c.Exchange(PORT_UPLOAD_CHUNK, ask.Data(), &answer);
    if (result != RESULT_OK) return result;
    if (answer.payload.size() != n) return RESULT_ERROR;
    bytes->insert(bytes->end(), answer.payload.begin(), answer.payload.end());
    g_fPostWindowMessage(window, WM_COMM_PROGRESS, static_cast<int>(total),
                         static_cast<long>(bytes->size()));
  }
  return RESULT_OK;
}

}  // namespace

long CCommunicater::Download(const wxString& path, int command, wxEvtHandler* window, int mode, int) {
  if (!IsDownloadCommand(command)) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [path, command, window](CProgramPortChannel& c) -> long {
        std::vector<uint8_t> bytes;
        long result = RESULT_ERROR;
        if (g_fReadFileBytes(path, &bytes, nullptr) && bytes.size() <= kMaxTransferBytes)
          result = SendFile(c, command, bytes, window);
        g_fPostWindowMessage(window, WM_COMM_FILE_DONE, result == RESULT_OK ? 1 : 0, 0);
        return result;
      },
      mode == EXECUTE_WAIT,
      [window](long) { g_fPostWindowMessage(window, WM_COMM_FILE_DONE, 0, 0); });
}

long CCommunicater::Upload(const wxString& path, int command, wxEvtHandler* window, int mode, int) {
  if (!IsUploadCommand(command)) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [path, command, window](CProgramPortChannel& c) -> long {
        std::vector<uint8_t> bytes;
        long result = ReceiveFile(c, command, &bytes, window);
        if (result == RESULT_OK && !g_fWriteFileAtomic(path, bytes, nullptr)) result = RESULT_ERROR;
        g_fPostWindowMessage(window, WM_COMM_FILE_DONE, result == RESULT_OK ? 1 : 0, 0);
        return result;
      },
      mode == EXECUTE_WAIT,
      [window](long) { g_fPostWindowMessage(window, WM_COMM_FILE_DONE, 0, 0); });
}

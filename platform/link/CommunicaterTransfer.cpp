// File transfers: the file travels in chunks at known offsets, each in its
// own checked frame and acknowledged; the size is announced first and
// checked by the receiving end at the end.
#include <algorithm>

#include "platform/base/EventIds.h"
#include "platform/base/FileBytes.h"
#include "platform/base/FilePieceReader.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/FileDownload.h"
#include "platform/link/ProgramPortCommands.h"

namespace {

// Both tests accept every code between the first and last constant, so the values in each range
// must all be transfers of that direction.
bool IsDownloadCommand(int command) { return command >= CMD_DOWNLOAD && command <= CMD_DOWNLOAD_DATBLOCK; }
bool IsUploadCommand(int command) { return command >= CMD_UPLOAD && command <= CMD_UPLOAD_DATBLOCK; }

// Asks for the size, then requests chunks until that many bytes have arrived. On failure the
// buffer may hold part of the file, so use it only after RESULT_OK.
long ReceiveFile(CProgramPortChannel& c, int command, std::vector<uint8_t>* bytes,
                 wxEvtHandler* window) {
  tagPortFrame answer;
  long result = c.Exchange(PORT_UPLOAD_BEGIN, {static_cast<uint8_t>(command)}, &answer);
  if (result != RESULT_OK) return result;
  uint32_t total = 0;
  CPayloadReader header(answer.payload);
  // The header must be exactly one 32-bit size within the limit; this is checked before memory is
  // reserved for it. A size of 0 skips the loop and yields an empty file.
  if (!(header.U32(&total) && header.AtEnd()) || total > kMaxTransferBytes)
    return RESULT_ERROR;
  bytes->clear();
  bytes->reserve(total);
  while (bytes->size() < total) {
    const uint32_t offset = static_cast<uint32_t>(bytes->size());
    // The last chunk takes what is left: with a total of 1000 and chunks of 256, the request at
    // offset 768 asks for 232 bytes.
    const uint16_t n = static_cast<uint16_t>(std::min<uint32_t>(g_fTransferChunkBytes(c), total - offset));
    CPayloadWriter ask;
    ask.U32(offset).U16(n);
    result = c.Exchange(PORT_UPLOAD_CHUNK, ask.Data(), &answer);
    if (result != RESULT_OK) return result;
    // A piece of another length ends the transfer, because the next offset is taken from the
    // number of bytes collected so far.
    if (answer.payload.size() != n) return RESULT_ERROR;
    bytes->insert(bytes->end(), answer.payload.begin(), answer.payload.end());
    g_fPostWindowMessage(window, WM_COMM_PROGRESS, static_cast<int>(total),
                         static_cast<long>(bytes->size()));
  }
  return RESULT_OK;
}

}  // namespace

// A command outside the range is refused before anything is queued, so no WM_COMM_FILE_DONE
// follows.
long CCommunicater::Download(const wxString& path, int command, wxEvtHandler* window, int mode, int) {
  if (!IsDownloadCommand(command)) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [path, command, window](CProgramPortChannel& c) -> long {
        CFilePieceReader file;
        long result = RESULT_ERROR;
        // A file that cannot be opened or is too large sends nothing and still ends in the done
        // message with RESULT_ERROR. The limit is checked before the size is narrowed to 32 bits.
        if (file.Open(path, nullptr) && file.Size() <= kMaxTransferBytes)
          result = g_fSendFile(c, command, static_cast<uint32_t>(file.Size()),
                               [&file](uint32_t offset, std::span<uint8_t> piece) {
                                 return file.ReadAt(offset, piece, nullptr);
                               },
                               window);
        g_fPostWindowMessage(window, WM_COMM_FILE_DONE, result == RESULT_OK ? 1 : 0, result);
        return result;
      },
      mode == EXECUTE_WAIT,
      [window](long result) { g_fPostWindowMessage(window, WM_COMM_FILE_DONE, 0, result); }, JOB_TRANSFER);
}

long CCommunicater::Upload(const wxString& path, int command, wxEvtHandler* window, int mode, int) {
  if (!IsUploadCommand(command)) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [path, command, window](CProgramPortChannel& c) -> long {
        std::vector<uint8_t> bytes;
        long result = ReceiveFile(c, command, &bytes, window);
        // Written only once the whole file has arrived, so a broken transfer leaves whatever is at
        // the path untouched. A failed write is reported like a failed transfer.
        if (result == RESULT_OK && !g_fWriteFileAtomic(path, bytes, nullptr)) result = RESULT_ERROR;
        g_fPostWindowMessage(window, WM_COMM_FILE_DONE, result == RESULT_OK ? 1 : 0, result);
        return result;
      },
      mode == EXECUTE_WAIT,
      [window](long result) { g_fPostWindowMessage(window, WM_COMM_FILE_DONE, 0, result); }, JOB_TRANSFER);
}

// Sending a file to the controller: the begin request, the chunks, the end
// request. The file is read piece by piece as the chunks go out, so the
// controller works on one chunk while the next is read.
#pragma once
#include <wx/event.h>

#include <cstdint>
#include <functional>
#include <span>

#include "platform/link/ProgramPortChannel.h"

// The largest file either transfer direction takes.
constexpr uint32_t kMaxTransferBytes = 64u * 1024 * 1024;

// The chunk size for the line: a slow line takes chunks of about a quarter
// second, so that an answer never waits behind seconds of data.
uint32_t g_fTransferChunkBytes(const CProgramPortChannel& c);

// Fills `piece` with the file's bytes at `offset`; false when the file
// cannot give them.
using FilePieceSource = std::function<bool(uint32_t offset, std::span<uint8_t> piece)>;

// Sends a file of `size` bytes read through `readAt`, posting
// WM_COMM_PROGRESS per acknowledged chunk. A piece that cannot be read ends
// the transfer with RESULT_ERROR before the end request, so the controller
// never stores a file cut short.
long g_fSendFile(CProgramPortChannel& c, int command, uint32_t size, const FilePieceSource& readAt,
                 wxEvtHandler* window);

// Reads a regular file piece by piece at given offsets, so that a large file
// can be sent while it is read instead of after. The size is taken once at
// open; a file that ends before it, or runs on past it, while being read is
// a failed read, never a short or cut-off file read as if whole.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <span>

class CFilePieceReader {
 public:
  CFilePieceReader() = default;
  ~CFilePieceReader();
  CFilePieceReader(const CFilePieceReader&) = delete;
  CFilePieceReader& operator=(const CFilePieceReader&) = delete;

  // The same refusals as g_fReadFileBytes: only a regular file, at most
  // kMaxDataFileBytes, opened without waiting on it.
  bool Open(const wxString& path, wxString* error);
  uint64_t Size() const { return m_size; }
  // Fills `piece` from `offset`. The piece that reaches Size() also checks
  // that the file still ends there.
  bool ReadAt(uint64_t offset, std::span<uint8_t> piece, wxString* error);

 private:
  wxString m_path;
  int m_fd = -1;
  uint64_t m_size = 0;
};

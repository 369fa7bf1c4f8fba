/*
 * Holds one descriptor open between calls and serves positioned reads from it, judging each
 * request against the size recorded at open. Open comes first; when it fails the descriptor is -1
 * and ReadAt refuses every request.
 */
#include "platform/base/FilePieceReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/FileBytes.h"
#include "platform/base/InterfaceLanguage.h"

CFilePieceReader::~CFilePieceReader() {
  if (m_fd >= 0) ::close(m_fd);
}

bool CFilePieceReader::Open(const wxString& path, wxString* error) {
  if (m_fd >= 0) ::close(m_fd);
  m_path = path;
  m_size = 0;
  m_fd = g_fOpenFileToRead(path, &m_size, error);
  return m_fd >= 0;
}

bool CFilePieceReader::ReadAt(uint64_t offset, std::span<uint8_t> piece, wxString* error) {
  const wxString changed = g_fLocalText("the file changed while it was read", "读取过程中文件被修改");
  // Subtracting after the offset check keeps the sum from wrapping: with size 10 and offset 8, a
  // piece of 3 is refused because 2 bytes remain.
  if (m_fd < 0 || offset > m_size || piece.size() > m_size - offset) {
    if (error) *error = g_fCannotReadText(m_path, changed);
    return false;
  }
  std::size_t got = 0;
  while (got < piece.size()) {
    const ssize_t n = ::pread(m_fd, piece.data() + got, piece.size() - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (error) *error = g_fCannotReadText(m_path, wxString::FromUTF8(std::strerror(errno)));
      return false;
    }
    if (n == 0) {  // shorter than it was when opened
      if (error) *error = g_fCannotReadText(m_path, changed);
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  // One byte is tried past the end, and only a result of 0 proves the file has not grown. An empty
  // piece at offset Size() gets here too.
  if (offset + piece.size() == m_size) {
    uint8_t beyond;
    ssize_t n;
    do {
      n = ::pread(m_fd, &beyond, 1, static_cast<off_t>(m_size));
    } while (n < 0 && errno == EINTR);
    if (n != 0) {  // longer than it was, or unreadable at its end
      if (error) *error = g_fCannotReadText(m_path, n < 0 ? wxString::FromUTF8(std::strerror(errno)) : changed);
      return false;
    }
  }
  return true;
}

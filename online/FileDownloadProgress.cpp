/*
 * Writes download chunks to a file and works out the progress to show. An open descriptor in m_fd
 * marks a transfer in progress; errors and the end chunk reset it to -1, after which further
 * chunks are answered with DOWNLOAD_FAILED.
 */
#include "online/FileDownloadProgress.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

CFileDownloadProgress::~CFileDownloadProgress() { Close(); }

bool CFileDownloadProgress::Open(const wxString& path) {
  Close();
  // O_NOFOLLOW makes the open fail if the path's last part is a symbolic link.
  m_fd = ::open(path.utf8_string().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (m_fd < 0) m_error = wxString::FromUTF8(std::strerror(errno));
  m_received = 0;
  return m_fd >= 0;
}

void CFileDownloadProgress::Close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

int CFileDownloadProgress::Take(const tagDownloadChunk& chunk) {
  m_textChanged = false;
  if (chunk.error || m_fd < 0) {
    Close();
    return DOWNLOAD_FAILED;
  }
  if (chunk.end) {
    // A file that did not reach the disk is no complete download.
    const bool written = ::fsync(m_fd) == 0 && ::close(m_fd) == 0;
    m_fd = -1;
    return written ? DOWNLOAD_COMPLETE : DOWNLOAD_FAILED;
  }
  // write may take fewer bytes than asked, so the loop continues from where it stopped and retries
  // after a signal.
  for (std::size_t at = 0; at < chunk.data.size();) {
    const ssize_t n = ::write(m_fd, chunk.data.data() + at, chunk.data.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      m_error = wxString::FromUTF8(std::strerror(errno));
      Close();
      return DOWNLOAD_FAILED;
    }
    at += static_cast<std::size_t>(n);
  }
  m_received += chunk.data.size();
  wxString text;
  if (chunk.total > 0) {
    // 375 of 1000 bytes gives 37; the cap covers a server that sends more than it announced.
    const unsigned long long share = m_received * 100 / static_cast<unsigned long long>(chunk.total);
    m_percent = static_cast<int>(share > 100 ? 100 : share);
    text = wxString::Format("%d%%", m_percent);
  } else {
    m_percent = -1;
  }
  m_textChanged = text != m_percentText;
  m_percentText = text;
  return -1;
}

/*
 * Writes answers straight to the descriptor while nothing waits, and otherwise appends them to
 * m_bytes, whose unsent part starts at m_from. Bytes keep their order because Send never writes
 * past a waiting queue.
 */
#include "platform/link/sim/server/SimServerAnswerQueue.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

long CSimAnswerQueue::WriteNow(const uint8_t* data, std::size_t size) {
  std::size_t sent = 0;
  while (sent < size) {
    // A computer that went away must not end the whole process by SIGPIPE:
    // sockets are written without it, the terminal as a file.
    ssize_t n = send(m_fd, data + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    // MSG_DONTWAIT has no effect on write, so a terminal gives EAGAIN only if its descriptor is
    // non-blocking.
    if (n < 0 && errno == ENOTSOCK) n = write(m_fd, data + sent, size - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n <= 0) return -1;
    sent += static_cast<std::size_t>(n);
  }
  return static_cast<long>(sent);
}

bool CSimAnswerQueue::Send(const uint8_t* data, std::size_t size) {
  std::size_t sent = 0;
  if (!Waiting()) {
    const long n = WriteNow(data, size);
    if (n < 0) return false;
    sent = static_cast<std::size_t>(n);
    if (sent == size) return true;
    Clear();
    // The stall time starts when the queue does; appending to a waiting queue leaves it alone.
    m_since = Clock::now();
  }
  m_bytes.insert(m_bytes.end(), data + sent, data + size);
  return true;
}

bool CSimAnswerQueue::SendQueued() {
  if (!Waiting()) return true;
  const long n = WriteNow(m_bytes.data() + m_from, m_bytes.size() - m_from);
  if (n < 0) return false;
  // Taking nothing is no error, but m_since stays, so StalledFor keeps growing.
  if (n > 0) {
    m_from += static_cast<std::size_t>(n);
    m_since = Clock::now();
  }
  if (!Waiting()) Clear();
  return true;
}

void CSimAnswerQueue::Clear() {
  m_bytes.clear();
  m_from = 0;
}

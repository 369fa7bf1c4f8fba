#include "platform/link/FdTransport.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

CFdTransport::~CFdTransport() { close(m_fd); }

bool CFdTransport::Send(const uint8_t* data, std::size_t size) {
  while (size > 0) {
    // Sockets without SIGPIPE: a closed peer is a failed send, not the end of the program.
    const ssize_t n = m_kind == TERMINAL ? write(m_fd, data, size) : send(m_fd, data, size, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        // A slow line drains its buffer at its own pace: wait as long as that takes.
        const long drain = m_bytesPerSecond > 0 ? static_cast<long>(size) * 1000 / m_bytesPerSecond : 0;
        pollfd p{m_fd, POLLOUT, 0};
        if (poll(&p, 1, static_cast<int>(1000 + drain)) <= 0) return false;
        continue;
      }
      return false;
    }
    if (m_kind == DATAGRAM_SOCKET) return static_cast<std::size_t>(n) == size;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

int CFdTransport::Receive(uint8_t* buffer, std::size_t capacity, int timeoutMs) {
  pollfd p{m_fd, POLLIN, 0};
  int r;
  do {
    r = poll(&p, 1, timeoutMs);
  } while (r < 0 && errno == EINTR);
  if (r < 0) return -1;
  if (r == 0) return 0;
  const ssize_t n = read(m_fd, buffer, capacity);
  if (n < 0)
    return (errno == EAGAIN || errno == EINTR || (m_kind == DATAGRAM_SOCKET && errno == ECONNREFUSED)) ? 0 : -1;
  if (n == 0 && m_kind == STREAM_SOCKET) return -1;  // the peer closed
  return static_cast<int>(n);
}

void CFdTransport::DiscardInput() {
  if (m_kind == TERMINAL) {
    ioctl(m_fd, TCFLSH, 0);  // TCIFLUSH
    return;
  }
  uint8_t scratch[512];
  while (recv(m_fd, scratch, sizeof scratch, MSG_DONTWAIT) > 0) {
  }
}

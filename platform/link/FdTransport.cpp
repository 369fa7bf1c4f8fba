#include "platform/link/FdTransport.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iterator>

namespace {
constexpr std::size_t kMostDiscardedBytes = 1u << 20;
constexpr std::chrono::milliseconds kLongestDiscard{20};
}  // namespace

CFdTransport::~CFdTransport() { close(m_fd); }

bool CFdTransport::Send(const uint8_t* data, std::size_t size) {
  while (size > 0) {
    // Sockets without SIGPIPE: a closed peer is a failed send, not the end of the program.
    const ssize_t n = m_kind == TERMINAL ? write(m_fd, data, size) : send(m_fd, data, size, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN && AwaitRoom(size)) continue;
      return false;
    }
    if (m_kind == DATAGRAM_SOCKET) return static_cast<std::size_t>(n) == size;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool CFdTransport::SendPieces(std::span<const std::span<const uint8_t>> pieces) {
  if (m_kind == DATAGRAM_SOCKET) return IByteTransport::SendPieces(pieces);
  // A whole transfer window (three pieces a request) in one call.
  iovec vectors[256];
  if (pieces.size() > std::size(vectors)) return IByteTransport::SendPieces(pieces);
  std::size_t count = 0, left = 0;
  for (const auto& p : pieces) {
    if (p.empty()) continue;
    vectors[count++] = {const_cast<uint8_t*>(p.data()), p.size()};
    left += p.size();
  }
  iovec* next = vectors;
  while (left > 0) {
    msghdr message{};
    message.msg_iov = next;
    message.msg_iovlen = count - static_cast<std::size_t>(next - vectors);
    const ssize_t n = m_kind == TERMINAL ? writev(m_fd, next, static_cast<int>(message.msg_iovlen))
                                         : sendmsg(m_fd, &message, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR || (errno == EAGAIN && AwaitRoom(left))) continue;
      return false;
    }
    left -= static_cast<std::size_t>(n);
    // Step past what went out: whole pieces, then part of the next one.
    for (std::size_t sent = static_cast<std::size_t>(n); sent > 0;) {
      const std::size_t step = std::min(sent, next->iov_len);
      next->iov_base = static_cast<uint8_t*>(next->iov_base) + step;
      next->iov_len -= step;
      sent -= step;
      if (next->iov_len == 0) ++next;
    }
  }
  return true;
}

bool CFdTransport::AwaitRoom(std::size_t size) {
  // A slow line drains its buffer at its own pace: wait as long as that takes.
  const long drain = m_bytesPerSecond > 0 ? static_cast<long>(size) * 1000 / m_bytesPerSecond : 0;
  pollfd p{m_fd, POLLOUT, 0};
  return poll(&p, 1, static_cast<int>(1000 + drain)) > 0;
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

bool g_fDescriptorPeerClosed(int fd, bool socket) {
  pollfd p{fd, static_cast<short>(POLLIN | (socket ? POLLRDHUP : 0)), 0};
  if (poll(&p, 1, 0) <= 0) return false;
  if (p.revents & (POLLHUP | POLLERR | POLLNVAL | POLLRDHUP)) return true;
  // Bytes waiting are a late answer, not the end.
  uint8_t byte;
  return socket && (p.revents & POLLIN) && recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

bool CFdTransport::PeerClosed() {
  return m_kind != DATAGRAM_SOCKET && g_fDescriptorPeerClosed(m_fd, m_kind == STREAM_SOCKET);
}

void CFdTransport::DiscardInput() {
  if (m_kind == TERMINAL) {
    ioctl(m_fd, TCFLSH, 0);  // TCIFLUSH
    return;
  }
  // Only what lay waiting when the discard began, and never for long: a
  // peer that streams without end must not keep the request from going out.
  int waiting = 0;
  if (ioctl(m_fd, FIONREAD, &waiting) < 0 || waiting <= 0) return;
  std::size_t left = std::min<std::size_t>(static_cast<std::size_t>(waiting), kMostDiscardedBytes);
  const auto deadline = std::chrono::steady_clock::now() + kLongestDiscard;
  uint8_t scratch[4096];
  while (left > 0 && std::chrono::steady_clock::now() < deadline) {
    const ssize_t n = recv(m_fd, scratch, std::min(left, sizeof scratch), MSG_DONTWAIT);
    if (n <= 0) return;
    left -= static_cast<std::size_t>(n);
  }
}

#include "platform/link/SocketTransport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

class CSocketTransport : public IByteTransport {
 public:
  CSocketTransport(int fd, bool datagram) : m_fd(fd), m_datagram(datagram) {}
  ~CSocketTransport() override { close(m_fd); }

  bool Send(const uint8_t* data, std::size_t size) override {
    while (size > 0) {
      const ssize_t n = send(m_fd, data, size, MSG_NOSIGNAL);
      if (n < 0) {
        if (errno == EINTR) continue;
        if (errno == EAGAIN) {
          pollfd p{m_fd, POLLOUT, 0};
          if (poll(&p, 1, 1000) <= 0) return false;
          continue;
        }
        return false;
      }
      if (m_datagram) return static_cast<std::size_t>(n) == size;
      data += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  int Receive(uint8_t* buffer, std::size_t capacity, int timeoutMs) override {
    pollfd p{m_fd, POLLIN, 0};
    int r;
    do {
      r = poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    if (r < 0) return -1;
    if (r == 0) return 0;
    const ssize_t n = recv(m_fd, buffer, capacity, 0);
    if (n < 0) return (errno == EAGAIN || errno == EINTR || (m_datagram && errno == ECONNREFUSED)) ? 0 : -1;
    if (n == 0 && !m_datagram) return -1;  // peer closed
    return static_cast<int>(n);
  }

  void DiscardInput() override {
    uint8_t scratch[512];
    while (recv(m_fd, scratch, sizeof scratch, MSG_DONTWAIT) > 0) {
    }
  }

 private:
  int m_fd;
  bool m_datagram;
};

sockaddr_in Endpoint(uint32_t address, int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(address);
  return a;
}

}  // namespace

std::unique_ptr<IByteTransport> g_fConnectTcp(uint32_t address, int port, int timeoutMs) {
  if (port <= 0 || port > 65535) return nullptr;
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  const sockaddr_in to = Endpoint(address, port);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
    if (errno != EINPROGRESS) {
      close(fd);
      return nullptr;
    }
    pollfd p{fd, POLLOUT, 0};
    int error = 0;
    socklen_t length = sizeof error;
    if (poll(&p, 1, timeoutMs) <= 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) < 0 ||
        error != 0) {
      close(fd);
      return nullptr;
    }
  }
  const int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return std::make_unique<CSocketTransport>(fd, false);
}

std::unique_ptr<IByteTransport> g_fOpenUdp(uint32_t address, int port) {
  if (port <= 0 || port > 65535) return nullptr;
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  const sockaddr_in to = Endpoint(address, port);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<CSocketTransport>(fd, true);
}

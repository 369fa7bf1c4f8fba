/*
 * Opens non-blocking IPv4 sockets, ties each to one peer and hands it to a CFdTransport. A failure
 * before that closes the socket and gives null.
 */
#include "platform/link/SocketTransport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/link/FdTransport.h"

namespace {

sockaddr_in Endpoint(uint32_t address, int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  // Port and address come in host byte order and the socket calls take network order.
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
    // A failed connection also ends the poll, so only SO_ERROR tells whether it was made.
    if (poll(&p, 1, timeoutMs) <= 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) < 0 ||
        error != 0) {
      close(fd);
      return nullptr;
    }
  }
  const int one = 1;
  // Without this a small request could be held back until earlier data is acknowledged.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return std::make_unique<CFdTransport>(fd, CFdTransport::STREAM_SOCKET);
}

std::unique_ptr<IByteTransport> g_fOpenUdp(uint32_t address, int port) {
  if (port <= 0 || port > 65535) return nullptr;
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  const sockaddr_in to = Endpoint(address, port);
  // Sends nothing: it only fixes the peer, so success does not show that a controller is there.
  if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<CFdTransport>(fd, CFdTransport::DATAGRAM_SOCKET);
}

// Test support: a responder on the loopback broadcast address (a free
// port) that answers every search request with the same datagrams.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "platform/link/DeviceSearch.h"

// The constructor binds the socket and starts the thread, and the destructor stops and joins it,
// so replies go out for as long as the object lives.
class ScriptedResponder {
 public:
  explicit ScriptedResponder(std::vector<std::vector<uint8_t>> replies) : m_replies(std::move(replies)) {
    m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(0x7FFFFFFF);
    socklen_t length = sizeof a;
    if (bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &length) == 0)
      m_port = ntohs(a.sin_port);
    if (pipe(m_stop) == 0) m_thread = std::thread([this] { Serve(); });
  }
  ~ScriptedResponder() {
    // The byte makes p[1].revents non-zero in Serve. Its poll has no timeout, so without the byte
    // the join could wait forever.
    if (m_thread.joinable()) {
      (void)!write(m_stop[1], "x", 1);
      m_thread.join();
      close(m_stop[0]);
      close(m_stop[1]);
    }
    close(m_fd);
  }
  int Port() const { return m_port; }

 private:
  void Serve() {
    for (;;) {
      pollfd p[2] = {{m_fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
      if (poll(p, 2, -1) <= 0 || p[1].revents) return;
      uint8_t buffer[64];
      sockaddr_in from{};
      socklen_t length = sizeof from;
      const ssize_t n = recvfrom(m_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
      // Datagrams that are not search requests get no reply, and the thread goes on waiting.
      if (n <= 0 || !g_fIsSearchRequest(std::vector<uint8_t>(buffer, buffer + n))) continue;
      for (const auto& reply : m_replies)
        sendto(m_fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
    }
  }
  std::vector<std::vector<uint8_t>> m_replies;
  int m_fd = -1;
  int m_port = 0;
  int m_stop[2] = {-1, -1};
  std::thread m_thread;
};


// A computer on the simulated controller's programming port over loopback
// TCP that writes request frames and reads answer frames itself, for tests
// and benchmarks that need requests cut, withheld or left unread.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "platform/link/ProgramPortFrame.h"

class CRawConnection {
 public:
  // `receiveBuffer` > 0 makes the socket's receive buffer that small, so a
  // computer that does not read fills it soon.
  explicit CRawConnection(int port, int receiveBuffer = 0) {
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0) setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    m_connected = connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~CRawConnection() { close(m_fd); }
  CRawConnection(const CRawConnection&) = delete;
  CRawConnection& operator=(const CRawConnection&) = delete;
  bool Connected() const { return m_connected; }
  int Fd() const { return m_fd; }
  bool Send(const std::vector<uint8_t>& bytes) {
    return write(m_fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }
  // Reads until `count` answers in all arrived (or nothing came for 5 s);
  // the statuses of the answers taken.
  std::vector<int> Answers(std::size_t count) {
    while (m_statuses.size() < count) {
      tagPortFrame frame;
      std::size_t used = 0;
      const EnumFrameScan scan = g_fScanFrame(m_input.data(), m_input.size(), true, &frame, &used);
      m_input.erase(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(used));
      if (scan == FRAME_COMPLETE) m_statuses.push_back(frame.nStatus);
      if (scan != FRAME_INCOMPLETE) continue;
      pollfd p{m_fd, POLLIN, 0};
      if (poll(&p, 1, 5000) <= 0) break;
      uint8_t buffer[4096];
      const ssize_t n = read(m_fd, buffer, sizeof buffer);
      if (n <= 0) break;
      m_input.insert(m_input.end(), buffer, buffer + n);
    }
    return m_statuses;
  }
  // Whether the controller ends the connection within `timeoutMs`, read or
  // not what it sent.
  bool ClosedByController(int timeoutMs) {
    pollfd p{m_fd, POLLRDHUP, 0};
    return poll(&p, 1, timeoutMs) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR));
  }

 private:
  int m_fd = -1;
  bool m_connected = false;
  std::vector<uint8_t> m_input;
  std::vector<int> m_statuses;
};

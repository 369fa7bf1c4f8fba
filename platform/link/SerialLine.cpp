#include "platform/link/SerialLine.h"

#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace {

class CSerialTransport : public IByteTransport {
 public:
  explicit CSerialTransport(int fd) : m_fd(fd) {}
  ~CSerialTransport() override { close(m_fd); }

  bool Send(const uint8_t* data, std::size_t size) override {
    while (size > 0) {
      const ssize_t n = write(m_fd, data, size);
      if (n < 0) {
        if (errno == EINTR) continue;
        if (errno == EAGAIN) {
          pollfd p{m_fd, POLLOUT, 0};
          if (poll(&p, 1, 1000) <= 0) return false;
          continue;
        }
        return false;
      }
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
    const ssize_t n = read(m_fd, buffer, capacity);
    if (n < 0) return (errno == EAGAIN || errno == EINTR) ? 0 : -1;
    return static_cast<int>(n);
  }

  void DiscardInput() override { ioctl(m_fd, TCFLSH, TCIFLUSH); }

 private:
  int m_fd;
};

}  // namespace

bool g_fSetSerialLine(int fd, int baud, int dataBits, int stopBits, int parity) {
  if (baud <= 0) return false;
  termios2 tio{};
  if (ioctl(fd, TCGETS2, &tio) < 0) return false;
  tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
  tio.c_oflag &= ~OPOST;
  tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | CBAUD | (CBAUD << IBSHIFT));
  tio.c_cflag |= (dataBits == 7 ? CS7 : CS8) | CREAD | CLOCAL | BOTHER | (BOTHER << IBSHIFT);
  if (stopBits == 2) tio.c_cflag |= CSTOPB;
  if (parity == 1) tio.c_cflag |= PARENB | PARODD;
  if (parity == 2) tio.c_cflag |= PARENB;
  tio.c_ispeed = static_cast<speed_t>(baud);
  tio.c_ospeed = static_cast<speed_t>(baud);
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  return ioctl(fd, TCSETS2, &tio) == 0;
}

int g_fGetSerialSpeed(int fd) {
  termios2 tio{};
  if (ioctl(fd, TCGETS2, &tio) < 0) return -1;
  return static_cast<int>(tio.c_ospeed);
}

std::unique_ptr<IByteTransport> g_fOpenSerial(const wxString& device, int baud, int dataBits,
                                              int stopBits, int parity) {
  const int fd = open(device.utf8_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  if (!isatty(fd) || !g_fSetSerialLine(fd, baud, dataBits, stopBits, parity)) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<CSerialTransport>(fd);
}

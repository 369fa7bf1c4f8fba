/*
 * Opens a serial device and makes it a raw line by reading its settings, changing the bits that
 * matter and writing them back. The descriptor passes to a CFdTransport only after that worked.
 */
#include "platform/link/SerialLine.h"

#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/link/FdTransport.h"


bool g_fSetSerialLine(int fd, int baud, int dataBits, int stopBits, int parity) {
  if (baud <= 0) return false;
  termios2 tio{};
  if (ioctl(fd, TCGETS2, &tio) < 0) return false;
  tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
  tio.c_oflag &= ~OPOST;
  tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // BOTHER is a value in the CBAUD field, not a flag of its own: bits left from an earlier speed
  // would spoil it.
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | CBAUD | (CBAUD << IBSHIFT));
  tio.c_cflag |= (dataBits == 7 ? CS7 : CS8) | CREAD | CLOCAL | BOTHER | (BOTHER << IBSHIFT);
  if (stopBits == 2) tio.c_cflag |= CSTOPB;
  // 1 is odd, 2 is even, other values mean no parity.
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
  // A byte takes about ten bit times with its start and stop bits: 9600 baud gives 960 bytes a
  // second.
  return std::make_unique<CFdTransport>(fd, CFdTransport::TERMINAL, baud / 10);
}

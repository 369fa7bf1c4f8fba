// The controller link over loopback TCP against the simulated controller's
// server: (1) a full-capacity download beside a raw TCP copy of the same
// bytes and a copy that checks every piece as the download does, (2) one
// watch cycle of 1,000 elements. Prints each figure beside
// its aim. BENCH_LINK_ROUNDS sets the number of rounds of (1) (the best
// counts; thousands give a profiler enough samples), BENCH_LINK_DOWNLOAD_ONLY
// skips (2).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/testing/TempFolder.h"
#include "platform/base/Crc16.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/tests/FakeController.h"
#include "platform/link/tests/TcpLinkSetup.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A raw copy through one loopback TCP connection kept open across rounds,
// as the download's link keeps its connection and the controller its
// serving thread: a round times the bytes and the one-byte answer that
// says they all arrived, nothing of the set-up. A checked copy is the least
// any checked transfer does: the sender adds a CRC-16/MODBUS to every piece
// of a download chunk's size, the receiver keeps the bytes and checks each
// piece.
class CRawTcpCopy {
 public:
  CRawTcpCopy(std::size_t bytes, bool checked) : m_bytes(bytes), m_checked(checked) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length);
    m_reader = std::thread([listener, bytes, checked] {
      const int fd = accept(listener, nullptr, nullptr);
      close(listener);
      if (checked) ServeChecked(fd, bytes);
      else ServeRaw(fd, bytes);
      close(fd);
    });
    m_fd = socket(AF_INET, SOCK_STREAM, 0);
    connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  }
  ~CRawTcpCopy() {
    close(m_fd);
    m_reader.join();
  }
  // One copy of `data`; bytes per second.
  double Round(const std::vector<char>& data) {
    const auto start = Clock::now();
    if (m_checked) SendChecked(data);
    else WriteAll(m_fd, data.data(), m_bytes);
    char ack;
    if (read(m_fd, &ack, 1) < 0) {
    }
    return static_cast<double>(m_bytes) / Seconds(Clock::now() - start);
  }

 private:
  static constexpr std::size_t kPiece = kFileChunkBytes;

  static bool WriteAll(int fd, const char* data, std::size_t size) {
    for (std::size_t sent = 0; sent < size;) {
      const ssize_t n = write(fd, data + sent, size - sent);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }
  static bool ReadAll(int fd, char* data, std::size_t size) {
    for (std::size_t got = 0; got < size;) {
      const ssize_t n = read(fd, data + got, size - got);
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    return true;
  }
  static void ServeRaw(int fd, std::size_t bytes) {
    std::vector<char> buffer(65536);
    for (bool open = true; open;) {
      for (std::size_t got = 0; got < bytes;) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n <= 0) return;
        got += static_cast<std::size_t>(n);
      }
      const char ack = 1;
      open = write(fd, &ack, 1) == 1;
    }
  }
  static void ServeChecked(int fd, std::size_t bytes) {
    std::vector<char> stored(bytes);
    for (bool open = true; open;) {
      char ok = 1;
      for (std::size_t at = 0; open && at < bytes; at += kPiece) {
        const std::size_t n = std::min(kPiece, bytes - at);
        uint8_t check[2];
        open = ReadAll(fd, stored.data() + at, n) && ReadAll(fd, reinterpret_cast<char*>(check), 2);
        const uint16_t crc = g_fCrc16Modbus(reinterpret_cast<const uint8_t*>(stored.data() + at), n);
        if (check[0] != (crc & 0xFF) || check[1] != (crc >> 8)) ok = 0;
      }
      open = open && write(fd, &ok, 1) == 1;
    }
  }
  void SendChecked(const std::vector<char>& data) {
    for (std::size_t at = 0; at < m_bytes; at += kPiece) {
      const std::size_t n = std::min(kPiece, m_bytes - at);
      const uint16_t crc = g_fCrc16Modbus(reinterpret_cast<const uint8_t*>(data.data() + at), n);
      uint8_t check[2] = {static_cast<uint8_t>(crc & 0xFF), static_cast<uint8_t>(crc >> 8)};
      iovec pieces[2] = {{const_cast<char*>(data.data() + at), n}, {check, 2}};
      if (writev(m_fd, pieces, 2) != static_cast<ssize_t>(n + 2)) return;  // loopback takes it whole
    }
  }

  std::size_t m_bytes;
  bool m_checked;
  int m_fd = -1;
  std::thread m_reader;
};

}  // namespace

int main() {
  wxInitializer toolkit;
  ScopedSettingsFolder settings;
  CResourceCenter::m_pSimpleDatas->LoadFromReg();
  CFakeController controller;
  tagFaultPlan faults;
  CPlcSimServer server(controller, faults);
  wxString error;
  tagSimServerOptions options;
  if (!server.Start(options, &error)) {
    std::fprintf(stderr, "bench_link: %s\n", error.utf8_str().data());
    return 1;
  }
  auto link = g_fNewLoopbackTcpLink(server.GetTcpPort());

  // (1) The largest program image of the series (64K steps of 4 bytes plus
  // tables): 1 MiB.
  constexpr std::size_t kImage = 1024 * 1024;
  TempFolder folder;
  const auto file = folder.Write("PLCAPP.UCD", std::string(kImage, '\x5A'));
  double best = 0;
  // The best of several rounds for both figures: on a shared machine a
  // single round mostly measures the neighbours.
  const int rounds = getenv("BENCH_LINK_ROUNDS") ? std::max(1, atoi(getenv("BENCH_LINK_ROUNDS"))) : 20;
  for (int round = 0; round < rounds; ++round) {
    const auto start = Clock::now();
    if (CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, nullptr, 1, 0) != 1) {
      std::fprintf(stderr, "bench_link: the download failed\n");
      return 1;
    }
    best = std::max(best, static_cast<double>(kImage) / Seconds(Clock::now() - start));
  }
  double raw = 0, checked = 0;
  {
    const std::vector<char> image(kImage, '\x5A');  // the downloaded bytes
    CRawTcpCopy copy(kImage, false), checkedCopy(kImage, true);
    for (int round = 0; round < rounds; ++round) {
      raw = std::max(raw, copy.Round(image));
      checked = std::max(checked, checkedCopy.Round(image));
    }
  }
  std::printf("download of %zu bytes over loopback TCP: %.1f MB/s; raw TCP copy %.1f MB/s; ratio %.2f "
              "(aim: at least 0.50)\n",
              kImage, best / 1e6, raw / 1e6, best / raw);
  std::printf("checked copy (a check word per %u bytes, bytes kept): %.1f MB/s; ratio to the raw copy %.2f\n",
              static_cast<unsigned>(kFileChunkBytes), checked / 1e6, checked / raw);

  if (getenv("BENCH_LINK_DOWNLOAD_ONLY")) return 0;
  // (2) One watch cycle of 1,000 word elements.
  CSoftAddrMap watch;
  for (int i = 0; i < 1000; ++i) {
    tagSoftAddr e;
    e.strElemName = wxString::Format("D%d", i);
    e.nDataType = 2;
    controller.memory[e.strElemName] = {static_cast<uint16_t>(i)};
    watch.SetAt(wxString(wxUniChar(2)) + e.strElemName, e);
  }
  CMonitElemBuffer buffer;
  buffer.WriteMonitBuf(&watch);
  if (CCommunicater::WriteWatchElem(0, 0, &buffer, nullptr, 1, 0) != 1) {
    std::fprintf(stderr, "bench_link: the watch list was refused\n");
    return 1;
  }
  std::size_t sent0 = 0, received0 = 0, sent1 = 0, received1 = 0;
  link->GetTraffic(&sent0, &received0);
  constexpr int kCycles = 2000;
  const auto start = Clock::now();
  for (int i = 0; i < kCycles; ++i) CCommunicater::ReadWatchElemValue(&buffer, nullptr, 1, 0);
  const double seconds = Seconds(Clock::now() - start);
  link->GetTraffic(&sent1, &received1);
  const double perCycle = static_cast<double>((sent1 - sent0) + (received1 - received0)) / kCycles;
  std::printf("watch cycle of 1000 elements: %.3f ms per cycle, %.0f cycles/s (aim: under 2.5 ms)\n",
              seconds * 1000 / kCycles, kCycles / seconds);
  std::printf("bytes per cycle: %.0f for a payload of 2000; ratio %.3f (aim: at most 1.2)\n", perCycle,
              perCycle / 2000);
  CCommunicater::SetCurrentLink(nullptr);
  server.Stop();
  return 0;
}

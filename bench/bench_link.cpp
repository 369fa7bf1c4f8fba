// The controller link over loopback TCP against the simulated controller's
// server: (1) a full-capacity download beside a raw TCP copy of the same
// bytes and a copy that checks every piece as the download does, (2) one
// watch cycle of 1,000 elements. Prints each figure beside
// its aim. BENCH_LINK_ROUNDS sets the number of rounds of (1) (at least ten;
// the medians count; thousands give a profiler enough samples),
// BENCH_LINK_DOWNLOAD_ONLY skips (2).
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
// says they all arrived, nothing of the set-up. Both ends set TCP_NODELAY,
// as the link and the controller do. A checked copy is the least any
// checked transfer does: the sender adds a CRC-16/MODBUS to every piece of
// a download chunk's size and hands a window of pieces to one writev (the
// download sends its window in one write); the receiver reads what has
// arrived into the kept bytes in large reads and checks each piece.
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
      NoDelay(fd);
      if (checked) ServeChecked(fd, bytes);
      else ServeRaw(fd, bytes);
      close(fd);
    });
    m_fd = socket(AF_INET, SOCK_STREAM, 0);
    connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    NoDelay(m_fd);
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
  static constexpr std::size_t kWindow = 8;  // pieces a writev

  static void NoDelay(int fd) {
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  }
  static bool WriteAll(int fd, const char* data, std::size_t size) {
    for (std::size_t sent = 0; sent < size;) {
      const ssize_t n = write(fd, data + sent, size - sent);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }
  static void ServeRaw(int fd, std::size_t bytes) {
    std::vector<char> buffer(512 * 1024);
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
    // The stream is pieces of kPiece bytes (the last one shorter), each
    // followed by its check word; the bytes are kept as they arrive.
    const std::size_t pieces = (bytes + kPiece - 1) / kPiece;
    std::vector<char> stored(bytes + 2 * pieces);
    for (bool open = true; open;) {
      char ok = 1;
      std::size_t got = 0, checkedPieces = 0, at = 0;
      while (open && checkedPieces < pieces) {
        const ssize_t n = read(fd, stored.data() + got, stored.size() - got);
        open = n > 0;
        if (!open) break;
        got += static_cast<std::size_t>(n);
        for (;;) {  // every piece that is whole
          const std::size_t size = std::min(kPiece, bytes - checkedPieces * kPiece);
          if (got < at + size + 2) break;
          const auto* p = reinterpret_cast<const uint8_t*>(stored.data() + at);
          const uint16_t crc = g_fCrc16Modbus(p, size);
          if (p[size] != (crc & 0xFF) || p[size + 1] != (crc >> 8)) ok = 0;
          at += size + 2;
          if (++checkedPieces == pieces) break;
        }
      }
      open = open && write(fd, &ok, 1) == 1;
    }
  }
  void SendChecked(const std::vector<char>& data) {
    uint8_t checks[kWindow][2];
    for (std::size_t at = 0; at < m_bytes;) {
      iovec vectors[2 * kWindow];
      std::size_t count = 0, total = 0;
      for (std::size_t k = 0; k < kWindow && at < m_bytes; ++k, at += kPiece) {
        const std::size_t n = std::min(kPiece, m_bytes - at);
        const uint16_t crc = g_fCrc16Modbus(reinterpret_cast<const uint8_t*>(data.data() + at), n);
        checks[k][0] = static_cast<uint8_t>(crc & 0xFF);
        checks[k][1] = static_cast<uint8_t>(crc >> 8);
        vectors[count++] = {const_cast<char*>(data.data() + at), n};
        vectors[count++] = {checks[k], 2};
        total += n + 2;
      }
      for (iovec* v = vectors; total > 0;) {
        ssize_t n = writev(m_fd, v, static_cast<int>(vectors + count - v));
        if (n <= 0) return;
        total -= static_cast<std::size_t>(n);
        while (n > 0 && static_cast<std::size_t>(n) >= v->iov_len) n -= static_cast<ssize_t>((v++)->iov_len);
        if (n > 0) {
          v->iov_base = static_cast<char*>(v->iov_base) + n;
          v->iov_len -= static_cast<std::size_t>(n);
        }
      }
    }
  }

  std::size_t m_bytes;
  bool m_checked;
  int m_fd = -1;
  std::thread m_reader;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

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
  // Each round times the download, the raw copy and the checked copy back
  // to back, so that a busy moment of the neighbours falls on all three;
  // the figures are the medians over the rounds.
  const int rounds = getenv("BENCH_LINK_ROUNDS") ? std::max(10, atoi(getenv("BENCH_LINK_ROUNDS"))) : 20;
  std::vector<double> download, raw, checked, toRaw, toChecked;
  {
    const std::vector<char> image(kImage, '\x5A');  // the downloaded bytes
    CRawTcpCopy copy(kImage, false), checkedCopy(kImage, true);
    for (int round = 0; round < rounds; ++round) {
      const auto start = Clock::now();
      if (CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, nullptr, 1, 0) != 1) {
        std::fprintf(stderr, "bench_link: the download failed\n");
        return 1;
      }
      download.push_back(static_cast<double>(kImage) / Seconds(Clock::now() - start));
      raw.push_back(copy.Round(image));
      checked.push_back(checkedCopy.Round(image));
      toRaw.push_back(download.back() / raw.back());
      toChecked.push_back(download.back() / checked.back());
    }
  }
  std::printf("download of %zu bytes over loopback TCP, median of %d rounds: %.1f MB/s; raw TCP copy %.1f MB/s; "
              "checked copy (a check word per %u bytes, bytes kept) %.1f MB/s\n",
              kImage, rounds, Median(download) / 1e6, Median(raw) / 1e6, static_cast<unsigned>(kFileChunkBytes),
              Median(checked) / 1e6);
  std::printf("download / raw copy: %.2f (aim: at least 0.50)\n", Median(toRaw));
  std::printf("download / checked copy: %.2f; checked copy / raw copy: %.2f\n", Median(toChecked),
              Median(checked) / Median(raw));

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
  // A read given while the last one still runs is skipped (monitoring
  // keeps one in flight): each cycle waits until the link is idle, so every
  // one counted is read.
  for (int i = 0; i < kCycles; ++i) {
    CCommunicater::ReadWatchElemValue(&buffer, nullptr, 1, 0);
    link->Flush();
  }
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

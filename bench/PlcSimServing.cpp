#include "bench/PlcSimServing.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/link/LinkTypes.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/ProgramPortFrame.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/engine/testing/SimImageBuilder.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/sim/server/SimControllerTarget.h"
#include "platform/link/sim/server/SimScanThread.h"
#include "platform/link/testing/RawPortConnection.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kAimWorstWaitMs = 100;
constexpr double kAnswerOwnMs = 10;

std::vector<uint8_t> Joined(const std::vector<std::vector<uint8_t>>& frames) {
  std::vector<uint8_t> bytes;
  for (const auto& f : frames) bytes.insert(bytes.end(), f.begin(), f.end());
  return bytes;
}

// The well-behaved computer: asks for the run state every 5 ms for
// `seconds` and gives the longest round trip in milliseconds (-1: an
// answer never came).
double WorstWait(CRawConnection& computer, double seconds) {
  if (!computer.Connected()) return -1;
  const std::size_t before = computer.Answers(0).size();
  double worst = 0;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (std::size_t i = 0; Clock::now() < end; ++i) {
    const auto start = Clock::now();
    if (!computer.Send(g_fEncodeRequest(static_cast<uint8_t>(i), PORT_GET_STATE, {})) ||
        computer.Answers(before + i + 1).size() != before + i + 1)
      return -1;
    worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return worst;
}

// The hostile computers of one run, kept busy by a thread of their own.
class CHostilePeers {
 public:
  explicit CHostilePeers(int port) {
    // Five that ask for 32 MiB of answers each and read none.
    CPayloadWriter read;
    read.Text({'D', '0'}).U16(16384);
    std::vector<std::vector<uint8_t>> reads;
    for (int k = 1; k <= 1000; ++k) reads.push_back(g_fEncodeRequest(static_cast<uint8_t>(k), PORT_READ_WORDS, read.Data()));
    for (int i = 0; i < 5; ++i) {
      m_slow.push_back(std::make_unique<CRawConnection>(port, 4096));
      m_slow.back()->Send(Joined(reads));
    }
    // Ten that each begin a 48 MiB download and send its chunks as fast as
    // the controller takes them; one at a time is let in.
    CPayloadWriter begin;
    begin.U8(CMD_DOWNLOAD).U32(48u << 20);
    for (int i = 0; i < 10; ++i) {
      m_downloads.push_back(std::make_unique<CRawConnection>(port));
      m_downloads.back()->Send(g_fEncodeRequest(0, PORT_FILE_BEGIN, begin.Data()));
      fcntl(m_downloads.back()->Fd(), F_SETFL, O_NONBLOCK);
    }
    // One that streams frame starts without end.
    m_garbage = std::make_unique<CRawConnection>(port);
    fcntl(m_garbage->Fd(), F_SETFL, O_NONBLOCK);
    // A thousand that connect and say nothing.
    for (int i = 0; i < 1000; ++i) m_idle.push_back(std::make_unique<CRawConnection>(port));
    m_thread = std::thread([this] { Work(); });
  }
  ~CHostilePeers() {
    m_stop = true;
    m_thread.join();
  }

 private:
  void Work() {
    const std::vector<uint8_t> garbage(64 * 1024, 0x5A);
    std::vector<uint8_t> chunk(32764, 0x42);
    std::vector<uint32_t> offsets(m_downloads.size(), 0);
    uint8_t sink[65536];
    while (!m_stop) {
      if (send(m_garbage->Fd(), garbage.data(), garbage.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
      }
      for (std::size_t i = 0; i < m_downloads.size(); ++i) {
        const int fd = m_downloads[i]->Fd();
        while (recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
        }
        CPayloadWriter w;
        w.U32(offsets[i]).Bytes(chunk.data(), chunk.size());
        const std::vector<uint8_t> frame = g_fEncodeRequest(static_cast<uint8_t>(offsets[i] >> 15), PORT_FILE_CHUNK, w.Data());
        if (send(fd, frame.data(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(frame.size()))
          offsets[i] = (offsets[i] + static_cast<uint32_t>(chunk.size())) % (48u << 20);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::vector<std::unique_ptr<CRawConnection>> m_slow, m_downloads, m_idle;
  std::unique_ptr<CRawConnection> m_garbage;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

}  // namespace

bool g_fBenchServingUnderHostilePeers(CSimController& plc) {
  // Room for a thousand idle connections on our side.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 4096) {
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
    setrlimit(RLIMIT_NOFILE, &files);
  }
  CSimControllerTarget target(plc);
  tagFaultPlan faults;
  CPlcSimServer server(target, faults);
  tagSimServerOptions options;
  options.nTcpPort = 0;
  int refusedNotices = 0;
  options.onNotice = [&refusedNotices](const std::string&) { ++refusedNotices; };
  wxString error;
  if (!server.Start(options, &error)) {
    std::printf("the server did not start: %s\n", error.utf8_str().data());
    return false;
  }
  // A small program scanning all the while, as a controller in RUN does.
  plc.Format();
  plc.DownloadFile(SIM_FILE_UCD, CSimImageBuilder("HX5E").Main({"LD SM0", "MOV K5 D0", "OUT Y0"}).Build());
  plc.Run();
  double hostile = 0, endless = 0;
  {
    CSimScanThread scanning(plc, server.ControllerLock());
    // Connected before the thousand idle ones take the remaining places.
    CRawConnection computer(server.GetTcpPort());
    const double alone = WorstWait(computer, 1.0);
    {
      CHostilePeers peers(server.GetTcpPort());
      hostile = WorstWait(computer, 3.0);
    }
    std::printf("serving: worst wait of a computer that behaves: %.1f ms alone, %.1f ms beside 5 computers that do "
                "not read, 10 downloads of 48 MiB, an endless stream of frame starts and 1000 idle connections "
                "(aim < %.0f ms): %s\n",
                alone, hostile, kAimWorstWaitMs, hostile >= 0 && hostile < kAimWorstWaitMs ? "met" : "NOT met");
  }
  // An endless program: the watchdog ends its scan, the ports answer between scans.
  std::vector<std::string> lines{"LD SM0", "FOR K32767", "FOR K32767"};
  lines.insert(lines.end(), 2000, "MOV K1 D0");
  lines.insert(lines.end(), {"NEXT", "NEXT"});
  {
    std::lock_guard<std::mutex> guard(server.ControllerLock());
    plc.Stop();
    plc.DownloadFile(SIM_FILE_UCD, CSimImageBuilder("HX5E").Main(lines).Build());
    plc.Run();
  }
  {
    CSimScanThread scanning(plc, server.ControllerLock());
    CRawConnection computer(server.GetTcpPort());
    endless = WorstWait(computer, 1.0);
  }
  // A request that comes as the scan begins waits the whole scan, which
  // the watchdog ends once it has passed its time.
  std::printf("serving: worst wait while an endless program runs: %.1f ms (aim <= one watchdog time, 200 ms, "
              "and the answer's own %.0f ms): %s\n",
              endless, kAnswerOwnMs, endless >= 0 && endless <= 200 + kAnswerOwnMs ? "met" : "NOT met");
  server.Stop();
  return true;
}

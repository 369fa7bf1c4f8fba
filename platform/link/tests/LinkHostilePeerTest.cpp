// Controllers that lie: one that streams bytes without end (every operation
// still ends with a time-out, result 3, within its time-out budget), one
// whose answers carry what their command never answers (result 2).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/link/LinkSettings.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/ProgramPortFrame.h"
#include "platform/link/tests/TcpLinkSetup.h"

namespace {

// Accepts one computer at a time on a free loopback port. Streaming, it
// sends the pattern over and over, as fast as the computer reads; else it
// answers each request frame with what `answer` makes of it.
class CHostileController {
 public:
  using AnswerMaker = std::function<std::vector<uint8_t>(const tagPortFrameView&)>;
  explicit CHostileController(std::vector<uint8_t> pattern) {
    while (m_block.size() < 64 * 1024) m_block.insert(m_block.end(), pattern.begin(), pattern.end());
    Start();
  }
  explicit CHostileController(AnswerMaker answer) : m_answer(std::move(answer)) { Start(); }
  ~CHostileController() {
    m_stop = true;
    m_thread.join();
    close(m_listen);
  }
  int port = -1;

 private:
  void Start() {
    m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    if (bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(m_listen, 4) == 0 &&
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &length) == 0)
      port = ntohs(a.sin_port);
    m_thread = std::thread([this] { Serve(); });
  }
  void Serve() {
    int peer = -1;
    std::size_t at = 0;
    std::vector<uint8_t> received;
    while (!m_stop) {
      const short wanted = m_answer ? POLLIN : POLLOUT;
      pollfd p[2] = {{m_listen, POLLIN, 0}, {peer, wanted, 0}};
      if (poll(p, peer >= 0 ? 2 : 1, 20) <= 0) continue;
      if (p[0].revents & POLLIN) {
        if (peer >= 0) close(peer);
        peer = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        at = 0;
        received.clear();
      } else if (peer >= 0 && !m_answer && (p[1].revents & POLLOUT)) {
        const ssize_t n = send(peer, m_block.data() + at, m_block.size() - at, MSG_NOSIGNAL);
        if (n > 0) at = (at + static_cast<std::size_t>(n)) % m_block.size();
      } else if (peer >= 0 && (p[1].revents & POLLIN)) {
        uint8_t buffer[4096];
        const ssize_t n = recv(peer, buffer, sizeof buffer, 0);
        if (n > 0) received.insert(received.end(), buffer, buffer + n);
        tagPortFrameView request;
        std::size_t used = 0;
        EnumFrameScan scan;
        while ((scan = g_fScanFrameView(received.data(), received.size(), false, &request, &used)) !=
               FRAME_INCOMPLETE) {
          if (scan == FRAME_COMPLETE) {
            const std::vector<uint8_t> answer = m_answer(request);
            send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
          }
          received.erase(received.begin(), received.begin() + static_cast<std::ptrdiff_t>(used));
        }
      }
    }
    if (peer >= 0) close(peer);
  }
  std::vector<uint8_t> m_block;
  AnswerMaker m_answer;
  int m_listen = -1;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

class LinkHostilePeer : public ::testing::Test {
 protected:
  void SetUp() override {
    CResourceCenter::m_pSimpleDatas->LoadFromReg();
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 300);
    CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 1);
  }
  void TearDown() override { CCommunicater::SetCurrentLink(nullptr); }
  ScopedSettingsFolder settings;
};

TEST_F(LinkHostilePeer, AnEndlessStreamEndsEveryOperationInTimeoutWithinTwiceItsBudget) {
  constexpr auto kBudget = std::chrono::milliseconds(2 * 300 * 2);

  // Answers of another request, whole and well formed, again and again: of
  // a command none of the operations sends, since the link starts at a
  // random sequence number and one in 256 runs would give RUN this one.
  const std::vector<uint8_t> stale = g_fEncodeAnswer(0xEE, CMD_STOP, 1, {});
  const struct {
    const char* name;
    std::vector<uint8_t> pattern;
  } streams[] = {
      {"frame starts claiming 23 KiB frames", {0x5A}},
      {"frame starts claiming 127-byte frames", {0x5A, 0x7F, 0x00}},
      {"stale answers", stale},
      {"no frame start at all", {0x00, 0xA5, 0xFF}},
  };
  const struct {
    const char* name;
    std::function<long()> call;
  } operations[] = {
      {"RUN", [] { return CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0); }},
      {"forced list",
       [] {
         CSoftAddrMap forced;
         return CCommunicater::ReadFouceElemTable(&forced, 1, 0);
       }},
      {"run state",
       [] {
         int state = -1;
         return CCommunicater::GetZRDState(&state, nullptr, 1, 0);
       }},
  };
  for (const auto& stream : streams) {
    CHostileController controller(stream.pattern);
    ASSERT_GT(controller.port, 0);
    auto link = g_fNewLoopbackTcpLink(controller.port);
    for (const auto& operation : operations) {
      const auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(operation.call(), 3) << stream.name << ", " << operation.name;
      const auto took = std::chrono::steady_clock::now() - start;
      EXPECT_LT(took, kBudget) << stream.name << ", " << operation.name << ": "
                               << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    }
    CCommunicater::SetCurrentLink(nullptr);
  }
}

// Commands answered with a status alone (RUN, STOP, set clock, a password
// check) refuse a "done" that carries a payload, as every other command
// refuses a payload that does not fit its layout.
TEST_F(LinkHostilePeer, AStatusOnlyCommandRefusesAnAnswerWithAPayload) {
  std::vector<uint8_t> payload;
  CHostileController controller([&payload](const tagPortFrameView& request) {
    return g_fEncodeAnswer(request.nSequence, request.nCommand, 1, payload);
  });
  ASSERT_GT(controller.port, 0);
  auto link = g_fNewLoopbackTcpLink(controller.port);
  for (const std::vector<uint8_t>& extra : {std::vector<uint8_t>{0x00}, std::vector<uint8_t>(40, 0x01)}) {
    payload = extra;
    EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 2) << extra.size() << " bytes";
    EXPECT_EQ(CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0), 2) << extra.size() << " bytes";
  }
  payload.clear();
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);
}

}  // namespace

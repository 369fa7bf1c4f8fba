// The simulated controller serves every computer: one that stops reading
// its answers holds up no other and is let go in the end, connections past
// the limit are refused with a notice, one download runs at a time, and a
// full descriptor table pauses listening (said once) instead of spinning.
#include <fcntl.h>
#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/link/LinkTypes.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/ProgramPortFrame.h"
#include "platform/link/tests/LinkFixture.h"
#include "platform/link/testing/RawPortConnection.h"

namespace {

class SimServerScheduling : public LinkFixture {
 protected:
  // Serves again with these limits, notices collected, and points the link there.
  void Serve(int mostConnections, int stalledPeerMs) {
    tagSimServerOptions options;
    options.nTcpPort = 0;
    options.nMostConnections = mostConnections;
    options.nStalledPeerMs = stalledPeerMs;
    options.onNotice = [this](const std::string& text) {
      std::lock_guard<std::mutex> guard(m_noticeLock);
      m_notices.push_back(text);
      m_noticed.notify_all();
    };
    Restart(options);
    link = g_fNewLoopbackTcpLink(server.GetTcpPort(), &collector);
  }
  // The notices so far, once there are `count` of them (or after 5 s).
  std::vector<std::string> Notices(std::size_t count) {
    std::unique_lock<std::mutex> guard(m_noticeLock);
    m_noticed.wait_for(guard, std::chrono::seconds(5), [&] { return m_notices.size() >= count; });
    return m_notices;
  }
  int Port() const { return server.GetTcpPort(); }

 private:
  std::mutex m_noticeLock;
  std::condition_variable m_noticed;
  std::vector<std::string> m_notices;
};

std::vector<uint8_t> ReadRegisters(uint8_t sequence) {
  CPayloadWriter w;
  w.Text({'D', '0'}).U16(16384);  // a 32 KiB answer
  return g_fEncodeRequest(sequence, PORT_READ_WORDS, w.Data());
}

std::vector<uint8_t> DownloadBegin(uint8_t sequence, uint32_t size) {
  CPayloadWriter w;
  w.U8(CMD_DOWNLOAD).U32(size);
  return g_fEncodeRequest(sequence, PORT_FILE_BEGIN, w.Data());
}

std::vector<uint8_t> DownloadChunk(uint8_t sequence, const std::vector<uint8_t>& bytes) {
  CPayloadWriter w;
  w.U32(0).Bytes(bytes.data(), bytes.size());
  return g_fEncodeRequest(sequence, PORT_FILE_CHUNK, w.Data());
}

TEST_F(SimServerScheduling, ComputersThatStopReadingHoldUpNoOtherAndAreLetGo) {
  Serve(64, 1500);
  controller.running = true;
  // Five computers ask for 32 MiB of answers each, far more than the
  // sockets hold, and read none of them.
  std::vector<std::unique_ptr<CRawConnection>> slow;
  for (int i = 0; i < 5; ++i) {
    slow.push_back(std::make_unique<CRawConnection>(Port(), 4096));
    ASSERT_TRUE(slow.back()->Connected());
    std::vector<uint8_t> requests;
    for (int k = 1; k <= 1000; ++k) {
      const std::vector<uint8_t> r = ReadRegisters(static_cast<uint8_t>(k));
      requests.insert(requests.end(), r.begin(), r.end());
    }
    ASSERT_TRUE(slow.back()->Send(requests));
  }
  // A computer that reads its answers is served all the while, in time.
  for (int i = 0; i < 20; ++i) {
    int state = -1;
    ASSERT_EQ(CCommunicater::GetZRDState(&state, nullptr, 1, 0), 1) << "request " << i;
    EXPECT_EQ(state, 1);
  }
  for (auto& connection : slow) EXPECT_TRUE(connection->ClosedByController(5000));
  int state = -1;
  EXPECT_EQ(CCommunicater::GetZRDState(&state, nullptr, 1, 0), 1);
}

TEST_F(SimServerScheduling, AConnectionPastTheLimitIsRefusedWithANotice) {
  Serve(3, 10000);
  std::vector<std::unique_ptr<CRawConnection>> computers;
  for (uint8_t i = 0; i < 3; ++i) {
    computers.push_back(std::make_unique<CRawConnection>(Port()));
    ASSERT_TRUE(computers.back()->Send(g_fEncodeRequest(1, PORT_GET_STATE, {})));
    ASSERT_EQ(computers.back()->Answers(1), std::vector<int>{RESULT_OK});
  }
  CRawConnection refused(Port());
  EXPECT_TRUE(refused.ClosedByController(5000));
  EXPECT_EQ(Notices(1), std::vector<std::string>{"3 computers are connected: a further connection was refused"});
  computers.pop_back();
  CRawConnection next(Port());
  ASSERT_TRUE(next.Send(g_fEncodeRequest(1, PORT_GET_STATE, {})));
  EXPECT_EQ(next.Answers(1), std::vector<int>{RESULT_OK});
}

TEST_F(SimServerScheduling, OneDownloadRunsAtATimeAndALeavingComputerFreesIt) {
  const std::vector<uint8_t> file(100, 0x42);
  CRawConnection first(Port());
  auto second = std::make_unique<CRawConnection>(Port());
  CRawConnection third(Port());
  ASSERT_TRUE(first.Send(DownloadBegin(1, 100)));
  ASSERT_EQ(first.Answers(1), (std::vector<int>{RESULT_OK}));
  ASSERT_TRUE(second->Send(DownloadBegin(1, 100)));
  EXPECT_EQ(second->Answers(1), (std::vector<int>{RESULT_ERROR})) << "busy";
  ASSERT_TRUE(first.Send(DownloadChunk(2, file)));
  ASSERT_TRUE(first.Send(g_fEncodeRequest(3, PORT_FILE_END, {})));
  EXPECT_EQ(first.Answers(3), (std::vector<int>{RESULT_OK, RESULT_OK, RESULT_OK}));
  EXPECT_EQ(controller.files[SIM_FILE_UCD], file);

  ASSERT_TRUE(second->Send(DownloadBegin(2, 100)));
  EXPECT_EQ(second->Answers(2), (std::vector<int>{RESULT_ERROR, RESULT_OK})) << "free once the file ended";
  ASSERT_TRUE(third.Send(DownloadBegin(1, 100)));
  EXPECT_EQ(third.Answers(1), (std::vector<int>{RESULT_ERROR})) << "busy";
  second.reset();  // leaves in the middle of its download
  ASSERT_TRUE(third.Send(DownloadBegin(2, 100)));
  EXPECT_EQ(third.Answers(2), (std::vector<int>{RESULT_ERROR, RESULT_OK})) << "free once the computer left";
}

// Every descriptor of the process taken: the waiting computer is taken
// once one is free again, and the full table is reported once.
TEST_F(SimServerScheduling, AFullDescriptorTablePausesListeningAndSaysSoOnce) {
  Serve(64, 10000);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
  const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(client, 0);
  rlimit low = old;
  low.rlim_cur = std::min<rlim_t>(old.rlim_cur, static_cast<rlim_t>(client) + 64);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> filler;
  for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) filler.push_back(fd);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(Port()));
  const bool connected = connect(client, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  const std::vector<std::string> during = Notices(1);
  for (const int fd : filler) close(fd);
  setrlimit(RLIMIT_NOFILE, &old);
  ASSERT_TRUE(connected);
  EXPECT_EQ(during,
            std::vector<std::string>{"no file descriptor is free for a new connection; connections wait until one is"});

  const std::vector<uint8_t> request = g_fEncodeRequest(1, PORT_GET_STATE, {});
  ASSERT_EQ(write(client, request.data(), request.size()), static_cast<ssize_t>(request.size()));
  pollfd p{client, POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 5000), 1) << "served once descriptors are free";
  close(client);
  EXPECT_EQ(Notices(1).size(), 1u);
}

}  // namespace

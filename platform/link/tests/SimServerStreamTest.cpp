// The simulated controller reads a TCP stream in whatever pieces it
// arrives: a request cut anywhere (in its header, its payload, its check
// word, or after a stray byte) is answered once its rest arrives, exactly
// as when it came whole.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/link/LinkTypes.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/ProgramPortFrame.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

class CRawConnection {
 public:
  explicit CRawConnection(int port) {
    m_fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    m_connected = connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~CRawConnection() { close(m_fd); }
  bool Connected() const { return m_connected; }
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

 private:
  int m_fd = -1;
  bool m_connected = false;
  std::vector<uint8_t> m_input;
  std::vector<int> m_statuses;
};

class SimServerStream : public LinkFixture {};

}  // namespace

TEST_F(SimServerStream, ARequestCutAnywhereIsAnsweredOnceItsRestArrives) {
  std::vector<uint8_t> file(6000);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 7 + i / 251);
  CPayloadWriter begin, first, second;
  begin.U8(CMD_DOWNLOAD).U32(static_cast<uint32_t>(file.size()));
  first.U32(0).Bytes(file.data(), 3000);
  second.U32(3000).Bytes(file.data() + 3000, 3000);
  const std::vector<std::vector<uint8_t>> requests{
      g_fEncodeRequest(1, PORT_FILE_BEGIN, begin.Data()), g_fEncodeRequest(2, PORT_FILE_CHUNK, first.Data()),
      {0x00, 0x13},  // stray bytes between frames are skipped
      g_fEncodeRequest(3, PORT_FILE_CHUNK, second.Data()), g_fEncodeRequest(4, PORT_FILE_END, {})};
  std::vector<uint8_t> stream;
  for (const auto& r : requests) stream.insert(stream.end(), r.begin(), r.end());
  const std::size_t beginBytes = requests[0].size(), chunkBytes = requests[1].size();

  const struct {
    const char* where;
    std::size_t cut;       // bytes of the first write
    std::size_t answered;  // requests whole in it
  } cases[] = {
      {"after the start byte", beginBytes + 1, 1},
      {"inside the header", beginBytes + 4, 1},
      {"inside the payload", beginBytes + 9, 1},
      {"before the last check byte", beginBytes + chunkBytes - 1, 1},
      {"after one stray byte", beginBytes + chunkBytes + 1, 2},
      {"inside the second chunk's payload", beginBytes + chunkBytes + 2 + 1000, 2},
  };
  for (const auto& c : cases) {
    controller.files.clear();
    CRawConnection connection(server.GetTcpPort());
    ASSERT_TRUE(connection.Connected());
    ASSERT_TRUE(connection.Send({stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(c.cut)}));
    // The whole requests are answered before the rest is sent, so the rest
    // arrives in a read of its own.
    EXPECT_EQ(connection.Answers(c.answered), std::vector<int>(c.answered, RESULT_OK)) << c.where;
    ASSERT_TRUE(connection.Send({stream.begin() + static_cast<std::ptrdiff_t>(c.cut), stream.end()}));
    EXPECT_EQ(connection.Answers(4), std::vector<int>(4, RESULT_OK)) << c.where;
    EXPECT_EQ(controller.files[SIM_FILE_UCD], file) << c.where;
  }
}

// The simulated controller reads a TCP stream in whatever pieces it
// arrives: a request cut anywhere (in its header, its payload, its check
// word, or after a stray byte) is answered once its rest arrives, exactly
// as when it came whole.
#include <string>
#include <vector>

#include "platform/link/LinkTypes.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/ProgramPortFrame.h"
#include "platform/link/tests/LinkFixture.h"
#include "platform/link/testing/RawPortConnection.h"

namespace {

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

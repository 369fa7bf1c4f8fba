// How a download's requests leave over a fast line: which requests each
// write holds, and how many go ahead of their answers (the controller may
// rely on the number the protocol names).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/link/FileDownload.h"
#include "platform/link/ProgramPortCommands.h"

namespace {

// A controller that takes every request whole and answers all it has taken
// once the computer waits for an answer.
class AnsweringLine : public IByteTransport {
 public:
  bool Send(const uint8_t* data, std::size_t size) override {
    std::size_t requests = 0;
    for (std::size_t at = 0; at < size;) {
      tagPortFrameView request;
      std::size_t used = 0;
      if (g_fScanFrameView(data + at, size - at, false, &request, &used) != FRAME_COMPLETE) return false;
      at += used;
      ++requests;
      if (request.nCommand == PORT_FILE_CHUNK) {
        const uint8_t* p = request.payload.data();
        const uint32_t offset = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
        if (offset != file.size()) return false;
        file.insert(file.end(), request.payload.begin() + 4, request.payload.end());
      }
      m_unanswered.push_back(request);
      m_unanswered.back().payload = {};
    }
    writes.push_back(requests);
    mostAhead = std::max(mostAhead, m_unanswered.size());
    return true;
  }
  int Receive(uint8_t* buffer, std::size_t capacity, int) override {
    for (const tagPortFrameView& r : m_unanswered) {
      const std::vector<uint8_t> answer = g_fEncodeAnswer(r.nSequence, r.nCommand, 1, {});
      m_inbox.insert(m_inbox.end(), answer.begin(), answer.end());
    }
    m_unanswered.clear();
    const std::size_t n = std::min(capacity, m_inbox.size());
    std::copy_n(m_inbox.begin(), n, buffer);
    m_inbox.erase(m_inbox.begin(), m_inbox.begin() + static_cast<std::ptrdiff_t>(n));
    return static_cast<int>(n);
  }
  std::vector<std::size_t> writes;  // requests in each write
  std::size_t mostAhead = 0;
  std::vector<uint8_t> file;

 private:
  std::vector<tagPortFrameView> m_unanswered;
  std::vector<uint8_t> m_inbox;
};

// The first write is the begin request and three chunks, so the controller
// starts on them while the rest is read; then as many as 40 requests go
// ahead of their answers, each refill in one write.
TEST(FileSendWrites, TheFirstWriteIsShortAndAtMostFortyRequestsGoAhead) {
  std::vector<uint8_t> image(90 * kFileChunkBytes + 123);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i % 251);
  auto owned = std::make_unique<AnsweringLine>();
  AnsweringLine& line = *owned;
  CProgramPortChannel channel(std::move(owned), tagLinkTiming{1000, 1});
  const long result = g_fSendFile(channel, CMD_DOWNLOAD, static_cast<uint32_t>(image.size()),
                                  [&](uint32_t offset, std::span<uint8_t> piece) {
                                    std::copy_n(image.begin() + offset, piece.size(), piece.begin());
                                    return true;
                                  },
                                  nullptr);
  EXPECT_EQ(result, 1);
  // The begin request, 91 chunks and the end request.
  EXPECT_EQ(line.writes, (std::vector<std::size_t>{4, 36, 40, 13}));
  EXPECT_EQ(line.mostAhead, 40u);
  EXPECT_TRUE(line.file == image);
}

}  // namespace

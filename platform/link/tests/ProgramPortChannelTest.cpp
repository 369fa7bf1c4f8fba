// The channel's resends over a scripted line: what the controller sends back
// to each request is laid down byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>

#include "platform/link/ProgramPortChannel.h"

namespace {

// Each request sent is answered with the next scripted bytes; nothing else
// ever arrives.
class ScriptedLine : public IByteTransport {
 public:
  explicit ScriptedLine(std::deque<std::vector<uint8_t>> answers) : m_answers(std::move(answers)) {}
  bool Send(const uint8_t*, std::size_t) override {
    ++requests;
    if (!m_answers.empty()) {
      m_inbox.insert(m_inbox.end(), m_answers.front().begin(), m_answers.front().end());
      m_answers.pop_front();
    }
    return true;
  }
  int Receive(uint8_t* buffer, std::size_t capacity, int) override {
    const std::size_t n = std::min(capacity, m_inbox.size());
    std::copy_n(m_inbox.begin(), n, buffer);
    m_inbox.erase(m_inbox.begin(), m_inbox.begin() + static_cast<std::ptrdiff_t>(n));
    return static_cast<int>(n);
  }
  int requests = 0;

 private:
  std::deque<std::vector<uint8_t>> m_answers;
  std::vector<uint8_t> m_inbox;
};

// A damaged answer whose sequence number is the frame-start byte: read from
// there, its next bytes claim a frame of 4,096 bytes, which never comes. The
// resent request's good answer must not be taken for the rest of it.
TEST(ProgramPortChannel, ADamagedAnswerLookingLikeALongFrameDoesNotHideTheResentAnswer) {
  constexpr uint8_t kCommand = 0x21;
  const std::vector<uint8_t> answer = g_fEncodeAnswer(kAnswerStart, kCommand, 1, {0x10});
  // start, sequence, command, status, length 1, the state byte, check word
  ASSERT_EQ(std::vector<uint8_t>(answer.begin(), answer.end() - 2),
            (std::vector<uint8_t>{0x5A, 0x5A, kCommand, 0x01, 0x01, 0x00, 0x10}));
  std::vector<uint8_t> damaged = answer;
  damaged.back() ^= 0xFF;

  for (const bool pipelined : {false, true}) {
    auto line = std::make_unique<ScriptedLine>(std::deque<std::vector<uint8_t>>{damaged, answer});
    ScriptedLine& seen = *line;
    CProgramPortChannel channel(std::move(line), tagLinkTiming{10, 1}, kAnswerStart - 1);
    long result;
    if (pipelined) {
      int answered = 0;
      result = channel.ExchangePipelined(
          1,
          [&](std::size_t, CProgramPortChannel::tagRequest* r) {
            r->nCommand = kCommand;
            return true;
          },
          1, 1, [&](std::size_t) { ++answered; });
      EXPECT_EQ(answered, 1);
    } else {
      tagPortFrame frame;
      result = channel.Exchange(kCommand, {}, &frame);
      EXPECT_EQ(frame.payload, std::vector<uint8_t>{0x10});
    }
    EXPECT_EQ(result, 1) << (pipelined ? "pipelined" : "one request");
    EXPECT_EQ(seen.requests, 2);
  }
}

}  // namespace

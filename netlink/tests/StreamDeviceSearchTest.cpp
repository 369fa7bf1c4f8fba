// The search over a USB or serial line, against a line that answers from a
// script.
#include <gtest/gtest.h>

#include <deque>

#include "netlink/logic/StreamDeviceSearch.h"
#include "platform/base/Crc16.h"
#include "platform/link/DeviceSearch.h"

namespace {

const uint8_t kMac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

// Hands out its pieces in order, one per Receive; nothing afterwards.
class ScriptedLine : public IByteTransport {
 public:
  explicit ScriptedLine(std::deque<std::vector<uint8_t>> pieces) : m_pieces(std::move(pieces)) {}
  bool Send(const uint8_t* data, std::size_t size) override {
    sent.emplace_back(data, data + size);
    return true;
  }
  // The timeout is ignored, so a silent line returns 0 at once and the tests do not wait. A piece
  // longer than the capacity is cut, and its tail is lost rather than kept for the next call.
  int Receive(uint8_t* buffer, std::size_t capacity, int) override {
    if (m_pieces.empty()) return 0;
    std::vector<uint8_t> piece = m_pieces.front();
    m_pieces.pop_front();
    if (piece.size() > capacity) piece.resize(capacity);
    std::copy(piece.begin(), piece.end(), buffer);
    return static_cast<int>(piece.size());
  }
  std::vector<std::vector<uint8_t>> sent;

 private:
  std::deque<std::vector<uint8_t>> m_pieces;
};

std::vector<uint8_t> DeviceAnswer() { return g_fMakeSearchAnswer(kMac, 0xC0A80164, 0xFFFFFF00, 0xC0A80101); }

TEST(StreamSearch, AnswersAndWhatTheyGive) {
  const std::vector<uint8_t> whole = DeviceAnswer();
  // Five bytes and a correct check word make seven, so this answer cannot be refused for its check
  // word.
  std::vector<uint8_t> seven{0xF7, 18, 0, 0x1A, 0x2B};
  const uint16_t crc = g_fCrc16Modbus(seven.data(), seven.size());
  // The check word goes low byte first, as Modbus RTU sends it.
  seven.push_back(crc & 0xFF);
  seven.push_back(crc >> 8);
  std::vector<uint8_t> corrupt = whole;
  // One bit is flipped and the check word left as it was, so the two no longer agree.
  corrupt[10] ^= 0x40;
  // The answer's 20 bytes and one more, the check word over all 21.
  std::vector<uint8_t> oneTooMany(whole.begin(), whole.end() - 2);
  oneTooMany.push_back(0xEE);
  const uint16_t longCrc = g_fCrc16Modbus(oneTooMany.data(), oneTooMany.size());
  // 20 + 1 + 2 gives 23 bytes with a matching check word, which leaves the extra byte as the
  // reason for refusal.
  oneTooMany.push_back(longCrc & 0xFF);
  oneTooMany.push_back(longCrc >> 8);
  struct Case {
    const char* name;
    std::deque<std::vector<uint8_t>> pieces;
    bool found;
  } cases[] = {
      {"whole answer", {whole}, true},
      {"answer in two pieces", {{whole.begin(), whole.begin() + 5}, {whole.begin() + 5, whole.end()}}, true},
      {"seven bytes", {seven}, false},
      {"bad check word", {corrupt}, false},
      {"a byte beyond the length", {oneTooMany}, false},
      {"silence", {}, false},
  };
  for (const Case& c : cases) {
    ScriptedLine line(c.pieces);
    std::vector<tagSocketInfo> devices;
    EXPECT_EQ(g_fSearchOverStream(line, 100, &devices), c.found) << c.name;
    // Exactly one request goes out whatever comes back: a bad or missing answer does not lead to a
    // second one.
    ASSERT_EQ(line.sent.size(), 1u) << c.name;
    EXPECT_EQ(line.sent[0], (std::vector<uint8_t>{0xF7, 0x41, 0x44, 0x44, 0x52, 0x37, 0x01})) << c.name;
    ASSERT_EQ(devices.size(), c.found ? 1u : 0u) << c.name;
    if (c.found) {
      EXPECT_STREQ(devices[0].ipStr, "192.168.1.100");
      EXPECT_STREQ(devices[0].macStr, "00:1A:2B:3C:4D:5E");
    }
  }
}

TEST(SerialSearch, StopsAtTheFirstSpeedThatFinds) {
  // The speed that answers, the speeds that cannot be opened, the speeds expected to be tried in
  // order, and the resulting status. Status 153 goes with one device found and 151 with none.
  // Speed 0 matches no entry, so that case runs through all nine speeds.
  struct Case {
    int answeringBaud;
    std::vector<int> unopenable;
    std::vector<int> tried;
    int status;
  } cases[] = {
      {1200, {}, {1200}, 153},
      {9600, {2400}, {1200, 2400, 4800, 9600}, 153},
      {0, {}, {1200, 2400, 4800, 9600, 19200, 38400, 57600, 76800, 115200}, 151},
  };
  for (const Case& c : cases) {
    std::vector<int> tried;
    const SerialOpener open = [&](int baud) -> std::unique_ptr<IByteTransport> {
      // The speed is noted before the opener can fail, which is why 2400 is in the expected list
      // of the second case although it never opens. A null line makes the search go on to the next
      // speed.
      tried.push_back(baud);
      if (std::find(c.unopenable.begin(), c.unopenable.end(), baud) != c.unopenable.end()) return nullptr;
      std::deque<std::vector<uint8_t>> pieces;
      // At any other speed the line opens but stays silent.
      if (baud == c.answeringBaud) pieces.push_back(DeviceAnswer());
      return std::make_unique<ScriptedLine>(pieces);
    };
    std::vector<tagSocketInfo> devices;
    EXPECT_EQ(g_fSearchSerialBauds(open, 50, &devices), c.status) << c.answeringBaud;
    EXPECT_EQ(tried, c.tried) << c.answeringBaud;
    EXPECT_EQ(devices.size(), c.status == 153 ? 1u : 0u);
  }
}

}  // namespace

/*
 * Sends one search request over a byte line and collects one answer until it is complete or the
 * window ends. g_fSearchSerialBauds repeats this with a new transport for each speed; checking the
 * answer is left to g_fAddSearchAnswers.
 */
#include "netlink/logic/StreamDeviceSearch.h"

#include <chrono>

#include "netlink/logic/NetworkDeviceSearch.h"
#include "platform/link/DeviceSearch.h"

const int kSearchBauds[9] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 76800, 115200};

namespace {
constexpr std::size_t kMaxAnswerBytes = 64;
constexpr std::size_t kShortestAnswer = 8;
}  // namespace

bool g_fSearchOverStream(IByteTransport& line, int windowMs, std::vector<tagSocketInfo>* devices) {
  const std::vector<uint8_t> request = g_fMakeSearchRequest();
  // Bytes left from earlier traffic would otherwise be read as the start of the answer.
  line.DiscardInput();
  if (!line.Send(request.data(), request.size())) return false;
  // The answer may come in pieces; it is whole once its length byte is met.
  using Clock = std::chrono::steady_clock;
  // The deadline is set once, so an answer arriving in pieces cannot stretch the window.
  const auto deadline = Clock::now() + std::chrono::milliseconds(windowMs);
  std::vector<uint8_t> answer;
  while (answer.size() < kMaxAnswerBytes) {
    // Two leading bytes, the counted bytes and two check bytes: a length byte of 18 is complete at
    // 22.
    if (answer.size() >= 2 && answer.size() >= 2u + answer[1] + 2u) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    uint8_t buffer[kMaxAnswerBytes];
    const int n = line.Receive(buffer, kMaxAnswerBytes - answer.size(), static_cast<int>(left));
    if (n <= 0) break;
    answer.insert(answer.end(), buffer, buffer + n);
  }
  if (answer.size() < kShortestAnswer) return false;
  return g_fAddSearchAnswers({answer}, devices) > 0;
}

int g_fSearchSerialBauds(const SerialOpener& open, int windowMs, std::vector<tagSocketInfo>* devices) {
  devices->clear();
  for (int baud : kSearchBauds) {
    std::unique_ptr<IByteTransport> line = open(baud);
    if (line && g_fSearchOverStream(*line, windowMs, devices)) return kSearchFoundStatusId;
  }
  return kSearchTimeoutStatusId;
}

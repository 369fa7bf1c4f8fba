// What a computer has not yet read of its answers. Answers go out at once
// as far as the socket or terminal takes them; the rest waits here, and the
// server reads no further requests from that computer until it has gone,
// so one computer that stops reading never holds up the others.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

class CSimAnswerQueue {
 public:
  // Past this the computer's further requests wait unread.
  static constexpr std::size_t kMostBytes = 256 * 1024;
  using Clock = std::chrono::steady_clock;

  explicit CSimAnswerQueue(int fd) : m_fd(fd) {}
  // Sends what the line takes now and queues the rest behind what waits
  // already. False when the stream is broken.
  bool Send(const uint8_t* data, std::size_t size);
  // Sends what the line takes now of the queue (when it is writable again).
  bool SendQueued();
  bool Waiting() const { return m_from < m_bytes.size(); }
  bool Full() const { return m_bytes.size() - m_from >= kMostBytes; }
  std::size_t Queued() const { return m_bytes.size() - m_from; }
  // How long the queue has waited without the computer taking a byte.
  Clock::duration StalledFor(Clock::time_point now) const { return Waiting() ? now - m_since : Clock::duration{}; }
  void Clear();

 private:
  // Bytes written now: >= 0, or -1 when the stream is broken.
  long WriteNow(const uint8_t* data, std::size_t size);

  int m_fd;
  std::vector<uint8_t> m_bytes;
  std::size_t m_from = 0;
  Clock::time_point m_since;
};

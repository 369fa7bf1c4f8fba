// One request and its answer over the programming-port protocol: sequence
// numbers, the answer time-out and a bounded number of resends. A resend
// keeps the sequence number, so the controller answers it from its last
// answer instead of running the command twice.
#pragma once
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/link/ByteTransport.h"
#include "platform/link/LinkSettings.h"
#include "platform/link/ProgramPortFrame.h"

class CProgramPortChannel {
 public:
  // Sequence numbers go on from `lastSequence`: the controller cannot tell
  // a port opened again, and takes a repeated number and command for a
  // resend of the request it answered last.
  CProgramPortChannel(std::unique_ptr<IByteTransport> transport, const tagLinkTiming& timing,
                      uint8_t lastSequence = 0);

  // The answer's status (the result code) or RESULT_TIMEOUT when no valid
  // answer came after the resends, RESULT_PORT_FAILED when the stream broke,
  // RESULT_ERROR when the line refused the request (Refused()).
  // `extraWaitMs` lengthens the answer time-out for a command the
  // controller needs long for.
  long Exchange(uint8_t command, const std::vector<uint8_t>& payload, tagPortFrame* answer, int extraWaitMs = 0);
  // A request: its command and its payload, `head` then `body`, both alive
  // and unchanged until the request is answered.
  struct tagRequest {
    uint8_t nCommand = 0;
    std::span<const uint8_t> head;
    std::span<const uint8_t> body;
  };
  // Sends `count` requests back to back, at most `window` (1..64) of them
  // unanswered, up to `gather` of those that fit the window in one write;
  // answers come in order. `requestOf(i, &r)` makes request i
  // when it is first sent and again for a resend (it must give the same
  // bytes then); false (its source failed) ends it with RESULT_ERROR. The
  // receiver must take the requests in order, refuse one whose predecessor
  // it never got and take a repeated one as done: an accepted answer then
  // answers the requests before it too, whose answers were lost. When the
  // first unanswered request's answer does not come, it goes back to that
  // request. `onAnswer` runs per answered request, in order. The first
  // unanswered request's status other than 1 ends it. The first write takes
  // at most `firstWrite` requests (0: `gather`), so the receiver can start
  // on them while the rest of the window is made.
  using RequestMaker = std::function<bool(std::size_t, tagRequest*)>;
  long ExchangePipelined(std::size_t count, const RequestMaker& requestOf, std::size_t window, std::size_t gather,
                         const std::function<void(std::size_t)>& onAnswer, std::size_t firstWrite = 0);
  bool IsBroken() const { return m_broken; }
  // The result of an exchange on a line that broke or is gone: 4 on a
  // serial line, the link kind's own result elsewhere (12 network, 13 USB).
  void SetLostResult(long result) { m_lostResult = result; }
  long LostResult() const { return m_lostResult; }
  uint8_t LastSequence() const { return m_sequence; }
  bool PeerClosed() { return m_transport && m_transport->PeerClosed(); }
  int LineBytesPerSecond() const { return m_transport ? m_transport->LineBytesPerSecond() : 0; }
  void MarkBroken() { m_broken = true; }
  // The line itself, for what is not framed (the modem's AT commands).
  IByteTransport& Line() { return *m_transport; }
  // Bytes sent and received so far (the benchmark's figure).
  std::size_t BytesSent() const { return m_sent; }
  std::size_t BytesReceived() const { return m_received; }

 private:
  // Waits the time-out (plus the time the request needs on a slow line);
  // bytes arriving keep the wait going, up to a bound.
  // Before a resend: the bytes buffered since the last whole frame are dropped.
  void DropUnframedInput();
  // The result of a failed send or receive: a refusal leaves the line usable.
  long Failed();
  // Which answer is awaited, by its sequence number and command.
  using AnswerFilter = std::function<bool(uint8_t sequence, uint8_t command)>;
  bool AwaitAnswer(const AnswerFilter& wanted, std::size_t requestBytes, tagPortFrame* answer, int extraWaitMs = 0);
  // True when the buffer holds a whole frame (or bytes to drop) to take
  // before reading the line again.
  bool AnswerBuffered() const;

  std::unique_ptr<IByteTransport> m_transport;
  tagLinkTiming m_timing;
  uint8_t m_sequence = 0;
  bool m_broken = false;
  long m_lostResult = 4;
  // Received bytes not yet taken start at `m_pendingFrom`.
  void TakePending(std::size_t count);
  void AppendPending(const uint8_t* bytes, std::size_t count);
  std::vector<uint8_t> m_pending;
  std::size_t m_pendingFrom = 0;
  std::vector<std::vector<uint8_t>> m_heads;  // each window place's frame start, storage reused
  std::size_t m_sent = 0;
  std::size_t m_received = 0;
};

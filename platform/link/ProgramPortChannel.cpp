#include "platform/link/ProgramPortChannel.h"

#include <algorithm>
#include <chrono>

#include "platform/link/LinkTypes.h"

CProgramPortChannel::CProgramPortChannel(std::unique_ptr<IByteTransport> transport,
                                         const tagLinkTiming& timing, uint8_t lastSequence)
    : m_transport(std::move(transport)), m_timing(timing), m_sequence(lastSequence) {}

long CProgramPortChannel::Exchange(uint8_t command, const std::vector<uint8_t>& payload, tagPortFrame* answer,
                                   int extraWaitMs) {
  if (m_broken || !m_transport) return m_lostResult;
  if (payload.size() > kMaxFramePayload) return RESULT_ERROR;
  const uint8_t sequence = ++m_sequence;
  const std::vector<uint8_t> request = g_fEncodeRequest(sequence, command, payload);
  m_transport->DiscardInput();
  DropUnframedInput();
  for (int attempt = 0; attempt <= m_timing.nRetries; ++attempt) {
    if (attempt > 0) DropUnframedInput();
    if (!m_transport->Send(request.data(), request.size())) return Failed();
    m_sent += request.size();
    const auto ours = [sequence, command](uint8_t s, uint8_t c) { return s == sequence && c == command; };
    if (AwaitAnswer(ours, request.size(), answer, extraWaitMs)) return answer->nStatus;
    if (m_broken) return Failed();
  }
  return RESULT_TIMEOUT;
}

long CProgramPortChannel::Failed() {
  if (m_transport->Refused()) {
    m_broken = false;
    return RESULT_ERROR;
  }
  m_broken = true;
  return m_lostResult;
}

long CProgramPortChannel::ExchangePipelined(std::size_t count, const RequestMaker& requestOf,
                                            std::size_t window, std::size_t gather,
                                            const std::function<void(std::size_t)>& onAnswer,
                                            std::size_t firstWrite) {
  constexpr std::size_t kMaxWindow = 64;
  if (m_broken || !m_transport) return m_lostResult;
  if (window == 0 || window > kMaxWindow || gather == 0) return RESULT_ERROR;
  const uint8_t first = static_cast<uint8_t>(m_sequence + 1);
  m_sequence = static_cast<uint8_t>(m_sequence + count);
  auto sequenceOf = [first](std::size_t i) { return static_cast<uint8_t>(first + i); };
  // The command of each unanswered request, by its place in the window,
  // and the framing around its bytes.
  uint8_t commands[kMaxWindow];
  if (m_heads.size() < window) m_heads.resize(window);
  uint8_t checks[kMaxWindow][2];
  std::vector<std::span<const uint8_t>> pieces;
  m_transport->DiscardInput();
  DropUnframedInput();
  std::size_t base = 0, next = 0, inFlight = 0;
  int attempts = 0;
  while (base < count) {
    // The window's free places are filled while no answer waits in the
    // buffer, `gather` requests to a write: the controller works on one
    // write while the next is made, and a burst of answers is taken in one
    // read.
    if (next == base || !AnswerBuffered()) {
      pieces.clear();
      const std::size_t most = next == 0 && firstWrite > 0 ? firstWrite : gather;
      for (std::size_t k = 0; k < most && next < count && next - base < window; ++next, ++k) {
        tagRequest r;
        if (!requestOf(next, &r) || r.head.size() + r.body.size() > kMaxFramePayload) return RESULT_ERROR;
        const std::size_t place = next % window;
        commands[place] = r.nCommand;
        g_fEncodeRequestAround(sequenceOf(next), r.nCommand, r.head, r.body, &m_heads[place], checks[place]);
        pieces.insert(pieces.end(), {m_heads[place], r.body, checks[place]});
        const std::size_t size = m_heads[place].size() + r.body.size() + 2;
        m_sent += size;
        inFlight += size;
      }
      if (!pieces.empty() && !m_transport->SendPieces(pieces)) return Failed();
      if (next < count && next - base < window) continue;
    }
    // An answer to any request in flight counts: the receiver takes them
    // in order and refuses one whose predecessor it never got, so one it
    // accepted stands for those before it, whose answers were lost. A later
    // refusal may be such a one and waits for the first request's own answer.
    const auto sent = [&](uint8_t s, uint8_t c) {
      const std::size_t ahead = static_cast<uint8_t>(s - sequenceOf(base));
      return ahead < next - base && commands[(base + ahead) % window] == c;
    };
    tagPortFrame answer;
    if (AwaitAnswer(sent, inFlight, &answer)) {
      inFlight = 0;
      const std::size_t answered = base + static_cast<uint8_t>(answer.nSequence - sequenceOf(base));
      if (answer.nStatus != RESULT_OK) {
        if (answered == base) return answer.nStatus;
        continue;
      }
      for (; base <= answered; ++base) onAnswer(base);
      attempts = 0;
      continue;
    }
    if (m_broken) return Failed();
    if (++attempts > m_timing.nRetries) return RESULT_TIMEOUT;
    next = base;  // go back to the first unanswered request
    inFlight = 0;
    DropUnframedInput();
  }
  return RESULT_OK;
}

void CProgramPortChannel::DropUnframedInput() {
  // What is left after a time-out never became a whole frame: a damaged
  // answer can hold a byte that looks like a frame start with a length
  // running past the answers still to come, and would hide them all.
  m_pending.clear();
  m_pendingFrom = 0;
}

void CProgramPortChannel::TakePending(std::size_t count) {
  m_pendingFrom += count;
  if (m_pendingFrom >= m_pending.size()) DropUnframedInput();
}

void CProgramPortChannel::AppendPending(const uint8_t* bytes, std::size_t count) {
  // What was taken leaves the front once it is most of the buffer, not a
  // byte at a time: a stream of garbage costs each byte once.
  if (m_pendingFrom > 0 && m_pendingFrom >= m_pending.size() / 2) {
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(m_pendingFrom));
    m_pendingFrom = 0;
  }
  m_pending.insert(m_pending.end(), bytes, bytes + count);
}

bool CProgramPortChannel::AnswerBuffered() const {
  tagPortFrameView frame;
  std::size_t consumed = 0;
  return g_fScanFrameView(m_pending.data() + m_pendingFrom, m_pending.size() - m_pendingFrom, true, &frame,
                         &consumed) != FRAME_INCOMPLETE;
}

bool CProgramPortChannel::AwaitAnswer(const AnswerFilter& wanted, std::size_t requestBytes, tagPortFrame* answer,
                                      int extraWaitMs) {
  using Clock = std::chrono::steady_clock;
  const int bytesPerSecond = m_transport->LineBytesPerSecond();
  const long onTheLine = bytesPerSecond > 0 ? static_cast<long>(requestBytes) * 1000 / bytesPerSecond : 0;
  auto deadline = Clock::now() + std::chrono::milliseconds(m_timing.nTimeoutMs + onTheLine + extraWaitMs);
  // An answer still arriving may take as long as the largest frame needs.
  const long longest = bytesPerSecond > 0
                           ? static_cast<long>(kMaxFramePayload + kAnswerOverhead) * 1000 / bytesPerSecond
                           : 0;
  const auto limit = deadline + std::chrono::milliseconds(longest);
  uint8_t buffer[65536];
  for (;;) {
    // Whole frames already buffered first: a stale or corrupt one is
    // dropped. The deadline holds here too: each candidate frame of a
    // stream of garbage costs a check over up to 32 KiB.
    std::size_t consumed = 0;
    tagPortFrame frame;
    const EnumFrameScan scan = g_fScanFrame(m_pending.data() + m_pendingFrom, m_pending.size() - m_pendingFrom,
                                            true, &frame, &consumed);
    if (scan != FRAME_INCOMPLETE) {
      TakePending(consumed);
      if (scan == FRAME_COMPLETE && wanted(frame.nSequence, frame.nCommand)) {
        *answer = std::move(frame);
        return true;
      }
      if (Clock::now() >= deadline) return false;
      continue;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    const int n = m_transport->Receive(buffer, sizeof buffer, static_cast<int>(left));
    if (n < 0) {
      m_broken = true;
      return false;
    }
    m_received += static_cast<std::size_t>(n);
    AppendPending(buffer, static_cast<std::size_t>(n));
    if (n > 0 && bytesPerSecond > 0)
      deadline = std::min(limit, Clock::now() + std::chrono::milliseconds(m_timing.nTimeoutMs));
  }
}

// Frames of the programming-port protocol (docs/PROGRAM_PORT_PROTOCOL.md):
// a request carries a sequence number, a command and a payload; the answer
// repeats sequence and command and adds a status. Both end with a
// CRC-16/MODBUS over everything before it, low byte first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

constexpr uint8_t kRequestStart = 0xA5;
constexpr uint8_t kAnswerStart = 0x5A;
constexpr std::size_t kMaxFramePayload = 32768;
constexpr std::size_t kRequestOverhead = 7;  // start, seq, cmd, length(2), crc(2)
constexpr std::size_t kAnswerOverhead = 8;   // start, seq, cmd, status, length(2), crc(2)

struct tagPortFrame {
  bool bAnswer = false;
  uint8_t nSequence = 0;
  uint8_t nCommand = 0;
  uint8_t nStatus = 0;  // answers only
  std::vector<uint8_t> payload;
};

std::vector<uint8_t> g_fEncodeRequest(uint8_t sequence, uint8_t command,
                                      const std::vector<uint8_t>& payload);
// A request frame whose payload is `head` followed by `body`, as the bytes
// that go before `body` (`before`, its storage reused) and the check word
// after it: a file chunk goes out from where it lies, never copied.
void g_fEncodeRequestAround(uint8_t sequence, uint8_t command, std::span<const uint8_t> head,
                            std::span<const uint8_t> body, std::vector<uint8_t>* before, uint8_t after[2]);
std::vector<uint8_t> g_fEncodeAnswer(uint8_t sequence, uint8_t command, uint8_t status,
                                     const std::vector<uint8_t>& payload);

enum EnumFrameScan {
  FRAME_INCOMPLETE,  // more bytes needed
  FRAME_GARBAGE,     // the first `consumed` bytes are no frame: drop them
  FRAME_COMPLETE,    // one frame of `consumed` bytes
};

// A frame whose payload stays where it was received.
struct tagPortFrameView {
  uint8_t nSequence = 0;
  uint8_t nCommand = 0;
  uint8_t nStatus = 0;  // answers only
  std::span<const uint8_t> payload;
};

// Looks for one frame of the given kind at the start of `bytes`. A wrong
// start byte, a length above the limit or a wrong checksum is garbage.
EnumFrameScan g_fScanFrame(const uint8_t* bytes, std::size_t size, bool answer,
                           tagPortFrame* frame, std::size_t* consumed);
EnumFrameScan g_fScanFrameView(const uint8_t* bytes, std::size_t size, bool answer,
                               tagPortFrameView* frame, std::size_t* consumed);

// Little-endian payload helpers; readers refuse to run past the end.
class CPayloadWriter {
 public:
  CPayloadWriter& U8(uint8_t v);
  CPayloadWriter& U16(uint16_t v);
  CPayloadWriter& U32(uint32_t v);
  CPayloadWriter& Bytes(const uint8_t* data, std::size_t size);
  CPayloadWriter& Text(const std::vector<uint8_t>& utf8);  // length byte + bytes (<= 255)
  std::vector<uint8_t>& Data() { return m_data; }

 private:
  std::vector<uint8_t> m_data;
};

class CPayloadReader {
 public:
  explicit CPayloadReader(std::span<const uint8_t> data) : m_data(data) {}
  bool U8(uint8_t* v);
  bool U16(uint16_t* v);
  bool U32(uint32_t* v);
  bool Bytes(uint8_t* out, std::size_t size);
  bool Text(std::vector<uint8_t>* utf8);
  std::size_t Left() const { return m_data.size() - m_pos; }
  bool AtEnd() const { return m_pos == m_data.size(); }

 private:
  std::span<const uint8_t> m_data;
  std::size_t m_pos = 0;
};

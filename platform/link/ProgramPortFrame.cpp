/*
 * Turns requests and answers into bytes and finds them again at the front of a receive buffer. The
 * copying encoder and scanner are thin layers over g_fEncodeRequestAround and g_fScanFrameView. A
 * scan keeps no state: the caller drops the `consumed` bytes and calls again. The payload writer
 * and reader store no field names or types, so both sides must go through the fields in the same
 * order.
 */
#include "platform/link/ProgramPortFrame.h"

#include <cstring>

#include "platform/base/Crc16.h"

namespace {

// Covers what the vector holds at this moment, so it has to be the last step of building a frame.
void AppendCrc(std::vector<uint8_t>* bytes) {
  const uint16_t crc = g_fCrc16Modbus(bytes->data(), bytes->size());
  bytes->push_back(static_cast<uint8_t>(crc & 0xFF));
  bytes->push_back(static_cast<uint8_t>(crc >> 8));
}

}  // namespace

std::vector<uint8_t> g_fEncodeRequest(uint8_t sequence, uint8_t command,
                                      const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> bytes;
  uint8_t crc[2];
  g_fEncodeRequestAround(sequence, command, payload, {}, &bytes, crc);
  bytes.insert(bytes.end(), crc, crc + 2);
  return bytes;
}

void g_fEncodeRequestAround(uint8_t sequence, uint8_t command, std::span<const uint8_t> head,
                            std::span<const uint8_t> body, std::vector<uint8_t>* before, uint8_t after[2]) {
  const std::size_t length = head.size() + body.size();
  // The caller keeps head and body together within kMaxFramePayload, which the 16-bit length can
  // hold. 300 bytes (0x012C) go out as 2C 01.
  before->assign({kRequestStart, sequence, command, static_cast<uint8_t>(length & 0xFF),
                  static_cast<uint8_t>(length >> 8)});
  before->insert(before->end(), head.begin(), head.end());
  // The checksum of the first part is the starting value for `body`, which gives the same word as
  // one pass over the joined bytes.
  const uint16_t crc = g_fCrc16Modbus(body.data(), body.size(), g_fCrc16Modbus(before->data(), before->size()));
  after[0] = static_cast<uint8_t>(crc & 0xFF);
  after[1] = static_cast<uint8_t>(crc >> 8);
}

std::vector<uint8_t> g_fEncodeAnswer(uint8_t sequence, uint8_t command, uint8_t status,
                                     const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> bytes;
  bytes.reserve(payload.size() + kAnswerOverhead);
  bytes.push_back(kAnswerStart);
  bytes.push_back(sequence);
  bytes.push_back(command);
  bytes.push_back(status);
  bytes.push_back(static_cast<uint8_t>(payload.size() & 0xFF));
  bytes.push_back(static_cast<uint8_t>(payload.size() >> 8));
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  AppendCrc(&bytes);
  return bytes;
}

EnumFrameScan g_fScanFrameView(const uint8_t* bytes, std::size_t size, bool answer,
                               tagPortFrameView* frame, std::size_t* consumed) {
  *consumed = 0;
  if (size == 0) return FRAME_INCOMPLETE;
  // Only one byte is dropped, so the next scan can find a start byte right behind it.
  if (bytes[0] != (answer ? kAnswerStart : kRequestStart)) {
    *consumed = 1;
    return FRAME_GARBAGE;
  }
  // An answer has one more header byte, its status. In both kinds the length is the last two bytes
  // of the header.
  const std::size_t header = answer ? 6 : 5;
  if (size < header) return FRAME_INCOMPLETE;
  const std::size_t length = bytes[header - 2] | (std::size_t{bytes[header - 1]} << 8);
  // Checked before the size: otherwise a damaged length would keep the caller waiting for bytes
  // that never come.
  if (length > kMaxFramePayload) {
    *consumed = 1;
    return FRAME_GARBAGE;
  }
  // An answer with 4 payload bytes takes 6 + 4 + 2 = 12.
  const std::size_t total = header + length + 2;
  if (size < total) return FRAME_INCOMPLETE;
  const uint16_t crc = g_fCrc16Modbus(bytes, header + length);
  // The length itself may be the damaged part, so a real frame may begin inside the bytes it
  // claimed; skipping `total` bytes would lose it.
  if (bytes[header + length] != (crc & 0xFF) || bytes[header + length + 1] != (crc >> 8)) {
    *consumed = 1;
    return FRAME_GARBAGE;
  }
  frame->nSequence = bytes[1];
  frame->nCommand = bytes[2];
  frame->nStatus = answer ? bytes[3] : 0;
  // Points into the caller's buffer and holds only until that buffer changes.
  frame->payload = {bytes + header, length};
  *consumed = total;
  return FRAME_COMPLETE;
}

EnumFrameScan g_fScanFrame(const uint8_t* bytes, std::size_t size, bool answer,
                           tagPortFrame* frame, std::size_t* consumed) {
  tagPortFrameView view;
  const EnumFrameScan scan = g_fScanFrameView(bytes, size, answer, &view, consumed);
  // `frame` is written only for a complete scan.
  if (scan != FRAME_COMPLETE) return scan;
  frame->bAnswer = answer;
  frame->nSequence = view.nSequence;
  frame->nCommand = view.nCommand;
  frame->nStatus = view.nStatus;
  frame->payload.assign(view.payload.begin(), view.payload.end());
  return scan;
}

CPayloadWriter& CPayloadWriter::U8(uint8_t v) {
  m_data.push_back(v);
  return *this;
}

CPayloadWriter& CPayloadWriter::U16(uint16_t v) {
  m_data.push_back(static_cast<uint8_t>(v & 0xFF));
  m_data.push_back(static_cast<uint8_t>(v >> 8));
  return *this;
}

// Low half first: 0x11223344 is stored as 44 33 22 11.
CPayloadWriter& CPayloadWriter::U32(uint32_t v) {
  U16(static_cast<uint16_t>(v & 0xFFFF));
  return U16(static_cast<uint16_t>(v >> 16));
}

CPayloadWriter& CPayloadWriter::Bytes(const uint8_t* data, std::size_t size) {
  m_data.insert(m_data.end(), data, data + size);
  return *this;
}

CPayloadWriter& CPayloadWriter::Text(const std::vector<uint8_t>& utf8) {
  // 255 is the most the length byte can state; the rest is cut off.
  const std::size_t n = utf8.size() > 255 ? 255 : utf8.size();
  U8(static_cast<uint8_t>(n));
  return Bytes(utf8.data(), n);
}

bool CPayloadReader::U8(uint8_t* v) {
  if (Left() < 1) return false;
  *v = m_data[m_pos++];
  return true;
}

bool CPayloadReader::U16(uint16_t* v) {
  if (Left() < 2) return false;
  *v = static_cast<uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
  m_pos += 2;
  return true;
}

bool CPayloadReader::U32(uint32_t* v) {
  uint16_t low = 0, high = 0;
  // Checked for all four bytes at once, so a short payload leaves the position where it was and
  // both halves below succeed.
  if (Left() < 4) return false;
  U16(&low);
  U16(&high);
  *v = low | (uint32_t{high} << 16);
  return true;
}

bool CPayloadReader::Bytes(uint8_t* out, std::size_t size) {
  if (Left() < size) return false;
  // An empty read may come with null pointers, which memcpy must not get.
  if (size) std::memcpy(out, m_data.data() + m_pos, size);
  m_pos += size;
  return true;
}

bool CPayloadReader::Text(std::vector<uint8_t>* utf8) {
  uint8_t n = 0;
  if (!U8(&n) || Left() < n) return false;
  utf8->assign(m_data.begin() + m_pos, m_data.begin() + m_pos + n);
  m_pos += n;
  return true;
}

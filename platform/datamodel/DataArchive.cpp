/*
 * Reads and writes the little-endian byte form used by the file images. An archive works in one
 * direction for its whole life: storing appends to its own buffer, loading walks a position
 * through the caller's bytes. Wider integers are built from narrower ones, and counts and strings
 * use short length prefixes with escape values for longer ones. Misuse, truncation and bad text
 * surface as CArchiveException.
 */
#include "platform/datamodel/DataArchive.h"

#include <algorithm>
#include <cstring>

#include "platform/base/UnicodeText.h"

CDataArchive::CDataArchive() : m_storing(true) {}

// The bytes are not copied, so the caller's buffer must outlive the archive. A null pointer is
// treated as empty data whatever size is given.
CDataArchive::CDataArchive(const uint8_t* data, std::size_t size)
    : m_storing(false), m_in(data), m_size(data ? size : 0) {}

CDataArchive::CDataArchive(const std::vector<uint8_t>& data)
    : CDataArchive(data.data(), data.size()) {}

void CDataArchive::RequireStoring() const {
  if (!m_storing) throw CArchiveException("archive is not storing");
}

void CDataArchive::RequireLoading() const {
  if (m_storing) throw CArchiveException("archive is not loading");
}

void CDataArchive::Need(std::size_t size) const {
  RequireLoading();
  // Compares with what is left instead of adding to the position, since m_pos + size could
  // overflow for a huge length. The position never passes m_size, so the subtraction cannot wrap.
  if (size > m_size - m_pos) throw CArchiveException("unexpected end of data");
}

void CDataArchive::ExpectEnd() const {
  RequireLoading();
  if (m_pos != m_size) throw CArchiveException("unexpected data after the end");
}

void CDataArchive::WriteUInt8(uint8_t v) {
  RequireStoring();
  m_out.push_back(v);
}

void CDataArchive::WriteUInt16(uint16_t v) {
  WriteUInt8(static_cast<uint8_t>(v));
  WriteUInt8(static_cast<uint8_t>(v >> 8));
}

void CDataArchive::WriteUInt32(uint32_t v) {
  WriteUInt16(static_cast<uint16_t>(v));
  WriteUInt16(static_cast<uint16_t>(v >> 16));
}

void CDataArchive::WriteUInt64(uint64_t v) {
  WriteUInt32(static_cast<uint32_t>(v));
  WriteUInt32(static_cast<uint32_t>(v >> 32));
}

void CDataArchive::WriteFloat(float v) {
  uint32_t bits;
  // Copies the bit pattern, so negative zero and NaN payloads are not put through a numeric
  // conversion.
  std::memcpy(&bits, &v, sizeof bits);
  WriteUInt32(bits);
}

void CDataArchive::WriteDouble(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  WriteUInt64(bits);
}

void CDataArchive::WriteBytes(const void* data, std::size_t size) {
  RequireStoring();
  const auto* p = static_cast<const uint8_t*>(data);
  m_out.insert(m_out.end(), p, p + size);
}

void CDataArchive::WriteCount(uint32_t count) {
  // 0xFFFF is the escape for the long form, so 65534 takes two bytes while 65535 is written as FF
  // FF, then FF FF 00 00.
  if (count < 0xFFFF) {
    WriteUInt16(static_cast<uint16_t>(count));
  } else {
    WriteUInt16(0xFFFF);
    WriteUInt32(count);
  }
}

void CDataArchive::WriteRawString(const std::string& bytes) {
  const std::size_t n = bytes.size();
  if (n > 0xFFFFFFFEu) throw CArchiveException("string too long");
  // 0xFF is the first escape: 254 bytes get the prefix FE, 255 get FF FF 00. Lengths from 0xFFFE
  // up take the 32-bit form.
  if (n < 0xFF) {
    WriteUInt8(static_cast<uint8_t>(n));
  } else if (n < 0xFFFE) {
    WriteUInt8(0xFF);
    WriteUInt16(static_cast<uint16_t>(n));
  } else {
    WriteUInt8(0xFF);
    WriteUInt16(0xFFFF);
    WriteUInt32(static_cast<uint32_t>(n));
  }
  WriteBytes(bytes.data(), n);
}

void CDataArchive::WriteString(const wxString& text) {
  // Names, addresses and instructions are short ASCII texts, whose UTF-8
  // bytes are their characters: written without the toolkit's conversion,
  // which costs more than the rest of a save put together.
  const std::size_t n = text.length();
  const wxStringCharType* chars = text.wx_str();
  if (n < 0xFF &&
      std::all_of(chars, chars + n, [](wxStringCharType c) { return static_cast<uint32_t>(c) - 1 < 0x7F; })) {
    RequireStoring();
    m_out.push_back(static_cast<uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) m_out.push_back(static_cast<uint8_t>(chars[i]));
    return;
  }
  WriteRawString(text.utf8_string());
}

uint8_t CDataArchive::ReadUInt8() {
  Need(1);
  return m_in[m_pos++];
}

uint16_t CDataArchive::ReadUInt16() {
  Need(2);
  const uint16_t v = static_cast<uint16_t>(m_in[m_pos] | (m_in[m_pos + 1] << 8));
  m_pos += 2;
  return v;
}

uint32_t CDataArchive::ReadUInt32() {
  // Separate statements fix the order of the two reads; within one expression the compiler could
  // evaluate either half first.
  const uint32_t low = ReadUInt16();
  const uint32_t high = ReadUInt16();
  return low | (high << 16);
}

uint64_t CDataArchive::ReadUInt64() {
  const uint64_t low = ReadUInt32();
  const uint64_t high = ReadUInt32();
  return low | (high << 32);
}

float CDataArchive::ReadFloat() {
  const uint32_t bits = ReadUInt32();
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

double CDataArchive::ReadDouble() {
  const uint64_t bits = ReadUInt64();
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

void CDataArchive::ReadBytes(void* data, std::size_t size) {
  Need(size);
  if (size) std::memcpy(data, m_in + m_pos, size);
  m_pos += size;
}

std::vector<uint8_t> CDataArchive::ReadByteVector(std::size_t size) {
  // Checked before the vector is built, so a corrupt size cannot cause a large allocation.
  Need(size);
  std::vector<uint8_t> bytes(m_in + m_pos, m_in + m_pos + size);
  m_pos += size;
  return bytes;
}

uint32_t CDataArchive::ReadCount(std::size_t minItemBytes) {
  uint32_t count = ReadUInt16();
  if (count == 0xFFFF) count = ReadUInt32();
  // Bounds the count before callers reserve or loop on it. With 100 bytes left and items of at
  // least 8, 12 passes and 13 throws. Dividing avoids the overflow a multiplication could have; a
  // minimum of 0 turns the check off.
  if (minItemBytes && count > Remaining() / minItemBytes)
    throw CArchiveException("count larger than the data that follows");
  return count;
}

// Undoes the prefix forms of WriteRawString and returns the bytes without checking their encoding;
// ReadString adds that check.
std::string CDataArchive::ReadRawString() {
  std::size_t n = ReadUInt8();
  if (n == 0xFF) {
    n = ReadUInt16();
    if (n == 0xFFFF) n = ReadUInt32();
  }
  Need(n);
  std::string bytes(reinterpret_cast<const char*>(m_in + m_pos), n);
  m_pos += n;
  return bytes;
}

wxString CDataArchive::ReadString() {
  const std::string bytes = ReadRawString();
  if (bytes.empty()) return wxString();
  // Checked here: the toolkit's decoder takes surrogates and values above
  // U+10FFFF, which later fail in the toolkit and come back as empty text.
  wxString text;
  if (!g_fStrictFromUtf8(bytes.data(), bytes.size(), &text))
    throw CArchiveException("text is not valid UTF-8");
  return text;
}

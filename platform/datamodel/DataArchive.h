// A binary archive in the class library's little-endian encoding: fixed-width
// integers and floats, the count form (16 bits, or 0xFFFF and 32 bits) and
// the single-byte string form (length prefix 8, 0xFF+16 or 0xFF+0xFFFF+32
// bits, then the bytes; our text is UTF-8). Clipboard streams whose bytes are
// fixed are written with it, and every file of ours is built on it.
//
// Loading is strict: every read is checked against the bytes that remain and
// a short or malformed stream throws CArchiveException, so a damaged input can
// never be read past its end. Callers catch it at their file boundary.
#pragma once
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class CArchiveException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CDataArchive {
 public:
  // A storing archive that collects bytes in memory.
  CDataArchive();
  // A loading archive over bytes the caller keeps alive while it reads.
  CDataArchive(const uint8_t* data, std::size_t size);
  explicit CDataArchive(const std::vector<uint8_t>& data);

  bool IsStoring() const { return m_storing; }
  bool IsLoading() const { return !m_storing; }

  // Storing: the bytes written so far.
  const std::vector<uint8_t>& GetBuffer() const { return m_out; }
  std::vector<uint8_t> TakeBuffer() { return std::move(m_out); }

  // Loading: bytes not read yet, and the current read position.
  std::size_t Remaining() const { return m_size - m_pos; }
  std::size_t Position() const { return m_pos; }
  bool AtEnd() const { return m_pos == m_size; }
  // Loading: the bytes being read (for check words over what was read).
  const uint8_t* Source() const { return m_in; }
  // Throws unless every byte was read (trailing garbage is damage too).
  void ExpectEnd() const;

  void WriteUInt8(uint8_t v);
  void WriteUInt16(uint16_t v);
  void WriteUInt32(uint32_t v);
  void WriteInt16(int16_t v) { WriteUInt16(static_cast<uint16_t>(v)); }
  void WriteInt32(int32_t v) { WriteUInt32(static_cast<uint32_t>(v)); }
  void WriteUInt64(uint64_t v);
  void WriteInt64(int64_t v) { WriteUInt64(static_cast<uint64_t>(v)); }
  void WriteFloat(float v);
  void WriteDouble(double v);
  void WriteBytes(const void* data, std::size_t size);
  void WriteCount(uint32_t count);
  void WriteString(const wxString& text);
  // Raw single-byte string (bytes as they are).
  void WriteRawString(const std::string& bytes);

  uint8_t ReadUInt8();
  uint16_t ReadUInt16();
  uint32_t ReadUInt32();
  int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }
  int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
  uint64_t ReadUInt64();
  int64_t ReadInt64() { return static_cast<int64_t>(ReadUInt64()); }
  float ReadFloat();
  double ReadDouble();
  void ReadBytes(void* data, std::size_t size);
  std::vector<uint8_t> ReadByteVector(std::size_t size);
  // A count of items each at least `minItemBytes` long: refused when the
  // items could not fit in what remains (so no huge allocation on damage).
  uint32_t ReadCount(std::size_t minItemBytes = 1);
  // Refused when not well-formed UTF-8 (overlong forms, surrogates, values
  // above U+10FFFF).
  wxString ReadString();
  std::string ReadRawString();

  // Stream operators in the class library's style.
  CDataArchive& operator<<(uint8_t v) { WriteUInt8(v); return *this; }
  CDataArchive& operator<<(uint16_t v) { WriteUInt16(v); return *this; }
  CDataArchive& operator<<(uint32_t v) { WriteUInt32(v); return *this; }
  CDataArchive& operator<<(int16_t v) { WriteInt16(v); return *this; }
  CDataArchive& operator<<(int32_t v) { WriteInt32(v); return *this; }
  CDataArchive& operator<<(float v) { WriteFloat(v); return *this; }
  CDataArchive& operator<<(double v) { WriteDouble(v); return *this; }
  CDataArchive& operator<<(const wxString& v) { WriteString(v); return *this; }
  CDataArchive& operator>>(uint8_t& v) { v = ReadUInt8(); return *this; }
  CDataArchive& operator>>(uint16_t& v) { v = ReadUInt16(); return *this; }
  CDataArchive& operator>>(uint32_t& v) { v = ReadUInt32(); return *this; }
  CDataArchive& operator>>(int16_t& v) { v = ReadInt16(); return *this; }
  CDataArchive& operator>>(int32_t& v) { v = ReadInt32(); return *this; }
  CDataArchive& operator>>(float& v) { v = ReadFloat(); return *this; }
  CDataArchive& operator>>(double& v) { v = ReadDouble(); return *this; }
  CDataArchive& operator>>(wxString& v) { v = ReadString(); return *this; }

 private:
  void Need(std::size_t size) const;
  void RequireStoring() const;
  void RequireLoading() const;

  bool m_storing;
  std::vector<uint8_t> m_out;
  const uint8_t* m_in = nullptr;
  std::size_t m_size = 0;
  std::size_t m_pos = 0;
};

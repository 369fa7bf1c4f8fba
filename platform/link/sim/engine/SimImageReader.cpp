/*
 * Turns the bytes of a program file into a tagSimImage, or refuses them with a reason. The frame
 * is checked first, from length to checksum, and only then is the body read through a cursor that
 * throws when the data runs out. After that the unit table and the step count are compared with
 * the instructions actually read.
 */
#include "platform/link/sim/engine/SimImageReader.h"

#include <array>
#include <cstring>

namespace {

// Mark 4, layout 2, kind 4, version 2, flags 2 and body length 4 bytes.
constexpr size_t kHeaderBytes = 18;
constexpr uint16_t kLayout = 1;
constexpr uint16_t kNewestMajor = 1;

// Thrown by the cursor and caught in g_fReadSimImage, so the field readers need no length checks
// of their own.
struct Truncated {};

// Little-endian reads that never pass the end.
class CCursor {
 public:
  CCursor(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  size_t Left() const { return m_size - m_pos; }
  const uint8_t* Take(size_t n) {
    // Comparing with what is left, instead of adding to the position, cannot overflow however
    // large n is.
    if (n > Left()) throw Truncated();
    const uint8_t* at = m_data + m_pos;
    m_pos += n;
    return at;
  }
  uint8_t U8() { return *Take(1); }
  uint16_t U16() {
    const uint8_t* p = Take(2);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
  }
  uint32_t U32() {
    const uint8_t* p = Take(4);
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  }
  int64_t I64() {
    const uint32_t low = U32();
    const uint32_t high = U32();
    return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
  }
  std::string String() {
    uint32_t length = U8();
    // Short lengths take one byte; FF announces a 16-bit length, and FFFF followed by FF a 32-bit
    // one. The bytes FF 2C 01 mean 300.
    if (length == 0xFF) {
      length = U16();
      if (length == 0xFFFF) {
        if (U8() != 0xFF) throw Truncated();
        length = U32();
      }
    }
    const uint8_t* p = Take(length);
    return std::string(reinterpret_cast<const char*>(p), length);
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

// False means an unknown form; running out of data throws instead. Fields that a form does not
// carry keep their defaults.
bool ReadOperand(CCursor& in, tagSimOperand* o) {
  o->tag = in.U8();
  switch (o->tag) {
    case OPERAND_ELEMENT:
      o->area = in.U8();
      o->number = in.U32();
      o->index = in.U8();
      return true;
    case OPERAND_GROUP:
      o->area = in.U8();
      o->group = in.U8();
      o->number = in.U32();
      o->index = in.U8();
      return true;
    case OPERAND_DATA_BIT:
      o->area = in.U8();
      o->number = in.U32();
      o->bit = in.U8();
      return true;
    case OPERAND_INTEGER: {
      const uint8_t form = in.U8();
      if (form > 3) return false;
      if (form == 3) in.U8();  // the base only serves the written text
      o->value = in.I64();
      return true;
    }
    case OPERAND_REAL: {
      const uint32_t bits = in.U32();
      std::memcpy(&o->real, &bits, sizeof bits);
      return true;
    }
    case OPERAND_STRING:
      // The text is skipped, but the operand still counts as a step.
      in.Take(in.U8());
      return true;
    case OPERAND_IP:
      in.Take(4);
      return true;
    case OPERAND_SUBPROGRAM:
      o->number = in.U16();
      return true;
    case OPERAND_LABEL:
      if (in.U8() > 2) return false;
      o->number = in.U16();
      return true;
    default:
      return false;
  }
}

}  // namespace

uint32_t g_fSimCrc32(const uint8_t* data, size_t size) {
  // Built once, on the first call.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t k = 0; k < size; ++k) crc = table[(crc ^ data[k]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

bool g_fReadSimImage(const std::vector<uint8_t>& file, tagSimImage* image, wxString* error) {
  auto refuse = [&](const char* reason) {
    if (error) *error = reason;
    return false;
  };
  // Room for the header and the checksum; the subtraction in the length check below relies on it
  // not to wrap.
  if (file.size() < kHeaderBytes + 4) return refuse("the file is too short");
  if (std::memcmp(file.data(), "VVDF", 4) != 0) return refuse("the file is no data file");
  CCursor head(file.data() + 4, kHeaderBytes - 4);
  if (head.U16() != kLayout) return refuse("the file has an unknown layout");
  if (std::memcmp(head.Take(4), "UCD ", 4) != 0) return refuse("the file is no program file");
  if ((head.U16() >> 8) > kNewestMajor) return refuse("the program file is of a newer version");
  if (head.U16() != 0) return refuse("the program file has unknown flags");
  const uint32_t length = head.U32();
  if (length != file.size() - kHeaderBytes - 4) return refuse("the program file's length is wrong");
  CCursor tail(file.data() + kHeaderBytes + length, 4);
  // The checksum covers the header and the body, but not its own four bytes.
  if (tail.U32() != g_fSimCrc32(file.data(), kHeaderBytes + length))
    return refuse("the program file's checksum is wrong");

  // Filled locally, so a refused file leaves the caller's image untouched.
  tagSimImage out;
  try {
    CCursor in(file.data() + kHeaderBytes, length);
    out.series = in.String();
    out.steps = in.U32();
    const uint16_t unitCount = in.U16();
    for (uint16_t u = 0; u < unitCount; ++u) {
      tagSimImageUnit unit;
      unit.role = in.U8();
      unit.number = in.U16();
      unit.first = in.U32();
      unit.count = in.U32();
      out.units.push_back(unit);
    }
    const uint32_t instructions = in.U32();
    const uint32_t codeLength = in.U32();
    if (codeLength != in.Left()) return refuse("the code length is wrong");
    // Every instruction takes at least three bytes: no count can ask for more.
    if (instructions > codeLength / 3) return refuse("the instruction count is wrong");
    out.code.resize(instructions);
    for (tagSimInstruction& ins : out.code) {
      ins.opcode = in.U16();
      const uint8_t operands = in.U8();
      ins.operands.resize(operands);
      for (tagSimOperand& o : ins.operands)
        if (!ReadOperand(in, &o)) return refuse("an operand has an unknown form");
    }
    if (in.Left() != 0) return refuse("bytes follow the last instruction");
  } catch (const Truncated&) {
    return refuse("the program file ends early");
  }
  // Units must follow one another without gaps: counts of 10 and 5 need firsts 0 and 10. The sum
  // is 64 bits wide so that large counts cannot wrap to a matching value.
  uint64_t expected = 0;
  for (const tagSimImageUnit& unit : out.units) {
    if (unit.role > 2 || unit.first != expected) return refuse("the unit table does not cover the code");
    expected += unit.count;
  }
  // The first unit must be the main program, and exactly one instruction follows the last unit, so
  // those 15 need a code size of 16.
  if (out.units.empty() || out.units[0].role != 0 || expected + 1 != out.code.size())
    return refuse("the unit table does not cover the code");
  uint64_t steps = 0;
  // An instruction takes one step plus one for each operand, so one with two operands takes 3.
  for (const tagSimInstruction& ins : out.code) steps += 1 + ins.operands.size();
  if (steps != out.steps) return refuse("the step count is wrong");
  *image = std::move(out);
  return true;
}

/*
 * Turns controller code between three forms: instruction records in memory, the byte stream in the
 * archive, and operand text for display. Each operand starts with a tag that decides which fields
 * follow, so WriteOperand and ReadOperand must change together. SerializeContent puts the series,
 * step count and units ahead of the code, whose bytes EncodeCode prepares in an archive of their
 * own. Loading checks fields, unit ranges and the step count, and reports a mismatch through
 * Malformed, which throws.
 */
#include "platform/datamodel/image/CodeImage.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/base/InterfaceLanguage.h"
#include "platform/base/UnicodeText.h"

namespace {
// Marked noreturn because callers rely on it to stop: checks such as the one in ReadArea go
// straight on with the value afterwards.
[[noreturn]] void Malformed() {
  throw CArchiveException(g_fLocalText("the code is malformed", "代码格式错误").utf8_string());
}

// Bytes before the code itself: tag, fields; a string's bytes follow.
void WriteOperand(CDataArchive& ar, const tagCodeOperand& op) {
  ar.WriteUInt8(op.nTag);
  switch (op.nTag) {
    case CODE_ELEMENT:
      ar.WriteUInt8(op.nArea);
      ar.WriteUInt32(op.nNumber);
      ar.WriteUInt8(op.nIndex);
      break;
    case CODE_BIT_GROUP:
      ar.WriteUInt8(op.nArea);
      ar.WriteUInt8(op.nGroup);
      ar.WriteUInt32(op.nNumber);
      ar.WriteUInt8(op.nIndex);
      break;
    case CODE_DATA_BIT:
      ar.WriteUInt8(op.nArea);
      ar.WriteUInt32(op.nNumber);
      ar.WriteUInt8(op.nBit);
      break;
    case CODE_INTEGER:
      ar.WriteUInt8(op.nForm);
      // The base byte exists for the radix form alone; the reader asks for it under the same
      // condition.
      if (op.nForm == CONST_RADIX) ar.WriteUInt8(op.nBase);
      ar.WriteInt64(op.nValue);
      break;
    case CODE_REAL:
      ar.WriteFloat(op.fValue);
      break;
    case CODE_STRING:
      ar.WriteUInt8(static_cast<uint8_t>(op.strBytes.size()));
      ar.WriteBytes(op.strBytes.data(), op.strBytes.size());
      break;
    case CODE_IP:
      ar.WriteBytes(op.ip, 4);
      break;
    case CODE_SUBPROGRAM:
      ar.WriteUInt16(static_cast<uint16_t>(op.nNumber));
      break;
    case CODE_LABEL:
      ar.WriteUInt8(op.nForm);
      ar.WriteUInt16(static_cast<uint16_t>(op.nNumber));
      break;
    default:
      Malformed();
  }
}

uint8_t ReadArea(CDataArchive& ar) {
  const uint8_t area = ar.ReadUInt8();
  // Area 0 has the empty name in g_fCodeAreaName, so it cannot belong to an element. The upper
  // bound keeps the area within that table.
  if (area == 0 || area > kLastCodeArea) Malformed();
  return area;
}

tagCodeOperand ReadOperand(CDataArchive& ar) {
  tagCodeOperand op;
  op.nTag = ar.ReadUInt8();
  switch (op.nTag) {
    case CODE_ELEMENT:
      op.nArea = ReadArea(ar);
      op.nNumber = ar.ReadUInt32();
      op.nIndex = ar.ReadUInt8();
      break;
    case CODE_BIT_GROUP:
      op.nArea = ReadArea(ar);
      op.nGroup = ar.ReadUInt8();
      op.nNumber = ar.ReadUInt32();
      op.nIndex = ar.ReadUInt8();
      // A group of 0 would cover no bits.
      if (op.nGroup == 0) Malformed();
      break;
    case CODE_DATA_BIT:
      op.nArea = ReadArea(ar);
      op.nNumber = ar.ReadUInt32();
      op.nBit = ar.ReadUInt8();
      // A data bit lies within a 16-bit word, so 15 is the highest.
      if (op.nBit > 15) Malformed();
      break;
    case CODE_INTEGER:
      op.nForm = ar.ReadUInt8();
      if (op.nForm > CONST_RADIX) Malformed();
      if (op.nForm == CONST_RADIX) {
        op.nBase = ar.ReadUInt8();
        // The base is later passed to std::to_chars, which requires 2 to 36; the narrower range
        // here keeps the digits within 0 to F.
        if (op.nBase < 2 || op.nBase > 16) Malformed();
      }
      op.nValue = ar.ReadInt64();
      break;
    case CODE_REAL:
      op.fValue = ar.ReadFloat();
      // Infinity and NaN have no spelling as a real constant, so they are refused before
      // g_fCodeOperandText has to print them.
      if (!std::isfinite(op.fValue)) Malformed();
      break;
    case CODE_STRING: {
      // The length is a single byte, so a string takes at most 255 bytes, counted in UTF-8 and not
      // in characters.
      const uint8_t length = ar.ReadUInt8();
      std::vector<uint8_t> bytes = ar.ReadByteVector(length);
      op.strBytes.assign(bytes.begin(), bytes.end());
      // The toolkit's decoder lets surrogates and values above U+10FFFF
      // through, and such text cannot be written out again.
      if (!g_fIsValidUtf8(op.strBytes.data(), op.strBytes.size())) Malformed();
      break;
    }
    case CODE_IP:
      ar.ReadBytes(op.ip, 4);
      break;
    case CODE_SUBPROGRAM:
      op.nNumber = ar.ReadUInt16();
      break;
    case CODE_LABEL:
      op.nForm = ar.ReadUInt8();
      // A label has no base byte in the stream, so the radix form is not accepted for it.
      if (op.nForm > CONST_H) Malformed();
      op.nNumber = ar.ReadUInt16();
      break;
    default:
      Malformed();
  }
  return op;
}

void WriteInstruction(CDataArchive& ar, const tagCodeInstruction& ins) {
  // The operand count goes out as one byte; a larger one would wrap and put the reader out of
  // step.
  if (ins.operands.size() > 255) Malformed();
  ar.WriteUInt16(ins.nOpcode);
  ar.WriteUInt8(static_cast<uint8_t>(ins.operands.size()));
  for (const tagCodeOperand& op : ins.operands) WriteOperand(ar, op);
}

wxString IntegerText(uint8_t form, uint8_t base, int64_t value) {
  // The longest result is base 2, with 64 digits and a sign, which fits. std::to_chars adds no
  // terminator, so the length is taken from the end pointer.
  char digits[72];
  switch (form) {
    case CONST_K:
      return "K" + wxString::Format("%lld", static_cast<long long>(value));
    case CONST_H: {
      // The digits come out in lower case, hence Upper: 255 gives HFF.
      const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
      return "H" + wxString::FromAscii(digits, end - digits).Upper();
    }
    case CONST_RADIX: {
      // The value 10 in base 2 gives 2#1010.
      const auto end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
      return wxString::Format("%d#", base) + wxString::FromAscii(digits, end - digits).Upper();
    }
    default:
      return wxString::Format("%lld", static_cast<long long>(value));
  }
}
}  // namespace

const char* g_fCodeAreaName(uint8_t area) {
  // Indexed by area code, with the empty name at 0, so the order of the names is fixed by the
  // codes.
  static const char* const kNames[] = {"",  "X", "Y", "M",  "S", "LM", "SM",
                                       "T", "C", "D", "SD", "V", "Z",  "R"};
  return area <= kLastCodeArea ? kNames[area] : "";
}

wxString g_fCodeOperandText(const tagCodeOperand& op) {
  const auto number = [&op] {
    // The stored number is a plain value, and X and Y are written in octal: 15 prints as X17, but
    // as D15 for a data register.
    const bool octal = op.nArea == AREA_X || op.nArea == AREA_Y;
    return wxString::Format(octal ? "%o" : "%u", op.nNumber);
  };
  const auto index = [&op] {
    // The marker kNoIndex means no index; Z0 is a real one and is printed.
    return op.nIndex == kNoIndex ? wxString() : wxString::Format("Z%u", op.nIndex);
  };
  switch (op.nTag) {
    case CODE_ELEMENT:
      return g_fCodeAreaName(op.nArea) + number() + index();
    case CODE_BIT_GROUP:
      return wxString::Format("K%u", op.nGroup) + g_fCodeAreaName(op.nArea) + number() + index();
    case CODE_DATA_BIT:
      return g_fCodeAreaName(op.nArea) + number() + wxString::Format(".%u", op.nBit);
    case CODE_INTEGER:
      return IntegerText(op.nForm, op.nBase, op.nValue);
    case CODE_REAL: {
      char text[32];
      // Without a precision, std::to_chars gives the shortest digits that read back as the same
      // float, so 0.1 stays 0.1; 2 comes out as "2" and gets its ".0" below.
      const auto end = std::to_chars(text, text + sizeof text, op.fValue).ptr;
      wxString out = wxString::FromAscii(text, end - text);
      // A whole value needs its point, or it reads back as an integer.
      if (out.find_first_of(".eE") == wxString::npos && out.find("inf") == wxString::npos)
        out += ".0";
      return out;
    }
    case CODE_STRING:
      return "\"" + wxString::FromUTF8(op.strBytes.data(), op.strBytes.size()) + "\"";
    case CODE_IP:
      return wxString::Format("%u.%u.%u.%u", op.ip[0], op.ip[1], op.ip[2], op.ip[3]);
    case CODE_SUBPROGRAM:
      return wxString::Format("%u", op.nNumber);
    case CODE_LABEL:
      // Labels share the integer spelling; the base of 10 passed here has no effect on the forms a
      // loaded label can have.
      return IntegerText(op.nForm, 10, op.nNumber);
    default:
      return wxString();
  }
}

uint32_t CCodeImage::CountSteps() const {
  uint32_t steps = 0;
  for (const tagCodeInstruction& ins : m_code) steps += StepsOf(ins);
  return steps;
}

std::vector<uint8_t> CCodeImage::EncodeCode() const {
  // A separate archive lets the caller learn the byte length, which has to be written ahead of the
  // code.
  CDataArchive code;
  for (const tagCodeInstruction& ins : m_code) WriteInstruction(code, ins);
  return code.TakeBuffer();
}

void CCodeImage::SerializeContent(CDataArchive& ar, uint16_t /*version*/) {
  if (ar.IsStoring()) {
    // The unit count is stored in 16 bits.
    if (m_units.size() > 0xFFFF) Malformed();
    ar.WriteString(m_strSeries);
    // The step count is derived from the code at storing, so that loading can compare it with its
    // own sum.
    ar.WriteUInt32(CountSteps());
    ar.WriteUInt16(static_cast<uint16_t>(m_units.size()));
    for (const tagCodeUnit& unit : m_units) {
      ar.WriteUInt8(unit.nRole);
      ar.WriteUInt16(unit.nNumber);
      ar.WriteUInt32(unit.nFirst);
      ar.WriteUInt32(unit.nCount);
    }
    const std::vector<uint8_t> code = EncodeCode();
    ar.WriteUInt32(static_cast<uint32_t>(m_code.size()));
    ar.WriteUInt32(static_cast<uint32_t>(code.size()));
    ar.WriteBytes(code.data(), code.size());
    return;
  }
  m_strSeries = ar.ReadString();
  const uint32_t steps = ar.ReadUInt32();
  const uint16_t unitCount = ar.ReadUInt16();
  std::vector<tagCodeUnit> units(unitCount);
  uint32_t next = 0;  // the units cover the code without gaps
  for (tagCodeUnit& unit : units) {
    unit.nRole = ar.ReadUInt8();
    unit.nNumber = ar.ReadUInt16();
    unit.nFirst = ar.ReadUInt32();
    unit.nCount = ar.ReadUInt32();
    // Each unit must begin where the one before ended: after 0+5 the next starts at 5, and with 3
    // instructions moves `next` to 8. Testing the count against UINT32_MAX - next first keeps that
    // sum from wrapping.
    if (unit.nRole > CODE_ROLE_INT || unit.nFirst != next || unit.nCount > UINT32_MAX - next)
      Malformed();
    next = unit.nFirst + unit.nCount;
  }
  const uint32_t count = ar.ReadUInt32();
  const uint32_t length = ar.ReadUInt32();
  // Every instruction takes at least three bytes.
  if (length > ar.Remaining() || count > length / 3 || next > count) Malformed();
  std::vector<uint8_t> bytes = ar.ReadByteVector(length);
  // Reading from a copy of just these bytes keeps a damaged instruction from running on into
  // whatever follows the code in the outer archive.
  CDataArchive code(bytes);
  // The count was held to a third of the byte length above, so a false count cannot ask for far
  // more memory than the data justifies.
  std::vector<tagCodeInstruction> instructions(count);
  for (tagCodeInstruction& ins : instructions) {
    ins.nOpcode = code.ReadUInt16();
    const uint8_t operands = code.ReadUInt8();
    ins.operands.reserve(operands);
    for (uint8_t i = 0; i < operands; ++i) ins.operands.push_back(ReadOperand(code));
  }
  // The instructions must use up the stated length; leftover bytes would mean that count and
  // length disagree.
  code.ExpectEnd();
  m_units = std::move(units);
  m_code = std::move(instructions);
  // CountSteps sums over m_code, so this check has to come after the new instructions are in
  // place.
  if (CountSteps() != steps) Malformed();
}

void CCodeImage::ClearContent() {
  m_strSeries.clear();
  m_units.clear();
  m_code.clear();
}

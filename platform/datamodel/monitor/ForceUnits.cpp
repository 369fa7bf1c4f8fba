/*
 * Breaks an element address into the bits and registers it occupies, and converts forced values
 * between text and one number per unit. g_fForceShape comes first, since the two conversions work
 * on its shape. The unit vector that g_fForceUnitValues fills follows the shape's order, lowest
 * unit first, and g_fForceValueText expects the same order back. In between, numeric values pass
 * through one 32-bit pattern, so a REAL is carried by its bits.
 */
#include "platform/datamodel/monitor/ForceUnits.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/datamodel/SymbolNameParser.h"
#include "platform/datamodel/DataTypeCodes.h"

namespace {

// Takes decimal, "16#" and "2#" texts, so "2#101" gives 5. Empty text, trailing characters and a
// value beyond 64 bits fail and leave the result untouched.
bool ParseNumber(const wxString& text, int64_t* out) {
  wxString t = text;
  t.Trim().Trim(false);
  if (t.empty()) return false;
  int base = 10;
  if (t.StartsWith("16#", &t)) base = 16;
  else if (t.StartsWith("2#", &t)) base = 2;
  const std::string s = t.ToStdString();
  char* end = nullptr;
  // strtoll sets errno on overflow but does not reset it on success, so an older error would look
  // like a failure here.
  errno = 0;
  const long long v = std::strtoll(s.c_str(), &end, base);
  if (end == s.c_str() || *end != '\0' || errno) return false;
  *out = v;
  return true;
}

}  // namespace

std::optional<tagForceShape> g_fForceShape(const wxString& address, int dataType) {
  wxString text = address.Upper();
  text.Trim().Trim(false);
  const CSymbolNameParser parsed(text, kParseElementsOnly);
  // Numbers are decimal here (X and Y already converted by the caller).
  const int number = g_fParseDigits(parsed.GetNumberText(), 10);
  if (number < 0) return std::nullopt;
  tagForceShape shape;
  shape.normalized = text;
  const wxString& reg = parsed.GetRegName();
  if (parsed.GetSymType() == SYM_BIT_GROUP) {
    const int groups = g_fParseDigits(parsed.GetGroupText(), 10);
    if (dataType == kDataTypeBool || groups < 1 || groups > 8) return std::nullopt;
    shape.isBitGroup = true;
    // Four bits per group: two groups from number 16 give the units 16 to 23.
    for (int i = 0; i < 4 * groups; ++i) shape.units.push_back({reg, number + i, true});
    return shape;
  }
  if (parsed.GetSymType() != SYM_ELEMENT) return std::nullopt;  // indexed, constants, names
  if (dataType == kDataTypeBool) {
    shape.units.push_back({reg, number, true});
  } else if (dataType == kDataTypeWord || dataType == kDataTypeInt) {
    shape.units.push_back({reg, number, false});
  } else if (g_fIs32BitDataType(dataType)) {
    shape.units.push_back({reg, number, false});
    // D100 as a 32-bit value takes D100 and D101, while a C element stays one unit that holds all
    // 32 bits.
    if (reg != "C") shape.units.push_back({reg, number + 1, false});
  } else {
    return std::nullopt;
  }
  return shape;
}

std::vector<uint32_t> g_fForceUnitValues(const tagForceShape& shape, int dataType,
                                         const wxString& value) {
  std::vector<uint32_t> out(shape.units.size(), 0);
  if (dataType == kDataTypeBool) {
    out[0] = value.Upper() == "ON" ? 1 : 0;
    return out;
  }
  uint32_t raw = 0;
  if (dataType == kDataTypeReal) {
    double d = 0;
    if (!value.ToCDouble(&d)) d = 0;
    const float f = static_cast<float>(d);
    std::memcpy(&raw, &f, sizeof raw);
  } else {
    int64_t v = 0;
    // Text that is no number counts as 0; -1 becomes 0xFFFFFFFF and is cut to the unit width
    // below.
    if (ParseNumber(value, &v)) raw = static_cast<uint32_t>(v);
  }
  if (shape.isBitGroup) {
    for (size_t i = 0; i < out.size(); ++i) out[i] = (raw >> i) & 1;
  } else if (out.size() == 1) {
    out[0] = g_fIs32BitDataType(dataType) ? raw : (raw & 0xFFFF);
  } else {
    // 70000 is 0x11170, stored as 0x1170 and 1.
    out[0] = raw & 0xFFFF;  // low word in the first register
    out[1] = raw >> 16;
  }
  return out;
}

wxString g_fForceValueText(const tagForceShape& shape, int dataType,
                           const std::vector<uint32_t>& units) {
  if (dataType == kDataTypeBool) return units.empty() || !units[0] ? "OFF" : "ON";
  uint32_t raw = 0;
  if (shape.isBitGroup) {
    // Bits beyond the group stay 0 and no sign is extended: 16 set bits read as -1 for INT but as
    // 65535 for DINT.
    for (size_t i = 0; i < units.size() && i < 32; ++i) raw |= (units[i] & 1u) << i;
  } else if (units.size() == 1) {
    raw = units[0];
  } else if (units.size() == 2) {
    raw = (units[0] & 0xFFFF) | (units[1] << 16);
  }
  switch (dataType) {
    case kDataTypeWord: return wxString::Format("%u", raw & 0xFFFF);
    case kDataTypeInt: return wxString::Format("%d", static_cast<int16_t>(raw & 0xFFFF));
    case kDataTypeDword: return wxString::Format("%u", raw);
    case kDataTypeDint: return wxString::Format("%d", static_cast<int32_t>(raw));
    case kDataTypeReal: {
      float f;
      std::memcpy(&f, &raw, sizeof f);
      return wxString::FromCDouble(f);
    }
    default: return wxString();
  }
}

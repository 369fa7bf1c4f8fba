/*
 * Both checks walk the raw bytes once from the front and return false at the first malformed
 * sequence; empty input passes. The strict conversion runs the UTF-8 check before it calls the
 * toolkit's decoder, so the decoder gets only text that passed. The caller's string is assigned
 * after that point and not before.
 */
#include "platform/base/UnicodeText.h"

#include <wx/string.h>

bool g_fIsValidUtf8(const char* data, std::size_t size) {
  const auto* p = reinterpret_cast<const uint8_t*>(data);
  std::size_t i = 0;
  while (i < size) {
    const uint8_t lead = p[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    uint32_t min, code;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, min = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, min = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, min = 0x10000, code = lead & 0x07;
    } else {
      return false;  // a continuation byte or a 5- and 6-byte lead
    }
    // Written as a subtraction because i is below size here, so nothing can wrap; it also keeps
    // the loop below inside the buffer.
    if (size - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i + k] & 0x3F);
    }
    // C0 80 decodes to 0, below its min of 0x80, so the overlong form is refused; ED A0 80 gives
    // 0xD800, a surrogate.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

bool g_fIsValidUtf16(const uint8_t* data, std::size_t size, bool bigEndian) {
  if (size % 2 != 0) return false;
  const auto unit = [&](std::size_t at) -> uint16_t {
    return bigEndian ? static_cast<uint16_t>(data[at] << 8 | data[at + 1])
                     : static_cast<uint16_t>(data[at + 1] << 8 | data[at]);
  };
  for (std::size_t i = 0; i < size; i += 2) {
    const uint16_t u = unit(i);
    if (u < 0xD800 || u > 0xDFFF) continue;
    if (u > 0xDBFF || i + 2 >= size) return false;  // a trail first, or a lead at the end
    const uint16_t next = unit(i + 2);
    if (next < 0xDC00 || next > 0xDFFF) return false;
    // Steps over the trail unit, so a pair advances four bytes in all.
    i += 2;
  }
  return true;
}

bool g_fStrictFromUtf8(const void* data, std::size_t size, wxString* text) {
  const char* utf8 = static_cast<const char*>(data);
  if (!g_fIsValidUtf8(utf8, size)) return false;
  *text = size ? wxString::FromUTF8(utf8, size) : wxString();
  return true;
}

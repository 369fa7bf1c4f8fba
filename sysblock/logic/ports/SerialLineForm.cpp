/*
 * Packs baud, parity, stop and data bits into one line byte and unpacks them again for the
 * protocol dialogs. The low three bits are a baud code, whose text depends on the list the caller
 * passes. Bit 7 is neither read nor set here, so a caller using it must handle it itself.
 */
#include "sysblock/logic/ports/SerialLineForm.h"

#include <algorithm>

namespace {
constexpr uint8_t kStopBitsBit = 0x08;
constexpr uint8_t kOddBit = 0x10;
constexpr uint8_t kParityBit = 0x20;
constexpr uint8_t kSevenBitsBit = 0x40;

// Baud rate of each code; code 5 depends on the model.
const char* const kBaudOfCode[8] = {"38400", "19200", "9600", "4800", "2400", nullptr, "57600", "115200"};
}  // namespace

std::vector<wxString> g_fPortBaudTexts(int saveAreaMode) {
  if (saveAreaMode == 1) return {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
  return {"2400", "4800", "9600", "19200", "38400", "57600", "76800", "115200"};
}

const std::vector<wxString>& g_fBusBaudTexts() {
  static const std::vector<wxString> texts = {"2400", "4800", "9600", "19200", "38400", "57600", "115200"};
  return texts;
}

int g_fBaudCode(const wxString& text) {
  // Both texts share code 5, which is why the table has a null there that the loop must skip.
  if (text == "1200" || text == "76800") return 5;
  for (int code = 0; code < 8; ++code)
    if (kBaudOfCode[code] && text == kBaudOfCode[code]) return code;
  return -1;
}

tagLineForm g_fReadLineByte(uint8_t line, const std::vector<wxString>& bauds) {
  tagLineForm form;
  const int code = line & 0x07;
  // No list holds both texts of code 5, so at most one entry matches. Without a match, as for code
  // 5 in the bus list, the baud stays empty and g_fLineByte can keep the stored code.
  for (const wxString& text : bauds)
    if (g_fBaudCode(text) == code) form.strBaud = text;
  form.nStopBits = (line & kStopBitsBit) ? 1 : 0;
  // The odd bit counts only with the parity bit: 0x30 is Odd, 0x20 Even, 0x10 None.
  if (!(line & kParityBit)) form.nParity = PARITY_CHOICE_NONE;
  else form.nParity = (line & kOddBit) ? PARITY_CHOICE_ODD : PARITY_CHOICE_EVEN;
  form.nDataBits = 0;
  return form;
}

uint8_t g_fLineByte(const tagLineForm& form, uint8_t storedLine) {
  const int code = g_fBaudCode(form.strBaud);
  uint8_t line = code >= 0 ? static_cast<uint8_t>(code) : static_cast<uint8_t>(storedLine & 0x07);
  if (form.nStopBits == 1) line |= kStopBitsBit;
  if (form.nParity == PARITY_CHOICE_ODD) line |= kParityBit | kOddBit;
  if (form.nParity == PARITY_CHOICE_EVEN) line |= kParityBit;
  if (form.nDataBits == 1) line |= kSevenBitsBit;
  return line;
}

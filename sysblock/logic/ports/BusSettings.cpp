/*
 * Converts a protocol block's line byte, flag byte and words into a tagBusForm and back. Load and
 * Defaults remember a line byte and a flag byte in m_line and m_flags, and Apply takes from them
 * what the form may lack: the baud code when no baud is chosen, and the mark bits. One of the two
 * therefore has to run before Apply on the same object. EntryOfCode and RefreshCode are inverse
 * mappings between the stored refresh code and a layer with its list entry.
 */
#include "sysblock/logic/ports/BusSettings.h"

namespace {
constexpr int kBusStationWord = 0, kBusRetriesWord = 2, kRefreshWord = 3, kDelayWord = 4, kStationsWord = 5;
constexpr int kStationCount = 32;
constexpr int kDefaultRefresh = 3;
// Indexed directly by refresh code; element 0 is a filler because codes start at 1. Code 3 gives 8
// stations, code 14 gives 32.
constexpr int kLimits[19] = {0, 32, 16, 8, 4, 2, 16, 8, 4, 2, 16, 8, 4, 2, 32, 16, 8, 4, 2};

// The layer and list entry that show a refresh code; the single layer
// without an entry for a code no list holds.
std::pair<int, int> EntryOfCode(int code) {
  if (code >= 1 && code <= 5) return {BUS_SINGLE_LAYER, code - 1};
  // The single layer's list jumps from code 5 to code 14, so 14 becomes entry 5 and 18 becomes
  // entry 9.
  if (code >= 14 && code <= 18) return {BUS_SINGLE_LAYER, code - 9};
  if (code >= 6 && code <= 9) return {BUS_LAYER_0, code - 6};
  if (code >= 10 && code <= 13) return {BUS_LAYER_1, code - 10};
  return {BUS_SINGLE_LAYER, -1};
}
}  // namespace

std::vector<wxString> CVostbusSettings::RefreshTexts(int layer) {
  switch (layer) {
    case BUS_LAYER_0: return {"6", "7", "8", "9"};
    case BUS_LAYER_1: return {"10", "11", "12", "13"};
    default: return {"1", "2", "3", "4", "5", "14", "15", "16(QOX)", "17", "18"};
  }
}

int CVostbusSettings::RefreshCode(const tagBusForm& form) {
  // The layer indexes the three-element refresh array below, so it has to be checked first.
  if (form.nLayer < BUS_SINGLE_LAYER || form.nLayer > BUS_LAYER_1) return 0;
  const int entry = form.refresh[form.nLayer];
  if (entry < 0 || entry >= static_cast<int>(RefreshTexts(form.nLayer).size())) return 0;
  switch (form.nLayer) {
    case BUS_LAYER_0: return entry + 6;
    case BUS_LAYER_1: return entry + 10;
    // Reverses EntryOfCode: entry 4 is code 5, while entry 5 is code 14.
    default: return entry < 5 ? entry + 1 : entry + 9;
  }
}

int CVostbusSettings::StationLimit(int refreshCode) {
  return refreshCode >= 1 && refreshCode <= 18 ? kLimits[refreshCode] : 0;
}

tagBusForm CVostbusSettings::Load(const tagProtocolBlock& block) {
  if ((block.byFlags & kProtocolMarkMask) != kBusMark) return Defaults(tagBusForm{});
  m_line = block.byLine;
  m_flags = block.byFlags;
  tagBusForm form;
  form.line = g_fReadLineByte(m_line, g_fBusBaudTexts());
  const int station = block.wValues[kBusStationWord];
  // A station above 31 is shown as none, and Apply then leaves its word alone. As -1 is not 0,
  // such a form also skips the master's network checks.
  form.nStation = station < kStationCount ? station : -1;
  form.retries = block.wValues[kBusRetriesWord];
  // An unknown code becomes single layer with entry -1. RefreshCode turns that into 0, which Apply
  // refuses for a master.
  const auto [layer, entry] = EntryOfCode(block.wValues[kRefreshWord]);
  form.nLayer = layer;
  form.refresh[layer] = entry;
  form.delay = block.wValues[kDelayWord];
  form.maxStations = block.wValues[kStationsWord];
  return form;
}

tagBusForm CVostbusSettings::Defaults(const tagBusForm& current) {
  // Baud code 0 is 38400; bit 0x20 turns parity on, and with the odd bit clear it is Even with one
  // stop bit.
  m_line = 0x20;
  m_flags = kBusMark;
  tagBusForm form = current;
  form.line = g_fReadLineByte(m_line, g_fBusBaudTexts());
  form.nStation = 0;
  const auto [layer, entry] = EntryOfCode(kDefaultRefresh);
  form.nLayer = layer;
  form.refresh[layer] = entry;
  form.retries = 3;
  form.delay = 0;
  form.maxStations = 8;
  return form;
}

tagBusForm CVostbusSettings::ParityChanged(tagBusForm form) {
  form.line.nStopBits = form.line.nParity == PARITY_CHOICE_NONE ? 1 : 0;
  return form;
}

PageCheck CVostbusSettings::Apply(const tagBusForm& form, tagProtocolBlock& block) const {
  // A field without a number is refused whatever the station, as it cannot be stored.
  if (!form.maxStations) return tagPageRefusal{kMsgStationsNotBelowOne, {}, kStationsEdit};
  if (!form.delay) return tagPageRefusal{kMsgNumberRange, {0, kDelayMax}, kDelayEdit};
  if (!form.retries) return tagPageRefusal{kMsgNumberRange, {0, kRetriesMax}, kRetriesEdit};
  // Needed for a slave too, because the write below depends on whether it is 0.
  const int code = RefreshCode(form);
  if (form.NetworkEnabled()) {
    if (code == 0) return tagPageRefusal{kMsgSelectRefreshMode, {}, form.nLayer == BUS_LAYER_0 ? kLayer0List
                                                                 : form.nLayer == BUS_LAYER_1 ? kLayer1List
                                                                                              : kSingleList};
    if (*form.maxStations < 1) return tagPageRefusal{kMsgStationsNotBelowOne, {}, kStationsEdit};
    // With code 3 the limit is 8, so 8 stations pass and 9 are refused with both numbers in the
    // message.
    if (*form.maxStations > StationLimit(code))
      return tagPageRefusal{kMsgStationsOverLimit, {code, StationLimit(code)}, kStationsEdit};
    if (!g_fFieldWithin(form.delay, 0, kDelayMax)) return tagPageRefusal{kMsgNumberRange, {0, kDelayMax}, kDelayEdit};
    if (!g_fFieldWithin(form.retries, 0, kRetriesMax))
      return tagPageRefusal{kMsgNumberRange, {0, kRetriesMax}, kRetriesEdit};
  }

  // Writing starts only here, so a refusal leaves the block untouched.
  block.byLine = g_fLineByte(form.line, m_line);
  block.byFlags = m_flags & kProtocolMarkMask;
  if (form.nStation >= 0) block.wValues[kBusStationWord] = static_cast<uint16_t>(form.nStation);
  block.wValues[kBusRetriesWord] = static_cast<uint16_t>(*form.retries);
  // A slave without a refresh entry keeps the stored code.
  if (code != 0) block.wValues[kRefreshWord] = static_cast<uint16_t>(code);
  block.wValues[kDelayWord] = static_cast<uint16_t>(*form.delay);
  block.wValues[kStationsWord] = static_cast<uint16_t>(*form.maxStations);
  return std::nullopt;
}

/*
 * Translates element lists, index lists and watch values between the program's types and payload
 * bytes. Lists start with a 16-bit count, and their decoders fill the caller's output only when
 * the whole payload fits. Watch values carry no description of themselves and are read with the
 * help of the list that was asked for.
 */
#include "platform/link/ElementWire.h"

#include "platform/base/UnicodeText.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/link/ProgramPortFrame.h"

namespace {

std::vector<uint8_t> Utf8(const wxString& text) {
  const wxScopedCharBuffer b = text.utf8_str();
  return std::vector<uint8_t>(b.data(), b.data() + b.length());
}

bool ReadText(CPayloadReader& r, wxString* text) {
  std::vector<uint8_t> bytes;
  if (!r.Text(&bytes)) return false;
  // Strictly: the toolkit's decoder passes text that it cannot encode again.
  return g_fStrictFromUtf8(bytes.data(), bytes.size(), text);
}

}  // namespace

tagWireElement g_fWireElementOf(const wxString& key, const tagSoftAddr& entry) {
  // The values follow the field order of tagWireElement.
  return {key, entry.strElemName, entry.nDataType, entry.strValue};
}

// A type not named here counts as one word.
int g_fWordCountOfType(int dataType) { return (dataType == 8 || dataType == 16 || dataType == 32) ? 2 : 1; }

// Nothing in the payload tells whether values are included, so the decoder must be given the same
// `withValues`.
std::vector<uint8_t> g_fEncodeWireElements(const std::vector<tagWireElement>& list, bool withValues) {
  CPayloadWriter w;
  w.U16(static_cast<uint16_t>(list.size()));
  for (const tagWireElement& e : list) {
    w.U8(static_cast<uint8_t>(e.dataType)).Text(Utf8(e.name));
    if (withValues) w.Text(Utf8(e.value));
  }
  return w.Data();
}

bool g_fDecodeWireElements(const std::vector<uint8_t>& payload, bool withValues,
                           std::vector<tagWireElement>* list) {
  CPayloadReader r(payload);
  uint16_t count = 0;
  if (!r.U16(&count)) return false;
  // Collected apart, so a failure halfway leaves the caller's list as it was. The key is not sent
  // and stays empty in decoded elements.
  std::vector<tagWireElement> out;
  for (uint16_t i = 0; i < count; ++i) {
    tagWireElement e;
    uint8_t type = 0;
    if (!r.U8(&type) || !ReadText(r, &e.name) || e.name.empty()) return false;
    if (withValues && !ReadText(r, &e.value)) return false;
    e.dataType = type;
    out.push_back(e);
  }
  // Bytes left over mean that the count or the layout does not match, so the whole list is
  // refused.
  if (!r.AtEnd()) return false;
  *list = std::move(out);
  return true;
}

std::vector<uint8_t> g_fEncodeIndexList(const std::vector<uint16_t>& indexes) {
  CPayloadWriter w;
  w.U16(static_cast<uint16_t>(indexes.size()));
  for (uint16_t i : indexes) w.U16(i);
  return w.Data();
}

// `limit` is exclusive: with 3, the indexes 0 to 2 pass and a 3 refuses the whole list.
bool g_fDecodeIndexList(const std::vector<uint8_t>& payload, std::size_t limit,
                        std::vector<uint16_t>* indexes) {
  CPayloadReader r(payload);
  uint16_t count = 0;
  if (!r.U16(&count)) return false;
  std::vector<uint16_t> out(count);
  for (uint16_t& i : out)
    if (!r.U16(&i) || i >= limit) return false;
  if (!r.AtEnd()) return false;
  *indexes = std::move(out);
  return true;
}

// Values are matched to elements by position alone, so `list` must have the order of the request.
bool g_fStoreWatchAnswer(const std::vector<tagWireElement>& list, const std::vector<uint8_t>& payload,
                         CMonitElemBuffer* buffer) {
  std::size_t words = 0;
  for (const tagWireElement& e : list) words += static_cast<std::size_t>(g_fWordCountOfType(e.dataType));
  // Tested before anything is stored, so a wrong length leaves the buffer untouched, and the reads
  // below cannot run short. Types 8 and 1 need 2 + 1 words, thus 6 bytes.
  if (payload.size() != words * 2) return false;
  CPayloadReader r(payload);
  for (const tagWireElement& e : list) {
    std::vector<uint16_t> value(static_cast<std::size_t>(g_fWordCountOfType(e.dataType)));
    for (uint16_t& v : value) r.U16(&v);
    buffer->StoreWords(e.key, value);
  }
  return true;
}

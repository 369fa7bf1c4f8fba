/*
 * Holds the set of watched elements and turns the register words read for them into value text.
 * Callers replace, extend or hand over the set; the link side takes a copy of it with
 * GetWatchedElements and delivers words by key through StoreWords, and readers then pick up the
 * text. A key may have left the set between the copy and the delivery, in which case its words are
 * refused. One mutex guards both the set and the byte order.
 */
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/datamodel/DataTypeCodes.h"

#include <cstring>
#include <utility>

bool CMonitElemBuffer::WriteMonitBuf(const CSoftAddrMap* map, int keepValues) {
  if (!map) return false;
  CSoftAddrMap fresh;
  std::lock_guard<std::mutex> guard(m_lock);
  for (const auto& [key, entry] : *map) {
    tagSoftAddr copy = *entry;
    const tagSoftAddr* old = keepValues ? m_watched.Lookup(key) : nullptr;
    // The old text was formatted for the old data type, so it is carried over just when the type
    // is unchanged.
    if (old && old->nDataType == copy.nDataType) {
      copy.strValue = old->strValue;
      copy.nValueValid = old->nValueValid;
    } else {
      copy.strValue.clear();
      copy.nValueValid = 0;
    }
    fresh.SetAt(key, copy);
  }
  m_watched = std::move(fresh);
  return true;
}

void CMonitElemBuffer::TakeWatchList(CSoftAddrMap&& map) {
  // The map still belongs to the caller here, so values are cleared before locking and the lock
  // covers just the move.
  for (const auto& [key, entry] : map) {
    entry->strValue.clear();
    entry->nValueValid = 0;
  }
  std::lock_guard<std::mutex> guard(m_lock);
  m_watched = std::move(map);
}

CSoftAddrMap CMonitElemBuffer::ReleaseWatchList() {
  std::lock_guard<std::mutex> guard(m_lock);
  return std::exchange(m_watched, {});
}

bool CMonitElemBuffer::AddMap(const CSoftAddrMap* map) {
  if (!map) return false;
  std::lock_guard<std::mutex> guard(m_lock);
  for (const auto& [key, entry] : *map) {
    // An element already watched keeps its entry and its latest value.
    if (m_watched.Lookup(key)) continue;
    tagSoftAddr copy = *entry;
    copy.strValue.clear();
    copy.nValueValid = 0;
    m_watched.SetAt(key, copy);
  }
  return true;
}

bool CMonitElemBuffer::ReadMonitBuf(CSoftAddrMap* map) const {
  if (!map) return false;
  std::lock_guard<std::mutex> guard(m_lock);
  for (const auto& [key, entry] : m_watched) map->SetAt(key, *entry);
  return true;
}

bool CMonitElemBuffer::ReadValue(const wxString& key, wxString* value, bool* valid) const {
  std::lock_guard<std::mutex> guard(m_lock);
  const tagSoftAddr* entry = m_watched.Lookup(key);
  if (!entry) return false;
  *valid = entry->nValueValid != 0;
  // Until a first value arrives the caller's text is left untouched, so the valid flag has to be
  // looked at first.
  if (*valid) *value = entry->strValue;
  return true;
}

void CMonitElemBuffer::ClearBuffer() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_watched.FreeAllElements();
}

int CMonitElemBuffer::GetCount() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_watched.GetCount();
}

void CMonitElemBuffer::SetByteOrder(uint8_t order) {
  std::lock_guard<std::mutex> guard(m_lock);
  // Texts already stored are not converted again; the new order counts from the next StoreWords.
  m_byteOrder = order;
}

uint8_t CMonitElemBuffer::GetByteOrder() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_byteOrder;
}

CSoftAddrMap CMonitElemBuffer::GetWatchedElements() const {
  CSoftAddrMap copy;
  // ReadMonitBuf takes the lock itself, and std::mutex is not recursive, so this method must not
  // hold it.
  ReadMonitBuf(&copy);
  return copy;
}

bool CMonitElemBuffer::StoreWords(const wxString& key, const std::vector<uint16_t>& words) {
  std::lock_guard<std::mutex> guard(m_lock);
  tagSoftAddr* entry = m_watched.Lookup(key);
  if (!entry) return false;
  if (words.size() != (g_fIs32BitDataType(entry->nDataType) ? 2u : 1u)) return false;
  entry->strValue = g_fWordsToValueText(words, entry->nDataType, m_byteOrder & 1);
  entry->nValueValid = 1;
  return true;
}

// With the low word first, the words 0x1170 and 1 make 0x00011170, which is 70000; the other order
// makes 0x11700001, which is 292552705. A 32-bit type given a single word uses that word alone.
wxString g_fWordsToValueText(const std::vector<uint16_t>& words, int dataType, bool lowWordFirst) {
  if (words.empty()) return wxString();
  uint32_t raw = words[0];
  if (g_fIs32BitDataType(dataType) && words.size() >= 2)
    raw = lowWordFirst ? (words[0] | (uint32_t{words[1]} << 16))
                       : ((uint32_t{words[0]} << 16) | words[1]);
  switch (dataType) {
    case 1: return raw ? "ON" : "OFF";
    case 2: return wxString::Format("%u", raw & 0xFFFF);
    case 4: return wxString::Format("%d", static_cast<int16_t>(raw & 0xFFFF));
    case 8: return wxString::Format("%u", raw);
    case 16: return wxString::Format("%d", static_cast<int32_t>(raw));
    case 32: {
      float f;
      std::memcpy(&f, &raw, sizeof f);
      return wxString::FromCDouble(f);
    }
    default: return wxString();
  }
}

// The watched elements and their latest values, shared by the main frame,
// the documents, the element monitor pane and the communication link. The
// link thread stores values while the user-interface thread reads them, so
// every access is locked.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/datamodel/SoftAddr.h"

class CMonitElemBuffer {
 public:
  // Whose elements the buffer holds: 0 ordinary element monitoring, 1 the
  // trajectory monitor. The trajectory monitor also reads it as its "ready"
  // flag: set once its registers are registered. One field serves both.
  int m_nMode = 0;

  // Replaces the watched set with copies of the map's entries. With
  // `keepValues` an element watched before keeps its last value. FALSE
  // (nothing changed) without a map.
  bool WriteMonitBuf(const CSoftAddrMap* map, int keepValues = 0);
  // Replaces the watched set with the map's entries themselves, without
  // their values (a document's fresh watch list, not copied again).
  void TakeWatchList(CSoftAddrMap&& map);
  // Empties the watched set and hands it over, so that the next watch list
  // can reuse its entries.
  CSoftAddrMap ReleaseWatchList();
  // Adds the map's entries that are not watched yet (the pane's elements).
  bool AddMap(const CSoftAddrMap* map);
  // Copies every watched entry with its latest value into the map.
  bool ReadMonitBuf(CSoftAddrMap* map) const;
  // The latest value of one watched key, without copying the rest: false
  // when the key is not watched; `valid` false while no value came yet.
  bool ReadValue(const wxString& key, wxString* value, bool* valid) const;
  void ClearBuffer();
  int GetCount() const;

  // Byte order of the connected controller: bit 0 set when it stores 32-bit
  // values low word first.
  void SetByteOrder(uint8_t order);
  uint8_t GetByteOrder() const;

  // The link side: the watched entries (names as sent), and a value read
  // for one key as the controller's register words (one word, or two for
  // 32-bit types, in the controller's order). FALSE for an unknown key or a
  // wrong word count; the value is then left as it was.
  CSoftAddrMap GetWatchedElements() const;
  bool StoreWords(const wxString& key, const std::vector<uint16_t>& words);

 private:
  mutable std::mutex m_lock;
  CSoftAddrMap m_watched;
  uint8_t m_byteOrder = 0;
};

// Decimal value text of register words for a data type (BOOL: "ON"/"OFF").
wxString g_fWordsToValueText(const std::vector<uint16_t>& words, int dataType, bool lowWordFirst);

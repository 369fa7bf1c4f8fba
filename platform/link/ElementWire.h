// Element lists as they travel: [count u16] then per element [data type u8]
// [name: length u8 + UTF-8] and, when values travel, [value: length u8 +
// UTF-8]. A watch answer is the elements' register words back to back
// (one word each, two for 32-bit types), in registration order.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "platform/datamodel/SoftAddr.h"

class CMonitElemBuffer;

struct tagWireElement {
  wxString key;  // the caller's map key (not sent)
  wxString name;
  int dataType = 1;
  wxString value;
};

tagWireElement g_fWireElementOf(const wxString& key, const tagSoftAddr& entry);
// Register words of a data type: 2 for 32-bit types (8, 16, 32), else 1.
int g_fWordCountOfType(int dataType);
std::vector<uint8_t> g_fEncodeWireElements(const std::vector<tagWireElement>& list, bool withValues);
bool g_fDecodeWireElements(const std::vector<uint8_t>& payload, bool withValues,
                           std::vector<tagWireElement>* list);
// [count u16][index u16 ...]; every index below `limit`.
std::vector<uint8_t> g_fEncodeIndexList(const std::vector<uint16_t>& indexes);
bool g_fDecodeIndexList(const std::vector<uint8_t>& payload, std::size_t limit,
                        std::vector<uint16_t>* indexes);
// Checks the answer's length against the list before storing anything.
bool g_fStoreWatchAnswer(const std::vector<tagWireElement>& list, const std::vector<uint8_t>& payload,
                         CMonitElemBuffer* buffer);

// Drive links of the system block: the drives (inverters) on the controller's
// serial ports, COM1 entries first, then COM2.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

enum EnumKVFModel : uint16_t { KVF_MODEL_NONE = 0, KVF_QV5400 = 1, KVF_QV5800 = 2, KVF_RMX = 3 };

constexpr int kMaxDrivesPerPort = 30;

struct tagKVFConfigItem {
  uint16_t wStation = 1;  // 1..247
  uint16_t wModel = KVF_MODEL_NONE;
  bool operator==(const tagKVFConfigItem&) const = default;
};

// Model code of a model text ("QV5400", "QV5800", "RMX"); 0 for any other.
uint16_t g_fKVFModelCode(const wxString& text);
// Text of a model code; empty for 0 and unknown codes.
wxString g_fKVFModelText(uint16_t code);

class CKVFConfigList {
 public:
  std::vector<tagKVFConfigItem> m_items;  // COM1 entries, then COM2 entries
  uint16_t m_wReserved = 15;
  uint8_t m_byCom1Count = 0;
  uint8_t m_byCom2Count = 0;

  void RemoveAll() { m_items.clear(), m_byCom1Count = m_byCom2Count = 0; }
  // Replaces the list; false (list unchanged) when a port has more than 30.
  bool Assign(const std::vector<tagKVFConfigItem>& com1, const std::vector<tagKVFConfigItem>& com2);
  // True when the counts describe the items (a loaded list is checked with it).
  bool IsConsistent() const { return m_byCom1Count + m_byCom2Count == static_cast<int>(m_items.size()); }
  bool operator==(const CKVFConfigList&) const = default;
};

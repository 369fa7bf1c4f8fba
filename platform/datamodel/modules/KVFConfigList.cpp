/*
 * Translates drive model texts to codes and back, and replaces the drive list from one list per
 * port.
 */
#include "platform/datamodel/modules/KVFConfigList.h"

namespace {
// Position i holds the text of code i + 1, so the order must follow EnumKVFModel.
const char* const kModelTexts[] = {"QV5400", "QV5800", "RMX"};
}

uint16_t g_fKVFModelCode(const wxString& text) {
  for (uint16_t i = 0; i < 3; ++i)
    if (text == kModelTexts[i]) return i + 1;
  return KVF_MODEL_NONE;
}

wxString g_fKVFModelText(uint16_t code) {
  return code >= 1 && code <= 3 ? wxString(kModelTexts[code - 1]) : wxString();
}

bool CKVFConfigList::Assign(const std::vector<tagKVFConfigItem>& com1,
                            const std::vector<tagKVFConfigItem>& com2) {
  // Both ports are checked before m_items changes.
  if (com1.size() > kMaxDrivesPerPort || com2.size() > kMaxDrivesPerPort) return false;
  m_items = com1;
  m_items.insert(m_items.end(), com2.begin(), com2.end());
  m_byCom1Count = static_cast<uint8_t>(com1.size());
  m_byCom2Count = static_cast<uint8_t>(com2.size());
  return true;
}

/*
 * Keeps element records under text keys, with the map as sole owner, so replacing or removing a
 * record frees it and ends the pointers Lookup gave out for it.
 */
#include "platform/datamodel/SoftAddr.h"

#include "platform/datamodel/ElemAddress.h"

void CSoftAddrMap::SetAt(const wxString& key, std::unique_ptr<tagSoftAddr> entry) {
  m_map[key] = std::move(entry);
}

void CSoftAddrMap::SetAt(const wxString& key, const tagSoftAddr& entry) {
  m_map[key] = std::make_unique<tagSoftAddr>(entry);
}

void CSoftAddrMap::Insert(Map::node_type entry) {
  if (entry.empty()) return;
  auto placed = m_map.insert(std::move(entry));
  // An insert on an occupied key hands the node back, so its record is moved into the existing
  // slot.
  if (!placed.inserted) placed.position->second = std::move(placed.node.mapped());
}

tagSoftAddr* CSoftAddrMap::Lookup(const wxString& key) const {
  const auto it = m_map.find(key);
  return it == m_map.end() ? nullptr : it->second.get();
}

bool CSoftAddrMap::RemoveKey(const wxString& key) { return m_map.erase(key) != 0; }

void CSoftAddrMap::OctToDec() {
  for (auto& [key, entry] : m_map)
    if (entry) g_fChangeAddrBase(entry->strElemName, 8, 10);
}

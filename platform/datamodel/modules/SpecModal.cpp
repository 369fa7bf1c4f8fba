/*
 * Counts a module's input and output channels and keeps the modules by slot.
 */
#include "platform/datamodel/modules/SpecModal.h"

#include <algorithm>

int SpecModal::InputChannelCount() const {
  return static_cast<int>(std::count_if(m_channels.begin(), m_channels.end(),
                                        [](const SpecChannel& c) { return c.bInputChannel != 0; }));
}

int SpecModal::OutputChannelCount() const {
  // A channel not flagged as input counts as output.
  return static_cast<int>(m_channels.size()) - InputChannelCount();
}

const SpecModal* CSpecModalsMap::Lookup(uint16_t slot) const {
  auto it = m_modals.find(slot);
  // The pointer refers to the stored record and ends with its removal.
  return it == m_modals.end() ? nullptr : &it->second;
}

SpecModal* CSpecModalsMap::Lookup(uint16_t slot) {
  auto it = m_modals.find(slot);
  return it == m_modals.end() ? nullptr : &it->second;
}

// Adds the slot or overwrites its record.
void CSpecModalsMap::SetAt(uint16_t slot, const SpecModal& modal) { m_modals[slot] = modal; }

bool CSpecModalsMap::RemoveKey(uint16_t slot) { return m_modals.erase(slot) != 0; }

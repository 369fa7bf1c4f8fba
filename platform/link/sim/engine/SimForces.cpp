/*
 * Keeps the forced elements in a list keyed by address text and data type, and writes their values
 * to memory when Apply is called. Bits and registers count against separate limits. Entries are
 * applied in the order they were added, so a later one wins where two overlap.
 */
#include "platform/link/sim/engine/SimForces.h"

int CSimForces::BitUnits(const tagSimRef& ref) {
  if (ref.form == tagSimRef::REF_BIT) return 1;
  if (ref.form == tagSimRef::REF_GROUP) return ref.groupBits;
  return 0;
}

int CSimForces::RegisterUnits(const tagSimRef& ref) {
  if (ref.form == tagSimRef::REF_WORD) return ref.words;
  // A bit inside a word uses up a register, not a bit.
  if (ref.form == tagSimRef::REF_WORD_BIT) return 1;
  return 0;
}

bool CSimForces::Force(const tagSimForced& entry, const tagSimRef& ref) {
  int bits = BitUnits(ref), registers = RegisterUnits(ref);
  Entry* same = nullptr;
  for (Entry& e : m_entries) {
    // The entry being changed is left out of the sum, so its value can still be changed when the
    // limits are full.
    if (e.forced.address == entry.address && e.forced.dataType == entry.dataType) {
      same = &e;
      continue;
    }
    bits += BitUnits(e.ref);
    registers += RegisterUnits(e.ref);
  }
  if (bits > kSimMaxForcedBits || registers > kSimMaxForcedRegisters) return false;
  if (same) {
    same->forced.words = entry.words;
  } else {
    m_entries.push_back({entry, ref});
  }
  return true;
}

bool CSimForces::Unforce(const wxString& address, int dataType) {
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    if (it->forced.address == address && it->forced.dataType == dataType) {
      m_entries.erase(it);
      return true;
    }
  }
  return false;
}

void CSimForces::Apply(CSimMemory& memory) const {
  for (const Entry& e : m_entries) memory.Write(e.ref, e.forced.words);
}

std::vector<tagSimForced> CSimForces::List() const {
  std::vector<tagSimForced> list;
  list.reserve(m_entries.size());
  for (const Entry& e : m_entries) list.push_back(e.forced);
  return list;
}

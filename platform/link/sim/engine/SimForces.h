// The forced elements: each holds its value across scans until unforced;
// the controller puts the values back before and after the program.
#pragma once
#include <vector>

#include "platform/link/sim/engine/SimMemory.h"
#include "platform/link/sim/engine/SimRecords.h"

// The controller's limits: 128 forced bits and 16 forced registers.
constexpr int kSimMaxForcedBits = 128;
constexpr int kSimMaxForcedRegisters = 16;

class CSimForces {
 public:
  // Adds the element or changes its value; false when the limits are reached.
  bool Force(const tagSimForced& entry, const tagSimRef& ref);
  // False when the element was not forced.
  bool Unforce(const wxString& address, int dataType);
  void Clear() { m_entries.clear(); }
  void Apply(CSimMemory& memory) const;
  std::vector<tagSimForced> List() const;

 private:
  struct Entry {
    tagSimForced forced;
    tagSimRef ref;
  };
  static int BitUnits(const tagSimRef& ref);
  static int RegisterUnits(const tagSimRef& ref);
  std::vector<Entry> m_entries;
};

// The storage units an element occupies, so that the force table can tell
// overlaps: a BOOL element or each bit of a bit group is one bit unit, a
// 16-bit value one register unit, a 32-bit value two (a 32-bit counter is one
// register of its own).
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

struct tagForceUnit {
  wxString reg;  // register name, upper case
  int number;    // bit or register number, decimal
  bool bit;
  bool operator==(const tagForceUnit&) const = default;
};

struct tagForceShape {
  wxString normalized;  // upper case address
  std::vector<tagForceUnit> units;  // lowest first
  bool isBitGroup = false;
};

// Empty for texts that are no forceable element (Z-indexed ones included).
std::optional<tagForceShape> g_fForceShape(const wxString& address, int dataType);

// Unit values of a forced value: one per unit, bits 0/1, registers 16-bit.
std::vector<uint32_t> g_fForceUnitValues(const tagForceShape& shape, int dataType,
                                         const wxString& value);
// The value text of an element from its unit values.
wxString g_fForceValueText(const tagForceShape& shape, int dataType,
                           const std::vector<uint32_t>& unitValues);

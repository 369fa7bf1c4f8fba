// The supply budget of a main module and the extension modules on its
// expansion addresses: whether each rail and the total power hold.
#pragma once
#include <optional>
#include <vector>

// Currents in milliamperes on the 5V/GND, 24V/GND and 24V/COM rails.
struct tagRailCurrents {
  long n5V = 0;
  long n24V = 0;
  long nCOM = 0;
};

// A main module's capacities; nPower in the units of the power sums
// (5 x 5V + 24 x 24V).
struct tagMainCapacity {
  tagRailCurrents rails;
  long nPower = 0;
};

struct tagBudgetResult {
  bool b5VHolds = true;
  bool b24VHolds = true;
  bool bCOMHolds = true;
  bool bPowerHolds = true;
};

// Checks the extension modules in address order. `main` is empty when the
// main module could not be looked up: then nothing can be said and the result
// is empty. A row is empty for a free address or a module that could not be
// looked up; such rows are skipped. An active module (negative 5V value)
// supplies the modules after it: its absolute values become the rail
// capacities, the power capacity becomes 0 and the sums start again. A rail
// found exceeded stays exceeded. A capacity of 0 turns its rail's test off.
std::optional<tagBudgetResult> g_fCheckPowerBudget(
    const std::optional<tagMainCapacity>& main,
    const std::vector<std::optional<tagRailCurrents>>& rows);

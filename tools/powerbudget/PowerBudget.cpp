/*
 * Walks the rows with a running sum for each rail and for power. The test comes after each load,
 * not once at the end. An excess in front of an active module is thus recorded before that module
 * resets the sums.
 */
#include "tools/powerbudget/PowerBudget.h"

#include <cstdlib>

namespace {
void Check(long long capacity, long long sum, bool* holds) {
  // A sum equal to the capacity holds: 300 of 300 passes, 301 does not.
  if (capacity != 0 && sum > capacity) *holds = false;
}
}  // namespace

std::optional<tagBudgetResult> g_fCheckPowerBudget(
    const std::optional<tagMainCapacity>& main,
    const std::vector<std::optional<tagRailCurrents>>& rows) {
  if (!main) return std::nullopt;
  // Sums in long long: 32 modules of int-sized currents times 24 cannot overflow.
  long long c5 = main->rails.n5V, c24 = main->rails.n24V, cCOM = main->rails.nCOM,
            cPower = main->nPower;
  long long s5 = 0, s24 = 0, sCOM = 0, sPower = 0;
  tagBudgetResult result;
  for (const std::optional<tagRailCurrents>& row : rows) {
    if (!row) continue;
    if (row->n5V < 0) {
      c5 = std::llabs(row->n5V);
      c24 = std::llabs(row->n24V);
      cCOM = std::llabs(row->nCOM);
      cPower = 0;
      s5 = s24 = sCOM = sPower = 0;
      continue;
    }
    s5 += row->n5V;
    s24 += row->n24V;
    sCOM += row->nCOM;
    // A load of 60 mA at 5V and 150 mA at 24V adds 300 + 3600 = 3900.
    sPower += 5LL * row->n5V + 24LL * row->n24V;
    Check(c5, s5, &result.b5VHolds);
    Check(c24, s24, &result.b24VHolds);
    Check(cCOM, sCOM, &result.bCOMHolds);
    Check(cPower, sPower, &result.bPowerHolds);
  }
  return result;
}

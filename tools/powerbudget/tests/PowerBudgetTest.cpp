// The supply budget over main-module capacities and address rows.
#include <gtest/gtest.h>

#include "tools/powerbudget/PowerBudget.h"

namespace {
using Row = std::optional<tagRailCurrents>;
// An address row without a module, which the check has to pass over.
constexpr std::nullopt_t kEmpty = std::nullopt;

// The capacities in the order 5V, 24V/GND, 24V/COM, then power; a 0 switches the matching test
// off.
tagMainCapacity Main(long c5, long c24, long cCOM, long cPower) {
  return tagMainCapacity{{c5, c24, cCOM}, cPower};
}
// What one module takes from each rail. Negative values describe an active module, which supplies
// that much instead.
Row Module(long d5, long d24, long dCOM) { return tagRailCurrents{d5, d24, dCOM}; }

// Holds as "5V 24V COM Power", each 'o' (holds) or 'x' (exceeded).
std::string Text(const tagBudgetResult& r) {
  auto c = [](bool holds) { return holds ? 'o' : 'x'; };
  // Joining the four outcomes into one string lets a failed comparison show all of them at once;
  // with only 5V exceeded it reads "x o o o".
  return {c(r.b5VHolds), ' ', c(r.b24VHolds), ' ', c(r.bCOMHolds), ' ', c(r.bPowerHolds)};
}
}  // namespace

// The limits are inclusive: 60 + 40 = 100 on 5V against a capacity of 100 holds, while 60 + 41 =
// 101 fails. The rows that overload a single rail carry a power capacity of 100000, far above
// their draw (5 * 101 = 505), so that only the rail under test can turn to 'x'.
TEST(PowerBudget, RailsAndPowerAgainstTheCapacities) {
  const struct {
    const char* what;
    tagMainCapacity main;
    std::vector<Row> rows;
    const char* expected;
  } cases[] = {
      {"no modules", Main(100, 100, 100, 1000), {}, "o o o o"},
      {"sums up to the capacity hold", Main(100, 50, 40, 5 * 100 + 24 * 50),
       {Module(60, 20, 30), Module(40, 30, 10)}, "o o o o"},
      {"one over on 5V", Main(100, 50, 40, 100000), {Module(60, 0, 0), Module(41, 0, 0)},
       "x o o o"},
      {"one over on 24V/GND", Main(100, 50, 40, 100000), {Module(0, 51, 0)}, "o x o o"},
      {"one over on 24V/COM", Main(100, 50, 40, 100000), {Module(0, 0, 41)}, "o o x o"},
      // 5*10 + 24*10 = 290 against 289: power fails while every rail holds.
      {"power is 5 x 5V + 24 x 24V", Main(100, 50, 40, 289), {Module(10, 10, 0)}, "o o o x"},
      {"power exactly at capacity holds", Main(100, 50, 40, 290), {Module(10, 10, 0)},
       "o o o o"},
      {"COM draws no power", Main(100, 50, 40, 290), {Module(10, 10, 40)}, "o o o o"},
      {"a capacity of 0 turns its test off", Main(0, 0, 0, 0),
       {Module(1000, 1000, 1000)}, "o o o o"},
      {"empty rows are skipped", Main(100, 50, 40, 100000),
       {kEmpty, Module(60, 0, 0), kEmpty, kEmpty, Module(40, 0, 0), kEmpty}, "o o o o"},
  };
  for (const auto& c : cases) {
    const auto result = g_fCheckPowerBudget(c.main, c.rows);
    // The result is optional and is dereferenced next, so an empty one must end the test here.
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(Text(*result), c.expected) << c.what;
  }
}

// An active module splits the rows into sections, each judged against its own supplier. The
// outcome still covers all sections: 101 on the main module's 100 leaves 5V at 'x', although the
// later section draws just 10 of its 500.
TEST(PowerBudget, AnActiveModuleSuppliesTheModulesAfterIt) {
  const struct {
    const char* what;
    std::vector<Row> rows;
    const char* expected;
  } cases[] = {
      // 80 + 80 would exceed the main module's 100; the active module between
      // them resets the sums and brings its own 5V capacity of 200.
      {"sums restart after an active module",
       {Module(80, 0, 0), Module(-200, -50, -40), Module(80, 0, 0), Module(80, 0, 0)},
       "o o o o"},
      {"its absolute values are the new capacities",
       {Module(-200, -50, -40), Module(0, 51, 0), Module(0, 0, 41)}, "o x x o"},
      // The main module's power capacity would fail 5*150 = 750 > 600; after
      // an active module the power test is off.
      {"no power test after an active module", {Module(-500, -50, -40), Module(150, 0, 0)},
       "o o o o"},
      {"a rail exceeded before stays exceeded",
       {Module(101, 0, 0), Module(-500, -50, -40), Module(10, 0, 0)}, "x o o o"},
      {"an active module with a 0 rail turns that test off",
       {Module(-200, 0, -40), Module(0, 1000, 0)}, "o o o o"},
  };
  for (const auto& c : cases) {
    // The same main module serves all cases. In the first one its power capacity of 600 would also
    // be passed by the 5 * 160 = 800 drawn after the active module, which shows again that this
    // test ends there.
    const auto result = g_fCheckPowerBudget(Main(100, 50, 40, 600), c.rows);
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(Text(*result), c.expected) << c.what;
  }
}

// An unknown main module gives an empty optional rather than four passed tests, even when there
// are no rows to add up.
TEST(PowerBudget, NoResultWhenTheMainModuleIsUnknown) {
  EXPECT_FALSE(g_fCheckPowerBudget(std::nullopt, {Module(10, 10, 10)}));
  EXPECT_FALSE(g_fCheckPowerBudget(std::nullopt, {}));
}

// The motion outline's rules against the motor limits, and its profile.
#include <gtest/gtest.h>

#include "platform/base/InterfaceLanguage.h"
#include "wizards/pto/PTOOutline.h"

namespace {

// Gives each test default motor limits and English messages, because the expected texts are
// compared word for word. The interface language is shared state, so TearDown sets it to Chinese
// again. With() loads steps straight into the configuration, bypassing the checks NewStep would
// make, so a test can start from an invalid list.
struct PTOOutline : ::testing::Test {
  tagPTOConfigData config;  // Vmin 500, Vmax 100000, Ta = Td = 1000 ms
  void SetUp() override { g_fSetInterfaceLanguage(1033); }
  void TearDown() override { g_fSetInterfaceLanguage(2052); }
  CPTOOutline With(std::vector<tagPTOStepData> steps) {
    config.m_lstStep = std::move(steps);
    return CPTOOutline(config);
  }
};

}  // namespace

// The ramp needs (v² − u²) × 1000 / 199000000 pulses between speeds u and v, rounded up. From 500
// to 50000 that is 12561.6, so 12562 is the least accepted; to 100000 it is exactly 50250. Slowing
// the middle step to 10000 makes the ramp up to 60000 need 17588, more than the third step's
// 15000.
TEST_F(PTOOutline, EachStepMustCoverTheRampIntoItAndOutOfTheNext) {
  const std::vector<tagPTOStepData> three{{50000, 20000}, {20000, 20000}, {60000, 15000}};
  struct Case {
    const char* what;
    std::vector<tagPTOStepData> steps;
    int current;  // -1: a new step
    uint32_t v, d;
    int id;
    const char* text;
  } cases[] = {
      {"first step one pulse short", {}, -1, 50000, 12561, 9024,
       "Pulse value is too low, please input a value not less then :12562"},
      {"first step long enough", {}, -1, 50000, 12562, 0, ""},
      {"100000 Hz is exact, no overflow", {}, -1, 100000, 50249, 9024,
       "Pulse value is too low, please input a value not less then :50250"},
      {"100000 Hz accepted", {}, -1, 100000, 50250, 0, ""},
      {"below the minimum", {}, -1, 499, 100000, 9019,
       "Target speed out of range, please input a value between 500 -- 100000"},
      {"same as the previous", three, -1, 60000, 50000, 9021,
       "Cannot be same as previous target speed"},
      {"update to the next step's speed", three, 1, 60000, 50000, 9022,
       "Cannot be same as next target speed"},
      {"update leaves the next step too short", three, 1, 10000, 50000, 9023,
       "This target speed will cause pulse value of next step too low. Please modify pulse value "
       "of next step first,not less 17588"},
      {"total of 1000000", {{50000, 987438}}, -1, 60000, 12562, 9029,
       "Total displacement of this step is too large. Please adjust position of target to make "
       "sure that total displacement is less than 1000000."},
      {"total of 999999", {{50000, 987437}}, -1, 60000, 12562, 0, ""},
  };
  for (const Case& c : cases) {
    CPTOOutline outline = With(c.steps);
    if (c.current >= 0) outline.SetCurrent(c.current);
    const tagWizardRefusal r = c.current >= 0 ? outline.UpdateStep(c.v, c.d) : outline.NewStep(c.v, c.d);
    EXPECT_EQ(r.id, c.id) << c.what;
    EXPECT_EQ(r.text, c.text) << c.what;
    // The accepted cases all add a step, so the last entry is the one just made.
    if (c.id == 0) EXPECT_EQ(outline.Steps().back().m_nDistance, c.d) << c.what;
    else EXPECT_EQ(outline.Steps().size(), c.steps.size()) << c.what << ": list unchanged";
  }
}

TEST_F(PTOOutline, TheTwoHundredFiftySixthStepIsRefused) {
  std::vector<tagPTOStepData> steps;
  // Alternating speeds keep neighbours different, and 800 differs from the last 700, so the limit
  // on the count is the only rule the new step breaks.
  for (int i = 0; i < 255; ++i) steps.push_back({i % 2 ? 600u : 700u, 10});
  CPTOOutline outline = With(steps);
  const tagWizardRefusal r = outline.NewStep(800, 100);
  EXPECT_EQ(r.text, "The maximum number of the envelop instruction is 255, new step cannot be added.");
  EXPECT_EQ(outline.Steps().size(), 255u);
}

// Accept is stricter on the last step than NewStep: it counts both ramp times, 2000 ms together. A
// lone step at 50000 that NewStep takes with 12562 pulses needs 25123 here. With several steps,
// the previous step's speed replaces the minimum in the formula.
TEST_F(PTOOutline, OkCutsTheLastStepsRuleTowardZero) {
  struct Case {
    std::vector<tagPTOStepData> steps;
    int id;
    const char* text;
  } cases[] = {
      // single step: (50000² − 500²) × 2000 / 199000000 = 25123.1
      {{{50000, 25122}}, 9024, "Pulse value is too low, please input a value not less then :25123"},
      {{{50000, 25123}}, 0, ""},
      // several: (50000² − 10000²) × 2000 / 199000000 = 24120.6
      {{{50000, 20000}, {10000, 24119}}, 9018,
       "The pulse value of last step is too low, please input a value not less then 24120"},
      {{{50000, 20000}, {10000, 24120}}, 0, ""},
  };
  for (const Case& c : cases) {
    CPTOOutline outline = With(c.steps);
    // Starts with no steps, so a size of 0 afterwards shows that a refusal wrote nothing.
    tagPTOConfigData target;
    const tagPTOStepData& last = c.steps.back();
    const tagWizardRefusal r = outline.Accept(last.m_nSpeed, last.m_nDistance, target);
    EXPECT_EQ(r.id, c.id) << c.text;
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(target.m_lstStep.size(), c.id ? 0u : c.steps.size()) << "written back only when accepted";
  }
}

// Going from 50000 to 10000 takes about 12061 pulses and the second step has 100. The refusal is
// the one about the next step, so it belongs to step 0, which becomes current in place of the
// last.
TEST_F(PTOOutline, OkChecksEveryEarlierStepAndShowsTheFirstBadOne) {
  // The second step is too short for the ramp down out of the first.
  CPTOOutline outline = With({{50000, 20000}, {10000, 100}, {20000, 30000}});
  tagPTOConfigData target;
  const tagWizardRefusal r = outline.Accept(20000, 30000, target);
  EXPECT_EQ(r.id, 9023);
  EXPECT_EQ(outline.Current(), 0);
  EXPECT_TRUE(target.m_lstStep.empty());
}

TEST_F(PTOOutline, AnEmptyListIsAcceptedAndEmptiesTheConfiguration) {
  CPTOOutline outline = With({});
  EXPECT_EQ(outline.Current(), -1);
  // The target is given a step first so that the clearing can be seen. The arguments 500 and 10
  // are what the dialog's fields hold when there is no step.
  tagPTOConfigData target;
  target.m_lstStep = {{1000, 1000}};
  EXPECT_TRUE(outline.Accept(500, 10, target).Accepted());
  EXPECT_TRUE(target.m_lstStep.empty());
}

TEST_F(PTOOutline, DeletingAndSteppingMoveTheCurrentStep) {
  CPTOOutline outline = With({{1000, 100}, {2000, 100}, {3000, 100}});
  EXPECT_EQ(outline.Current(), 2) << "the last step is current at first";
  EXPECT_FALSE(outline.NextStep());
  EXPECT_TRUE(outline.PreviousStep());
  // Removing the middle step moves 3000 down into index 1, so the current index stays 1 but now
  // names another step.
  outline.DeleteStep();
  EXPECT_EQ(outline.Current(), 1);
  EXPECT_EQ(outline.Steps()[1].m_nSpeed, 3000u);
  outline.DeleteStep();
  outline.DeleteStep();
  EXPECT_EQ(outline.Current(), -1);
  EXPECT_EQ(outline.Total(), 0u);
}

// Total distance maps to a width of 2000, so the first step ends at 20000 / 25000 × 2000 = 1600.
// Speeds map the minimum to 200 and the highest to 1000, which puts 10000 at 200 + 9500 / 49500 ×
// 800, cut to 353.
TEST(PTOOutlineLines, CurrentStepBlueAndTheLastRampsDownToTheMinimum) {
  const std::vector<tagPTOOutlineLine> expected{
      {0, 200, 160, 1000, true},      {160, 1000, 1600, 1000, true},
      {1600, 1000, 1729, 353, false}, {1729, 353, 1969, 353, false},
      {1969, 353, 2000, 200, false}};
  EXPECT_EQ(g_fPTOOutlineLines({{50000, 20000}, {10000, 5000}}, 0, 500), expected);
  EXPECT_TRUE(g_fPTOOutlineLines({}, -1, 500).empty());
}

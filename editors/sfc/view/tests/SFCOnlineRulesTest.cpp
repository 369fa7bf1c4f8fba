#include <gtest/gtest.h>

#include "editors/sfc/view/SFCOnlineRules.h"
#include "platform/datamodel/monitor/ForceTable.h"

namespace {

SmartPtr<CSFCElemBase> OnlineRulesElem(int type, int row, const wxString& text) {
  const tagSFCCoordinate cell{row, 0};
  return CSFCElemBase::CreateElem(type, &cell, &text);
}

std::vector<wxString> OnlineRulesNames(const CSFCElemList& list) {
  std::vector<wxString> names;
  for (const auto& e : list) names.push_back(e->GetSoftAddr(false, nullptr));
  return names;
}

TEST(SFCOnlineRules, EachCommandFollowsTheModeTheProtectionAndTheSelectedSteps) {
  CForceTable forced;
  ASSERT_TRUE(forced.AddForceAddr("S21", 1, "ON"));
  const auto s20 = OnlineRulesElem(SFC_ELEM_STEP, 0, "S20");
  const auto s21 = OnlineRulesElem(SFC_ELEM_STEP, 2, "S21");
  const auto trans = OnlineRulesElem(SFC_ELEM_TRANSITION, 1, "go");
  const CSFCElemList none, oneStep{s20}, forcedStep{s21}, twoSteps{s20, s21}, transition{trans},
      mixed{trans, s20};
  const int D = SFC_ONLINE_DISABLE, E = SFC_ONLINE_ENABLE, F = SFC_ONLINE_FRAME;
  const struct {
    const char* what;
    int mode;
    bool encrypted;
    const CSFCElemList& selection;
    int write, force, unforce, unforceAll, readAll, pane;
  } cases[] = {
      {"editing", 0, false, oneStep, D, D, D, D, D, D},
      {"one step", 1, false, oneStep, E, E, D, E, F, E},
      {"a forced step", 1, false, forcedStep, E, E, E, E, F, E},
      {"two steps", 1, false, twoSteps, D, E, E, E, F, E},
      {"a transition", 1, false, transition, D, D, D, E, F, D},
      {"a transition and a step", 1, false, mixed, D, E, D, E, F, E},
      {"nothing selected", 1, false, none, D, D, D, E, F, D},
      {"a protected chart", 1, true, twoSteps, D, D, D, E, F, E},
  };
  for (const auto& c : cases) {
    const tagSFCOnlineContext context{c.mode, c.encrypted, &c.selection, &forced};
    EXPECT_EQ(g_fSFCOnlineRule(kSFCWrite, context), c.write) << c.what;
    EXPECT_EQ(g_fSFCOnlineRule(kSFCForce, context), c.force) << c.what;
    EXPECT_EQ(g_fSFCOnlineRule(kSFCUnforce, context), c.unforce) << c.what;
    EXPECT_EQ(g_fSFCOnlineRule(kSFCUnforceAll, context), c.unforceAll) << c.what;
    EXPECT_EQ(g_fSFCOnlineRule(kSFCReadAllForced, context), c.readAll) << c.what;
    EXPECT_EQ(g_fSFCOnlineRule(kSFCAddToElementMonitor, context), c.pane) << c.what;
    EXPECT_EQ(g_fSFCOnlineRule(kSFCFirstMonitorTable, context), F) << c.what;
  }
}

TEST(SFCOnlineRules, CommandsTakeOnlyTheStepsAndUnforceOnlyTheForcedOnes) {
  CForceTable forced;
  ASSERT_TRUE(forced.AddForceAddr("S21", 1, "OFF"));
  const CSFCElemList selection{OnlineRulesElem(SFC_ELEM_STEP, 0, "S22"), OnlineRulesElem(SFC_ELEM_TRANSITION, 1, "go"),
                               OnlineRulesElem(SFC_ELEM_STEP, 2, "S21"), OnlineRulesElem(SFC_ELEM_JUMP, 3, "S21"),
                               OnlineRulesElem(SFC_ELEM_INITIAL_STEP, 4, "S0")};
  const tagSFCOnlineContext context{1, false, &selection, &forced};
  const std::vector<wxString> steps{"S22", "S21", "S0"};
  EXPECT_EQ(OnlineRulesNames(g_fSFCOnlineSteps(kSFCForce, context)), steps);
  EXPECT_EQ(OnlineRulesNames(g_fSFCOnlineSteps(kSFCAddToElementMonitor, context)), steps);
  EXPECT_EQ(OnlineRulesNames(g_fSFCOnlineSteps(kSFCFirstMonitorTable, context)), steps);
  EXPECT_EQ(OnlineRulesNames(g_fSFCOnlineSteps(kSFCUnforce, context)), std::vector<wxString>{"S21"});
  // Without a force table nothing counts as forced.
  const tagSFCOnlineContext offline{1, false, &selection, nullptr};
  EXPECT_TRUE(g_fSFCOnlineSteps(kSFCUnforce, offline).empty());
}

}  // namespace

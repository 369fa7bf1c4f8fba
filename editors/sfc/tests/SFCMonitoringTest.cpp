#include <gtest/gtest.h>

#include "editors/sfc/tests/SFCDocFixture.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"

namespace {

// A chart whose visible part holds two steps, a step shown twice (a jump
// target elsewhere uses the same address), a transition, a jump and a ladder
// block; the view shows all of it.
struct SFCWatchFixture : SFCDocFixture {
  CMonitElemBuffer buffer;
  CForceTable forced;
  SmartPtr<CSFCElemBase> s0, trans, s20, s20again, jump, block, s21;

  SFCWatchFixture() {
    s0 = Make(SFC_ELEM_INITIAL_STEP, 0, 0, "S0");
    trans = Make(SFC_ELEM_TRANSITION, 1, 0, "go");
    s20 = Make(SFC_ELEM_STEP, 2, 0, "S20");
    s20again = Make(SFC_ELEM_STEP, 2, 2, "S20");
    jump = Make(SFC_ELEM_JUMP, 3, 0, "S0");
    block = Make(SFC_ELEM_LADDER_BLOCK, 0, 4, "");
    s21 = Make(SFC_ELEM_STEP, 4, 0, "S21");
    Add({s0, trans, s20, s20again, jump, block, s21});
    for (const auto& e : {s0, trans, s20, s20again, jump, block, s21})
      view.visible.SetAt(e->GetItemKey(CSFCElemBase::m_lMaxCols), e);
    host.forceTable = &forced;
  }
  std::vector<wxString> WatchedKeys() const {
    std::vector<wxString> keys;
    for (const auto& [key, entry] : buffer.GetWatchedElements()) keys.push_back(key + "=" + entry->strElemName);
    return keys;
  }
  void Deliver(const char* address, uint16_t word) {
    ASSERT_TRUE(buffer.StoreWords(wxString(wxUniChar(1)) + address, {word})) << address;
  }
};

TEST_F(SFCWatchFixture, OnlyVisibleStepsAreWatchedOnceEachUnderTheirBoolKeyAndForcedOnesNever) {
  ASSERT_TRUE(forced.AddForceAddr("S21", 1, "ON"));
  ASSERT_TRUE(doc->IsWatchListDirty());
  ASSERT_TRUE(doc->FillWatchBuffer(&buffer));
  EXPECT_EQ(WatchedKeys(), (std::vector<wxString>{"\x01S0=S0", "\x01S20=S20"}));
  EXPECT_EQ(buffer.m_nMode, 0);
  EXPECT_FALSE(doc->IsWatchListDirty());
  // A clean list is not sent again.
  EXPECT_FALSE(doc->FillWatchBuffer(&buffer));
}

TEST_F(SFCWatchFixture, ValuesReachTheStepsForcedStepsShowTheForcedValueOthersStayAsTheyWere) {
  ASSERT_TRUE(forced.AddForceAddr("S21", 1, "ON"));
  ASSERT_TRUE(doc->FillWatchBuffer(&buffer));
  Deliver("S0", 1);
  ASSERT_TRUE(doc->ReadWatchBuffer(&buffer));
  const struct {
    SmartPtr<CSFCElemBase> element;
    const char* value;
    bool forced;
  } cases[] = {
      {s0, "ON", false},   {s20, "", false},  // S20 has no value yet
      {s20again, "", false}, {s21, "ON", true}, {trans, "", false}, {jump, "", false}, {block, "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.element->GetDebugValue(), c.value) << c.element->GetSoftAddr(false, nullptr);
    EXPECT_EQ(c.element->IsForced(), c.forced) << c.element->GetSoftAddr(false, nullptr);
  }
  EXPECT_FALSE(doc->IsWatchListDirty());
  // Both S20 boxes take the one entry's value; an unforced step loses its mark.
  Deliver("S20", 1);
  Deliver("S0", 0);
  ASSERT_TRUE(forced.RemoveForceAddr("S21", 1));
  s0->SetForceProperty(true);
  ASSERT_TRUE(doc->ReadWatchBuffer(&buffer));
  EXPECT_EQ(s20->GetDebugValue(), "ON");
  EXPECT_EQ(s20again->GetDebugValue(), "ON");
  EXPECT_EQ(s0->GetDebugValue(), "OFF");
  EXPECT_FALSE(s0->IsForced());
  // S21 is no longer forced and not watched: the next fill registers it.
  EXPECT_TRUE(doc->IsWatchListDirty());
  EXPECT_TRUE(s21->IsForced());
  ASSERT_TRUE(doc->FillWatchBuffer(&buffer));
  EXPECT_EQ(WatchedKeys(), (std::vector<wxString>{"\x01S0=S0", "\x01S20=S20", "\x01S21=S21"}));
}

TEST_F(SFCWatchFixture, AStepScrolledIntoViewShowsNothingUntilTheNextFillRegistersIt) {
  ASSERT_TRUE(doc->FillWatchBuffer(&buffer));
  SmartPtr<CSFCElemBase> s30 = Make(SFC_ELEM_STEP, 6, 0, "S30");
  Add({s30});
  doc->SetWatchListDirty(false);
  view.visible.SetAt(s30->GetItemKey(CSFCElemBase::m_lMaxCols), s30);
  ASSERT_TRUE(doc->ReadWatchBuffer(&buffer));
  EXPECT_EQ(s30->GetDebugValue(), "");
  EXPECT_TRUE(doc->IsWatchListDirty());
  ASSERT_TRUE(doc->FillWatchBuffer(&buffer));
  Deliver("S30", 1);
  ASSERT_TRUE(doc->ReadWatchBuffer(&buffer));
  EXPECT_EQ(s30->GetDebugValue(), "ON");
  EXPECT_FALSE(doc->IsWatchListDirty());
}

TEST_F(SFCWatchFixture, AnUnwrittenWatchListStaysDirtyForTheNextTick) {
  EXPECT_FALSE(doc->FillWatchBuffer(nullptr));
  EXPECT_TRUE(doc->IsWatchListDirty());
  EXPECT_TRUE(doc->FillWatchBuffer(&buffer));
}

TEST_F(SFCWatchFixture, SwitchingMonitoringTwiceAnswersFalseAndLeavesTheFlag) {
  doc->SetWatchListDirty(false);
  EXPECT_TRUE(doc->SetMonitorMode(1));
  EXPECT_EQ(view.monitorMode, 1);
  EXPECT_TRUE(doc->IsWatchListDirty());
  doc->SetWatchListDirty(false);
  EXPECT_FALSE(doc->SetMonitorMode(1));
  EXPECT_FALSE(doc->IsWatchListDirty());
  EXPECT_TRUE(doc->SetMonitorMode(0));
  EXPECT_EQ(view.monitorMode, 0);
}

TEST_F(SFCWatchFixture, ATickRedrawsOnlyTheStepsWhoseValueOrForcedStateChanged) {
  ASSERT_TRUE(doc->FillWatchBuffer(&buffer));
  Deliver("S0", 1);
  Deliver("S20", 0);
  ASSERT_TRUE(doc->ReadWatchBuffer(&buffer));
  const int refreshes = view.refreshes;
  EXPECT_TRUE(doc->RedrawMonitorValues());
  // Both S20 boxes had no value before; the transition, jump and block none.
  EXPECT_EQ(view.repaintedCells, (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {2, 2}}));
  // The same values again: nothing to draw, nothing rebuilt.
  view.repaintedCells.clear();
  ASSERT_TRUE(doc->ReadWatchBuffer(&buffer));
  EXPECT_TRUE(doc->RedrawMonitorValues());
  EXPECT_TRUE(view.repaintedCells.empty());
  // A step forced in the controller changes its look.
  ASSERT_TRUE(forced.AddForceAddr("S20", 1, "OFF"));
  ASSERT_TRUE(doc->ReadWatchBuffer(&buffer));
  EXPECT_TRUE(doc->RedrawMonitorValues());
  EXPECT_EQ(view.repaintedCells, (std::vector<std::pair<int, int>>{{2, 0}, {2, 2}}));
  EXPECT_EQ(view.refreshes, refreshes);
  EXPECT_EQ(view.repaints, 0);
  EXPECT_FALSE(doc->IsWatchListDirty());
}

}  // namespace

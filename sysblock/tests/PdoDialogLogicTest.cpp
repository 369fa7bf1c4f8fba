/*
 * Checks the dialog logic that turns a stored PDO transmission type into a choice, a count and two
 * times, and back again. The constructor takes type, inhibit time, event timer and a mask of what
 * the master may write; Choose() changes the choice, and Accept() takes count, inhibit time and
 * event timer and returns a refusal or nothing. TransType() then gives the type to store.
 */
#include <gtest/gtest.h>

#include "sysblock/logic/canopen/PdoDialogLogic.h"

namespace {

using PdoL = CPdoDialogLogic;

TEST(PdoDialog, AStoredTypeOpensAsItsChoice) {
  struct Case {
    int type, event;
    int choice, count;
    bool countEnabled, eventEnabled;
    int shownEvent;
  };
  const Case cases[] = {
      {10, 50, PdoL::kCyclic, 10, true, false, 0},
      {0, 50, PdoL::kAcyclic, 1, false, false, 0},
      {254, 50, PdoL::kAsyncMaker, 1, false, true, 50},
      {255, 50, PdoL::kAsyncProfile, 1, false, true, 50},
      {250, 50, PdoL::kNoType, 250, false, true, 50},
  };
  for (const Case& c : cases) {
    const PdoL logic(c.type, 0, c.event, 7);
    EXPECT_EQ(logic.Choice(), c.choice) << c.type;
    EXPECT_EQ(logic.Count(), c.count) << c.type;
    EXPECT_EQ(logic.CountEnabled(), c.countEnabled) << c.type;
    EXPECT_EQ(logic.EventEnabled(), c.eventEnabled) << c.type;
    EXPECT_EQ(logic.EventTimer(), c.shownEvent) << c.type;
  }
}

TEST(PdoDialog, ChoosingAnAsynchronousTypeWritesItWhateverTheCount) {
  PdoL logic(10, 0, 0, 7);
  logic.Choose(PdoL::kAsyncMaker);
  EXPECT_FALSE(logic.CountEnabled());
  EXPECT_EQ(logic.Count(), 10) << "the count stays in its field";
  EXPECT_FALSE(logic.Accept(10, 5, 20));
  EXPECT_EQ(logic.TransType(), 254);
  EXPECT_EQ(logic.EventTimer(), 20);
  EXPECT_EQ(logic.InhibitTime(), 5);
}

TEST(PdoDialog, AnUnofferedTypePassesOnlyWithACountOfOneTo240) {
  PdoL logic(250, 0, 0, 7);
  // With no choice matching 250, the count field holds the type itself and is held to 1 to 240, so
  // OK is refused until the user picks a type or a valid count.
  EXPECT_EQ(logic.Accept(250, 0, 0), (tagPageRefusal{kMsgIntegerBetween, {1, 240}, kPdoCountSpinId}));
  logic.Choose(PdoL::kCyclic);
  EXPECT_TRUE(logic.CountEnabled());
  EXPECT_EQ(logic.Accept(0, 0, 0), (tagPageRefusal{kMsgIntegerBetween, {1, 240}, kPdoCountSpinId}));
  EXPECT_FALSE(logic.Accept(240, 0, 0));
  EXPECT_EQ(logic.TransType(), 240);
}

TEST(PdoDialog, SynchronousTypesClearTheEventTimer) {
  for (int choice : {PdoL::kAcyclic, PdoL::kCyclic}) {
    PdoL logic(255, 0, 500, 7);
    ASSERT_EQ(logic.EventTimer(), 500);
    logic.Choose(choice);
    EXPECT_EQ(logic.EventTimer(), 0) << choice;
    EXPECT_FALSE(logic.EventEnabled()) << choice;
  }
}

TEST(PdoDialog, WhatTheDeviceDoesNotLetTheMasterWriteStaysShutAndOkStillPasses) {
  PdoL logic(250, 30, 40, 0);
  EXPECT_FALSE(logic.TypesEnabled());
  EXPECT_FALSE(logic.InhibitEnabled());
  EXPECT_FALSE(logic.EventEnabled());
  EXPECT_EQ(logic.InhibitTime(), 0);
  // The count shows 1 instead of 250 here; otherwise the range check would refuse OK on a field
  // the user cannot edit.
  EXPECT_EQ(logic.Count(), 1) << "a count OK accepts";
  logic.Choose(PdoL::kCyclic);
  EXPECT_EQ(logic.Choice(), PdoL::kNoType);
  EXPECT_FALSE(logic.Accept(logic.Count(), 0, 0));
  EXPECT_EQ(logic.TransType(), 250) << "the stored type stays";

  // The write mask alone is not enough for the event timer: type 1 opens as cyclic, which keeps
  // the field shut even with its bit set.
  PdoL timesOnly(1, 30, 40, PdoL::kInhibitWritable | PdoL::kEventWritable);
  EXPECT_TRUE(timesOnly.InhibitEnabled());
  EXPECT_EQ(timesOnly.InhibitTime(), 30);
  EXPECT_FALSE(timesOnly.EventEnabled()) << "cyclic has no event timer";
}

}  // namespace

// Test support: English texts, scripted message boxes, and an HX5 model (the
// test hardware queryer, with value ranges a test can set, and the series'
// instruction set) for the element value checks.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/tests/FakeHardwareQueryer.h"
#include "platform/query/tests/InstructionTestSupport.h"
#include "tables/ElemValueCheck.h"
#include "tables/tests/ShownMessages.h"

class RangedHardwareQueryer : public FakeHardwareQueryer {
 public:
  std::map<wxString, std::pair<int, int>> valueRanges;
  bool GetElemValueRange(const wxString& address, int* low, int* high) override {
    const auto it = valueRanges.find(address);
    if (it == valueRanges.end()) return false;
    *low = it->second.first;
    *high = it->second.second;
    return true;
  }
};

class ElemModelFixture : public testing::Test {
 protected:
  ElemModelFixture() : instructions_(g_fMakeInstructionQueryer("HX5", 1033)) {
    model_.hardware = &hardware_;
    model_.instructions = instructions_.get();
  }
  // Messages shown so far, as the user read them.
  std::vector<wxString> Shown() const { return g_fShownTexts(ui_); }

  ScopedEnglish english_;
  ScriptedUserInteraction ui_;
  RangedHardwareQueryer hardware_;
  InstructionQueryerPtr instructions_;
  tagElemModel model_;
};

// A hardware queryer for tests: element ranges given by the test, every
// other answer empty.
#pragma once
#include <map>

#include "platform/query/IHardwareQueryer.h"

// Tests fill the public members directly. Queries that answer false leave their output arguments
// unwritten, so a caller must look at the result before using them.
class FakeHardware : public IHardwareQueryer {
 public:
  struct Range {
    int low, high, radix;
  };
  std::map<wxString, Range> ranges;
  std::vector<uint8_t> priorities;
  std::map<wxString, std::pair<int, int>> defaultBlocks;  // kind -> start, count

  bool GetCPUVersion(wxString*) override { return false; }
  bool GetModuleName(wxString*) override { return false; }
  bool GetDefMainModule(wxString*) override { return false; }
  bool GetMaxSubProgCount(int*) override { return false; }
  bool GetCapacityInfo(tagCapacityInfo*) override { return false; }
  bool GetMaxIntProgCount(int*) override { return false; }
  bool GetIntEventTable(std::map<int, wxString>*) override { return false; }
  // The output is overwritten even when no priorities were set; the false result then tells the
  // caller that the list is empty.
  bool GetDefaultIntPriority(std::vector<uint8_t>* out) override {
    *out = priorities;
    return !priorities.empty();
  }
  bool IsReadOnlyElement(const wxString&) override { return false; }
  // Both ends of the range are included, and a kind the test did not list has no valid numbers.
  // The number is compared as given; the radix plays no part.
  bool IsValidElement(const wxString& kind, int number) override {
    auto it = ranges.find(kind);
    return it != ranges.end() && number >= it->second.low && number <= it->second.high;
  }
  bool GetElemValueRange(const wxString&, int*, int*) override { return false; }
  bool GetElemRange(const wxString& kind, int* low, int* high, int* radix) override {
    auto it = ranges.find(kind);
    if (it == ranges.end()) return false;
    *low = it->second.low, *high = it->second.high, *radix = it->second.radix;
    return true;
  }
  bool GetModCharacter(tagModCharacter*) override { return false; }
  bool GetRunInfoText(const wxString&, int, wxString*) override { return false; }
  bool GetProgLimit(const wxString&, int*) override { return false; }
  // Not marked override: the interface gained these recently.
  bool GetElemDefaultBlock(const wxString& kind, int* start, int* count) {
    // A kind without an entry leaves start and count untouched.
    auto it = defaultBlocks.find(kind);
    if (it == defaultBlocks.end()) return false;
    *start = it->second.first, *count = it->second.second;
    return true;
  }
  bool GetRunErrorText(int, wxString*, wxString*) { return false; }
  // Nothing is freed here, so the fake can be a local variable of the test, which must keep it
  // alive while it is in use.
  void Release() override {}
};

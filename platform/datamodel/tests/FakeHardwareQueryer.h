// A hardware queryer for tests: the HX5 element ranges, a few read-only
// registers and a capability record, all open for a test to change, so the
// data model can be tested without a model library.
#pragma once
#include <map>
#include <set>

#include "platform/query/IHardwareQueryer.h"
#include "platform/query/tagModCharacter.h"

// Tests change the public members and then pass the object to the code under test, whose answers
// come straight from them. A query the fake has no data for returns false and leaves its output
// alone, so code under test has to cope with a missing answer.
class FakeHardwareQueryer : public IHardwareQueryer {
 public:
  // Both limits are inclusive and hold values, not written digits; radix tells how the number is
  // written. X with 87 and radix 8 therefore ends at X127.
  struct Range {
    int low, high, radix;
  };
  std::map<wxString, Range> ranges{
      {"X", {0, 87, 8}},   {"Y", {0, 87, 8}},     {"M", {0, 2047, 10}}, {"LM", {0, 63, 10}},
      {"SM", {0, 255, 10}}, {"S", {0, 1023, 10}},  {"T", {0, 255, 10}},  {"C", {0, 255, 10}},
      {"D", {0, 7999, 10}}, {"DD", {0, 7998, 10}}, {"Z", {0, 15, 10}},   {"V", {0, 63, 10}},
      {"SD", {0, 255, 10}}};
  // Whole addresses in upper case, compared exactly.
  std::set<wxString> readOnly{"SM0", "SM1", "SD0"};
  // The record starts zeroed, so every capability not named here is off or 0.
  tagModCharacter capability = [] {
    tagModCharacter c{};
    c.CryptSupport = 1;
    c.SupportedGuide = 3;
    c.BigLittleEndian = 7;
    return c;
  }();
  std::vector<uint8_t> priorities;                        // empty: none given
  std::map<wxString, std::pair<int, int>> defaultBlocks;  // kind -> start, count

  bool GetCPUVersion(wxString*) override { return false; }
  bool GetModuleName(wxString*) override { return false; }
  bool GetDefMainModule(wxString*) override { return false; }
  bool GetMaxSubProgCount(int*) override { return false; }
  bool GetCapacityInfo(tagCapacityInfo*) override { return false; }
  bool GetMaxIntProgCount(int*) override { return false; }
  bool GetIntEventTable(std::map<int, wxString>*) override { return false; }
  bool GetDefaultIntPriority(std::vector<uint8_t>* out) override {
    *out = priorities;
    // With an empty list the output is still assigned, and the false result says that the model
    // gives no priorities.
    return !priorities.empty();
  }
  // A group such as K4SM0 is not found here, so the caller has to ask about its elements one by
  // one.
  bool IsReadOnlyElement(const wxString& address) override { return readOnly.count(address) != 0; }
  // The caller must convert the number first: X127 is asked for as 87. An unknown kind is simply
  // not valid.
  bool IsValidElement(const wxString& kind, int number) override {
    const auto it = ranges.find(kind);
    return it != ranges.end() && number >= it->second.low && number <= it->second.high;
  }
  bool GetElemValueRange(const wxString&, int*, int*) override { return false; }
  bool GetElemRange(const wxString& kind, int* low, int* high, int* radix) override {
    const auto it = ranges.find(kind);
    // For an unknown kind the three outputs stay untouched, so the caller must look at the result
    // before using them.
    if (it == ranges.end()) return false;
    *low = it->second.low;
    *high = it->second.high;
    *radix = it->second.radix;
    return true;
  }
  bool GetModCharacter(tagModCharacter* record) override {
    *record = capability;
    return true;
  }
  bool GetRunInfoText(const wxString&, int, wxString*) override { return false; }
  bool GetProgLimit(const wxString&, int*) override { return false; }
  bool GetElemDefaultBlock(const wxString& kind, int* start, int* count) override {
    const auto it = defaultBlocks.find(kind);
    if (it == defaultBlocks.end()) return false;
    *start = it->second.first;
    *count = it->second.second;
    return true;
  }
  bool GetRunErrorText(int, wxString*, wxString*) override { return false; }
  // Tests create the fake as a local object, so releasing it must not delete it.
  void Release() override {}
};

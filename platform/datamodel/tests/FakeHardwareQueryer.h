// A hardware queryer over a small table of the HX5 element ranges, so the
// address rules can be tested without a model library.
#pragma once
#include <map>
#include <set>

#include "platform/query/IHardwareQueryer.h"
#include "platform/query/tagModCharacter.h"

class FakeHardwareQueryer : public IHardwareQueryer {
 public:
  FakeHardwareQueryer() {
    m_ranges = {{"X", {0, 87}},  {"Y", {0, 87}},   {"M", {0, 2047}}, {"LM", {0, 63}},
                {"SM", {0, 255}}, {"S", {0, 1023}}, {"T", {0, 255}},  {"C", {0, 255}},
                {"D", {0, 7999}}, {"DD", {0, 7998}}, {"Z", {0, 15}},  {"V", {0, 63}},
                {"SD", {0, 255}}};
    m_readOnly = {"SM0", "SM1", "SD0"};
    m_capability = tagModCharacter{};
    m_capability.CryptSupport = 1;
    m_capability.SupportedGuide = 3;
    m_capability.BigLittleEndian = 7;
  }

  bool GetCPUVersion(wxString*) override { return false; }
  bool GetModuleName(wxString*) override { return false; }
  bool GetDefMainModule(wxString*) override { return false; }
  bool GetMaxSubProgCount(int*) override { return false; }
  bool GetCapacityInfo(tagCapacityInfo*) override { return false; }
  bool GetMaxIntProgCount(int*) override { return false; }
  bool GetIntEventTable(std::map<int, wxString>*) override { return false; }
  bool GetDefaultIntPriority(std::vector<uint8_t>*) override { return false; }
  bool IsReadOnlyElement(const wxString& address) override { return m_readOnly.count(address) != 0; }
  bool IsValidElement(const wxString& kind, int number) override {
    const auto it = m_ranges.find(kind);
    return it != m_ranges.end() && number >= it->second.first && number <= it->second.second;
  }
  bool GetElemValueRange(const wxString&, int*, int*) override { return false; }
  bool GetElemRange(const wxString& kind, int* low, int* high, int* radix) override {
    const auto it = m_ranges.find(kind);
    if (it == m_ranges.end()) return false;
    *low = it->second.first;
    *high = it->second.second;
    *radix = kind == "X" || kind == "Y" ? 8 : 10;
    return true;
  }
  bool GetModCharacter(tagModCharacter* record) override {
    *record = m_capability;
    return true;
  }
  bool GetRunInfoText(const wxString&, int, wxString*) override { return false; }
  bool GetProgLimit(const wxString&, int*) override { return false; }
  bool GetElemDefaultBlock(const wxString&, int*, int*) override { return false; }
  bool GetRunErrorText(int, wxString*, wxString*) override { return false; }
  void Release() override {}

 private:
  std::map<wxString, std::pair<int, int>> m_ranges;
  std::set<wxString> m_readOnly;
  tagModCharacter m_capability;
};

// A series' hardware description, parsed once from its XML and then shared,
// read-only, by every hardware queryer of that series and language.
#pragma once
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/query/IHardwareQueryer.h"
#include "platform/query/tagModCharacter.h"

// One element kind of "SoftElement"; addresses as decimal values.
struct tagElementKind {
  wxString strKind;  // "X", "SM", ...
  int nLow = 0;
  int nHigh = 0;
  int nRadix = 10;
  int nDefaultStart = -1;  // default retentive block; -1 when the kind has none
  int nDefaultCount = 0;
};

struct tagIntEvent {
  bool bInUse = false;
  int nPriority = 255;
  wxString strDesc;
};

class CHardwareModel {
 public:
  static constexpr int kIntEventCount = 40;

  wxString strModuleName;
  wxString strDefMainModule;
  wxString strCPUVersion;
  tagCapacityInfo capacity{};
  std::vector<tagElementKind> kinds;                      // "SoftElement" order
  std::vector<std::pair<wxString, int>> progLimits;       // "ProgLimit" order
  std::set<std::string> readOnly;                         // canonical addresses
  std::map<std::string, std::pair<int, int>> valueRanges; // canonical address -> bounds
  bool bHasPriority = false;
  std::array<tagIntEvent, kIntEventCount> intEvents;
  // "ZrdRunInfoCode": group -> code -> text (for "RunError" the `desc`).
  std::map<wxString, std::map<int, wxString>> runInfo;
  std::map<int, wxString> runErrorLevels;
  std::array<uint32_t, kModCharacterCount> modCharacter{};

  const tagElementKind* FindKind(const wxString& kind) const;
};

// Parses the UTF-8 XML of a hardware description. Returns null and a text
// saying what is wrong (in `error`, when given) for anything malformed.
std::shared_ptr<const CHardwareModel> g_fParseHardwareModel(const std::string& xmlUtf8,
                                                            wxString* error);

// Copies the 44 characteristics, in stored order, into the record.
void g_fFillModCharacter(const std::array<uint32_t, kModCharacterCount>& values,
                         tagModCharacter* record);

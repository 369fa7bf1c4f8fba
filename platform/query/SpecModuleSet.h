// A series' special-module description, parsed once from its XML and then
// shared, read-only, by every special-module queryer of that series and language.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A buffer-memory cell of a module and how it is accessed.
struct tagBfmCell {
  static constexpr uint16_t kNone = 65535;  // the module has no such cell
  uint16_t nId = kNone;
  uint8_t nWRAttr = 0;  // 0 read once, 1 read repeatedly, 2 written once, 3 written repeatedly
};

struct tagSpecChannelDef {
  bool bInput = false;
  tagBfmCell modeIn, modeOut, avgCount, avgValue, curValue, x0, y0, x1, y1, f0, f1;
};

struct tagSpecModuleDef {
  wxString strModel;
  int nIdentifier = 0;
  uint32_t nKind = 0;  // 0 AD, 1 DA, 2 AM, 3 TC, 4 PT, 5 FV
  int nCloseIn = 0;
  int nCloseOut = 0;
  int nLowPoint = 0;
  int nHighPoint = 0;
  int nSampleCount = 0;
  int nErrorStateCount = 0;
  tagBfmCell transSpeed, errorState, overflow, version, identify, confirm1, confirm2;
  std::vector<std::pair<uint16_t, wxString>> inputModes;   // id, text
  std::vector<std::pair<uint16_t, wxString>> outputModes;
  std::vector<tagSpecChannelDef> channels;
};

class CSpecModuleSet {
 public:
  std::vector<tagSpecModuleDef> modules;  // catalogue order

  const tagSpecModuleDef* Find(const wxString& model) const;
};

// Parses the UTF-8 XML of a special-module description. Returns null and a
// text saying what is wrong (in `error`, when given) for anything malformed.
std::shared_ptr<const CSpecModuleSet> g_fParseSpecModuleSet(const std::string& xmlUtf8,
                                                            wxString* error);

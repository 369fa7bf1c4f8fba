// Hardware queries over one controller series' hardware description.
// Objects are created by IQueryerCreater and freed with Release(), never deleted.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <map>
#include <vector>

struct tagModCharacter;

// The seven memory capacities, in "ZrdCapability" order.
struct tagCapacityInfo {
  int32_t UcdCapability;
  int32_t SbkCapability;
  int32_t DbkCapability;
  int32_t DbkWordCount;
  int32_t PouCapability;
  int32_t GvtCapability;
  int32_t DbsCapability;
};

class IHardwareQueryer {
 public:
  virtual bool GetCPUVersion(wxString* version) = 0;
  virtual bool GetModuleName(wxString* name) = 0;
  virtual bool GetDefMainModule(wxString* model) = 0;
  virtual bool GetMaxSubProgCount(int* count) = 0;
  virtual bool GetCapacityInfo(tagCapacityInfo* info) = 0;
  virtual bool GetMaxIntProgCount(int* count) = 0;
  // Interrupt number -> description, for the entries in use.
  virtual bool GetIntEventTable(std::map<int, wxString>* table) = 0;
  // One default priority per interrupt number 0..39 (255 for reserved ones).
  virtual bool GetDefaultIntPriority(std::vector<uint8_t>* priorities) = 0;
  // `address` is an element as written, e.g. "SM0", "SD85".
  virtual bool IsReadOnlyElement(const wxString& address) = 0;
  // `kind` is the element prefix ("X", "Y", "M", "LM", "SM", "S", "T", "C",
  // "D", "DD", "Z", "V", "SD"); `number` the decimal value of the address
  // (X and Y octal addresses converted: X17 is 15).
  virtual bool IsValidElement(const wxString& kind, int number) = 0;
  // True when values written to that element are limited; fills the bounds.
  virtual bool GetElemValueRange(const wxString& address, int* min, int* max) = 0;
  // First and last address of a kind (decimal values) and its number system (8 or 10).
  virtual bool GetElemRange(const wxString& kind, int* low, int* high, int* radix) = 0;
  virtual bool GetModCharacter(tagModCharacter* record) = 0;
  // Texts of the controller information ("ZrdRunInfoCode"): group is
  // "RunError", "RunState", "BatteryState", "ExpModType" or "CommModType".
  virtual bool GetRunInfoText(const wxString& group, int code, wxString* text) = 0;
  // Program limit by element name of "ProgLimit" ("MaxCallDepth", ...).
  virtual bool GetProgLimit(const wxString& name, int* value) = 0;
  // Default retentive block of a kind (first address as a decimal value, and
  // count); only M, S, T, C and D have one.
  virtual bool GetElemDefaultBlock(const wxString& kind, int* start, int* count) = 0;
  // A run error's text and its level ("normal", "system error", "execution error").
  virtual bool GetRunErrorText(int code, wxString* description, wxString* level) = 0;
  virtual void Release() = 0;

 protected:
  virtual ~IHardwareQueryer() = default;
};

// The elements forced in the connected controller, as the main frame keeps
// them. Element numbers are decimal, as sent to the controller (X and Y
// converted from octal by the caller). Callers apply the controller's limits
// (128 forced bits, 16 forced data registers, 255 elements per batch) from
// the counts given here.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

class CSoftAddrMap;
struct tagSoftAddr;

constexpr int kMaxForcedBits = 128;
constexpr int kMaxForcedRegisters = 16;
constexpr int kMaxForceBatch = 255;

// How an element stands against the forced set.
enum EnumForceQueryResult {
  FORCE_NONE = 0,         // nothing of it is forced
  FORCE_EXACT = 1,        // forced as itself; the value is the forced value
  FORCE_FIRST_PART = 2,   // only part of it is forced, its first unit among them
  FORCE_OTHER_PART = 3,   // only part of it is forced, not its first unit
  FORCE_COVERED = 4,      // wholly forced through other elements; the value is composed
};

class CForceTable {
 public:
  struct Entry {
    wxString address;  // upper case, decimal numbers
    int dataType;      // EnumZRDDataType code
    wxString value;    // as forced: "ON"/"OFF" or a number
  };

  // Replaces the table with a list the controller reported. Entries that are
  // no forceable element are skipped; returns how many were kept.
  int InitForceTable(const std::vector<Entry>& forced);
  // Forces one element (or changes the value of a forced one); elements it
  // overlaps are replaced, as the controller does. False for an element that
  // cannot be forced.
  bool AddForceAddr(const wxString& address, int dataType, const wxString& value);
  // Unforces every entry that overlaps the element; false when none did.
  bool RemoveForceAddr(const wxString& address, int dataType);
  // The same for element records (name, data type and value of the record).
  int InitForceTable(const CSoftAddrMap* forced);
  bool AddForceAddr(const tagSoftAddr* element);
  bool RemoveForceAddr(const tagSoftAddr* element);
  void ClearAll() { m_entries.clear(); }

  int GetForcedBitCount() const;
  int GetForcedDataCount() const;  // registers: 2 for each 32-bit element
  // Bits (BOOL) or registers (other types) that forcing the element would add.
  int GetIncreaseCount(const wxString& address, int dataType) const;
  // A forceable element that overlaps nothing forced, or is forced as itself.
  bool CanForce(const wxString& address, int dataType) const;
  // Something of the element is forced.
  bool CanUnforce(const wxString& address, int dataType) const;
  EnumForceQueryResult GetForcedResult(const wxString& address, int dataType, wxString* value) const;

  const std::vector<Entry>& Entries() const { return m_entries; }

 private:
  const Entry* FindExact(const wxString& address, int dataType) const;
  std::vector<Entry> m_entries;
};

// Element records: the unit in which elements are watched, written, forced
// and unforced, and a map of them keyed by a text that the code filling the
// map builds (for example the data type code's character and the address).
#pragma once
#include <wx/string.h>

#include <algorithm>
#include <map>
#include <memory>

struct tagSoftAddr {
  wxString strElemName;  // element name or address
  wxString strValue;     // value text
  int nDataType = 1;     // EnumZRDDataType code
  int nExclude = 0;      // set: neither written nor forced
  int nForceMark = 0;    // 1 on entries sent with a force command
  int nValueValid = 0;   // non-zero when the monitor delivered a value
};

// The order of wxString's own comparison, without its call into the C
// library for every pair: keys are a few characters, and a monitoring tick
// compares thousands of them.
struct tagSoftAddrKeyLess {
  bool operator()(const wxString& a, const wxString& b) const {
    const wxStringCharType* x = a.wx_str();
    const wxStringCharType* y = b.wx_str();
    const std::size_t n = std::min(a.length(), b.length());
    for (std::size_t i = 0; i < n; ++i)
      if (x[i] != y[i]) return x[i] < y[i];
    return a.length() < b.length();
  }
};

class CSoftAddrMap {
 public:
  using Map = std::map<wxString, std::unique_ptr<tagSoftAddr>, tagSoftAddrKeyLess>;

  int GetCount() const { return static_cast<int>(m_map.size()); }
  bool IsEmpty() const { return m_map.empty(); }
  // Takes ownership; an entry already under the key is freed.
  void SetAt(const wxString& key, std::unique_ptr<tagSoftAddr> entry);
  void SetAt(const wxString& key, const tagSoftAddr& entry);
  // Null when the key is absent; the map keeps ownership.
  tagSoftAddr* Lookup(const wxString& key) const;
  bool RemoveKey(const wxString& key);
  // Takes the entry out with its key, to be placed into another map by
  // Insert without making either again; empty when the key is absent.
  Map::node_type Extract(const wxString& key) { return m_map.extract(key); }
  // An entry already under the key is freed.
  void Insert(Map::node_type entry);
  void FreeAllElements() { m_map.clear(); }

  // Rewrites the X and Y element numbers of every entry's name from octal to
  // decimal, as the controller expects them. Keys stay as they are.
  // Entries whose X or Y number is no octal number are left unchanged.
  void OctToDec();

  Map::const_iterator begin() const { return m_map.begin(); }
  Map::const_iterator end() const { return m_map.end(); }

 private:
  Map m_map;
};

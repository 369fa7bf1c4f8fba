// The elements of a chart by key (row x CSFCElemBase::m_lMaxCols + column),
// with the element lists, sets and key sets the editor moves them in.
#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <vector>

#include "platform/datamodel/sfc/SFCElem.h"

class CDataArchive;

using CKeySet = std::set<uint32_t>;

// Element handles in order; copies share the elements.
class CSFCElemList : public std::list<SmartPtr<CSFCElemBase>> {
 public:
  using std::list<SmartPtr<CSFCElemBase>>::list;
  // The clip stream ("SFC Clip Format"): the count in the count form, then
  // one element record each. Loading is strict (every cell inside the chart,
  // no two elements on one cell) and replaces the list only when the whole
  // stream was good; otherwise it throws CArchiveException.
  void Serialize(CDataArchive& ar);
  std::vector<uint8_t> ToClipBytes() const;
  // The list a clip stream holds; empty for a damaged stream or one with
  // anything after its last element.
  static CSFCElemList FromClipBytes(const std::vector<uint8_t>& bytes, wxString* why = nullptr);

  // The upper-left element: the smallest row, then the smallest column;
  // null for an empty list.
  SmartPtr<CSFCElemBase> GetStartItem() const;
  void MoveAllElements(int rows, int columns);
  // Independent copies of the elements (ladders copied too).
  CSFCElemList Clone() const;
};

// A set of element handles by identity, built from a list.
class CSFCElemPtrSet {
 public:
  explicit CSFCElemPtrSet(const CSFCElemList& list);
  bool Find(const SmartPtr<CSFCElemBase>& element) const { return m_set.count(element) != 0; }
  bool Earse(const SmartPtr<CSFCElemBase>& element) { return m_set.erase(element) != 0; }
  CSFCElemList ToList() const;
  std::size_t size() const { return m_set.size(); }

 private:
  std::set<SmartPtr<CSFCElemBase>> m_set;
};

class CSFCElemMap {
 public:
  using Map = std::map<uint32_t, SmartPtr<CSFCElemBase>>;
  // An enumeration position in the class library's style; false at the end.
  struct POSITION {
    Map::const_iterator it;
    const Map* map = nullptr;
    explicit operator bool() const { return map && it != map->end(); }
  };

  // Whether an element may stand at the cell (inside the chart's limits).
  static bool CanBeUsed(int row, int column) {
    return row >= 0 && row < CSFCElemBase::GetMaxRows() && column >= 0 &&
           column < CSFCElemBase::GetMaxCols();
  }

  bool Lookup(uint32_t key, SmartPtr<CSFCElemBase>& element) const;
  SmartPtr<CSFCElemBase> Find(uint32_t key) const;
  SmartPtr<CSFCElemBase> At(int row, int column) const;
  void SetAt(uint32_t key, const SmartPtr<CSFCElemBase>& element);
  bool RemoveKey(uint32_t key);
  void RemoveAll();
  int GetCount() const { return static_cast<int>(m_map.size()); }
  bool IsEmpty() const { return m_map.empty(); }
  POSITION GetStartPosition() const { return {m_map.begin(), &m_map}; }
  void GetNextAssoc(POSITION& pos, uint32_t& key, SmartPtr<CSFCElemBase>& element) const;
  Map::const_iterator begin() const { return m_map.begin(); }
  Map::const_iterator end() const { return m_map.end(); }

  // Highest occupied row and column; -1 for an empty chart.
  int GetLastRow() const;
  int GetLastCol() const;
  // Stores every element again under the key of its current cell.
  void PutRightKey();
  // The elements whose cell shares an area with the rectangle (chart units),
  // in key order.
  void GetElemInArea(const tagSFCRect& area, CSFCElemList& list) const;
  void GetElemInArea(const tagSFCRect& area, CSFCElemMap& map) const;

 private:
  template <class Fn>
  void ForArea(const tagSFCRect& area, Fn fn) const;
  static int ColumnOfKey(uint32_t key) { return static_cast<int>(key % CSFCElemBase::m_lMaxCols); }
  void CountColumns();
  Map m_map;
  // Elements per occupied column, so the last column is known without a
  // walk over the chart, which the view asks for after every edit.
  std::map<int, int> m_columnCounts;
};

// A ladder (LD) program unit: its elements on a grid of rows and columns,
// the connection networks (rungs) they form, and its local variable table.
//
// Connections: every cell has a point on its left edge; column 0's points
// are the power rail. An element joins the point of its first cell to the
// point right of its last cell; a vertical connection in (row, column) joins
// that cell's point to the one below. A network is a set of elements joined
// through points other than the rail; block comment rows belong to none.
//
// File content (after CBaseData's header; version 1.0 is the empty program
// that new units start as): u8 addressing way, the local variable table,
// the element count in the count form, then per element an int32 kind and
// the element's own part (LDElement.cpp).
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/datamodel/BaseData.h"
#include "platform/datamodel/ladder/LDElement.h"
#include "platform/datamodel/tables/LVTList.h"

class CGVTList;

using CLDElemMap = std::map<int32_t, SmartPtr<CLDElement>>;

// One connection point group: the points of a column joined by vertical
// connections from `nTopRow` to `nBottomRow`, with the elements that start
// or end on them. The visit flag lets a walk handle each group once.
struct tagLDConnection {
  int nColumn = 0;
  int nTopRow = 0;
  int nBottomRow = 0;
  std::vector<SmartPtr<CLDElement>> members;
  int32_t Id() const { return CLDElement::MakeKey(nTopRow, nColumn); }
};

// A rectangle of elements as the clip stream carries it.
struct tagLDClip {
  int nFirstRow = 0;
  int nLastRow = 0;
  int nFirstCol = 0;
  int nLastCol = 0;
  std::vector<SmartPtr<CLDElement>> elements;  // in reading order
};

class CLDData : public CBaseData {
 public:
  // Grid bounds: columns nMinCol..nMaxCol (32 cells), rows from nMinRow up
  // to kMaxRow. An empty program lets the cursor reach kMinLastRow.
  static constexpr int nMinCol = 0;
  static constexpr int nMaxCol = 31;
  static constexpr int nMinRow = 0;
  static constexpr int kMaxRow = 999999;
  static constexpr int kMinLastRow = 49;
  // Rows kept reachable below the lowest element.
  static constexpr int kRowReserve = 10;

  CLDData() = default;
  CLDData(const CLDData& other);
  CLDData& operator=(const CLDData& other);

  // An element of a kind, or null for a kind with no ladder element.
  static SmartPtr<CLDElement> CreateCorrespondElem(int32_t kind);

  const CLDElemMap& GetElemMap() const { return m_elements; }
  // Lists every cell whose element holds the text in the output window's
  // find page (locate kind 0, the cell). Returns the number of such cells.
  int FindInProg(const wxString& filePath, const wxString& text, bool matchCase, bool wholeWord) const;
  int GetElemCount() const { return static_cast<int>(m_elements.size()); }
  bool IsEmpty() const { return m_elements.empty(); }

  SmartPtr<CLDElement> GetElemByCoor(int row, int column) const;
  SmartPtr<CLDElement> GetUpElem(int row, int column) const { return GetElemByCoor(row - 1, column); }
  SmartPtr<CLDElement> GetDownElem(int row, int column) const { return GetElemByCoor(row + 1, column); }
  // The nearest element at or left of the column in that row.
  SmartPtr<CLDElement> FindRowLeftElem(int row, int column) const;
  // The element whose cells include (row, column).
  SmartPtr<CLDElement> GetCoveringElem(int row, int column) const;
  bool RowHasElements(int row) const;

  // Stores the element under its own key (replacing what was there) and
  // binds it to this model; false for an element outside the grid.
  bool AddElem(const SmartPtr<CLDElement>& element);
  bool RemoveElem(int row, int column);
  // Re-keys the element stored under `oldKey` after its cell was moved;
  // false when nothing is stored there, the new key is not its cell's or
  // is taken.
  bool ChangeElemPlace(int32_t oldKey, int32_t newKey);
  // Moves every element from `firstRow` down by `rows` (up when negative);
  // false, with nothing moved, when the rows moved into are not empty or
  // an element would leave the grid.
  bool ShiftRows(int firstRow, int rows);
  void RemoveAll();

  // Highest row holding an element, -1 when empty.
  int GetMaxElemRow() const;
  // Grows the rows the cursor may reach so that `row` keeps kRowReserve
  // rows below it; true when it grew (the view re-measures).
  bool IncreaseMaxElemRow(int row);
  // Last row the cursor may reach (the end of forward searches).
  int GetLastRow() const { return m_nLastRow; }

  // True when (row, column) carries a vertical connection to the row below.
  bool HasConnection(int row, int column) const;

  // First row of every network, ascending. Every change renews the list
  // around the rows it touched, so asking costs nothing.
  const std::vector<int>& GetNetworks() const;
  // Derives the whole list afresh from the grid.
  void ClearNetworks() const;
  // Upkeep after a change the model cannot see (an element's down-link or
  // text changed in place): an element was added or re-texted, a vertical
  // connection was added at (row, column), or one is about to be removed
  // (the list is renewed once the removal is made).
  void UpdateConns(const SmartPtr<CLDElement>& element);
  void CombineConns(int row, int column);
  void BranchConns(int row, int column);
  // The group of points around the left edge of (row, column).
  tagLDConnection GetConnection(int row, int column) const;
  bool IsConnVisited(const tagLDConnection& conn) const { return m_visited.count(conn.Id()) != 0; }
  void SetConnVisited(const tagLDConnection& conn) { m_visited.insert(conn.Id()); }
  void ClearAllConnVisitFlag() { m_visited.clear(); }

  // Removes rows that hold no element and receive no connection from above.
  void RemoveEmptyLines();
  // Lays every rung out to end at the last of `columns` columns: an output
  // or box that ends its row earlier moves right and horizontal lines fill
  // the gap. Rows where that would touch another connection stay as they are.
  void Format(int columns);

  // The clip stream of a rectangle: int32 first row, last row, first column,
  // last column, the element count in the count form, then per element its
  // int32 kind and its own part, in reading order. Vertical lines on the
  // last row are left out and down-links there written cleared, so a pasted
  // block never reaches below itself. Returns the number written.
  uint32_t PutIntoBuffer(CDataArchive& ar, int firstRow, int lastRow, int firstCol, int lastCol) const;
  // Reads a clip stream strictly: the rectangle must lie in the grid, every
  // element in the rectangle, in reading order and not overlapping, and the
  // stream must end there. False (with the reason) leaves `clip` unchanged.
  static bool GetFromBuffer(CDataArchive& ar, tagLDClip& clip, wxString* why = nullptr);

  CLVTList* GetLVTList() { return &m_locals; }
  const CLVTList* GetLVTList() const { return &m_locals; }
  // 0 operands shown as addresses, 1 as symbols.
  int GetAddressWay() const { return m_addressWay; }
  void SetAddressWayFlag(int way) { m_addressWay = way ? 1 : 0; }
  // Rewrites every element's operands to addresses (0) or symbols (1) from
  // the global list and this unit's locals; true when any text changed.
  // Without a global list only the way is recorded.
  bool SetAddressingWay(int way, const CGVTList* globals);

  // Same elements (kind, cell, width, texts, down-links), locals and way.
  bool SameProgram(const CLDData& other) const;

 protected:
  const char* GetFileKind() const override { return "LD  "; }
  uint16_t GetCurrentVersion() const override { return 0x0101; }
  uint16_t GetOldestVersion() const override { return 0x0100; }
  void SerializeContent(CDataArchive& ar, uint16_t version) override;
  void ClearContent() override;

 private:
  // Rows whose networks may have changed; `Touched` renews them at once.
  void MarkRows(int firstRow, int lastRow) const { m_pendingRows.emplace_back(firstRow, lastRow); }
  void Touched(int firstRow, int lastRow) const {
    MarkRows(firstRow, lastRow);
    RenewPendingNetworks();
  }
  void RenewPendingNetworks() const;
  // Renews the networks starting in firstRow..lastRow, which no vertical
  // connection may cross (into firstRow from above, out of lastRow below).
  void RenewNetworks(int firstRow, int lastRow) const;
  bool RowLinksDown(int row) const;
  void CopyElementsFrom(const CLDData& other);

  CLDElemMap m_elements;
  int m_nLastRow = kMinLastRow;
  int m_addressWay = 0;
  CLVTList m_locals;
  mutable std::vector<int> m_networks;
  mutable std::vector<std::pair<int, int>> m_pendingRows;
  mutable std::vector<int> m_pointParents;  // scratch of RenewNetworks
  std::set<int32_t> m_visited;
};

// Reads one element (kind, then the element's part) as stored in a file or
// clip stream; throws CArchiveException for an unknown kind or bad cell.
SmartPtr<CLDElement> g_fReadLDElement(CDataArchive& ar);
void g_fWriteLDElement(CDataArchive& ar, const CLDElement& element);

// One element of a sequential function chart on the chart's grid: a step,
// initial step, ladder block, transition, jump, reset, line or connector in
// one cell (row, column). Steps, initial steps, ladder blocks and transitions
// own the ladder network they run (a CLDData stored with the chart).
// Grid limits, keys and geometry: docs/CHARTS.md.
#pragma once
#include <wx/string.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/datamodel/ladder/LDElement.h"

class CDataArchive;
class CGVTList;
class CLDData;
class CLVTList;

enum EnumSFCElemType : int32_t {
  SFC_ELEM_INITIAL_STEP = 0,  // S0 to S19
  SFC_ELEM_STEP = 1,          // S20 and above
  SFC_ELEM_LADDER_BLOCK = 2,  // a named ladder network
  SFC_ELEM_TRANSITION = 3,    // its text is its comment
  SFC_ELEM_JUMP = 4,          // to a step
  SFC_ELEM_RESET = 5,         // of a step
  SFC_ELEM_LINE = 6,          // CSFCLine
  SFC_ELEM_CONNECTOR = 8,
};

struct tagSFCCoordinate {
  int nRow = 0;
  int nCol = 0;
  bool operator==(const tagSFCCoordinate&) const = default;
};

// A rectangle in chart units; right and bottom lie outside it.
struct tagSFCRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const tagSFCRect&) const = default;
  bool IsEmpty() const { return right <= left || bottom <= top; }
  // True when the two share an area (touching edges do not count).
  bool Overlaps(const tagSFCRect& other) const {
    return std::max(left, other.left) < std::min(right, other.right) &&
           std::max(top, other.top) < std::min(bottom, other.bottom);
  }
};

class CSFCElemBase {
 public:
  // Rows and columns an element may take: 0..kMaxRows-1, 0..kMaxCols-1.
  static constexpr int kMaxRows = 10000;
  static constexpr int kMaxCols = 64;
  // Column count of every key (key = row x m_lMaxCols + column).
  static inline long m_lMaxCols = kMaxCols;
  static int GetMaxRows() { return kMaxRows; }
  static int GetMaxCols() { return kMaxCols; }
  static uint32_t GetItemKeyByCoordinate(const tagSFCCoordinate& cell, long maxCols) {
    return static_cast<uint32_t>(cell.nRow) * static_cast<uint32_t>(maxCols) +
           static_cast<uint32_t>(cell.nCol);
  }
  static tagSFCCoordinate GetCoordByKey(uint32_t key, long maxCols) {
    return {static_cast<int>(key / static_cast<uint32_t>(maxCols)),
            static_cast<int>(key % static_cast<uint32_t>(maxCols))};
  }

  // One grid cell in chart units, shared by every chart. A value that is not
  // positive (missing or damaged setting) takes the default.
  static constexpr int kDefaultWidth = 72;
  static constexpr int kDefaultHeight = 22;
  static constexpr int kGridOrigin = 5;
  static void SetWidth(long width) { s_nWidth = width > 0 ? static_cast<int>(width) : kDefaultWidth; }
  static void SetHeight(long height) {
    s_nHeight = height > 0 ? static_cast<int>(height) : kDefaultHeight;
  }
  static int GetWidth() { return s_nWidth; }
  static int GetHeight() { return s_nHeight; }
  // The project's global variables for symbol display (not owned; the chart
  // documents set it and clear it when the last of them goes).
  static void SetGVTList(const CGVTList* globals) { s_pGlobals = globals; }
  static const CGVTList* GetGVTList() { return s_pGlobals; }

  static bool IsKnownType(int32_t type) {
    return (type >= SFC_ELEM_INITIAL_STEP && type <= SFC_ELEM_LINE) || type == SFC_ELEM_CONNECTOR;
  }
  static bool TypeHasLadder(int32_t type) { return type >= SFC_ELEM_INITIAL_STEP && type <= SFC_ELEM_TRANSITION; }
  // A new element of a known type at the cell (origin when none), with the
  // text when given; null for an unknown type.
  static SmartPtr<CSFCElemBase> CreateElem(int32_t type, const tagSFCCoordinate* cell = nullptr,
                                           const wxString* text = nullptr);
  // An independent copy (its ladder copied too).
  static SmartPtr<CSFCElemBase> CloneElem(const CSFCElemBase& element) { return element.Clone(); }
  // "S" and a decimal number, any case.
  static bool IsStepString(const wxString& text);
  // The number of a step text ("S25" -> 25), -1 for anything else.
  static long GetStepNumber(const wxString& text);

  explicit CSFCElemBase(EnumSFCElemType type);
  virtual ~CSFCElemBase();
  CSFCElemBase(const CSFCElemBase& other);
  CSFCElemBase& operator=(const CSFCElemBase&) = delete;

  EnumSFCElemType GetType() const { return m_eType; }
  int GetRow() const { return m_cell.nRow; }
  int GetCol() const { return m_cell.nCol; }
  const tagSFCCoordinate& GetCoordinate() const { return m_cell; }
  void SetCoordinate(const tagSFCCoordinate& cell) { m_cell = cell; }
  uint32_t GetItemKey(long maxCols) const { return GetItemKeyByCoordinate(m_cell, maxCols); }
  void MoveUp(int rows) { m_cell.nRow -= rows; }
  void MoveDown(int rows) { m_cell.nRow += rows; }
  void MoveRight(int columns) { m_cell.nCol += columns; }
  bool IsStep() const { return m_eType == SFC_ELEM_INITIAL_STEP || m_eType == SFC_ELEM_STEP; }
  bool IsJumpOrReset() const { return m_eType == SFC_ELEM_JUMP || m_eType == SFC_ELEM_RESET; }
  // Texts that name an element address (a step), so symbols may stand for them.
  bool HasAddressText() const { return IsStep() || IsJumpOrReset(); }
  bool HasInnerLAD() const { return m_pLadder != nullptr; }
  CLDData* GetLDData() const { return m_pLadder.get(); }
  // Makes the ladder a transition network: one "TRANS" after the condition cell.
  void InitAsTrans();

  // The cell's rectangle in chart units.
  tagSFCRect GetRect() const;

  // The text as shown (address or symbol; a transition's comment). With
  // `address` a symbol name is given as its address (globals, then locals).
  virtual wxString GetSoftAddr(bool address, const CLVTList* locals) const;
  virtual void SetSoftAddr(const wxString& text);
  const wxString& GetComment() const { return m_strComment; }
  void SetComment(const wxString& comment) { m_strComment = comment; }
  // Whether a line may be attached below the element.
  virtual bool IsDownConnectable() const;
  // True when the shown text holds `search`: any case unless `matchCase`;
  // with `wholeWord` only where no letter, digit, "_" or "#" touches it.
  bool DoFind(const wxString& search, bool matchCase, bool wholeWord) const;
  // Writes an address text as its symbol (way 1) or a symbol as its address
  // (way 0), and the ladder likewise; true when anything changed.
  bool SetAddressingWay(int way, const CGVTList* globals);

  void Select(bool selected) { m_bSelected = selected; }
  bool IsSelected() const { return m_bSelected; }
  void SetUpdateFlag(bool update = true) { m_bUpdate = update; }
  bool NeedsUpdate() const { return m_bUpdate; }

  // While monitored: the value last read (empty until one came) and whether
  // the element is forced in the controller. Never stored or copied.
  void SetDebugValue(const wxString& value) { m_strDebugValue = value; }
  const wxString& GetDebugValue() const { return m_strDebugValue; }
  void SetForceProperty(bool forced) { m_bForced = forced; }
  bool IsForced() const { return m_bForced; }

  virtual SmartPtr<CSFCElemBase> Clone() const;
  // What a file keeps: type, cell, texts, ladder, line connections.
  virtual bool SameContent(const CSFCElemBase& other) const;

  // The element record of the chart file and clip stream.
  void Write(CDataArchive& ar) const;
  // Reads one record strictly: a known type, a cell inside the limits, the
  // part of that type; throws CArchiveException otherwise.
  static SmartPtr<CSFCElemBase> Read(CDataArchive& ar);
  // Bytes of the smallest record (for ReadCount).
  static constexpr std::size_t kMinRecordBytes = 4 + 4 + 4 + 1 + 1;

 protected:
  virtual void WritePart(CDataArchive&) const {}
  virtual void ReadPart(CDataArchive&) {}

 private:
  static inline int s_nWidth = kDefaultWidth;
  static inline int s_nHeight = kDefaultHeight;
  static inline const CGVTList* s_pGlobals = nullptr;

  EnumSFCElemType m_eType;
  tagSFCCoordinate m_cell;
  wxString m_strText;
  wxString m_strComment;
  std::unique_ptr<CLDData> m_pLadder;
  bool m_bSelected = false;
  bool m_bUpdate = true;
  wxString m_strDebugValue;
  bool m_bForced = false;
};

// A line through a cell, joined to any of its four sides; a parallel line is
// the double line of a parallel branch.
class CSFCLine : public CSFCElemBase {
 public:
  CSFCLine(const tagSFCCoordinate& cell, bool up, bool down, bool left, bool right, bool parallel);
  CSFCLine(const CSFCLine&) = default;

  bool IsUpConnect() const { return m_flags & kUp; }
  bool IsDownConnect() const { return m_flags & kDown; }
  bool IsLeftConnect() const { return m_flags & kLeft; }
  bool IsRightConnect() const { return m_flags & kRight; }
  bool IsParallel() const { return m_flags & kParallel; }
  void SetUpConnect(bool on) { Set(kUp, on); }
  void SetDownConnect(bool on) { Set(kDown, on); }
  void SetLeftConnect(bool on) { Set(kLeft, on); }
  void SetRightConnect(bool on) { Set(kRight, on); }

  wxString GetSoftAddr(bool, const CLVTList*) const override { return wxString(); }
  void SetSoftAddr(const wxString&) override {}
  bool IsDownConnectable() const override { return IsDownConnect(); }
  SmartPtr<CSFCElemBase> Clone() const override { return std::make_shared<CSFCLine>(*this); }
  bool SameContent(const CSFCElemBase& other) const override;

 protected:
  void WritePart(CDataArchive& ar) const override;
  void ReadPart(CDataArchive& ar) override;

 private:
  static constexpr uint8_t kUp = 1, kDown = 2, kLeft = 4, kRight = 8, kParallel = 16;
  void Set(uint8_t bit, bool on) { m_flags = on ? (m_flags | bit) : (m_flags & ~bit); }
  uint8_t m_flags = 0;
};

// One element of a ladder program on the grid: a contact, coil, box,
// comparison, line or block comment row in a cell (row, column), `width`
// cells wide. A vertical connection is the left edge of a cell joined to the
// left edge of the same column in the row below: a `CLDVLine` in an
// otherwise empty cell, or the down-link flag of the element there.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

class CDataArchive;
class CForceTable;
class CLDData;
class CSoftAddrMap;

template <class T>
using SmartPtr = std::shared_ptr<T>;

// What the model needs of a checked instruction line, filled by the caller
// from the verifier's result (the model does not depend on the compiler).
struct tagLDCheckRecord {
  wxString strName;                   // mnemonic in its shown form, "LD", "MOV", "AND>"
  int nKind = 9999;                   // EnumElemType of the instruction
  std::vector<wxString> operands;     // operand texts as addresses or constants
  std::vector<wxString> symbols;      // symbol of each operand, empty when none
  std::vector<int> operandKinds;      // 0 element, 1 constant, 2 subprogram name
  std::vector<int> dataTypes;         // EnumZRDDataType code of each operand
};

// An element operand watched while monitoring, with the last value read.
struct tagLDWatchedOperand {
  wxString strAddress;  // as written, X and Y numbers octal
  int nDataType = 1;    // EnumZRDDataType code, BOOL when the check gave none
  wxString strValue;
  bool bValid = false;  // the monitor delivered a value
  bool bForced = false; // something of the element is forced
};

class CLDElement {
 public:
  enum EnumElemType : int32_t {
    ELEM_NO_CONTACT = 0,      // normally open contact
    ELEM_NC_CONTACT = 1,      // normally closed contact
    ELEM_RISING_FLOW = 2,     // "EU"
    ELEM_FALLING_FLOW = 3,    // "ED"
    ELEM_STEP = 4,            // "STL"
    ELEM_BOX = 5,             // application instruction
    ELEM_COIL = 6,
    ELEM_HLINE = 7,
    ELEM_VLINE = 8,
    ELEM_INVERT = 9,          // "INV"
    ELEM_COMPARE = 10,        // comparison contact
    ELEM_BLOCK_COMMENT = 11,
    ELEM_RISING_CONTACT = 12,
    ELEM_FALLING_CONTACT = 13,
    ELEM_NONE = 9999,         // an instruction with no ladder element
  };
  static bool IsLadderKind(int32_t kind) { return kind >= ELEM_NO_CONTACT && kind <= ELEM_FALLING_CONTACT; }
  // Kinds whose width follows their operand count (boxes and comparisons).
  static bool IsWideKind(int32_t kind) { return kind == ELEM_BOX || kind == ELEM_COMPARE; }
  // Kinds that end a rung: nothing may follow them in their row.
  static bool IsOutputKind(int32_t kind) { return kind == ELEM_BOX || kind == ELEM_COIL; }

  // Key of a cell in the model's element map.
  static constexpr int m_nMapFactor = 64;
  static int32_t MakeKey(int row, int column) { return row * m_nMapFactor + column; }

  // Grid geometry shared by every ladder document and view (pixels).
  static inline int m_nGridWidth = 0;
  static inline int m_nGridHeight = 0;
  static inline int m_nGridText = 0;
  static inline int m_nGridGraph = 0;
  static inline int m_nGridBlank = 0;
  static inline int m_nLeftMargin = 0;
  static constexpr int kMinLeftMargin = 20;
  // Values below the minimum become the minimum; true when the stored value changed.
  static bool SetLeftMargin(int pixels);

  explicit CLDElement(EnumElemType kind = ELEM_NO_CONTACT) : m_eType(kind) {}
  virtual ~CLDElement() = default;
  CLDElement(const CLDElement&) = default;
  CLDElement& operator=(const CLDElement&) = default;

  EnumElemType GetType() const { return m_eType; }
  int GetRow() const { return m_nRow; }
  int GetCol() const { return m_nCol; }
  int32_t GetKey() const { return MakeKey(m_nRow, m_nCol); }
  void SetCoor(int row, int column) { m_nRow = row; m_nCol = column; }
  uint16_t GetWidth() const { return m_nWidth; }
  void SetWidth(uint16_t width) { m_nWidth = width; }
  // Last column the element covers.
  int GetLastCol() const { return m_nCol + m_nWidth - 1; }
  void MoveDown(int rows) { m_nRow += rows; }
  void MoveUp(int rows) { m_nRow -= rows; }

  // Contacts, coils and step points: their operand; boxes and comparisons:
  // the mnemonic, a blank and the operands; a block comment row: the comment.
  const wxString& GetText() const { return m_strText; }
  void SetText(const wxString& text) { m_strText = text; }
  // Mnemonic of contacts, coils and step points ("LD", "ANI", "OUT").
  void SetName(const wxString& name) { m_strName = name; }
  const wxString& GetComment() const { return m_strComment; }
  void SetComment(const wxString& comment) { m_strComment = comment; }
  // The instruction's name: the first word of a box or comparison, the stored
  // mnemonic otherwise, the fixed one of "EU", "ED" and "INV".
  wxString GetInstructionName() const;
  // The operands as written in the text.
  std::vector<wxString> GetOperands() const;
  // The IL line of the element ("LD X0", "MOV D0 D1"); empty for lines and
  // block comment rows.
  wxString GetWholeInstruction() const;

  bool HasDownLink() const { return m_bDownLink; }
  void SetDownLink(bool on) { m_bDownLink = on; }
  // Removes the vertical part the element carries.
  void ClearV() { m_bDownLink = false; }
  bool NeedsRelayout() const { return m_bRelayout; }
  void SetRelayout(bool on) { m_bRelayout = on; }
  bool NeedsRecheck() const { return m_bRecheck; }
  void SetRecheck(bool on) { m_bRecheck = on; }

  CLDData* GetModel() const { return m_pModel; }
  void SetModel(CLDData* model) { m_pModel = model; }

  // Takes the name, text, width and address list of a checked line; with
  // `showSymbol` an operand that has a symbol is written as that symbol.
  void SetCheckResult(const tagLDCheckRecord& record, bool showSymbol);
  // The element text that record gives, without changing the element.
  wxString GetInsByCheckRet(const tagLDCheckRecord& record, bool showSymbol) const;
  // The element operands watched while monitoring (constants and
  // subprogram names left out).
  void RecreateAddrList(const tagLDCheckRecord& record);
  void ClearAddrList() { m_addresses.clear(); }
  const std::vector<tagLDWatchedOperand>& GetAddrList() const { return m_addresses; }
  // Puts the watched operands into a map as element records, keyed by the
  // data type code's character and the decimal address; false when none.
  bool AppendToMap(CSoftAddrMap* map) const;
  bool PutIntoBuffer(CSoftAddrMap* map) const { return AppendToMap(map); }
  // Takes each operand's value from a map filled by the monitor, and its
  // forced state from the force table (none: nothing forced).
  void GetFromBuffer(const CSoftAddrMap* map, const CForceTable* forced);

  // The element's own part of the file and clip stream. Loading is strict:
  // a coordinate or width outside the grid throws CArchiveException.
  virtual void Serialize(CDataArchive& ar);
  // Bytes the smallest element takes in a stream (for ReadCount).
  static constexpr std::size_t kMinStreamBytes = 4 + 4 + 2 + 1 + 3;

  // True when the text occurs in the element's instruction (a block comment
  // row: in its comment); with `wholeWord` only as one blank-separated word.
  bool DoFind(const wxString& text, bool matchCase, bool wholeWord) const;

  // Same kind, cell, width, texts and down-link (what a file keeps).
  bool SameContent(const CLDElement& other) const;

 private:
  EnumElemType m_eType;
  int m_nRow = 0;
  int m_nCol = 0;
  uint16_t m_nWidth = 1;
  wxString m_strName;
  wxString m_strText;
  wxString m_strComment;
  bool m_bDownLink = false;
  bool m_bRelayout = true;
  bool m_bRecheck = true;
  CLDData* m_pModel = nullptr;
  std::vector<tagLDWatchedOperand> m_addresses;
};

// A horizontal wire through one cell.
class CLDHLine : public CLDElement {
 public:
  CLDHLine() : CLDElement(ELEM_HLINE) {}
};

// A vertical wire from the cell's left edge to the row below, in a cell that
// holds nothing else.
class CLDVLine : public CLDElement {
 public:
  CLDVLine() : CLDElement(ELEM_VLINE) {}
};

// A comment across a whole row.
class CLDBlockComm : public CLDElement {
 public:
  CLDBlockComm() : CLDElement(ELEM_BLOCK_COMMENT) {}
};

// Geometry of the ladder grid from the font's average character width and
// height (pixels), the symbol display and the element comment lines.
struct tagLDGridMetrics {
  int nWidth = 0;
  int nHeight = 0;
  int nText = 0;
  int nGraph = 0;
  int nBlank = 0;
};
tagLDGridMetrics g_fComputeLDGridMetrics(int charWidth, int charHeight, bool showSymbol,
                                         int commentLines);
// Copies the metrics into the shared statics; true when width and height
// are both non-zero.
bool g_fStoreLDGridMetrics(const tagLDGridMetrics& metrics);

// The local variable table of one program unit: variables and parameters
// that only that unit uses. The data model assigns their addresses from the
// local registers (bits from LM, values from V). Only subprograms take
// parameters (IN, IN_OUT, OUT); the list keeps parameters first, in that
// order, then the TEMP variables.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class CDataArchive;
class IHardwareQueryer;

enum EnumLVTIOType { LVT_IN = 0, LVT_IN_OUT = 1, LVT_OUT = 2, LVT_TEMP = 3 };

// Check result bits of a local variable.
enum EnumLVTCheck : long {
  LVT_NAME_DUPLICATE = 0x01,
  LVT_NAME_BAD_CHAR = 0x02,
  LVT_NAME_TOO_LONG = 0x04,
  LVT_NAME_RESERVED = 0x08,
  LVT_COMMENT_TOO_LONG = 0x10,
};

constexpr int kMaxLocalVariables = 64;
constexpr int kMaxLocalParameters = 16;

// "IN", "IN_OUT", "OUT", "TEMP"; unknown texts read as TEMP.
wxString g_fLVTIOTypeText(EnumLVTIOType type);
EnumLVTIOType g_fLVTIOTypeFromText(const wxString& text);

class CLVTItem {
 public:
  const wxString& GetAddress() const { return m_strAddress; }
  const wxString& GetValueName() const { return m_strName; }
  EnumLVTIOType GetIOType() const { return m_nIOType; }
  wxString GetIOTypeStr() const { return g_fLVTIOTypeText(m_nIOType); }
  int GetDataType() const { return m_nDataType; }  // EnumZRDDataType code
  wxString GetDataTypeStr() const;
  const wxString& GetComment() const { return m_strComment; }
  long GetCheckResult() const { return m_nCheckResult; }

  void SetAddress(const wxString& address) { m_strAddress = address; }
  void SetValueName(const wxString& name) { m_strName = name; }
  void SetIOType(EnumLVTIOType type) { m_nIOType = type; }
  void SetIOTypeStr(const wxString& text) { m_nIOType = g_fLVTIOTypeFromText(text); }
  // Unknown texts leave BOOL.
  void SetDataTypeStr(const wxString& text);
  void SetComment(const wxString& comment) { m_strComment = comment; }
  void SetCheckResult(long result) { m_nCheckResult = result; }
  bool IsParameter() const { return m_nIOType != LVT_TEMP; }
  bool IsEmpty() const { return m_strName.empty() && m_strComment.empty(); }

  void Serialize(CDataArchive& ar);
  bool operator==(const CLVTItem&) const = default;

 private:
  wxString m_strAddress;
  wxString m_strName;
  EnumLVTIOType m_nIOType = LVT_TEMP;
  int m_nDataType = 1;
  wxString m_strComment;
  long m_nCheckResult = 0;
};

class CLVTList {
 public:
  CLVTList() = default;
  CLVTList(const CLVTList& other);
  CLVTList& operator=(const CLVTList& other);
  bool operator==(const CLVTList& other) const;

  int GetSize() const { return static_cast<int>(m_items.size()); }
  CLVTItem* GetAt(int index) const;
  int GetParameterCount() const;

  // Limits: at most 64 variables, of which at most 16 parameters.
  bool CanAddLine(int count) const;
  // An item inserted at `index` takes the variable type of the item there
  // (TEMP past the end), so a parameter may only be inserted below 16.
  bool CanInsertLine(int index) const;
  // The last remaining item is emptied by the table, never deleted.
  bool CanDelLine(int index) const;

  void AddElemToEnd(int count);  // TEMP items
  CLVTItem* AddElemAt(int index);
  std::unique_ptr<CLVTItem> RemoveAt(int index);
  void ReleaseAll() { m_items.clear(); }

  void CheckNameUnique();
  // Kept for the table's calls; the list looks names up directly.
  void UpdateNameMap(const wxString&, CLVTItem*) {}
  void UpdateAddrMap(const wxString&, CLVTItem*) {}
  // Parameters first (IN, IN_OUT, OUT), then TEMP; stable within a type.
  void RefreshList();
  void ReSetIOTypeToTEMP();
  // Gives every named variable its address: BOOL a bit of LM, 16-bit values
  // one word of V, 32-bit values two words of V, in list order from
  // `firstNumber` on. Unnamed items get none. Returns an empty text when all
  // went well, else what went wrong (too many parameters, registers used up).
  wxString ReAssignAddress(int firstNumber, IHardwareQueryer* hardware, int row);

  bool FindAddressByName(const wxString& name, wxString* address, int* dataType) const;
  // The table as printable lines, the header first; none for a table
  // without variables.
  int GetPrintStrArray(wxArrayString& lines) const;

  void Serialize(CDataArchive& ar);

 private:
  std::vector<std::unique_ptr<CLVTItem>> m_items;
};

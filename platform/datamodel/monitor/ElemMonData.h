// An element monitoring table: rows of elements to watch, write or force,
// each with its data type, display format and new value. The file keeps
// those and each row's check flags; current values come only from
// monitoring.
#pragma once
#include <wx/string.h>

#include <memory>
#include <vector>

#include "platform/datamodel/BaseData.h"

class CGVTList;
class CSoftAddrMap;

enum EnumDisplayType { DISPLAY_BINARY = 0, DISPLAY_DECIMAL = 1, DISPLAY_HEX = 2 };

// Row check flags: the element name or address is invalid, the new value is.
constexpr int kElemMonBadElement = 1;
constexpr int kElemMonBadValue = 2;

// "BOOL", "WORD", "INT", "DWORD", "DINT", "REAL" and their codes; unknown
// names give 1 (BOOL), unknown codes "BOOL".
int g_fElemDataTypeCode(const wxString& name);
wxString g_fElemDataTypeName(int code);

class CElemMonItem {
 public:
  const wxString& GetElemName() const { return m_strElemName; }
  void SetElemName(const wxString& name) { m_strElemName = name; }
  // The element address: a symbol of the global variable list is replaced
  // by its address.
  wxString GetAddress(const CGVTList* gvt) const;
  wxString GetDataTypeStr() const { return g_fElemDataTypeName(m_nDataType); }
  void SetDataTypeStr(const wxString& name) { m_nDataType = g_fElemDataTypeCode(name); }
  EnumDisplayType GetDisplayType() const { return m_nDisplayType; }
  void SetDisplayType(EnumDisplayType type) { m_nDisplayType = type; }
  const wxString& GetCurValue() const { return m_strCurValue; }
  void SetCurValue(const wxString& value) { m_strCurValue = value; }
  const wxString& GetNewValue() const { return m_strNewValue; }
  void SetNewValue(const wxString& value) { m_strNewValue = value; }
  // Check flags as the table reads them: values outside 1..3 count as 0.
  int CheckFlags() const { return m_nCheckResult >= 1 && m_nCheckResult <= 3 ? m_nCheckResult : 0; }

  // Rewrites the name as a symbol (1) or an address (0) when the list knows it.
  void SetAddressingWay(const CGVTList* gvt, int way);
  void ClearUp();
  // Adds the row's element to a map under the key "data type code character
  // + address with decimal X/Y numbers"; the entry keeps the address as
  // written. For watching the entry carries no value; otherwise (write,
  // force) it carries the new value. `forceMark` goes to the entry's force
  // marker. FALSE for a row without element.
  bool PutIntoBuffer(CSoftAddrMap* map, const CGVTList* gvt, int forceMark, int forWatching) const;

  int m_nDataType = 1;     // EnumZRDDataType code
  int m_nCheckResult = 0;  // kElemMonBad* bits

  bool operator==(const CElemMonItem&) const = default;

 private:
  wxString m_strElemName;
  EnumDisplayType m_nDisplayType = DISPLAY_DECIMAL;
  wxString m_strCurValue;
  wxString m_strNewValue;
};

class CElemMonArray {
 public:
  CElemMonArray() = default;
  CElemMonArray(const CElemMonArray& other);
  CElemMonArray& operator=(const CElemMonArray& other);
  bool operator==(const CElemMonArray& other) const;

  int GetSize() const { return static_cast<int>(m_items.size()); }
  CElemMonItem* GetAt(int index) const;
  void AddElemtoEnd(int count);
  CElemMonItem* AddElemAt(int index);
  // Appends one filled row (BOOL rows are shown in binary).
  CElemMonItem* AddElem(const wxString& name, int dataType);
  std::unique_ptr<CElemMonItem> RemoveAt(int index);
  void ReleaseAll() { m_items.clear(); }

 private:
  std::vector<std::unique_ptr<CElemMonItem>> m_items;
};

class CElemMonData : public CBaseData {
 public:
  CElemMonArray* GetElemMonArray() { return &m_rows; }
  const CElemMonArray* GetElemMonArray() const { return &m_rows; }
  void SetAddressingWay(const CGVTList* gvt, int bShowSymbol);

 protected:
  const char* GetFileKind() const override { return "CMT "; }
  void SerializeContent(CDataArchive& ar, uint16_t version) override;
  void ClearContent() override { m_rows.ReleaseAll(); }

 private:
  CElemMonArray m_rows;
};

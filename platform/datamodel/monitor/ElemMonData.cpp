/*
 * Keeps the rows of a monitoring table, translates their names between symbols and addresses, and
 * hands them to a soft address map for watching, writing or forcing. The array owns its rows
 * through unique pointers, so copying and comparing work on the rows themselves. Loading builds a
 * separate array and replaces the table's rows only after the last row has passed its checks.
 */
#include "platform/datamodel/monitor/ElemMonData.h"

#include <algorithm>

#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {

struct TypeName {
  int code;
  const char* name;
};
// The one list of valid type codes: AddElem turns any other code into BOOL, and loading rejects
// it.
const TypeName kTypes[] = {{1, "BOOL"}, {2, "WORD"}, {4, "INT"}, {8, "DWORD"}, {16, "DINT"}, {32, "REAL"}};

bool IsTypeCode(int code) {
  return std::any_of(std::begin(kTypes), std::end(kTypes), [&](const TypeName& t) { return t.code == code; });
}

// Name, new value, data type, display type, check flags.
constexpr size_t kMinRowBytes = 2 + 3 * 4;

}  // namespace

int g_fElemDataTypeCode(const wxString& name) {
  for (const auto& t : kTypes)
    if (name == t.name) return t.code;
  return 1;
}

wxString g_fElemDataTypeName(int code) {
  for (const auto& t : kTypes)
    if (code == t.code) return t.name;
  return "BOOL";
}

wxString CElemMonItem::GetAddress(const CGVTList* gvt) const {
  wxString address;
  // A name that is no known symbol, or whose address is empty, is taken to be an address already.
  if (gvt && gvt->FindAddressByName(m_strElemName, &address) && !address.empty()) return address;
  return m_strElemName;
}

void CElemMonItem::SetAddressingWay(const CGVTList* gvt, int way) {
  if (!gvt || m_strElemName.empty()) return;
  wxString other;
  const bool found = way ? gvt->FindNameByAddress(m_strElemName, &other)
                         : gvt->FindAddressByName(m_strElemName, &other);
  if (found && !other.empty()) m_strElemName = other;
}

void CElemMonItem::ClearUp() { *this = CElemMonItem(); }

bool CElemMonItem::PutIntoBuffer(CSoftAddrMap* map, const CGVTList* gvt, int forceMark,
                                 int forWatching) const {
  if (!map || m_strElemName.empty()) return false;
  const wxString address = GetAddress(gvt).Upper();
  wxString decimal = address;
  // Only the key gets the converted number. With type 1, "x10" is kept in the entry as "X10",
  // while the key is character 1 followed by "X8".
  g_fChangeAddrBase(decimal, 8, 10);
  tagSoftAddr entry;
  entry.strElemName = address;
  entry.nDataType = m_nDataType;
  entry.nForceMark = forceMark;
  if (!forWatching) entry.strValue = m_strNewValue;
  map->SetAt(wxString(wxUniChar(m_nDataType)) + decimal, entry);
  return true;
}

CElemMonArray::CElemMonArray(const CElemMonArray& other) { *this = other; }

CElemMonArray& CElemMonArray::operator=(const CElemMonArray& other) {
  if (this == &other) return *this;
  // The copies are built aside, so a failed allocation leaves the current rows intact.
  std::vector<std::unique_ptr<CElemMonItem>> items;
  for (const auto& item : other.m_items) items.push_back(std::make_unique<CElemMonItem>(*item));
  m_items = std::move(items);
  return *this;
}

bool CElemMonArray::operator==(const CElemMonArray& other) const {
  // Compares row contents, not pointers; giving both ends makes lists of different length unequal.
  return std::equal(m_items.begin(), m_items.end(), other.m_items.begin(), other.m_items.end(),
                    [](const auto& a, const auto& b) { return *a == *b; });
}

CElemMonItem* CElemMonArray::GetAt(int index) const {
  return index >= 0 && index < GetSize() ? m_items[index].get() : nullptr;
}

void CElemMonArray::AddElemtoEnd(int count) {
  for (int i = 0; i < count; ++i) m_items.push_back(std::make_unique<CElemMonItem>());
}

CElemMonItem* CElemMonArray::AddElemAt(int index) {
  // An index out of range is moved to the nearest end: with 3 rows, 10 appends and -1 inserts at
  // the front.
  index = std::clamp(index, 0, GetSize());
  return m_items.insert(m_items.begin() + index, std::make_unique<CElemMonItem>())->get();
}

CElemMonItem* CElemMonArray::AddElem(const wxString& name, int dataType) {
  auto item = std::make_unique<CElemMonItem>();
  item->SetElemName(name);
  item->m_nDataType = IsTypeCode(dataType) ? dataType : 1;
  item->SetDisplayType(item->m_nDataType == 1 ? DISPLAY_BINARY : DISPLAY_DECIMAL);
  m_items.push_back(std::move(item));
  return m_items.back().get();
}

std::unique_ptr<CElemMonItem> CElemMonArray::RemoveAt(int index) {
  if (!GetAt(index)) return nullptr;
  // The move leaves an empty pointer in the list, which the erase must take out; the caller now
  // owns the row.
  auto item = std::move(m_items[index]);
  m_items.erase(m_items.begin() + index);
  return item;
}

void CElemMonData::SetAddressingWay(const CGVTList* gvt, int bShowSymbol) {
  for (int i = 0; i < m_rows.GetSize(); ++i) m_rows.GetAt(i)->SetAddressingWay(gvt, bShowSymbol);
}

void CElemMonData::SerializeContent(CDataArchive& ar, uint16_t /*version*/) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(m_rows.GetSize()));
    for (int i = 0; i < m_rows.GetSize(); ++i) {
      const CElemMonItem* row = m_rows.GetAt(i);
      ar << row->GetElemName() << row->GetNewValue() << static_cast<int32_t>(row->m_nDataType)
         << static_cast<int32_t>(row->GetDisplayType()) << static_cast<int32_t>(row->m_nCheckResult);
    }
    return;
  }
  CElemMonArray rows;
  // A row needs at least 14 bytes: one for each of the two texts and four for each of the three
  // numbers.
  const uint32_t n = ar.ReadCount(kMinRowBytes);
  for (uint32_t i = 0; i < n; ++i) {
    wxString name, value;
    int32_t type = 0, display = 0, check = 0;
    ar >> name >> value >> type >> display >> check;
    // Must come before AddElem, which would quietly make the row BOOL.
    if (!IsTypeCode(type)) throw CArchiveException("bad data type in a monitoring table");
    if (display < DISPLAY_BINARY || display > DISPLAY_HEX)
      throw CArchiveException("bad display format in a monitoring table");
    CElemMonItem* row = rows.AddElem(name, type);
    row->SetNewValue(value);
    // Replaces the format AddElem derived from the type.
    row->SetDisplayType(static_cast<EnumDisplayType>(display));
    // Taken over unchecked; CheckFlags() reads values outside 1..3 as 0.
    row->m_nCheckResult = check;
  }
  m_rows = rows;
}

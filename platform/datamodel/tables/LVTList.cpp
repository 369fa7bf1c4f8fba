/*
 * Holds the local variables of a program as an owned, ordered list, with their texts, limits,
 * register addresses and printed form. There is no index: name lookups walk the list and the first
 * match wins. List order matters, because addresses are handed out from top to bottom, so sorting
 * by variable type belongs before the assignment. The limits are asked through the Can methods;
 * adding and removing do not enforce them.
 */
#include "platform/datamodel/tables/LVTList.h"

#include <algorithm>
#include <climits>
#include <map>

#include "platform/datamodel/DataArchive.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/datamodel/DataTypeCodes.h"

namespace {

// The index is the numeric value of EnumLVTIOType, so the two orders have to agree.
const char* const kIOTypeTexts[] = {"IN", "IN_OUT", "OUT", "TEMP"};

struct DataTypeName {
  int code;
  const char* text;
};
// The text conversions and the check on loading all use this table, so a type added here is
// accepted by all of them.
const DataTypeName kDataTypes[] = {{1, "BOOL"}, {2, "WORD"}, {4, "INT"},
                                   {8, "DWORD"}, {16, "DINT"}, {32, "REAL"}};

// Smallest stored item: three empty strings and three integers.
constexpr size_t kMinLocalItemBytes = 3 + 3 * 4;

// Highest element number of a local register kind; unbounded without a model.
int HighestOf(IHardwareQueryer* hardware, const char* kind) {
  // A failed range query counts as unbounded, too.
  int low = 0, high = 0, radix = 10;
  if (hardware && hardware->GetElemRange(kind, &low, &high, &radix)) return high;
  return INT_MAX;
}

}  // namespace

wxString g_fLVTIOTypeText(EnumLVTIOType type) {
  return kIOTypeTexts[std::clamp(static_cast<int>(type), 0, 3)];
}

// Any text other than the first three, in exact letter case, becomes TEMP.
EnumLVTIOType g_fLVTIOTypeFromText(const wxString& text) {
  for (int i = 0; i < 3; ++i)
    if (text == kIOTypeTexts[i]) return static_cast<EnumLVTIOType>(i);
  return LVT_TEMP;
}

wxString CLVTItem::GetDataTypeStr() const {
  for (const auto& t : kDataTypes)
    if (t.code == m_nDataType) return t.text;
  return "BOOL";
}

// Starts from code 1, so an unknown text makes the variable a BOOL.
void CLVTItem::SetDataTypeStr(const wxString& text) {
  m_nDataType = 1;
  for (const auto& t : kDataTypes)
    if (text == t.text) m_nDataType = t.code;
}

void CLVTItem::Serialize(CDataArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strAddress << m_strName << static_cast<int32_t>(m_nIOType)
       << static_cast<int32_t>(m_nDataType) << m_strComment << static_cast<int32_t>(m_nCheckResult);
    return;
  }
  int32_t io = 0, type = 0, check = 0;
  ar >> m_strAddress >> m_strName >> io >> type >> m_strComment >> check;
  // Both codes are checked before they reach the members, as the cast to the enum would accept any
  // number. The address, name and comment are already set when this throws; CLVTList::Serialize
  // reads into a new item and drops it then.
  if (io < LVT_IN || io > LVT_TEMP) throw CArchiveException("bad local variable type");
  if (std::none_of(std::begin(kDataTypes), std::end(kDataTypes),
                   [&](const DataTypeName& t) { return t.code == type; }))
    throw CArchiveException("bad local data type");
  m_nIOType = static_cast<EnumLVTIOType>(io);
  m_nDataType = type;
  m_nCheckResult = check;
}

CLVTList::CLVTList(const CLVTList& other) { *this = other; }

CLVTList& CLVTList::operator=(const CLVTList& other) {
  if (this == &other) return *this;
  std::vector<std::unique_ptr<CLVTItem>> items;
  for (const auto& item : other.m_items) items.push_back(std::make_unique<CLVTItem>(*item));
  // The copies are complete before the old items go, so a failed allocation leaves the list as it
  // was. Pointers obtained earlier from GetAt are invalid after this.
  m_items = std::move(items);
  return *this;
}

bool CLVTList::operator==(const CLVTList& other) const {
  // Compares the items and not their pointers; lists of different length are unequal.
  return std::equal(m_items.begin(), m_items.end(), other.m_items.begin(), other.m_items.end(),
                    [](const auto& a, const auto& b) { return *a == *b; });
}

CLVTItem* CLVTList::GetAt(int index) const {
  return index >= 0 && index < GetSize() ? m_items[index].get() : nullptr;
}

int CLVTList::GetParameterCount() const {
  return static_cast<int>(std::count_if(m_items.begin(), m_items.end(),
                                        [](const auto& i) { return i->IsParameter(); }));
}

bool CLVTList::CanAddLine(int count) const {
  return count >= 0 && GetSize() + count <= kMaxLocalVariables;
}

// AddElemAt gives a new line the variable type of the line at the index, so inserting before a
// parameter makes one more parameter and needs room under that limit as well. Past the end there
// is no such line, and the total alone decides.
bool CLVTList::CanInsertLine(int index) const {
  if (GetSize() >= kMaxLocalVariables) return false;
  const CLVTItem* at = GetAt(index);
  return !at || !at->IsParameter() || GetParameterCount() < kMaxLocalParameters;
}

// The last remaining line cannot be deleted.
bool CLVTList::CanDelLine(int index) const { return GetSize() > 1 && GetAt(index) != nullptr; }

void CLVTList::AddElemToEnd(int count) {
  for (int i = 0; i < count; ++i) m_items.push_back(std::make_unique<CLVTItem>());
}

CLVTItem* CLVTList::AddElemAt(int index) {
  index = std::clamp(index, 0, GetSize());
  auto item = std::make_unique<CLVTItem>();
  // Has to run before the insertion, while the index still means the line that will follow the new
  // one.
  if (const CLVTItem* at = GetAt(index)) item->SetIOType(at->GetIOType());
  CLVTItem* raw = item.get();
  m_items.insert(m_items.begin() + index, std::move(item));
  return raw;
}

std::unique_ptr<CLVTItem> CLVTList::RemoveAt(int index) {
  if (!GetAt(index)) return nullptr;
  auto item = std::move(m_items[index]);
  m_items.erase(m_items.begin() + index);
  return item;
}

// Counts the names first and flags afterwards, so every bearer of a shared name gets the bit, the
// first included. Names are compared in exact letter case.
void CLVTList::CheckNameUnique() {
  std::map<wxString, int> counts;
  for (const auto& item : m_items)
    if (!item->GetValueName().empty()) ++counts[item->GetValueName()];
  for (auto& item : m_items) {
    const bool dup = !item->GetValueName().empty() && counts[item->GetValueName()] > 1;
    item->SetCheckResult(dup ? item->GetCheckResult() | LVT_NAME_DUPLICATE
                             : item->GetCheckResult() & ~LVT_NAME_DUPLICATE);
  }
}

void CLVTList::RefreshList() {
  // The sort is stable, so variables of one type keep the order the user sees.
  std::stable_sort(m_items.begin(), m_items.end(),
                   [](const auto& a, const auto& b) { return a->GetIOType() < b->GetIOType(); });
}

void CLVTList::ReSetIOTypeToTEMP() {
  for (auto& item : m_items) item->SetIOType(LVT_TEMP);
}

// Gives BOOL variables LM bits and the others V words, each counted separately from firstNumber.
// From 0, a word, a 32-bit value and another word get V0, V1 and V3. Returns the problems as text,
// empty when there are none.
wxString CLVTList::ReAssignAddress(int firstNumber, IHardwareQueryer* hardware, int /*row*/) {
  wxString problems;
  // Too many parameters are reported, but the assignment still goes on.
  if (GetParameterCount() > kMaxLocalParameters)
    problems << g_fLocalText(
        "The number of the definitions of the three parameters (IN, OUT, IN_OUT) cannot exceed 16.",
        "三种参数(IN、OUT、IN_OUT)的定义个数不能超过16个。");
  const int lastBit = HighestOf(hardware, "LM");
  const int lastWord = HighestOf(hardware, "V");
  int nextBit = std::max(firstNumber, 0), nextWord = std::max(firstNumber, 0);
  wxArrayString unplaced;
  for (auto& item : m_items) {
    if (item->GetValueName().empty()) {
      // An unnamed line takes no register and loses the address it had.
      item->SetAddress(wxString());
      continue;
    }
    const int type = item->GetDataType();
    if (type == 1) {
      if (nextBit > lastBit) {
        item->SetAddress(wxString()), unplaced.Add(item->GetValueName());
        continue;
      }
      item->SetAddress(wxString::Format("LM%d", nextBit++));
    } else {
      const int words = g_fIs32BitDataType(type) ? 2 : 1;
      // A 32-bit value needs its second word in range as well. With the last word 63 and the next
      // free one 63, 63 + 2 - 1 = 64 is too high and the variable is left out. The counter does
      // not advance, so a later one-word variable can still get V63.
      if (nextWord + words - 1 > lastWord) {
        item->SetAddress(wxString()), unplaced.Add(item->GetValueName());
        continue;
      }
      item->SetAddress(wxString::Format("V%d", nextWord));
      nextWord += words;
    }
  }
  if (!unplaced.empty()) {
    if (!problems.empty()) problems << "\n";
    problems << g_fLocalText("No local register is left for: ", "以下局部变量没有可分配的局部寄存器：")
             << wxJoin(unplaced, ',');
  }
  return problems;
}

// The name is given without the leading "#". A true result can come with an empty address, as
// unplaced variables have none.
bool CLVTList::FindAddressByName(const wxString& name, wxString* address, int* dataType) const {
  if (name.empty()) return false;
  for (const auto& item : m_items)
    if (item->GetValueName() == name) {
      if (address) *address = item->GetAddress();
      if (dataType) *dataType = item->GetDataType();
      return true;
    }
  return false;
}

// Appends to the given lines and returns how many were added, the heading included; with no filled
// item nothing is added and the result is 0.
int CLVTList::GetPrintStrArray(wxArrayString& lines) const {
  std::vector<std::vector<wxString>> rows;
  rows.push_back({g_fLocalText("Address", "地址"), g_fLocalText("Name", "名称"),
                  g_fLocalText("Variable type", "变量类型"), g_fLocalText("Data type", "数据类型"),
                  g_fLocalText("Comment", "注释")});
  for (const auto& item : m_items)
    if (!item->IsEmpty())
      rows.push_back({item->GetAddress(), item->GetValueName(), item->GetIOTypeStr(),
                      item->GetDataTypeStr(), item->GetComment()});
  if (rows.size() == 1) return 0;
  std::vector<size_t> widths(5, 0);
  for (const auto& r : rows)
    for (size_t c = 0; c < r.size(); ++c) widths[c] = std::max(widths[c], r[c].length());
  for (const auto& r : rows) {
    wxString line;
    for (size_t c = 0; c < r.size(); ++c) {
      line << r[c];
      // Pads to the widest cell plus two blanks: in a column 7 wide, "V0" is followed by 7 - 2 + 2
      // = 7 blanks, so the next column starts at offset 9. The last column gets no padding.
      if (c + 1 < r.size()) line << wxString(' ', widths[c] - r[c].length() + 2);
    }
    // An empty comment would otherwise leave the padding of the column before it at the end of the
    // line.
    lines.Add(line.Trim());
  }
  return static_cast<int>(rows.size());
}

void CLVTList::Serialize(CDataArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(m_items.size()));
    for (auto& item : m_items) item->Serialize(ar);
    return;
  }
  const uint32_t n = ar.ReadCount(kMinLocalItemBytes);
  // The count is refused before any item is read, and the list is replaced after the last one, so
  // a bad file leaves the present variables in place.
  if (n > kMaxLocalVariables) throw CArchiveException("too many local variables");
  std::vector<std::unique_ptr<CLVTItem>> items;
  for (uint32_t i = 0; i < n; ++i) {
    auto item = std::make_unique<CLVTItem>();
    item->Serialize(ar);
    items.push_back(std::move(item));
  }
  m_items = std::move(items);
}

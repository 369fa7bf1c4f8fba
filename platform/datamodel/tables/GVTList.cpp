/*
 * Keeps the global variables in an ordered list that owns them, with two multimaps of plain
 * pointers beside it, one by exact name and one by upper-cased address. Insertion, removal and
 * loading keep the maps in step with the list; an edited item has to be moved in its map by a
 * separate call. Lookups and duplicate checks read the maps, so these must be current before
 * either runs.
 */
#include "platform/datamodel/tables/GVTList.h"

#include <algorithm>

#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/tables/ILSymbolConversion.h"

namespace {
// ASCII letters are raised without the locale, so "i" is "I" everywhere.
wchar_t UpperOf(wchar_t c) {
  if (c < 0x80) return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c;
  return static_cast<wchar_t>(wxToupper(c));
}

// The key the address index keeps; tagUpperCaseLess compares in the same form.
wxString AddressKey(const wxString& address) {
  wxString key(address);
  for (auto it = key.begin(); it != key.end(); ++it) *it = UpperOf((*it).GetValue());
  return key;
}
// Smallest stored item: three empty strings and the check result.
constexpr size_t kMinGlobalItemBytes = 3 + 4;
}  // namespace

void CGVTItem::Serialize(CDataArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strName << m_strAddress << m_strComment << static_cast<int32_t>(m_nCheckResult);
  } else {
    // The check result is stored as 32 bits because the width of long differs between platforms.
    int32_t check = 0;
    ar >> m_strName >> m_strAddress >> m_strComment >> check;
    m_nCheckResult = check;
  }
}

// Folds each character with the same UpperOf as tagUpperCaseEqual: texts that compare equal, such
// as "m0" and "M0", must hash alike or the multimap would miss them.
size_t tagUpperCaseHash::operator()(const wxString& text) const {
  size_t hash = 14695981039346656037ull;  // FNV-1a
  const wchar_t* p = text.wc_str();
  for (size_t i = 0; i < text.length(); ++i) {
    hash ^= static_cast<size_t>(UpperOf(p[i]));
    hash *= 1099511628211ull;
  }
  return hash;
}

bool tagUpperCaseEqual::operator()(const wxString& a, const wxString& b) const {
  // UpperOf turns one character into one character, so texts of different length cannot be equal.
  if (a.length() != b.length()) return false;
  const wchar_t* p = a.wc_str();
  const wchar_t* q = b.wc_str();
  for (size_t i = 0; i < a.length(); ++i)
    if (UpperOf(p[i]) != UpperOf(q[i])) return false;
  return true;
}

// Any IL conversion goes through a global variable list, so the first list
// made installs the converter of IL texts (the IL data sits below this layer).
CGVTList::CGVTList() {
  static const bool installed = (CILData::SetAddressConverter(&g_fConvertILAddressWay), true);
  (void)installed;
}

// Goes through the default constructor so that a list made by copying installs the converter as
// well.
CGVTList::CGVTList(const CGVTList& other) : CGVTList() { *this = other; }

CGVTList& CGVTList::operator=(const CGVTList& other) {
  // Needed because the items are cleared before copying: self-assignment would empty its own
  // source.
  if (this == &other) return *this;
  m_items.clear();
  for (const auto& item : other.m_items) m_items.push_back(std::make_unique<CGVTItem>(*item));
  // The copied items are new objects, so the maps are rebuilt to point at them and not at the
  // released ones.
  Reindex();
  return *this;
}

CGVTItem* CGVTList::GetAt(int index) const {
  return index >= 0 && index < GetSize() ? m_items[index].get() : nullptr;
}

// The new items need no indexing, as their name and address are empty.
void CGVTList::AddElemToEnd(int count) {
  for (int i = 0; i < count; ++i) m_items.push_back(std::make_unique<CGVTItem>());
}

CGVTItem* CGVTList::InsertElemAt(int index) {
  return InsertAt(index, std::make_unique<CGVTItem>(), false);
}

// The item must not be null, since it is indexed at once. The raw pointer is taken before the move
// hands ownership to the list, and it stays valid when the vector grows because the items live on
// the heap.
CGVTItem* CGVTList::InsertAt(int index, std::unique_ptr<CGVTItem> item, bool checkUnique) {
  index = std::clamp(index, 0, GetSize());
  CGVTItem* raw = item.get();
  m_items.insert(m_items.begin() + index, std::move(item));
  Index(raw);
  if (checkUnique) CheckNameUnique(), CheckAddressUnique();
  return raw;
}

// Returns null for an index outside the list. The duplicate bits of the remaining items are not
// recomputed here; that takes a call of the two checks.
std::unique_ptr<CGVTItem> CGVTList::RemoveAt(int index) {
  if (index < 0 || index >= GetSize()) return nullptr;
  std::unique_ptr<CGVTItem> item = std::move(m_items[index]);
  m_items.erase(m_items.begin() + index);
  // Works by the item's present name and address, which are the keys it was indexed under if the
  // maps were kept up to date.
  Unindex(item.get());
  return item;
}

// The order is checked completely before anything moves, since an index given twice would move an
// already emptied pointer into the list. With the items A, B, C, D the order {2, 0, 1} gives C, A,
// B, D. The maps need no update, as the items themselves stay where they are in memory.
void CGVTList::Reorder(const std::vector<int>& order) {
  if (order.size() > m_items.size()) return;
  std::vector<bool> seen(order.size(), false);
  for (int from : order) {
    if (from < 0 || from >= static_cast<int>(order.size()) || seen[from]) return;
    seen[from] = true;
  }
  std::vector<std::unique_ptr<CGVTItem>> moved;
  moved.reserve(order.size());
  for (int from : order) moved.push_back(std::move(m_items[from]));
  std::move(moved.begin(), moved.end(), m_items.begin());
}

void CGVTList::ReleaseAll() {
  // The maps hold plain pointers to these items, so they have to be cleared together with the
  // list.
  m_items.clear();
  m_byName.clear();
  m_byAddress.clear();
}

// Counts come from the name map, so it must be up to date. Names differing in letter case do not
// clash. The other check bits are kept.
void CGVTList::CheckNameUnique() {
  for (auto& item : m_items) {
    const bool dup = !item->GetName().empty() && m_byName.count(item->GetName()) > 1;
    item->SetCheckResult(dup ? item->GetCheckResult() | GVT_NAME_DUPLICATE
                             : item->GetCheckResult() & ~GVT_NAME_DUPLICATE);
  }
}

void CGVTList::CheckAddressUnique() {
  for (auto& item : m_items) {
    // The key is upper-cased, so "m0" and "M0" count as duplicates.
    const wxString key = AddressKey(item->GetAddress());
    const bool dup = !key.empty() && m_byAddress.count(key) > 1;
    item->SetCheckResult(dup ? item->GetCheckResult() | GVT_ADDR_DUPLICATE
                             : item->GetCheckResult() & ~GVT_ADDR_DUPLICATE);
  }
}

// To be called after SetName, as the item's present name becomes the new key. An item renamed to
// an empty text just leaves the map.
void CGVTList::UpdateNameMap(const wxString& oldName, CGVTItem* item) {
  if (!item) return;
  Erase(m_byName, oldName, item);
  if (!item->GetName().empty()) m_byName.emplace(item->GetName(), item);
}

void CGVTList::UpdateAddrMap(const wxString& oldAddress, CGVTItem* item) {
  if (!item) return;
  Erase(m_byAddress, AddressKey(oldAddress), item);
  if (!item->GetAddress().empty()) m_byAddress.emplace(AddressKey(item->GetAddress()), item);
}

bool CGVTList::FindNameByAddress(const wxString& address, wxString* name) const {
  const CGVTItem* item = FirstInOrder(m_byAddress, address);
  if (!item) return false;
  if (name) *name = item->GetName();
  return true;
}

bool CGVTList::FindAddressByName(const wxString& name, wxString* address) const {
  const CGVTItem* item = FirstInOrder(m_byName, name);
  if (!item) return false;
  if (address) *address = item->GetAddress();
  return true;
}

bool CGVTList::GetCommFromAddr(const wxString& address, wxString* comment) const {
  const CGVTItem* item = FirstInOrder(m_byAddress, address);
  if (!item) return false;
  if (comment) *comment = item->GetComment();
  return true;
}

bool CGVTList::SetCommByAddr(const wxString& address, const wxString& comment) {
  CGVTItem* item = FirstInOrder(m_byAddress, address);
  if (!item) return false;
  item->SetComment(comment);
  return true;
}

bool CGVTList::StoreElemComment(const wxString& address, const wxString& comment,
                                IHardwareQueryer* hardware) {
  // The address is tried as given first, so a listed variable takes the comment even if the model
  // would refuse its address.
  if (SetCommByAddr(address, comment)) return true;
  wxString normal;
  if (!g_fNormalizeElemAddress(address, hardware, &normal)) return false;
  // An empty comment for an element without a variable counts as success and adds no row.
  if (SetCommByAddr(normal, comment) || comment.empty()) return true;
  // The uniqueness check is asked for so that the duplicate bits are current after the new row.
  InsertAt(GetSize(), std::make_unique<CGVTItem>(wxString(), normal, comment), true);
  return true;
}

void CGVTList::Serialize(CDataArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(m_items.size()));
    for (auto& item : m_items) item->Serialize(ar);
    return;
  }
  std::vector<std::unique_ptr<CGVTItem>> items;
  const uint32_t n = ar.ReadCount(kMinGlobalItemBytes);
  for (uint32_t i = 0; i < n; ++i) {
    auto item = std::make_unique<CGVTItem>();
    item->Serialize(ar);
    items.push_back(std::move(item));
  }
  // The old items are destroyed here while the maps still point at them, so the rebuild has to
  // follow directly. An exception during reading leaves both list and maps untouched.
  m_items = std::move(items);
  Reindex();
}

// A multimap gives no list order for equal keys, so a shared key costs a walk through the list. A
// key with one match is answered without it.
template <class Map>
CGVTItem* CGVTList::FirstInOrder(const Map& map, const wxString& key) const {
  if (key.empty()) return nullptr;
  auto [first, last] = map.equal_range(key);
  if (first == last) return nullptr;
  if (std::next(first) == last) return first->second;
  for (const auto& item : m_items)  // several share the key: the first in the list wins
    for (auto it = first; it != last; ++it)
      if (it->second == item.get()) return item.get();
  return first->second;
}

void CGVTList::Index(CGVTItem* item) {
  if (!item->GetName().empty()) m_byName.emplace(item->GetName(), item);
  if (!item->GetAddress().empty()) m_byAddress.emplace(AddressKey(item->GetAddress()), item);
}

void CGVTList::Unindex(CGVTItem* item) {
  Erase(m_byName, item->GetName(), item);
  Erase(m_byAddress, AddressKey(item->GetAddress()), item);
}

// Removes the pair of this very item; others sharing the key stay indexed.
template <class Map>
void CGVTList::Erase(Map& map, const wxString& key, CGVTItem* item) {
  if (key.empty()) return;  // empty texts are never indexed
  auto [first, last] = map.equal_range(key);
  for (auto it = first; it != last; ++it)
    if (it->second == item) {
      map.erase(it);
      return;
    }
  // Not under the given key (a caller passed a wrong old text): search all.
  for (auto it = map.begin(); it != map.end(); ++it)
    if (it->second == item) {
      map.erase(it);
      return;
    }
}

// Builds both maps anew from the list, for use after the items were replaced as a whole.
void CGVTList::Reindex() {
  m_byName.clear();
  m_byAddress.clear();
  for (auto& item : m_items) Index(item.get());
}

/*
 * Owns the list of element uses and derives the usage table from it. Builders append through Add,
 * which refuses null, and the other methods rely on that when they dereference entries unchecked.
 * File-wide changes go by exact file name and touch each matching entry. The usage list is
 * computed anew on each call and points back into the entries, so its records must not outlive
 * them.
 */
#include "platform/datamodel/crossref/CrossRefData.h"

#include <algorithm>
#include <map>

#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {
// Four empty strings, four coordinates and the flag.
constexpr size_t kMinEntryBytes = 4 + 16 + 1;

// The position in kUsageKinds is the sort rank; an unknown kind gets 12 and sorts last.
int KindOrder(const wxString& kind) {
  for (int i = 0; i < 12; ++i)
    if (kind == kUsageKinds[i]) return i;
  return 12;
}
}  // namespace

// The entries are held by unique_ptr, so the copy is made by the assignment, which clones each
// one.
CCrossRefData::CCrossRefData(const CCrossRefData& other) : CBaseData(other) { *this = other; }

CCrossRefData& CCrossRefData::operator=(const CCrossRefData& other) {
  // Without this test a self-assignment would clear the entries before copying them.
  if (this == &other) return *this;
  CBaseData::operator=(other);
  m_entries.clear();
  for (const auto& e : other.m_entries) m_entries.push_back(std::make_unique<CCrossRefInfo>(*e));
  m_nWay = other.m_nWay;
  return *this;
}

bool CCrossRefData::operator==(const CCrossRefData& other) const {
  // The form with four iterators also compares the lengths, and the lambda compares the entries
  // themselves instead of their pointers.
  return std::equal(m_entries.begin(), m_entries.end(), other.m_entries.begin(),
                    other.m_entries.end(), [](const auto& a, const auto& b) { return *a == *b; });
}

void CCrossRefData::Add(std::unique_ptr<CCrossRefInfo> info) {
  if (info) m_entries.push_back(std::move(info));
}

void CCrossRefData::DelFromCrossRefTbl(const wxString& fileName) {
  std::erase_if(m_entries, [&](const auto& e) { return e->GetFileName() == fileName; });
}

void CCrossRefData::ChangeFileName(const wxString& oldName, const wxString& newName) {
  for (auto& e : m_entries)
    if (e->GetFileName() == oldName) e->SetFileName(newName);
}

void CCrossRefData::CryptChange(const wxString& fileName, int encrypted) {
  for (auto& e : m_entries)
    if (e->GetFileName() == fileName) e->m_bEncrypted = encrypted != 0;
}

bool CCrossRefData::Reorder(const std::vector<int>& order) {
  if (order.size() != m_entries.size()) return false;
  // The whole order is checked before anything moves. With the size equal, each index in range and
  // none repeated, it must be a permutation; a repeated index would otherwise move the same entry
  // twice and leave a null.
  std::vector<bool> seen(order.size(), false);
  for (int from : order) {
    if (from < 0 || from >= static_cast<int>(order.size()) || seen[from]) return false;
    seen[from] = true;
  }
  std::vector<std::unique_ptr<CCrossRefInfo>> moved;
  moved.reserve(order.size());
  // With entries A, B, C the order {2, 0, 1} gives C, A, B.
  for (int from : order) moved.push_back(std::move(m_entries[from]));
  m_entries = std::move(moved);
  return true;
}

const CCrossRefInfo* CCrossRefData::GetAt(int index) const {
  return index >= 0 && index < GetSize() ? m_entries[index].get() : nullptr;
}

void CCrossRefData::SetAddressingWay(const CGVTList* gvt, int way) {
  // The mode is stored even without a variable list; the names are then left as they are.
  m_nWay = way ? 1 : 0;
  if (!gvt) return;
  for (auto& e : m_entries) {
    wxString other;
    const bool found = m_nWay ? gvt->FindNameByAddress(e->GetElemName(), &other)
                              : gvt->FindAddressByName(e->GetElemName(), &other);
    if (found && !other.empty()) e->SetElemName(other);
  }
}

std::vector<tagUsageRecord> CCrossRefData::GetUsageList(const CGVTList* gvt) const {
  struct Key {
    int kind;
    uint32_t number;
    bool operator<(const Key& o) const { return kind != o.kind ? kind < o.kind : number < o.number; }
  };
  std::map<Key, tagUsageRecord> records;
  for (const auto& e : m_entries) {
    wxString operand = e->GetElemName();
    wxString address;
    // The address replaces the symbol for this count only; the entry keeps its name.
    if (gvt && gvt->FindAddressByName(operand, &address) && !address.empty()) operand = address;
    // One operand may yield several elements: K1M10 gives M10 to M13, each with its own record.
    for (const auto& [kind, number] : g_fUsedElements(operand)) {
      const Key key{KindOrder(kind), number};
      if (records.count(key)) continue;  // the first use is the one to go to
      tagUsageRecord r;
      r.kind = kind;
      r.number = number;
      r.elemName = wxString::Format("%s%u", kind, number);
      // Integer division drops the last digit: 105 / 10 * 10 is 100, so D105 goes to row D100,
      // column 5. X17 carries 17 as written and goes to row X10, column 7.
      r.rowLabel = wxString::Format("%s%u", kind, number / 10 * 10);
      r.digitColumn = static_cast<int>(number % 10);
      r.entry = e.get();
      records.emplace(key, r);
    }
  }
  std::vector<tagUsageRecord> list;
  list.reserve(records.size());
  // The map is ordered by kind rank, then number, so the records of one row come out next to each
  // other.
  for (auto& [key, r] : records) list.push_back(r);
  return list;
}

void CCrossRefData::SerializeContent(CDataArchive& ar, uint16_t /*version*/) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(m_entries.size()));
    for (auto& e : m_entries) e->Serialize(ar);
    return;
  }
  std::vector<std::unique_ptr<CCrossRefInfo>> entries;
  const uint32_t n = ar.ReadCount(kMinEntryBytes);
  for (uint32_t i = 0; i < n; ++i) {
    auto e = std::make_unique<CCrossRefInfo>();
    e->Serialize(ar);
    entries.push_back(std::move(e));
  }
  // The old entries are replaced after the last new one was read, so a failed load keeps them.
  m_entries = std::move(entries);
}

/*
 * Keeps the list of forced elements and answers what may be forced, released or shown as forced.
 * g_fForceShape breaks an address and type into units, and two elements conflict when they share a
 * unit. Adding first removes the entries that conflict, so a unit belongs to one entry at most.
 * The shapes are not stored but worked out again from address and type for each query.
 */
#include "platform/datamodel/monitor/ForceTable.h"

#include <algorithm>

#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceUnits.h"
#include "platform/datamodel/DataTypeCodes.h"

namespace {


bool Overlaps(const tagForceShape& a, const tagForceShape& b) {
  for (const auto& u : a.units)
    if (std::find(b.units.begin(), b.units.end(), u) != b.units.end()) return true;
  return false;
}

int RegisterCount(const tagForceShape& shape, int dataType) {
  if (dataType == kDataTypeBool) return 1;
  // The order of the tests matters: a bit group is sized by its number of bits, whatever its type.
  // 16 bits take one register, 20 take two.
  if (shape.isBitGroup) return shape.units.size() > 16 ? 2 : 1;
  return dataType == 8 || dataType == 16 || dataType == 32 ? 2 : 1;
}

}  // namespace

const CForceTable::Entry* CForceTable::FindExact(const wxString& address, int dataType) const {
  // Only case and outer blanks are evened out here, while entries hold the normalized address from
  // g_fForceShape.
  const wxString a = address.Upper().Trim().Trim(false);
  for (const auto& e : m_entries)
    if (e.address == a && e.dataType == dataType) return &e;
  return nullptr;
}

int CForceTable::InitForceTable(const std::vector<Entry>& forced) {
  m_entries.clear();
  int kept = 0;
  for (const auto& e : forced)
    if (AddForceAddr(e.address, e.dataType, e.value)) ++kept;
  return kept;
}

int CForceTable::InitForceTable(const CSoftAddrMap* forced) {
  std::vector<Entry> entries;
  // The map keys are not needed; a null map simply empties the table.
  if (forced)
    for (const auto& [key, e] : *forced) entries.push_back({e->strElemName, e->nDataType, e->strValue});
  return InitForceTable(entries);
}

bool CForceTable::AddForceAddr(const tagSoftAddr* element) {
  return element && AddForceAddr(element->strElemName, element->nDataType, element->strValue);
}

bool CForceTable::RemoveForceAddr(const tagSoftAddr* element) {
  return element && RemoveForceAddr(element->strElemName, element->nDataType);
}

bool CForceTable::AddForceAddr(const wxString& address, int dataType, const wxString& value) {
  const auto shape = g_fForceShape(address, dataType);
  if (!shape) return false;
  // The result is ignored because finding nothing to remove is normal. This also makes forcing the
  // same element again replace its value.
  RemoveForceAddr(address, dataType);
  m_entries.push_back({shape->normalized, dataType, value});
  return true;
}

bool CForceTable::RemoveForceAddr(const wxString& address, int dataType) {
  const auto shape = g_fForceShape(address, dataType);
  if (!shape) return false;
  const size_t before = m_entries.size();
  std::erase_if(m_entries, [&](const Entry& e) {
    const auto other = g_fForceShape(e.address, e.dataType);
    // An entry goes as a whole even if only one of its units is shared: releasing one register of
    // a two-register entry releases both.
    return other && Overlaps(*shape, *other);
  });
  return m_entries.size() != before;
}

int CForceTable::GetForcedBitCount() const {
  return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                        [](const Entry& e) { return e.dataType == kDataTypeBool; }));
}

int CForceTable::GetForcedDataCount() const {
  int count = 0;
  for (const auto& e : m_entries) {
    if (e.dataType == kDataTypeBool) continue;
    if (const auto shape = g_fForceShape(e.address, e.dataType))
      count += RegisterCount(*shape, e.dataType);
  }
  return count;
}

int CForceTable::GetIncreaseCount(const wxString& address, int dataType) const {
  // Forcing the same element again only changes its value and takes no further room.
  if (FindExact(address, dataType)) return 0;
  const auto shape = g_fForceShape(address, dataType);
  return shape ? RegisterCount(*shape, dataType) : 0;
}

bool CForceTable::CanForce(const wxString& address, int dataType) const {
  const auto shape = g_fForceShape(address, dataType);
  if (!shape) return false;
  // Must precede the loop, where the element would collide with its own entry.
  if (FindExact(address, dataType)) return true;
  for (const auto& e : m_entries) {
    const auto other = g_fForceShape(e.address, e.dataType);
    if (other && Overlaps(*shape, *other)) return false;
  }
  return true;
}

bool CForceTable::CanUnforce(const wxString& address, int dataType) const {
  const auto shape = g_fForceShape(address, dataType);
  if (!shape) return false;
  for (const auto& e : m_entries) {
    const auto other = g_fForceShape(e.address, e.dataType);
    // One shared unit is enough, the same rule by which RemoveForceAddr picks entries.
    if (other && Overlaps(*shape, *other)) return true;
  }
  return false;
}

EnumForceQueryResult CForceTable::GetForcedResult(const wxString& address, int dataType,
                                                  wxString* value) const {
  if (value) value->clear();
  // An exact match returns the text as it was entered, without rebuilding it from units.
  if (const Entry* e = FindExact(address, dataType)) {
    if (value) *value = e->value;
    return FORCE_EXACT;
  }
  const auto shape = g_fForceShape(address, dataType);
  if (!shape) return FORCE_NONE;

  // Collect each unit's forced value from the entries that cover it.
  std::vector<uint32_t> values(shape->units.size(), 0);
  std::vector<bool> covered(shape->units.size(), false);
  for (const auto& e : m_entries) {
    const auto other = g_fForceShape(e.address, e.dataType);
    if (!other) continue;
    const auto otherValues = g_fForceUnitValues(*other, e.dataType, e.value);
    for (size_t i = 0; i < shape->units.size(); ++i) {
      auto it = std::find(other->units.begin(), other->units.end(), shape->units[i]);
      if (it == other->units.end()) continue;
      covered[i] = true;
      // The unit's position in the other entry selects its value: if our unit 0 is that entry's
      // second unit, values[0] takes otherValues[1]. The value list must therefore run parallel to
      // the units.
      values[i] = otherValues[it - other->units.begin()];
    }
  }
  const size_t n = std::count(covered.begin(), covered.end(), true);
  if (n == 0) return FORCE_NONE;
  // The first unit decides: of two units, covered {yes, no} gives FORCE_FIRST_PART and {no, yes}
  // gives FORCE_OTHER_PART. The value stays empty in both cases.
  if (n < covered.size()) return covered[0] ? FORCE_FIRST_PART : FORCE_OTHER_PART;
  // Several entries together may cover the element, so the text is composed from the unit values
  // in the queried type.
  if (value) *value = g_fForceValueText(*shape, dataType, values);
  return FORCE_COVERED;
}

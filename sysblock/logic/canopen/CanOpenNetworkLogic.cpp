/*
 * Edits the slave list and the bus parameters directly in the working copy passed in by reference.
 * A slave's number doubles as its grid row and the list stays in ascending order of it, which the
 * search for free numbers depends on. Adding, deleting and moving a slave end in Relayout, which
 * rebuilds the object tables and the heartbeat numbers from the new order. Descriptions are looked
 * up in the catalogue at each use, so a deleted one shows up as a null result to be handled. Check
 * judges the SYNC period without storing it, and Commit then stores it with the master node.
 */
#include "sysblock/logic/canopen/CanOpenNetworkLogic.h"

#include <algorithm>

#include "platform/base/WholeNumberText.h"
#include "sysblock/logic/canopen/PdoFlags.h"

namespace {

constexpr int kVendorLabel = 63329;
constexpr int kDescriptionLabel = 63330;
constexpr int kDateLabel = 63331;
constexpr int kAuthorLabel = 63339;  // "Auther", as the program has always written it
// The largest period that fits the 16-bit field Commit casts to.
constexpr int kLongestSyncPeriod = 65535;

// The fallback key is tried only when the first key is absent; a key present with an empty value
// is returned as it is.
wxString EdsValue(const CEdsCfgData& eds, const char* section, const char* key, const char* fallbackKey = nullptr) {
  if (const wxString* v = eds.Find(section, key)) return *v;
  if (fallbackKey)
    if (const wxString* v = eds.Find(section, fallbackKey)) return *v;
  return wxString();
}

// Each COB-ID is held twice, in the slave's own array and in the PDO, and both must move together.
// A negative difference works through unsigned wrap-around: from slave 5 to 3, 0x185 becomes
// 0x183.
void ShiftCobIds(tagSLAVEINFO& slave, int difference) {
  const auto shift = [difference](uint32_t& cob) { cob = static_cast<uint32_t>(cob + difference); };
  for (int k = 0; k < slave.byTPdoCount; ++k) {
    shift(slave.dwTPdoCobIds[k]);
    shift(slave.tpdos[k].dwCobId);
  }
  for (int k = 0; k < slave.byRPdoCount; ++k) {
    shift(slave.dwRPdoCobIds[k]);
    shift(slave.rpdos[k].dwCobId);
  }
}

}  // namespace

namespace canopen {

// The order is tied to BitRateIndex and ChooseBitRate, so the list must keep kBitRateCount entries
// from fastest to slowest.
std::vector<wxString> BitRateTexts(int saveAreaMode) {
  return {"1M",   saveAreaMode == 2 ? "750K" : "800K", "666K", "500K", "400K", "250K", "200K", "125K",
          "100K", "80K",                               "50K",  "40K",  "20K",  "10K",  "5K"};
}

// Code 15 gives position 0 (1M) and code 1 gives position 14 (5K).
int BitRateIndex(int32_t baudCode) {
  return baudCode >= 1 && baudCode <= kBitRateCount ? kBitRateCount - baudCode : -1;
}

wxString SupervisionText(uint8_t mode) {
  switch (mode) {
    case 0: return "NONE";
    case 1: return "HEARTBEAT";
    case 2: return "GUARDTIME";
    default: return wxString();
  }
}

}  // namespace canopen

CCanOpenNetworkLogic::CCanOpenNetworkLogic(CCommCanOpen& working, canopen::EdsCatalogue& catalogue, int saveAreaMode,
                                           std::function<bool(int)> isValidD, wxString descriptionFolder)
    : m_working(working),
      m_catalogue(catalogue),
      m_saveAreaMode(saveAreaMode),
      m_isValidD(std::move(isValidD)),
      m_descriptionFolder(std::move(descriptionFolder)) {}

void CCanOpenNetworkLogic::Start() {
  // A slave whose description is gone keeps what it has.
  for (auto& slave : m_working.m_slaves)
    if (const CEdsCfgData* eds = canopen::FindSlaveEds(*slave, m_catalogue)) canopen::RefreshSlavePdos(*slave, *eds);
}

std::vector<CCanOpenNetworkLogic::CatalogueEntry> CCanOpenNetworkLogic::CatalogueEntries() const {
  std::vector<CatalogueEntry> entries;
  entries.reserve(m_catalogue.size());
  for (const auto& [file, eds] : m_catalogue) {
    const wxString* product = eds->Find("DeviceInfo", "ProductName");
    entries.push_back({file, product ? *product : wxString()});
  }
  // Being stable, the sort leaves names that differ only in case in the catalogue's order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const CatalogueEntry& a, const CatalogueEntry& b) { return a.file.CmpNoCase(b.file) < 0; });
  return entries;
}

std::array<CCanOpenNetworkLogic::Property, 4> CCanOpenNetworkLogic::Properties(const wxString& file) const {
  // The labels are set before the lookup, so an unknown file still yields four labelled rows with
  // empty values.
  std::array<Property, 4> rows{{{kVendorLabel, {}}, {kDescriptionLabel, {}}, {kAuthorLabel, {}}, {kDateLabel, {}}}};
  const auto found = m_catalogue.find(file);
  if (found == m_catalogue.end()) return rows;
  const CEdsCfgData& eds = *found->second;
  rows[0].value = EdsValue(eds, "DeviceInfo", "VendorName");
  rows[1].value = EdsValue(eds, "FileInfo", "Description");
  rows[2].value = EdsValue(eds, "FileInfo", "ModifiedBy", "CreatedBy");
  rows[3].value = EdsValue(eds, "FileInfo", "ModificationDate", "CreationDate");
  return rows;
}

canopen::ImportResult CCanOpenNetworkLogic::Import(const wxString& path, wxString* error) {
  return canopen::ImportDescription(path, m_descriptionFolder, m_catalogue, error);
}

void CCanOpenNetworkLogic::DeleteDescription(const wxString& file) {
  canopen::DeleteDescription(file, m_descriptionFolder, m_catalogue);
}

std::array<CCanOpenNetworkLogic::SlaveRow, kMaxCanOpenSlaves> CCanOpenNetworkLogic::SlaveRows() const {
  std::array<SlaveRow, kMaxCanOpenSlaves> rows;
  for (const auto& slave : m_working.m_slaves) {
    // A number outside 1..32 would index past the array.
    if (slave->bySlaveNo < 1 || slave->bySlaveNo > kMaxCanOpenSlaves) continue;
    SlaveRow& row = rows[slave->bySlaveNo - 1];
    row.used = true;
    // Without its description a slave shows no product; the slaves after it are listed all the same.
    if (canopen::FindSlaveEds(*slave, m_catalogue)) row.product = slave->strProductName;
    row.supervision = canopen::SupervisionText(slave->byErrorControl);
  }
  return rows;
}

// Passes keep as true, so objects hold on to their D registers while counts, sizes and address
// tables are rebuilt. The result is inverted: true means the area ran past the limit, as
// Change::beyondLimit expects.
bool CCanOpenNetworkLogic::Relayout() {
  const bool inRange = canopen::AssignDAddresses(m_working, true, m_isValidD);
  canopen::NumberHeartbeatSlaves(m_working);
  return !inRange;
}

CCanOpenNetworkLogic::Change CCanOpenNetworkLogic::AddSlave(const wxString& file) {
  Change change;
  const auto found = m_catalogue.find(file);
  if (found == m_catalogue.end() || !found->second->Find("DeviceInfo", "ProductName")) return change;
  // With the limit tested here, InsertSlave cannot return null, and the pointer is used below
  // without a test.
  if (m_working.m_slaves.size() >= static_cast<size_t>(kMaxCanOpenSlaves)) return change;
  const CEdsCfgData& eds = *found->second;
  // Inserted before it is filled, so the slave already has its number when the description is
  // applied.
  tagSLAVEINFO* slave = canopen::InsertSlave(m_working, std::make_unique<tagSLAVEINFO>());
  change.skipped = canopen::FillSlaveFromEds(*slave, eds);
  change.beyondLimit = Relayout();
  canopen::UpdatePdoFlags(*slave, eds);
  change.row = slave->bySlaveNo;
  return change;
}

CCanOpenNetworkLogic::Change CCanOpenNetworkLogic::DeleteSlave(int row) {
  Change change;
  auto& slaves = m_working.m_slaves;
  const auto it = std::find_if(slaves.begin(), slaves.end(), [row](const auto& s) { return s->bySlaveNo == row; });
  // The test for row < 1 keeps row 0 from matching a slave whose number is 0.
  if (row < 1 || it == slaves.end()) return change;
  // Read before the erase, which invalidates the iterator. With slaves 1, 4 and 6, deleting 6
  // gives row 4, and deleting 4 or 1 gives row 1.
  change.row = it == slaves.begin() ? 1 : (*std::prev(it))->bySlaveNo;
  slaves.erase(it);
  change.beyondLimit = Relayout();
  return change;
}

CCanOpenNetworkLogic::Change CCanOpenNetworkLogic::MoveUp(int row) { return Move(row, -1); }
CCanOpenNetworkLogic::Change CCanOpenNetworkLogic::MoveDown(int row) { return Move(row, +1); }

CCanOpenNetworkLogic::Change CCanOpenNetworkLogic::Move(int row, int step) {
  Change change;
  change.row = 1;
  auto& slaves = m_working.m_slaves;
  const auto it = std::find_if(slaves.begin(), slaves.end(), [row](const auto& s) { return s->bySlaveNo == row; });
  if (row >= 1 && it != slaves.end()) {
    // Steps over occupied numbers until one is free or the range ends. With slaves 1, 2 and 4,
    // moving 1 down skips 2 and lands on 3; moving 2 up reaches 0, so nothing moves.
    int target = row + step;
    while (target >= 1 && target <= kMaxCanOpenSlaves && canopen::FindSlave(m_working, target)) target += step;
    if (target >= 1 && target <= kMaxCanOpenSlaves) {
      // Ownership is taken out first, since erasing the list entry would otherwise destroy the
      // slave.
      std::unique_ptr<tagSLAVEINFO> slave = std::move(*it);
      slaves.erase(it);
      ShiftCobIds(*slave, target - row);
      slave->bySlaveNo = slave->bySlaveNoCopy = static_cast<uint8_t>(target);
      // Placing it before the first higher number keeps the list ascending.
      const auto place = std::find_if(slaves.begin(), slaves.end(),
                                      [target](const auto& s) { return s->bySlaveNo > target; });
      slaves.insert(place, std::move(slave));
      change.row = target;
    }
  }
  // Runs even when nothing moved, so beyondLimit describes the current layout in either case.
  change.beyondLimit = Relayout();
  return change;
}

CCanOpenNetworkLogic::SupervisionAccess CCanOpenNetworkLogic::OpenSupervision(int row, int column, int* mask) const {
  const std::array<SlaveRow, kMaxCanOpenSlaves> rows = SlaveRows();
  // Must come before the array access and before FindSlave, which compares just the low 8 bits of
  // the row.
  if (row < 1 || row > kMaxCanOpenSlaves) return SupervisionAccess::Nothing;
  // For a slave whose description is gone, a click in column 2 goes on to report
  // DescriptionMissing, while one in column 0 or 1 does nothing.
  if (column != 2 && rows[row - 1].product.empty()) return SupervisionAccess::Nothing;
  const tagSLAVEINFO* slave = canopen::FindSlave(m_working, row);
  if (!slave) return SupervisionAccess::Nothing;
  const CEdsCfgData* eds = canopen::FindSlaveEds(*slave, m_catalogue);
  // The mask is written only for Open; on the other results the caller's value is untouched. It
  // records that a DefaultValue entry exists, not its value, so a default of 0 also sets the bit.
  if (!eds) return SupervisionAccess::DescriptionMissing;
  *mask = (eds->Find("1017", "DefaultValue") ? 1 : 0) | (eds->Find("100C", "DefaultValue") ? 2 : 0);
  return SupervisionAccess::Open;
}

// No Relayout is needed, because the error-control mode plays no part in the D register layout.
void CCanOpenNetworkLogic::SupervisionChanged() { canopen::NumberHeartbeatSlaves(m_working); }

void CCanOpenNetworkLogic::ChooseBitRate(int index) {
  // The inverse of BitRateIndex: position 3 stores code 12. An index of -1, meaning no selection,
  // leaves the code as it was.
  if (index >= 0 && index < canopen::kBitRateCount) m_working.m_nBaudCode = canopen::kBitRateCount - index;
}

wxString CCanOpenNetworkLogic::SyncCobIdText() const { return wxString::Format("0x%X", m_working.m_wSyncCobId); }

wxString CCanOpenNetworkLogic::SyncPeriodText() const { return wxString::Format("%u", m_working.m_wSyncPeriod); }

int CCanOpenNetworkLogic::MasterNodeIndex() const {
  const int node = m_working.m_byMasterNode;
  return node >= 1 && node <= canopen::kHighestMasterNode ? node - 1 : -1;
}

PageCheck CCanOpenNetworkLogic::Check(const wxString& syncPeriod) const {
  const std::optional<int> period = g_fWholeNumber(syncPeriod.utf8_string());
  // An empty result means the page is accepted; otherwise the refusal carries the limits for the
  // message.
  if (period && *period >= 0 && *period <= kLongestSyncPeriod) return std::nullopt;
  return tagPageRefusal{kMsgIntegerBetween, {0, kLongestSyncPeriod}, kSyncPeriodEditId};
}

void CCanOpenNetworkLogic::Commit(int masterNodeIndex, const wxString& syncPeriod) {
  // The range is tested again because the cast would wrap, turning 65536 into 0. An unusable text
  // leaves the old period, while the master node below is stored regardless.
  if (const std::optional<int> period = g_fWholeNumber(syncPeriod.utf8_string());
      period && *period >= 0 && *period <= kLongestSyncPeriod)
    m_working.m_wSyncPeriod = static_cast<uint16_t>(*period);
  m_working.m_byMasterNode =
      static_cast<uint8_t>(masterNodeIndex >= 0 && masterNodeIndex < canopen::kHighestMasterNode ? masterNodeIndex + 1 : 0);
}

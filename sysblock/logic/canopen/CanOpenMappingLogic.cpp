/*
 * Runs the PDO mapping page: it offers a slave's mappable objects as a tree and edits the objects
 * carried by the selected PDO. Slave, direction and PDO row form the shared selection; changing
 * the slave or direction rebuilds the tree and returns to the first PDO. Edits go straight into
 * the sheet's working configuration, and each change to a mapping ends in Recompute. Without a
 * slave or its EDS data PdoCount is 0 and Pdo returns null, so methods that use m_eds after a
 * successful Pdo call can rely on it. Rows count from 1, and 0 means none.
 */
#include "sysblock/logic/canopen/CanOpenMappingLogic.h"

#include <algorithm>

#include "sysblock/logic/canopen/PdoDefaults.h"
#include "sysblock/logic/canopen/PdoFlags.h"

namespace {

// Leads from a PDO's communication index to its mapping index, as from 0x1400 to 0x1600 or from
// 0x1800 to 0x1A00.
constexpr unsigned kMappingIndexBit = 0x200;
// A classic CAN frame carries eight data bytes.
constexpr unsigned kPdoBitsLimit = 64;

const wxString* MappingKey(const EdsSection& keys, const char* key) {
  const auto it = keys.find(key);
  return it == keys.end() ? nullptr : &it->second;
}

wxString MappingParameterName(const CEdsCfgData& eds, const std::string& section) {
  const wxString* name = eds.Find(section, "ParameterName");
  return name ? *name : wxString();
}

unsigned MappingDataType(const EdsSection& keys) {
  const wxString* text = MappingKey(keys, "DataType");
  unsigned long long value = 0;
  // A missing, unreadable or too large type becomes 0, which MappableBits reports as not mappable.
  return text && g_fParseEdsNumber(text->ToStdString(), &value) && value <= 0xFFFF ? static_cast<unsigned>(value) : 0;
}

bool MappingSameIndex(const wxString& text, const wxString& index) {
  // Compares just the four index digits, ignoring case, so a full label can be matched against a
  // bare index.
  return text.length() >= 4 && text.Left(4).IsSameAs(index, false);
}

// Alphabetical as the tree shows it: letter case decides only between equals.
bool TreeTextBefore(const wxString& a, const wxString& b) {
  const int folded = a.CmpNoCase(b);
  return folded != 0 ? folded < 0 : a.Cmp(b) < 0;
}

std::optional<unsigned> MappingHex(const wxString& text) {
  // Object indexes have at most four hex digits, so longer text is refused without parsing.
  if (text.empty() || text.length() > 4) return std::nullopt;
  unsigned long value = 0;
  if (!text.ToULong(&value, 16)) return std::nullopt;
  return static_cast<unsigned>(value);
}

// The text before `stop`, left-trimmed; the whole text when `stop` is
// missing or first.
wxString MappingTextBefore(const wxString& text, wxUniChar stop) {
  const int at = text.Find(stop);
  wxString part = at > 0 ? text.Left(static_cast<size_t>(at)) : text;
  return part.Trim(false).Trim(true);
}

}  // namespace

namespace canopen {

unsigned MappableBits(unsigned dataType) {
  switch (dataType) {
    // A boolean (type 1) takes a whole byte here, like the 8-bit integers.
    case 1: case 2: case 5: return 8;
    case 3: case 6: return 16;
    case 4: case 7: return 32;
    default: return 0;
  }
}

// Bit 1 stands for the transmission type, bit 2 for the inhibit time and bit 4 for the event
// timer. A transmit PDO whose sub-index 2 is writable and which has sub-index 3 but not 5 gives 1
// + 2 = 3.
int PdoAccessMask(const CEdsCfgData& eds, unsigned commIndex) {
  int mask = 0;
  const wxString* access = eds.Find(SubSection(commIndex, 2), "AccessType");
  if (access && access->Lower().Contains("w")) mask |= 1;
  // Indexes below 0x1800 are receive PDOs; they get bits 2 and 4 without a look at the EDS
  // sections.
  if (commIndex < 0x1800) return mask | 6;
  if (eds.Sections().count(SubSection(commIndex, 3))) mask |= 2;
  if (eds.Sections().count(SubSection(commIndex, 5))) mask |= 4;
  return mask;
}

// Reverses the labels made by BuildObjectTree: root "2000:Speed" with child " 1-Value" gives index
// 0x2000, sub 1 and section "2000sub1". The section name reuses the label's own digits instead of
// formatting the number again.
std::optional<tagMappedObjectRef> ObjectOfTreeItem(const wxString& rootText, const wxString* childText) {
  const wxString indexText = MappingTextBefore(rootText, ':');
  const std::optional<unsigned> index = MappingHex(indexText);
  if (!index) return std::nullopt;
  tagMappedObjectRef ref;
  ref.index = *index;
  ref.section = indexText.ToStdString();
  if (!childText) return ref;
  const wxString subText = MappingTextBefore(*childText, '-');
  const std::optional<unsigned> sub = MappingHex(subText);
  if (!sub || *sub > 0xFF) return std::nullopt;
  ref.sub = *sub;
  ref.section += "sub" + subText.ToStdString();
  return ref;
}

}  // namespace canopen

CCanOpenMappingLogic::CCanOpenMappingLogic(CCanOpenSheetLogic& sheet) : m_sheet(sheet) {}

std::array<wxString, CCanOpenMappingLogic::kSlaveRows> CCanOpenMappingLogic::SlaveNames() const {
  std::array<wxString, kSlaveRows> names;
  for (const auto& slave : m_sheet.Working().m_slaves) {
    // The slave number minus one is the array index, so numbers outside the table are skipped. A
    // slave without EDS data or product name leaves its entry empty.
    if (slave->bySlaveNo < 1 || slave->bySlaveNo > kSlaveRows) continue;
    if (const CEdsCfgData* eds = canopen::FindSlaveEds(*slave, m_sheet.Catalogue()))
      if (const wxString* product = eds->Find("DeviceInfo", "ProductName")) names[slave->bySlaveNo - 1] = *product;
  }
  return names;
}

void CCanOpenMappingLogic::Activate() {
  // Set before SelectSlave, which builds the tree for the current direction.
  m_direction = kReceive;
  SelectSlave(1);
}

void CCanOpenMappingLogic::SelectSlave(int row) {
  // The order matters: CurrentSlave reads m_slaveNo, the tree needs m_eds, and PdoCount needs
  // both.
  m_slaveNo = row;
  const tagSLAVEINFO* slave = CurrentSlave();
  m_eds = slave ? canopen::FindSlaveEds(*slave, m_sheet.Catalogue()) : nullptr;
  BuildObjectTree();
  m_pdoRow = PdoCount() > 0 ? 1 : 0;
}

void CCanOpenMappingLogic::SetDirection(int direction) {
  // Any value other than kReceive counts as transmit.
  m_direction = direction == kReceive ? kReceive : kTransmit;
  BuildObjectTree();
  m_pdoRow = PdoCount() > 0 ? 1 : 0;
}

tagSLAVEINFO* CCanOpenMappingLogic::CurrentSlave() const {
  return m_slaveNo > 0 ? canopen::FindSlave(m_sheet.Working(), m_slaveNo) : nullptr;
}

int CCanOpenMappingLogic::PdoCount() const {
  const tagSLAVEINFO* slave = CurrentSlave();
  if (!slave || !m_eds) return 0;
  return m_direction == kReceive ? slave->byRPdoCount : slave->byTPdoCount;
}

tagPDOINFO* CCanOpenMappingLogic::Pdo(int row) const {
  if (row < 1 || row > PdoCount()) return nullptr;
  tagSLAVEINFO* slave = CurrentSlave();
  // Points into the working configuration, so writing through it is the edit itself.
  return &(m_direction == kReceive ? slave->rpdos : slave->tpdos)[row - 1];
}

wxString CCanOpenMappingLogic::SectionName(const std::string& section) const {
  return m_eds ? MappingParameterName(*m_eds, section) : wxString();
}

void CCanOpenMappingLogic::BuildObjectTree() {
  m_tree.clear();
  if (!m_eds) return;
  // A receive PDO writes into the slave's objects and a transmit PDO reads them, so an object with
  // access "rw" is offered in both directions.
  const char wanted = m_direction == kReceive ? 'w' : 'r';
  auto rootNamed = [this](const wxString& label) -> tagObjectTreeRoot& {
    // Objects with the same label share one root. The returned reference is used at once, since
    // adding another root may move the existing ones.
    for (auto& root : m_tree)
      if (root.label == label) return root;
    return m_tree.emplace_back(tagObjectTreeRoot{label, {}});
  };
  const EdsSections& sections = m_eds->Sections();
  for (const auto& [name, keys] : sections) {
    const wxString* mapping = MappingKey(keys, "PDOMapping");
    const wxString* access = MappingKey(keys, "AccessType");
    if (!mapping || !access || *mapping != "1" || !access->Lower().Contains(wanted)) continue;
    // An object no PDO can carry is not offered: mapping it would do nothing.
    if (!canopen::MappableBits(MappingDataType(keys))) continue;
    const wxString* parameter = MappingKey(keys, "ParameterName");
    const wxString title = parameter ? *parameter : wxString();
    const wxString section(name);
    // "2000" has 4 characters and "2000sub1" has 8, so up to 7 means no sub-index; beyond that the
    // digits start at position 7.
    if (section.length() <= 7) {
      // An object without sub-indexes is itself the root.
      rootNamed(section.Left(4) + ":" + title);
      continue;
    }
    const wxString index = section.Left(4);
    const wxString subText = section.Mid(7);
    wxString label;
    // A label found earlier for this index saves another pass over all sections for each further
    // sub-index.
    for (const wxString& cached : m_labelCache)
      if (MappingSameIndex(cached, index)) {
        label = cached;
        break;
      }
    if (label.empty()) {
      // The root's title comes from the object's own section, which need not be mappable itself.
      for (const auto& [other, otherKeys] : sections) {
        const wxString otherName(other);
        if (otherName.length() > 6 || !MappingSameIndex(otherName, index)) continue;
        const wxString* otherTitle = MappingKey(otherKeys, "ParameterName");
        label = otherName.Left(4) + ":" + (otherTitle ? *otherTitle : wxString());
        m_labelCache.push_back(label);
        break;
      }
    }
    // With no section for the object the bare index is the label, and ObjectOfTreeItem can still
    // read it.
    if (label.empty()) label = index;
    // Padding to two characters makes the text sort put sub-index " 2" before "10".
    rootNamed(label).children.push_back(wxString::Format("%2s-%s", subText, title));
  }
  std::sort(m_tree.begin(), m_tree.end(),
            [](const tagObjectTreeRoot& a, const tagObjectTreeRoot& b) { return TreeTextBefore(a.label, b.label); });
  for (auto& root : m_tree) std::sort(root.children.begin(), root.children.end(), TreeTextBefore);
}

std::vector<std::array<wxString, 7>> CCanOpenMappingLogic::PdoRows() const {
  std::vector<std::array<wxString, 7>> rows;
  for (int row = 1; row <= PdoCount(); ++row) {
    const tagPDOINFO& pdo = *Pdo(row);
    const wxString mapping = wxString::Format("%X", pdo.wCommIndex + kMappingIndexBit);
    rows.push_back({wxString::Format("%d", row), SectionName(mapping.ToStdString()), mapping,
                    wxString::Format("%X", pdo.dwCobId), wxString::Format("%d", pdo.byTransType),
                    wxString::Format("%d", pdo.wInhibitTime), wxString::Format("%d", pdo.wEventTimer)});
  }
  return rows;
}

std::vector<std::array<wxString, 4>> CCanOpenMappingLogic::MappedRows() const {
  std::vector<std::array<wxString, 4>> rows;
  const tagPDOINFO* pdo = Pdo(m_pdoRow);
  if (!pdo) return rows;
  // The second bound keeps the loop inside the array even if the stored count is larger.
  for (int i = 0; i < pdo->byObjectCount && i < kMaxMappedObjects; ++i) {
    const uint32_t value = pdo->dwMapped[i];
    // The value 0x20000110 splits into index 0x2000, sub 1 and 0x10 = 16 bits, shown as section
    // "2000sub1".
    const unsigned index = value >> 16, sub = (value >> 8) & 0xFF, bits = value & 0xFF;
    const wxString section = sub == 0 ? wxString::Format("%X", index) : wxString::Format("%Xsub%X", index, sub);
    rows.push_back({wxString::Format("%d", i + 1), SectionName(section.ToStdString()), section,
                    wxString::Format("%u", bits)});
  }
  return rows;
}

EnumMapResult CCanOpenMappingLogic::MapObject(const wxString& rootText, const wxString* childText) {
  // A root with children is only a heading; one of its sub-indexes has to be chosen.
  if (!childText)
    for (const auto& root : m_tree)
      if (root.label == rootText && !root.children.empty()) return EnumMapResult::NotMappable;
  const std::optional<canopen::tagMappedObjectRef> object = canopen::ObjectOfTreeItem(rootText, childText);
  tagPDOINFO* pdo = Pdo(m_pdoRow);
  if (!object) return EnumMapResult::NotMappable;
  if (!pdo) return EnumMapResult::NoPdo;
  const auto section = m_eds->Sections().find(object->section);
  const unsigned bits =
      section == m_eds->Sections().end() ? 0 : canopen::MappableBits(MappingDataType(section->second));
  unsigned used = 0;
  for (int i = 0; i < pdo->byObjectCount; ++i) used += pdo->dwMapped[i] & 0xFF;
  // With 48 bits used, a 16-bit object fills the PDO to exactly 64 and fits, while a 32-bit one
  // would need 80. This test comes before the type test, so a PDO that already holds the maximum
  // number of objects reports Overflow even for an unmappable object.
  if (pdo->byObjectCount >= kMaxMappedObjects || used + bits > kPdoBitsLimit) return EnumMapResult::Overflow;
  if (bits == 0) return EnumMapResult::NotMappable;
  // Index 0x2000, sub 1 and 16 bits pack into 0x20000110, the layout MappedRows takes apart.
  const uint32_t value = object->index << 16 | object->sub << 8 | bits;
  for (int i = 0; i < pdo->byObjectCount; ++i)
    if (pdo->dwMapped[i] == value) return EnumMapResult::Duplicate;
  pdo->dwMapped[pdo->byObjectCount++] = value;
  Recompute();
  return EnumMapResult::Mapped;
}

bool CCanOpenMappingLogic::DeleteMapped(int mappedRow) {
  tagPDOINFO* pdo = Pdo(m_pdoRow);
  if (!pdo || mappedRow < 1 || mappedRow > pdo->byObjectCount) return false;
  const int count = pdo->byObjectCount;
  // Closes the gap: deleting row 2 of 4 moves slots 2 and 3 down to 1 and 2, and slot 3 is then
  // cleared.
  std::copy(pdo->dwMapped.begin() + mappedRow, pdo->dwMapped.begin() + count, pdo->dwMapped.begin() + mappedRow - 1);
  pdo->dwMapped[count - 1] = 0;
  pdo->byObjectCount = static_cast<uint8_t>(count - 1);
  Recompute();
  return true;
}

bool CCanOpenMappingLogic::RestoreDefaultMapping() {
  tagPDOINFO* pdo = Pdo(m_pdoRow);
  if (!pdo) return false;
  const std::vector<uint32_t> objects = canopen::DefaultMapping(*m_eds, pdo->wCommIndex + kMappingIndexBit, nullptr);
  // Cleared first, so a default shorter than the present mapping leaves no old objects behind.
  pdo->dwMapped.fill(0);
  std::copy(objects.begin(), objects.end(), pdo->dwMapped.begin());
  pdo->byObjectCount = static_cast<uint8_t>(objects.size());
  Recompute();
  return true;
}

std::optional<CCanOpenMappingLogic::tagPdoParameters> CCanOpenMappingLogic::PdoParameters(int row) const {
  const tagPDOINFO* pdo = Pdo(row);
  if (!pdo) return std::nullopt;
  return tagPdoParameters{pdo->byTransType, pdo->wInhibitTime, pdo->wEventTimer,
                          canopen::PdoAccessMask(*m_eds, pdo->wCommIndex)};
}

void CCanOpenMappingLogic::SetPdoParameters(int row, int transType, int inhibitTime, int eventTimer) {
  tagPDOINFO* pdo = Pdo(row);
  if (!pdo) return;
  pdo->byTransType = static_cast<uint8_t>(transType);
  pdo->wInhibitTime = static_cast<uint16_t>(inhibitTime);
  pdo->wEventTimer = static_cast<uint16_t>(eventTimer);
  // The mapped objects are unchanged, so only the flags are refreshed and no D addresses are
  // assigned again.
  canopen::UpdatePdoFlags(*CurrentSlave(), *m_eds);
}

// Brings the dependent data in line after a mapping change. Callers must have obtained a PDO
// first, since slave and EDS are dereferenced without a test.
void CCanOpenMappingLogic::Recompute() {
  tagSLAVEINFO& slave = *CurrentSlave();
  canopen::CountActivePdos(slave);
  // A failed assignment only sets this flag; the edit stays in place and MapObject still reports
  // Mapped.
  m_beyondLimit = !m_sheet.AssignDAddresses(true);
  canopen::NumberHeartbeatSlaves(m_sheet.Working());
  canopen::UpdatePdoFlags(slave, *m_eds);
}

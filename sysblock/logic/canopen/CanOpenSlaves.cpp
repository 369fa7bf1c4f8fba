/*
 * Keeps the slave list numbered and lays the mapped objects into D registers. AssignDAddresses
 * walks slaves, PDOs and objects in list order and fills flat size and address tables for each
 * direction; CheckDAddresses then reads those tables and not the slaves, so it must follow a
 * layout.
 */
#include "sysblock/logic/canopen/CanOpenSlaves.h"

#include <set>

#include "sysblock/logic/canopen/PdoDefaults.h"

namespace canopen {

tagSLAVEINFO* InsertSlave(CCommCanOpen& module, std::unique_ptr<tagSLAVEINFO> slave) {
  auto& list = module.m_slaves;
  if (list.size() >= static_cast<size_t>(kMaxCanOpenSlaves)) return nullptr;
  // Finds the first gap, which needs an ascending list: with 1, 2 and 4 it stops at index 2, and
  // the new slave becomes 3, ahead of 4.
  size_t i = 0;
  while (i < list.size() && list[i]->bySlaveNo == i + 1) ++i;
  slave->bySlaveNo = slave->bySlaveNoCopy = static_cast<uint8_t>(i + 1);
  return list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), std::move(slave))->get();
}

tagSLAVEINFO* FindSlave(CCommCanOpen& module, int row) {
  for (auto& s : module.m_slaves)
    if (s->bySlaveNo == (row & 0xFF)) return s.get();
  return nullptr;
}

// A number that is missing or unreadable counts as 0, and numbers are narrowed to the record's
// field width before comparing. The first match in catalogue order wins.
const CEdsCfgData* FindSlaveEds(const tagSLAVEINFO& slave, const EdsCatalogue& catalogue) {
  auto number = [](const CEdsCfgData& eds, const char* section, const char* key) -> unsigned long long {
    unsigned long long v = 0;
    const wxString* t = eds.Find(section, key);
    return t && g_fParseEdsNumber(t->ToStdString(), &v) ? v : 0;
  };
  for (const auto& [name, eds] : catalogue) {
    const wxString* product = eds->Find("DeviceInfo", "ProductName");
    if (static_cast<uint32_t>(number(*eds, "DeviceInfo", "ProductNumber")) == slave.dwProduct &&
        static_cast<uint32_t>(number(*eds, "1000", "DefaultValue")) == slave.dwDeviceType &&
        static_cast<uint8_t>(number(*eds, "FileInfo", "FileVersion")) == slave.byFileVersion &&
        static_cast<uint8_t>(number(*eds, "FileInfo", "FileRevision")) == slave.byFileRevision &&
        (product ? *product : wxString()).IsSameAs(slave.strProductName, false))
      return eds.get();
  }
  return nullptr;
}

void NumberHeartbeatSlaves(CCommCanOpen& module) {
  uint8_t next = 1;
  for (auto& s : module.m_slaves) {
    s->bySlaveNoCopy = s->bySlaveNo;
    // Numbers run from 1 without gaps: if slaves 2 and 5 use heartbeat, they get 1 and 2. Other
    // slaves keep their old number.
    if (s->byErrorControl == 1) s->byHeartbeatNo = next++;
  }
}

bool AssignDAddresses(CCommCanOpen& module, bool keep, const std::function<bool(int)>& isValidD) {
  int d = module.m_wBFMStart;
  bool outOfRange = false;
  auto pass = [&](bool receive, std::array<uint8_t, kMaxPdoObjects>& sizes,
                  std::array<uint16_t, kMaxPdoObjects>& addresses) {
    int k = 0;
    for (auto& s : module.m_slaves) {
      auto& pdos = receive ? s->rpdos : s->tpdos;
      const int count = receive ? s->byRPdoCount : s->byTPdoCount;
      for (int p = 0; p < count; ++p) {
        for (int i = 0; i < pdos[p].byObjectCount; ++i) {
          // The low byte of a mapping entry is the object's length in bits. Entries of other
          // lengths take no register and no table row.
          const unsigned bits = pdos[p].dwMapped[i] & 0xFF;
          if (bits != 8 && bits != 16 && bits != 32) continue;
          // The module's tables hold 256 objects a direction: more cannot be
          // exchanged, which the caller reports as the area beyond its limit.
          if (k >= kMaxPdoObjects) {
            outOfRange = true;
            return k;
          }
          // Once set, the flag stays set through both passes: counting and sizes go on, but no
          // further registers are assigned.
          if (!outOfRange && !isValidD(d)) outOfRange = true;
          const uint8_t size = static_cast<uint8_t>(bits / 8);
          pdos[p].bySizes[i] = size;
          sizes[k] = size;
          if (!keep && !outOfRange) pdos[p].wDAddress[i] = static_cast<uint16_t>(d);
          addresses[k] = pdos[p].wDAddress[i];
          ++k;
          // Starting at D100, objects of 8, 32 and 16 bits get D100, D101 and D103.
          d += bits == 32 ? 2 : 1;
        }
      }
    }
    return k;
  };
  module.m_wTxCount = static_cast<uint16_t>(pass(false, module.m_byTxSizes, module.m_wTxAddress));
  // Read between the passes, because d then stands just after the transmit objects.
  module.m_wRxAreaStart = static_cast<uint16_t>(d);
  module.m_wRxCount = static_cast<uint16_t>(pass(true, module.m_byRxSizes, module.m_wRxAddress));
  return !outOfRange;
}

// Rows count transmit objects first: with three of them, the second receive object is row 5.
// Missing registers are reported ahead of duplicates.
int CheckDAddresses(const CCommCanOpen& module) {
  const int n = module.m_wTxCount, m = module.m_wRxCount;
  for (int i = 0; i < n; ++i)
    if (module.m_wTxAddress[i] == kNoDAddress) return i + 1;
  for (int j = 0; j < m; ++j)
    if (module.m_wRxAddress[j] == kNoDAddress) return n + j + 1;
  std::set<int> used;
  auto take = [&](uint16_t address, uint8_t size) {
    bool fresh = used.insert(address).second;
    // A 4-byte object also claims the next register, so one at D100 clashes with another object at
    // D101.
    if (size == 4) fresh = used.insert(address + 1).second && fresh;
    return fresh;
  };
  for (int i = 0; i < n; ++i)
    if (!take(module.m_wTxAddress[i], module.m_byTxSizes[i])) return i + 1;
  for (int j = 0; j < m; ++j)
    if (!take(module.m_wRxAddress[j], module.m_byRxSizes[j])) return n + j + 1;
  return 0;
}

}  // namespace canopen

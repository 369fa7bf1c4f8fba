/*
 * Moves the special modules, the communication modules and the drive list between memory and an
 * archive. Each entry function writes and returns when storing; when loading it fills a local
 * object and assigns it to the caller's only at the end, so an exception leaves the caller's data
 * as it was. The helpers serve both directions, and their read and write branches must name the
 * same fields in the same order, because the data carries no field tags. The content version
 * affects only how the CANopen change flags are read.
 */
#include "platform/datamodel/modules/ModuleArchive.h"

#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/modules/CommCanOpen.h"
#include "platform/datamodel/modules/KVFConfigList.h"
#include "platform/datamodel/modules/SpecModal.h"

namespace {

// Cell id, access, value and value-set flag: 6 bytes. The count checks below rely on it, so it
// must follow what Item writes.
constexpr size_t kItemBytes = 2 + 1 + 2 + 1;

void Item(CDataArchive& ar, tagBFMItem& item) {
  if (ar.IsStoring()) {
    ar << item.nBFMId << item.nAccess << item.nValue << item.bValueSet;
    return;
  }
  ar >> item.nBFMId >> item.nAccess >> item.nValue >> item.bValueSet;
  // Access must be 0..3 and the flag 0 or 1; the raw byte is checked here because nAccess is a
  // plain uint8_t that would take any value.
  if (item.nAccess > BFM_WRITE_REPEATED || item.bValueSet > 1) throw CArchiveException("bad module item");
}

void Block(CDataArchive& ar, tagProtocolBlock& block) {
  // The struct goes out as raw memory, so its field order, sizes and padding are the file format.
  if (ar.IsStoring()) ar.WriteBytes(&block, sizeof block);
  else ar.ReadBytes(&block, sizeof block);
}

template <typename T, size_t N>
void Words(CDataArchive& ar, std::array<T, N>& values) {
  // The element count is not stored; changing N or T shifts everything read after the array.
  if (ar.IsStoring()) ar.WriteBytes(values.data(), sizeof(T) * N);
  else ar.ReadBytes(values.data(), sizeof(T) * N);
}

void Pdo(CDataArchive& ar, tagPDOINFO& p) {
  if (ar.IsStoring()) {
    ar << p.byMarker << p.byDirection << p.byTransType << p.byObjectCount << p.wCommIndex
       << p.wInhibitTime << p.wEventTimer << p.dwCobId;
  } else {
    ar >> p.byMarker >> p.byDirection >> p.byTransType >> p.byObjectCount >> p.wCommIndex >>
        p.wInhibitTime >> p.wEventTimer >> p.dwCobId;
    // Only the count is checked: the three arrays below are stored at full length, however many
    // objects are mapped.
    if (p.byObjectCount > kMaxMappedObjects) throw CArchiveException("bad PDO mapping count");
  }
  Words(ar, p.dwMapped);
  Words(ar, p.bySizes);
  Words(ar, p.wDAddress);
}

// Content 1.1 kept a direction's change flags in one word, four bits apart,
// which holds positions 0-3 only; 1.2 keeps a 16-bit set per setting.
void ChangeFlags(CDataArchive& ar, tagPdoChangeFlags& f, uint16_t version) {
  // The position in this array is both the storing order and the place of the setting's four bits
  // in the older word, so it must not be rearranged.
  uint16_t* sets[5] = {&f.wMapping, &f.wTransType, &f.wCobId, &f.wInhibitTime, &f.wEventTimer};
  if (ar.IsStoring()) {
    for (uint16_t* set : sets) ar << *set;
  } else if (version >= kFlagSetsVersion) {
    for (uint16_t* set : sets) ar >> *set;
  } else {
    uint32_t word = 0;
    ar >> word;
    // Setting i sits in bits 4*i to 4*i + 3. A word of 0x21 gives wMapping = 1 and wTransType = 2,
    // and the other three become 0.
    for (int i = 0; i < 5; ++i) *sets[i] = static_cast<uint16_t>((word >> (4 * i)) & 0xF);
  }
}

void Slave(CDataArchive& ar, tagSLAVEINFO& s, uint16_t version) {
  if (ar.IsStoring()) {
    ar << s.dwVendor << s.dwProduct << s.dwDeviceType;
  } else {
    ar >> s.dwVendor >> s.dwProduct >> s.dwDeviceType;
  }
  ChangeFlags(ar, s.tpdoFlags, version);
  Words(ar, s.dwTPdoCobIds);
  ChangeFlags(ar, s.rpdoFlags, version);
  Words(ar, s.dwRPdoCobIds);
  if (ar.IsStoring()) {
    ar << s.bySlaveNo << s.byFileVersion << s.byFileRevision << s.byErrorControl << s.byActiveTPdos
       << s.byActiveRPdos << s.byTPdoCount << s.byRPdoCount << s.strProductName << s.wHeartbeatTime
       << s.bySlaveNoCopy << s.byHeartbeatNo;
  } else {
    ar >> s.bySlaveNo >> s.byFileVersion >> s.byFileRevision >> s.byErrorControl >> s.byActiveTPdos >>
        s.byActiveRPdos >> s.byTPdoCount >> s.byRPdoCount >> s.strProductName >> s.wHeartbeatTime >>
        s.bySlaveNoCopy >> s.byHeartbeatNo;
    if (s.byTPdoCount > kMaxPdoPerSlave || s.byRPdoCount > kMaxPdoPerSlave || s.byErrorControl > 2)
      throw CArchiveException("bad CANopen slave record");
  }
  // Every element is stored, used or not. Receive records come before transmit records here, the
  // reverse of the flags and COB-IDs above.
  for (auto& p : s.rpdos) Pdo(ar, p);
  for (auto& p : s.tpdos) Pdo(ar, p);
}

void CanOpen(CDataArchive& ar, CCommCanOpen& c, uint16_t version) {
  if (ar.IsStoring()) {
    ar << c.m_byMasterNode << c.m_nBaudCode << c.m_wSyncPeriod << c.m_wSyncCobId;
    ar.WriteCount(static_cast<uint32_t>(c.m_slaves.size()));
    // The version has no effect here, since ChangeFlags tests for storing first and writes the
    // five separate sets.
    for (auto& s : c.m_slaves) Slave(ar, *s, version);
    ar << c.m_wGuardTime << c.m_byLifeTimeFactor << c.m_wRxCount << c.m_wRxAreaStart;
  } else {
    ar >> c.m_byMasterNode >> c.m_nBaudCode >> c.m_wSyncPeriod >> c.m_wSyncCobId;
    // 64 is a lower bound for the bytes of one slave; it lets ReadCount refuse a count that the
    // remaining data cannot hold before any slave is created.
    const uint32_t n = ar.ReadCount(64);
    if (n > kMaxCanOpenSlaves) throw CArchiveException("too many CANopen slaves");
    c.m_slaves.clear();
    for (uint32_t i = 0; i < n; ++i) {
      auto s = std::make_unique<tagSLAVEINFO>();
      Slave(ar, *s, version);
      c.m_slaves.push_back(std::move(s));
    }
    ar >> c.m_wGuardTime >> c.m_byLifeTimeFactor >> c.m_wRxCount >> c.m_wRxAreaStart;
  }
  Words(ar, c.m_byRxSizes);
  Words(ar, c.m_wRxAddress);
  if (ar.IsStoring()) ar << c.m_wTxCount << c.m_wBFMStart;
  else ar >> c.m_wTxCount >> c.m_wBFMStart;
  Words(ar, c.m_byTxSizes);
  Words(ar, c.m_wTxAddress);
  // The counts steer none of the reads above, as the arrays have fixed lengths, so both can be
  // checked together at the end.
  if (ar.IsLoading() && (c.m_wRxCount > kMaxPdoObjects || c.m_wTxCount > kMaxPdoObjects))
    throw CArchiveException("bad CANopen object count");
}

}  // namespace

void g_fSerializeSpecModals(CDataArchive& ar, CSpecModalsMap& map) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(map.GetCount()));
    for (const auto& [slot, constModal] : map.Entries()) {
      // Entries() gives read-only records, but Item takes a modifiable one because it also loads;
      // hence the second lookup, which cannot fail for a slot just listed.
      SpecModal& m = *map.Lookup(slot);
      ar << slot << m.m_nIdentifier << static_cast<uint32_t>(m.m_nKind) << m.m_nStatusWords << m.m_strModel;
      for (auto& item : m.m_items) Item(ar, item);
      ar.WriteCount(static_cast<uint32_t>(m.m_channels.size()));
      for (auto& ch : m.m_channels) {
        ar << ch.bInputChannel;
        for (auto& item : ch.items) Item(ar, item);
      }
    }
    return;
  }
  CSpecModalsMap loaded;
  // Smallest record: slot 2, three 32-bit fields 12, at least 1 for the model text, five items of
  // 6 bytes and at least 1 for the channel count, 46 bytes in all.
  const uint32_t n = ar.ReadCount(2 + 12 + 1 + MOD_ITEM_COUNT * kItemBytes + 1);
  for (uint32_t i = 0; i < n; ++i) {
    uint16_t slot = 0;
    uint32_t kind = 0;
    SpecModal m;
    ar >> slot >> m.m_nIdentifier >> kind >> m.m_nStatusWords >> m.m_strModel;
    if (kind > SPEC_MODAL_LC) throw CArchiveException("unknown special module kind");
    // SetAt overwrites, so without this test a repeated slot would silently replace the earlier
    // module.
    if (loaded.Lookup(slot)) throw CArchiveException("two special modules in one slot");
    m.m_nKind = static_cast<EnumSpecModalKind>(kind);
    for (auto& item : m.m_items) Item(ar, item);
    // A channel takes its input flag and eleven items, 1 + 11 * 6 = 67 bytes; the check in
    // ReadCount runs before the resize allocates.
    m.m_channels.resize(ar.ReadCount(1 + CH_ITEM_COUNT * kItemBytes));
    for (auto& ch : m.m_channels) {
      ar >> ch.bInputChannel;
      for (auto& item : ch.items) Item(ar, item);
    }
    loaded.SetAt(slot, m);
  }
  map = loaded;
}

void g_fSerializeCommModals(CDataArchive& ar, CCommModals& list, uint16_t version) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(list.GetCount()));
    for (size_t i = 0; i < list.GetCount(); ++i) {
      CCommModalBase* m = list.GetAt(i);
      ar << static_cast<uint16_t>(m->m_nType) << m->m_nModalId;
      // The class decides what is written, while loading chooses by the stored type code, so
      // m_nType must agree with the object's class.
      if (auto* p = dynamic_cast<CCommProfibus*>(m)) {
        ar << p->m_nBFMStart;
      } else if (auto* s = dynamic_cast<CCommSerial*>(m)) {
        ar << s->m_nProtocol;
        Block(ar, s->m_reserved), Block(ar, s->m_modbus), Block(ar, s->m_freePort);
      } else if (auto* c = dynamic_cast<CCommCanOpen*>(m)) {
        CanOpen(ar, *c, version);
      }
    }
    return;
  }
  CCommModals loaded;
  const uint32_t n = ar.ReadCount(6);
  for (uint32_t i = 0; i < n; ++i) {
    uint16_t type = 0, id = 0;
    ar >> type >> id;
    std::unique_ptr<CCommModalBase> m;
    switch (type) {
      case COMM_MODAL_PROFIBUS: {
        auto p = std::make_unique<CCommProfibus>();
        ar >> p->m_nBFMStart;
        m = std::move(p);
        break;
      }
      case COMM_MODAL_485: {
        auto s = std::make_unique<CCommSerial>();
        ar >> s->m_nProtocol;
        Block(ar, s->m_reserved), Block(ar, s->m_modbus), Block(ar, s->m_freePort);
        m = std::move(s);
        break;
      }
      case COMM_MODAL_CANOPEN: {
        auto c = std::make_unique<CCommCanOpen>();
        CanOpen(ar, *c, version);
        m = std::move(c);
        break;
      }
      default:
        throw CArchiveException("unknown communication module type");
    }
    // The id precedes the type's own data in the archive but can be set only now, once a case has
    // created the object.
    m->m_nModalId = id;
    loaded.AddTail(std::move(m));
  }
  list = std::move(loaded);
}

void g_fSerializeKVFConfig(CDataArchive& ar, CKVFConfigList& list) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(list.m_items.size()));
    for (auto& item : list.m_items) ar << item.wStation << item.wModel;
    ar << list.m_wReserved << list.m_byCom1Count << list.m_byCom2Count;
    return;
  }
  CKVFConfigList loaded;
  // Each entry is two 16-bit values, 4 bytes.
  loaded.m_items.resize(ar.ReadCount(4));
  for (auto& item : loaded.m_items) ar >> item.wStation >> item.wModel;
  ar >> loaded.m_wReserved >> loaded.m_byCom1Count >> loaded.m_byCom2Count;
  // The counts follow the entries, so they are checked last. The sum alone is not enough: 31
  // entries with counts 31 and 0 add up, yet exceed the port limit.
  if (!loaded.IsConsistent() || loaded.m_byCom1Count > kMaxDrivesPerPort ||
      loaded.m_byCom2Count > kMaxDrivesPerPort)
    throw CArchiveException("drive list counts do not match its entries");
  list = loaded;
}

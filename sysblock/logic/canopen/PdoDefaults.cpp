/*
 * Turns the texts of a device description into PDO settings. A PDO is named here by its mapping
 * object's index; its communication object, with COB-ID, type and times, is derived from that.
 * Filling a new slave takes communication settings first and default mappings second, whereas a
 * refresh renews just the communication settings of PDOs whose COB-ID has changed. Both use the
 * same walk over the described PDOs, so they agree on which PDO sits at which position.
 */
#include "sysblock/logic/canopen/PdoDefaults.h"

#include <strings.h>

namespace canopen {

namespace {

// The distance from a communication object to its mapping object: 0x1400 and 0x1600 for receive,
// 0x1800 and 0x1A00 for transmit. Clearing the bit goes one way, adding it the other.
constexpr unsigned kMappingBit = 0x200;
constexpr uint32_t kInvalidBit = 0x80000000u;

std::string EdsHex(unsigned v) { return wxString::Format("%X", v).ToStdString(); }

const wxString* EdsDefaultText(const CEdsCfgData& eds, const std::string& section) {
  return eds.Find(section, "DefaultValue");
}

// False both when the text is absent and when it is no number; callers treat the two alike.
bool EdsDefaultNumber(const CEdsCfgData& eds, const std::string& section, unsigned long long* v) {
  const wxString* t = EdsDefaultText(eds, section);
  return t && g_fParseEdsNumber(t->ToStdString(), v);
}

// The first four PDOs lie 0x100 apart and each further group of four is shifted by 0x20, which
// leaves room for slave numbers 1 to 32 without overlap. For slave 5, 0x1400 gives 0x205, 0x1801
// gives 0x285 and 0x1404 gives 0x225. From the 17th PDO on there is no value.
std::optional<uint32_t> PredefinedCobId(unsigned commIndex, uint8_t slaveNo) {
  const unsigned n = commIndex & 0xFF;
  if (n > 0x0F) return std::nullopt;
  const uint32_t offset = 0x100 * (n % 4) + 0x20 * (n / 4) + slaveNo;
  if ((commIndex & 0xFF00) == 0x1400) return 0x200 + offset;
  if ((commIndex & 0xFF00) == 0x1800) return 0x180 + offset;
  return std::nullopt;
}

// "$NODEID+n", "n+$NODEID" or "n": the number and whether the node id is added.
bool ParseCobIdText(std::string text, unsigned long long* v, bool* plusNode) {
  *plusNode = false;
  std::string rest;
  // The lowered copy serves the search alone; it has the same length, so positions found in it
  // hold for the original text.
  std::string lower = text;
  for (auto& c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  const size_t node = lower.find("$nodeid");
  if (node != std::string::npos) {
    *plusNode = true;
    std::string before = text.substr(0, node), after = text.substr(node + 7);
    auto strip = [](std::string s) {
      while (!s.empty() && isspace(static_cast<unsigned char>(s.front()))) s.erase(0, 1);
      while (!s.empty() && isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
      return s;
    };
    before = strip(before);
    after = strip(after);
    // "0x180+$NODEID" and "$NODEID+0x180" both leave "0x180", and "$NODEID" alone leaves "0". A
    // missing plus sign or text on both sides is refused.
    if (!before.empty() && before.back() == '+' && after.empty()) {
      before.pop_back();
      rest = before;
    } else if (before.empty() && !after.empty() && after.front() == '+') {
      rest = after.substr(1);
    } else if (before.empty() && after.empty()) {
      rest = "0";
    } else {
      return false;
    }
  } else {
    rest = text;
  }
  return g_fParseEdsNumber(rest, v);
}

std::optional<uint32_t> CobIdOf(uint8_t slaveNo, const CEdsCfgData& eds, unsigned mappingIndex, bool zeroTextIsZero) {
  const unsigned comm = mappingIndex & ~kMappingBit;
  const wxString* text = EdsDefaultText(eds, SubSection(comm, 1));
  const std::string t = text ? text->Strip(wxString::both).ToStdString() : std::string();
  // This is where the two public forms differ: for the text "0" a default for comparison ends as
  // 0, while a PDO being set up goes on to the predefined COB-ID.
  if (zeroTextIsZero && t == "0") return std::nullopt;
  if (t.empty()) return PredefinedCobId(comm, slaveNo);
  unsigned long long v = 0;
  bool plusNode = false;
  if (!ParseCobIdText(t, &v, &plusNode)) return std::nullopt;
  // The invalid bit is dropped here, so "$NODEID+0x80000180" gives slave 5 the COB-ID 0x185.
  if (plusNode) return static_cast<uint32_t>((v + slaveNo) & ~static_cast<unsigned long long>(kInvalidBit));
  // Without the node id, 0 or a set bit 31 leads to the predefined COB-ID; a fixed one such as
  // 0x185 ends with no value.
  if (v == 0 || (v & kInvalidBit)) return PredefinedCobId(comm, slaveNo);
  return std::nullopt;
}

// Takes the mapping index like its callers and reads the communication object: 0x1A00 with sub 5
// reads "1800sub5".
uint16_t CommDefault(const CEdsCfgData& eds, unsigned mappingIndex, unsigned sub) {
  unsigned long long v = 0;
  if (!EdsDefaultNumber(eds, SubSection(mappingIndex & ~kMappingBit, sub), &v)) return 0;
  return static_cast<uint16_t>(v & 0xFFFF);
}

// Writes communication settings and leaves mapped objects and their addresses alone; the refresh
// depends on that.
void ResetFromEds(tagPDOINFO& pdo, uint32_t cobId, bool receive, unsigned mappingIndex,
                  const CEdsCfgData& eds) {
  pdo.dwCobId = cobId;
  pdo.byMarker = 127;
  pdo.byDirection = receive ? 1 : 0;
  pdo.wCommIndex = static_cast<uint16_t>(mappingIndex - kMappingBit);
  pdo.byTransType = static_cast<uint8_t>(DefaultTransType(eds, mappingIndex) & 0xFF);
  pdo.wInhibitTime = DefaultInhibitTime(eds, mappingIndex);
  pdo.wEventTimer = DefaultEventTimer(eds, mappingIndex);
}

// Visits the PDOs a description declares in one direction: position, mapping index, COB-ID.
template <typename F>
int ForEachDescribedPdo(const CEdsCfgData& eds, uint8_t slaveNo, bool receive, F f) {
  const unsigned first = receive ? 0x1600 : 0x1A00;
  // Counts just the PDOs that are visited, so positions have no gaps: with 1A00 and 1A02
  // described, 1A02 is at position 1. The way back from a position to its object is therefore the
  // stored wCommIndex, not the position.
  int k = 0;
  for (unsigned m = first; m < first + kMaxPdoPerSlave; ++m) {
    if (!eds.Sections().count(ObjectSection(m))) continue;
    const auto cob = PdoCobId(slaveNo, eds, m);
    if (!cob) continue;
    f(k, m, *cob);
    ++k;
  }
  return k;
}

}  // namespace

std::string ObjectSection(unsigned index) { return EdsHex(index); }
std::string SubSection(unsigned index, unsigned sub) { return EdsHex(index) + "sub" + EdsHex(sub); }

std::optional<uint32_t> PdoCobId(uint8_t slaveNo, const CEdsCfgData& eds, unsigned mappingIndex) {
  return CobIdOf(slaveNo, eds, mappingIndex, false);
}

uint32_t DefaultCobId(uint8_t slaveNo, const CEdsCfgData& eds, unsigned mappingIndex) {
  // A fixed COB-ID or an unreadable text also ends as 0 here.
  return CobIdOf(slaveNo, eds, mappingIndex, true).value_or(0);
}

uint16_t DefaultTransType(const CEdsCfgData& eds, unsigned mappingIndex) { return CommDefault(eds, mappingIndex, 2); }
uint16_t DefaultInhibitTime(const CEdsCfgData& eds, unsigned mappingIndex) { return CommDefault(eds, mappingIndex, 3); }
uint16_t DefaultEventTimer(const CEdsCfgData& eds, unsigned mappingIndex) { return CommDefault(eds, mappingIndex, 5); }

std::vector<uint32_t> DefaultMapping(const CEdsCfgData& eds, unsigned mappingIndex,
                                     std::vector<SkippedMapping>* skipped) {
  std::vector<uint32_t> objects;
  unsigned long long n = 0;
  if (!EdsDefaultNumber(eds, SubSection(mappingIndex, 0), &n)) return objects;
  // The declared count may exceed what a PDO holds, so the loop also ends after sub-index 255 or
  // when the mapping is full. Left-out entries do not use up places.
  for (unsigned i = 1; i <= n && i <= 0xFF && objects.size() < kMaxMappedObjects; ++i) {
    unsigned long long v = 0;
    // Absent, unreadable and zero entries are passed over without being reported as skipped.
    if (!EdsDefaultNumber(eds, SubSection(mappingIndex, i), &v) || v == 0) continue;
    const unsigned bits = v & 0xFF;
    if (bits == 8 || bits == 16 || bits == 32) {
      objects.push_back(static_cast<uint32_t>(v));
    } else if (skipped) {
      skipped->push_back({SubSection(mappingIndex, i), bits});
    }
  }
  return objects;
}

std::vector<SkippedMapping> FillSlaveFromEds(tagSLAVEINFO& slave, const CEdsCfgData& eds) {
  unsigned long long v = 0;
  // Leaves its number in the shared `v`, which is valid just after a true result. A field whose
  // key is missing or unreadable keeps its earlier value.
  auto num = [&](const char* section, const char* key) {
    const wxString* t = eds.Find(section, key);
    return t && g_fParseEdsNumber(t->ToStdString(), &v);
  };
  if (num("DeviceInfo", "VendorNumber")) slave.dwVendor = static_cast<uint32_t>(v);
  if (num("DeviceInfo", "ProductNumber")) slave.dwProduct = static_cast<uint32_t>(v);
  if (const wxString* name = eds.Find("DeviceInfo", "ProductName")) slave.strProductName = *name;
  if (num("1000", "DefaultValue")) slave.dwDeviceType = static_cast<uint32_t>(v);
  if (num("FileInfo", "FileVersion")) slave.byFileVersion = static_cast<uint8_t>(v);
  if (num("FileInfo", "FileRevision")) slave.byFileRevision = static_cast<uint8_t>(v);

  // This pass has to come first: it sets the PDO counts and the wCommIndex values from which the
  // next pass finds the mappings.
  for (bool receive : {true, false}) {
    auto& pdos = receive ? slave.rpdos : slave.tpdos;
    auto& cobIds = receive ? slave.dwRPdoCobIds : slave.dwTPdoCobIds;
    const int count = ForEachDescribedPdo(eds, slave.bySlaveNo, receive, [&](int k, unsigned m, uint32_t cob) {
      cobIds[k] = cob;
      ResetFromEds(pdos[k], cob, receive, m, eds);
    });
    (receive ? slave.byRPdoCount : slave.byTPdoCount) = static_cast<uint8_t>(count);
  }
  slave.byErrorControl = 0;

  std::vector<SkippedMapping> skipped;
  for (bool receive : {true, false}) {
    auto& pdos = receive ? slave.rpdos : slave.tpdos;
    const int count = receive ? slave.byRPdoCount : slave.byTPdoCount;
    for (int k = 0; k < count; ++k) {
      auto& pdo = pdos[k];
      const auto objects = DefaultMapping(eds, pdo.wCommIndex + kMappingBit, &skipped);
      // Clears objects of an earlier, longer mapping, which would otherwise remain behind the new
      // count.
      pdo.dwMapped.fill(0);
      for (size_t i = 0; i < objects.size(); ++i) pdo.dwMapped[i] = objects[i];
      pdo.byObjectCount = static_cast<uint8_t>(objects.size());
    }
  }
  return skipped;
}

void RefreshSlavePdos(tagSLAVEINFO& slave, const CEdsCfgData& eds) {
  for (bool receive : {true, false}) {
    auto& pdos = receive ? slave.rpdos : slave.tpdos;
    auto& cobIds = receive ? slave.dwRPdoCobIds : slave.dwTPdoCobIds;
    const int count = ForEachDescribedPdo(eds, slave.bySlaveNo, receive, [&](int k, unsigned m, uint32_t cob) {
      cobIds[k] = cob;
      // An unchanged COB-ID keeps the PDO's own type and times, so edited settings survive the
      // refresh.
      if (pdos[k].dwCobId != cob) ResetFromEds(pdos[k], cob, receive, m, eds);
    });
    // A description that yields no PDO in this direction leaves the stored count, and with it the
    // slave's PDOs, in place.
    if (count > 0) (receive ? slave.byRPdoCount : slave.byTPdoCount) = static_cast<uint8_t>(count);
  }
}

bool IsDefaultMapping(const tagSLAVEINFO& slave, const CEdsCfgData& eds, bool receive, int position) {
  const int count = receive ? slave.byRPdoCount : slave.byTPdoCount;
  // A position without a PDO has nothing that differs, so it counts as default.
  if (position < 0 || position >= count) return true;
  const tagPDOINFO& pdo = (receive ? slave.rpdos : slave.tpdos)[position];
  const unsigned m = pdo.wCommIndex + kMappingBit;
  unsigned long long n = 0;
  // Without a readable count the default is an empty mapping, which only a PDO without objects
  // matches.
  if (!EdsDefaultNumber(eds, SubSection(m, 0), &n)) n = 0;
  // Comparing the counts first also bounds the loop below to the objects the PDO holds.
  if (n != pdo.byObjectCount) return false;
  for (unsigned i = 1; i <= n; ++i) {
    unsigned long long v = 0;
    if (!EdsDefaultNumber(eds, SubSection(m, i), &v) || v != pdo.dwMapped[i - 1]) return false;
  }
  return true;
}

wxString SkippedMappingText(const SkippedMapping& skipped, const wxString& notCompatible) {
  return wxString::Format("%s%s%x", wxString(skipped.section), notCompatible, skipped.bits);
}

}  // namespace canopen

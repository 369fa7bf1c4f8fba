/*
 * Walks the module's PDO tables in one fixed order, transmit objects before receive objects, and
 * numbers the symbol grid's rows by that walk. Listing the rows, changing one object's register
 * and filling the global table all go through the same walk, so a row number means the same object
 * in each. Nothing is cached between calls: a changed register shows when the rows are built
 * again.
 */
#include "sysblock/logic/canopen/CanOpenSymbolLogic.h"

#include <map>
#include <set>
#include <utility>

#include "platform/datamodel/SymbolNameParser.h"
#include "platform/datamodel/tables/GVTList.h"
#include "resources/ResourceModule.h"
#include "sysblock/logic/canopen/CanOpenMappingLogic.h"

namespace {

// The low byte of a mapping value is the object's length in bits: 0x60410010 ends in 0x10, so 16.
// A cleared entry (0) or another length fails the test and takes no row number.
bool SymbolObjectMapped(uint32_t value) {
  const unsigned bits = value & 0xFF;
  return bits == 8 || bits == 16 || bits == 32;
}

// Calls `visit(slave, pdo, position, receive)` for every object the module
// tables hold, in their order.
template <class Visit>
void ForEachTableObject(CCommCanOpen& module, Visit&& visit) {
  for (bool receive : {false, true})
    for (auto& slave : module.m_slaves) {
      auto& pdos = receive ? slave->rpdos : slave->tpdos;
      const int count = receive ? slave->byRPdoCount : slave->byTPdoCount;
      // The stored counts are capped by the array sizes, so a record with too large a count cannot
      // lead the walk past the tables.
      for (int p = 0; p < count && p < kMaxPdoPerSlave; ++p)
        for (int i = 0; i < pdos[p].byObjectCount && i < kMaxMappedObjects; ++i)
          if (SymbolObjectMapped(pdos[p].dwMapped[i])) visit(*slave, pdos[p], i, receive);
    }
}

}  // namespace

namespace canopen {

std::optional<int> ParseDRegister(const wxString& text, const std::function<bool(int)>& isValidD) {
  const CSymbolNameParser parsed(text, kParseElementsOnly);
  if (parsed.GetSymType() != SYM_ELEMENT || parsed.GetRegName().Upper() != "D") return std::nullopt;
  const int number = parsed.GetElemNumber();
  // The upper limit is what the 16-bit address fields can store. An empty `isValidD` skips the
  // model check.
  if (number < 0 || number > 0xFFFF || (isValidD && !isValidD(number))) return std::nullopt;
  return number;
}

}  // namespace canopen

CCanOpenSymbolLogic::CCanOpenSymbolLogic(CCanOpenSheetLogic& sheet) : m_sheet(sheet) {}

std::vector<CCanOpenSymbolLogic::Row> CCanOpenSymbolLogic::Rows() const {
  std::vector<Row> rows;
  const wxString directions[2] = {g_fLoadResString(kTextMasterReceive), g_fLoadResString(kTextMasterSend)};
  const wxString sizes[5] = {wxString(), "8 ", "16 ", wxString(), "32 "};
  // A slave's number, product and object names are looked up once: full
  // mappings repeat them thousands of times.
  const tagSLAVEINFO* described = nullptr;
  const CEdsCfgData* eds = nullptr;
  wxString number, product;
  std::map<std::pair<const CEdsCfgData*, uint32_t>, wxString> names;
  ForEachTableObject(m_sheet.Working(), [&](const tagSLAVEINFO& slave, const tagPDOINFO& pdo, int i, bool receive) {
    if (described != &slave) {
      described = &slave;
      eds = canopen::FindSlaveEds(slave, m_sheet.Catalogue());
      number = wxString::Format("%d", slave.bySlaveNo);
      const wxString* productName = eds ? eds->Find("DeviceInfo", "ProductName") : nullptr;
      product = productName ? *productName : wxString();
    }
    // Dropping the length byte leaves index and sub-index: 0x60000108 becomes 0x600001, section
    // "6000sub1", while sub-index 0 gives the plain section "6041".
    const uint32_t object = pdo.dwMapped[i] >> 8;
    // The entry is made before the lookup, so an object without a name is remembered as empty and
    // not searched again.
    auto [name, fresh] = names.try_emplace({eds, object});
    if (fresh && eds) {
      const unsigned index = object >> 8, sub = object & 0xFF;
      const std::string section = (sub == 0 ? wxString::Format("%X", index) : wxString::Format("%Xsub%X", index, sub))
                                      .ToStdString();
      if (const wxString* title = eds->Find(section, "ParameterName")) name->second = *title;
    }
    // The size counts bytes and picks its text by position: 2 gives "16 ". Sizes 0, 3 and above 4
    // give an empty text.
    const uint8_t size = pdo.bySizes[i];
    rows.push_back({number, directions[receive ? 1 : 0], product, name->second, size <= 4 ? sizes[size] : wxString(),
                    pdo.wDAddress[i] == kNoDAddress ? wxString() : wxString::Format("D%d", pdo.wDAddress[i])});
  });
  return rows;
}

bool CCanOpenSymbolLogic::SetObjectDAddress(int row, int number) {
  CCommCanOpen& module = m_sheet.Working();
  int counted = 0, inDirection[2] = {0, 0};
  bool done = false;
  ForEachTableObject(module, [&](tagSLAVEINFO&, tagPDOINFO& pdo, int i, bool receive) {
    // Rows count across both directions, but the module's address tables are separate for each.
    // With 3 transmit objects, row 5 is receive position 1, so the PDO and m_wRxAddress[1] both
    // get the register.
    const int position = inDirection[receive ? 1 : 0]++;
    if (done || ++counted != row) return;
    done = true;
    pdo.wDAddress[i] = static_cast<uint16_t>(number);
    if (position < kMaxPdoObjects) (receive ? module.m_wRxAddress : module.m_wTxAddress)[position] = pdo.wDAddress[i];
  });
  return done;
}

int CCanOpenSymbolLogic::GenerateGlobals(CGVTList& list) const {
  std::set<std::pair<wxString, wxString>> present;
  for (int i = 0; i < list.GetSize(); ++i)
    present.emplace(list.GetAt(i)->GetAddress().Upper(), list.GetAt(i)->GetComment());
  int inserted = 0;
  for (const Row& row : Rows()) {
    const wxString comment = row[0] + "_" + row[1] + "_" + row[2] + "_" + row[3] + "_" + row[4];
    // The emplace tests and records in one step, so a repeat among the rows themselves is dropped
    // as well.
    if (!present.emplace(row[5].Upper(), comment).second) continue;
    list.InsertAt(inserted++, std::make_unique<CGVTItem>(wxString(), row[5], comment), false);
  }
  list.CheckNameUnique();
  list.CheckAddressUnique();
  return inserted;
}

/*
 * Unpacks the bit fields of the controller's record into display texts for versions, modules,
 * serial ports and addresses. Module names come from the lookup passed in; a module it cannot name
 * is still listed, with a substitute text and "*" in place of details.
 */
#include "online/ControllerInfoText.h"

#include "app/common/ResString.h"

wxString g_fControllerVersionText(uint16_t version) {
  if (version < 0x8000) return wxString::Format("%.2f", version / 100.0);
  // 0x8A05 gives "B0aD05": the top bit only marks this form and is masked off.
  return wxString::Format("B%02xD%02x", (version >> 8) & 0x7F, version & 0xFF);
}

namespace {

bool Lookup(const RunInfoLookup& lookup, const char* group, int code, wxString* text) {
  // A missing lookup and an empty text both count as not found.
  return lookup && lookup(group, code, text) && !text->empty();
}

// From the top, the four-bit groups are kind, outputs, inputs and version in tens. For kind 4,
// 0x4421 means 4 outputs, 2 inputs and version 10. The state text stays empty here.
tagModuleRow ExpansionRow(int row, uint16_t word, const RunInfoLookup& lookup) {
  tagModuleRow r;
  r.strNumber = wxString::Format("%d", row);
  if (word == 0xFFFF) {
    r.strType = CResString(62979);
    r.strInput = r.strOutput = r.strVersion = "*";
    return r;
  }
  const int kind = word >> 12;
  int outputs = (word >> 8) & 0xF;
  int inputs = (word >> 4) & 0xF;
  const int version = (word & 0xF) * 10;
  int typeCode = kind;
  if (kind == 8) {
    // For kinds 8 and 12 the input bits select the type instead of a count: 0x8231 gives type code
    // 11, 0 inputs and 2 outputs.
    typeCode = 8 + inputs;
    inputs = 0;
  } else if (kind == 12) {
    typeCode = 0xC0 + inputs;
    inputs = 0;
  } else if (kind == 14) {
    // Kind 14 counts in fours: 0xE240 has 16 inputs and 8 outputs.
    inputs *= 4;
    outputs *= 4;
  }
  if (!Lookup(lookup, "ExpModType", typeCode, &r.strType)) {
    r.strType = CResString(62980);
    r.strInput = r.strOutput = r.strVersion = "*";
    return r;
  }
  r.strInput = wxString::Format("%d", inputs);
  r.strOutput = wxString::Format("%d", outputs);
  r.strVersion = wxString::Format("%d", version);
  return r;
}

// Bits 13-15 are the state, 9-12 the type, 4-8 the version and 0-3 the number. 0x2A35 gives state
// 1, type 5, version 3 and number 5.
tagModuleRow CommRow(int row, uint16_t word, const RunInfoLookup& lookup) {
  tagModuleRow r;
  r.strNumber = wxString::Format("%d", row);
  r.strInput = r.strOutput = "*";
  if (word == 0xFFFF) {
    r.strType = CResString(62979);
    r.strVersion = r.strState = "*";
    return r;
  }
  if (!Lookup(lookup, "CommModType", (word >> 9) & 0xF, &r.strType)) {
    r.strType = CResString(62980);
    r.strVersion = r.strState = "*";
    return r;
  }
  // A recognised module shows its own number; the running row number remains only for the other
  // rows.
  r.strNumber = wxString::Format("%d", word & 0xF);
  r.strVersion = wxString::Format("%d", (word >> 4) & 0x1F);
  const int state = word >> 13;
  // States 0 to 4 have consecutive texts from 63224; 5 to 7 leave the cell empty.
  if (state <= 4) r.strState = CResString(63224 + state);
  return r;
}

}  // namespace

std::vector<tagModuleRow> g_fModuleRows(const tagZRDInfo& info, const RunInfoLookup& lookup) {
  std::vector<tagModuleRow> rows;
  int row = 0;
  for (uint16_t word : info.expansionModules)
    if (word != 0) rows.push_back(ExpansionRow(row++, word, lookup));
  for (uint16_t word : info.commModules)
    if (word != 0) rows.push_back(CommRow(row++, word, lookup));
  return rows;
}

tagPortTexts g_fPortTexts(uint16_t word, uint8_t typeId) {
  static const char* const kProtocols[8] = {nullptr, nullptr, "MODBUS", "VOSTBUS", "Modbus RTU Slave",
                                            "Modbus ASCII Slave", "Modbus RTU Master", "Modbus ASCII Master"};
  static const char* const kBauds[8] = {"38400", "19200", "9600", "4800", "2400", "76800", "57600", "115200"};
  tagPortTexts t;
  // 0x0102 reads as protocol 2 (MODBUS), baud code 2 (9600), 8 data bits, parity text 63254 and 1
  // stop bit. Protocols 0 and 1 use resource texts, so their null table entries are not read.
  const int protocol = (word >> 7) & 7;
  t.strProtocol = protocol == 0 ? CResString(63236) : protocol == 1 ? CResString(63237) : wxString(kProtocols[protocol]);
  const int baud = word & 7;
  t.strBaud = baud == 5 && typeId == 10 ? wxString("1200") : wxString(kBauds[baud]);
  t.strDataBits = (word & 0x40) ? "7" : "8";
  // Bit 0x10 selects between two parity texts and matters only when 0x20 is set.
  if (!(word & 0x20))
    t.strParity = CResString(63254);
  else
    t.strParity = (word & 0x10) ? CResString(63238) : CResString(63239);
  t.strStopBits = (word & 0x08) ? "2" : "1";
  return t;
}

wxString g_fDeviceAddressText(uint32_t a) {
  return wxString::Format("%u.%u.%u.%u", a >> 24, (a >> 16) & 0xFF, (a >> 8) & 0xFF, a & 0xFF);
}

bool g_fIsDeviceAddress(uint32_t address) { return address != 0 && address != 0xFFFFFFFFu; }

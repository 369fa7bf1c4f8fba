// The texts the controller information dialog shows, decoded from the
// record the controller reports.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/link/LinkTypes.h"

// The model's text of a code in a group ("ExpModType", "CommModType",
// "RunState", "BatteryState"); empty when no model matched the record.
using RunInfoLookup = std::function<bool(const wxString& group, int code, wxString* text)>;

// Below 0x8000 the version in hundredths ("1.23"), else "B<hh>D<ll>".
wxString g_fControllerVersionText(uint16_t version);

struct tagModuleRow {
  wxString strNumber, strType, strInput, strOutput, strVersion, strState;
};
// The expansion modules in slot order, then the communication modules; one
// row counter from 0 runs over both. Empty slots (0) give no row.
std::vector<tagModuleRow> g_fModuleRows(const tagZRDInfo& info, const RunInfoLookup& lookup);

struct tagPortTexts {
  wxString strProtocol, strBaud, strDataBits, strParity, strStopBits;
};
// A serial port configuration word; baud code 5 means 1200 on type id 10.
tagPortTexts g_fPortTexts(uint16_t word, uint8_t typeId);

// "a.b.c.d", most significant byte first.
wxString g_fDeviceAddressText(uint32_t address);
// A controller without a network port reports 0.0.0.0; neither that nor the
// broadcast address is a device address worth keeping.
bool g_fIsDeviceAddress(uint32_t address);

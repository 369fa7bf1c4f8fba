// What the connection page edits: the network link kind (link codes 3-7,
// shown in this order in the connection list), the controller's address and
// its port.
#pragma once
#include <wx/string.h>

#include "platform/datamodel/link/LinkRecords.h"

constexpr int kNetworkLinkKinds = 5;

// The list row of a link code; codes that are no network link open on row 0.
int g_fNetworkLinkRow(int linkCode);
int g_fNetworkLinkCode(int row);

enum class EnumLinkChoiceError { None, Address, Port };

// Writes the page's address text and port text into `record` and the row's
// link code into `linkCode` (row -1 keeps it). The address bytes present in
// the text change; `ipStr` then shows the whole address. Nothing changes on
// an error.
EnumLinkChoiceError g_fApplyNetworkLinkChoice(const wxString& addressText, const wxString& portText, int row,
                                              tagSocketInfo* record, int* linkCode);

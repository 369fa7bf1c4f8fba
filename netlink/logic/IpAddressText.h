// Dotted IPv4 texts as the address fields show them: up to four decimal
// parts, each 0-255.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

// The parts of `text` split at "."; false when a part is not a decimal
// number of 0-255 (an empty text gives no parts). A blank part counts as 0,
// as an address field left empty.
bool g_fParseIpParts(const wxString& text, std::vector<uint8_t>* parts);
wxString g_fDottedAddress(const uint8_t bytes[4]);
// The four bytes of a full address text; false for anything else.
bool g_fParseFullAddress(const wxString& text, uint8_t bytes[4]);
// The mask the address class suggests: 1-127 255.0.0.0, 128-191
// 255.255.0.0, 192-223 255.255.255.0; false for 0 and 224-255.
bool g_fProposeSubnetMask(uint8_t firstOctet, uint8_t mask[4]);

/*
 * Converts between dotted address text and bytes. g_fParseIpParts accepts any number of parts, and
 * g_fParseFullAddress adds the demand for exactly four.
 */
#include "netlink/logic/IpAddressText.h"

#include <wx/tokenzr.h>

bool g_fParseIpParts(const wxString& text, std::vector<uint8_t>* parts) {
  parts->clear();
  if (text.empty()) return true;
  for (const wxString& part : wxSplit(text, '.', '\0')) {
    const wxString trimmed = wxString(part).Trim().Trim(false);
    unsigned long value = 0;
    // A blank part skips the number checks and keeps the value 0. On a refusal the parts read
    // before the bad one stay in `parts`.
    if (!trimmed.empty() && (!trimmed.IsNumber() || !trimmed.ToULong(&value) || value > 255)) return false;
    parts->push_back(static_cast<uint8_t>(value));
  }
  return true;
}

wxString g_fDottedAddress(const uint8_t bytes[4]) {
  return wxString::Format("%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool g_fParseFullAddress(const wxString& text, uint8_t bytes[4]) {
  std::vector<uint8_t> parts;
  if (!g_fParseIpParts(text, &parts) || parts.size() != 4) return false;
  for (int i = 0; i < 4; ++i) bytes[i] = parts[i];
  return true;
}

bool g_fProposeSubnetMask(uint8_t firstOctet, uint8_t mask[4]) {
  int wholeBytes = 0;
  if (firstOctet >= 1 && firstOctet <= 127)
    wholeBytes = 1;
  else if (firstOctet >= 128 && firstOctet <= 191)
    wholeBytes = 2;
  else if (firstOctet >= 192 && firstOctet <= 223)
    wholeBytes = 3;
  else
    return false;
  // For 172, wholeBytes is 2, which gives 255.255.0.0.
  for (int i = 0; i < 4; ++i) mask[i] = i < wholeBytes ? 255 : 0;
  return true;
}

/*
 * Maps link codes to list rows by their distance from LINK_MODBUS_TCP, and stores the connection
 * page's values in a socket record. g_fApplyNetworkLinkChoice makes all its checks before its
 * first write, which is what keeps the record and link code intact on an error.
 */
#include "netlink/logic/NetworkLinkChoice.h"

#include <cstring>
#include <vector>

#include "netlink/logic/IpAddressText.h"
#include "platform/link/LinkTypes.h"

int g_fNetworkLinkRow(int linkCode) {
  const int row = linkCode - LINK_MODBUS_TCP;
  return row >= 0 && row < kNetworkLinkKinds ? row : 0;
}

int g_fNetworkLinkCode(int row) { return LINK_MODBUS_TCP + row; }

EnumLinkChoiceError g_fApplyNetworkLinkChoice(const wxString& addressText, const wxString& portText, int row,
                                              tagSocketInfo* record, int* linkCode) {
  std::vector<uint8_t> parts;
  if (!g_fParseIpParts(addressText, &parts)) return EnumLinkChoiceError::Address;
  unsigned long port = 0;
  const wxString trimmedPort = wxString(portText).Trim().Trim(false);
  if (!trimmedPort.IsNumber() || !trimmedPort.ToULong(&port) || port < 1 || port > 65535)
    return EnumLinkChoiceError::Port;
  for (std::size_t i = 0; i < parts.size() && i < 4; ++i) record->Address[i] = parts[i];
  // The text is rebuilt from the merged bytes, not copied from the input, because a short input
  // replaces only the leading bytes.
  const std::string text = g_fDottedAddress(record->Address).utf8_string();
  std::strncpy(record->ipStr, text.c_str(), sizeof record->ipStr - 1);
  record->ipStr[sizeof record->ipStr - 1] = '\0';
  record->nPort = static_cast<int32_t>(port);
  if (row >= 0 && row < kNetworkLinkKinds) *linkCode = g_fNetworkLinkCode(row);
  return EnumLinkChoiceError::None;
}

#include "sysblock/logic/EthernetLogic.h"

#include <algorithm>
#include <string>

#include "netlink/logic/IpAddressText.h"
#include "platform/datamodel/sysblock/EthernetPassword.h"

namespace {

constexpr std::size_t kServerNameBytes = 256;

wxString AddressText(const uint16_t words[4]) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(words[0]), static_cast<uint8_t>(words[1]),
                            static_cast<uint8_t>(words[2]), static_cast<uint8_t>(words[3])};
  if (!bytes[0] && !bytes[1] && !bytes[2] && !bytes[3]) return "";
  return g_fDottedAddress(bytes);
}

bool ReadAddress(const wxString& text, uint8_t bytes[4]) {
  if (text.empty()) {
    std::fill(bytes, bytes + 4, 0);
    return true;
  }
  return g_fParseFullAddress(text, bytes);
}

void WriteAddress(const uint8_t bytes[4], uint16_t words[4]) { std::copy(bytes, bytes + 4, words); }

}  // namespace

void CEthernetLogic::Load(const tagSysBlockInfo& info) { m_region = info.bytes.ethernet; }

void CEthernetLogic::Commit(tagSysBlockInfo& info) const {
  if (CanEdit()) info.bytes.ethernet = m_region;
}

tagEthernetGeneral CEthernetLogic::General() const {
  tagEthernetGeneral g;
  g.nProtocol = m_region.wProtocol <= 4 ? m_region.wProtocol : -1;
  g.nStation = m_region.wStation >= 1 && m_region.wStation <= kEthernetStations ? m_region.wStation : 1;
  g.nAddressMode = m_region.wAddressMode;
  g.strIp = AddressText(m_region.wIp);
  g.strMask = AddressText(m_region.wMask);
  g.strGateway = AddressText(m_region.wGateway);
  return g;
}

bool CEthernetLogic::SetGeneral(const tagEthernetGeneral& g) {
  uint8_t ip[4], mask[4], gateway[4];
  if (!ReadAddress(g.strIp, ip) || !ReadAddress(g.strMask, mask) || !ReadAddress(g.strGateway, gateway))
    return false;
  if (g.nProtocol >= 0 && g.nProtocol <= 4) m_region.wProtocol = static_cast<uint16_t>(g.nProtocol);
  if (g.nStation >= 1 && g.nStation <= kEthernetStations) m_region.wStation = static_cast<uint16_t>(g.nStation);
  if (g.nAddressMode == 0 || g.nAddressMode == 1) m_region.wAddressMode = static_cast<uint16_t>(g.nAddressMode);
  // An unknown stored mode showed no addresses and chose none: they stay.
  if (g.nAddressMode == 0 || g.nAddressMode == 1) {
    WriteAddress(ip, m_region.wIp);
    WriteAddress(mask, m_region.wMask);
    WriteAddress(gateway, m_region.wGateway);
  }
  return true;
}

tagEthernetRemote CEthernetLogic::Remote() const {
  tagEthernetRemote r;
  r.bRemote = m_region.wRemoteEnabled != 0;
  r.bSafeMode = m_region.wSafeMode != 0;
  r.strServerIp = AddressText(m_region.wServerIp);
  std::string name;
  const std::size_t length = std::min<std::size_t>(m_region.wServerNameLength, kServerNameBytes);
  for (std::size_t i = 0; i < length; ++i) name.push_back(static_cast<char>(m_region.nServerName[i] & 0xFF));
  r.strServerName = wxString::FromUTF8(name);
  if (r.strServerName.empty() && !name.empty()) r.strServerName = wxString::From8BitData(name.data(), name.size());
  r.bHasPassword = g_fHasEthernetPassword(m_region);
  return r;
}

bool CEthernetLogic::SetRemote(const tagEthernetRemote& r, const wxString& typedPassword) {
  uint8_t server[4];
  if (!ReadAddress(r.strServerIp, server)) return false;
  std::string name = r.strServerName.utf8_string();
  if (name.size() > kServerNameBytes) {
    name.resize(kServerNameBytes);
    // Never end inside a character.
    while (!name.empty() && wxString::FromUTF8(name).empty()) name.pop_back();
  }
  tagEthernetRegion next = m_region;
  if (!typedPassword.empty() && !g_fSetEthernetPassword(&next, typedPassword.utf8_string())) return false;
  next.wRemoteEnabled = r.bRemote ? 1 : 0;
  next.wSafeMode = r.bSafeMode ? 1 : 0;
  WriteAddress(server, next.wServerIp);
  next.wServerNameLength = static_cast<uint16_t>(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) next.nServerName[i] = static_cast<int8_t>(name[i]);
  m_region = next;
  return true;
}

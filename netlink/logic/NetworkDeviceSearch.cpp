/*
 * Searches from each local IPv4 address in turn and gathers the answers into one ordered list. In
 * g_fSearchNetworks, g_fSearchOverUdp collects the raw answers of one network and
 * g_fAddSearchAnswers turns the valid ones into records. g_fOrderFoundDevices runs once after the
 * last network, because the same device may have answered more than one of the searches.
 */
#include "netlink/logic/NetworkDeviceSearch.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>

#include "netlink/logic/IpAddressText.h"
#include "platform/link/DeviceSearch.h"

namespace {

// The cast holds only for an AF_INET address, which g_fLocalNetworks checks before calling.
uint32_t HostOrder(const sockaddr* a) { return ntohl(reinterpret_cast<const sockaddr_in*>(a)->sin_addr.s_addr); }

uint32_t AddressValue(const tagSocketInfo& device) {
  uint8_t b[4] = {};
  // An address text that does not have four valid parts counts as 0 and so sorts to the front.
  if (!g_fParseFullAddress(wxString::FromUTF8(device.ipStr), b)) return 0;
  return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

wxString Dotted(uint32_t a) {
  const uint8_t b[4] = {static_cast<uint8_t>(a >> 24), static_cast<uint8_t>(a >> 16), static_cast<uint8_t>(a >> 8),
                        static_cast<uint8_t>(a)};
  return g_fDottedAddress(b);
}

}  // namespace

std::vector<tagLocalNetwork> g_fLocalNetworks() {
  std::vector<tagLocalNetwork> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    // getifaddrs may list an interface with a null ifa_addr, so that test has to come first.
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)) continue;
    tagLocalNetwork network;
    network.nAddress = HostOrder(i->ifa_addr);
    // Without a netmask all bits count as network bits, and Broadcast() then gives the address
    // itself.
    network.nMask = i->ifa_netmask ? HostOrder(i->ifa_netmask) : 0xFFFFFFFF;
    out.push_back(network);
  }
  freeifaddrs(list);
  return out;
}

std::size_t g_fAddSearchAnswers(const std::vector<std::vector<uint8_t>>& answers,
                                std::vector<tagSocketInfo>* devices) {
  std::size_t added = 0;
  for (const auto& answer : answers) {
    tagSocketInfo device;
    if (!g_fCheckSearchFrame(answer) || !g_fParseSearchAnswer(answer, &device)) continue;
    devices->push_back(device);
    ++added;
  }
  return added;
}

void g_fOrderFoundDevices(std::vector<tagSocketInfo>* devices) {
  const auto before = [](const tagSocketInfo& a, const tagSocketInfo& b) {
    const uint32_t ia = AddressValue(a), ib = AddressValue(b);
    if (ia != ib) return ia < ib;
    return std::strcmp(a.macStr, b.macStr) < 0;
  };
  const auto same = [](const tagSocketInfo& a, const tagSocketInfo& b) {
    return std::strcmp(a.ipStr, b.ipStr) == 0 && std::strcmp(a.macStr, b.macStr) == 0;
  };
  std::stable_sort(devices->begin(), devices->end(), before);
  // std::unique removes only neighbouring repeats, so the sort by address and MAC must come first.
  devices->erase(std::unique(devices->begin(), devices->end(), same), devices->end());
}

tagSearchOutcome g_fSearchNetworks(const std::vector<tagLocalNetwork>& networks, int windowMs) {
  tagSearchOutcome outcome;
  for (const tagLocalNetwork& network : networks) {
    std::vector<std::vector<uint8_t>> answers;
    if (!g_fSearchOverUdp(network.nAddress, network.Broadcast(), windowMs, kMaxSearchAnswers, &answers)) {
      outcome.unopened.push_back(Dotted(network.nAddress));
      continue;
    }
    g_fAddSearchAnswers(answers, &outcome.devices);
  }
  g_fOrderFoundDevices(&outcome.devices);
  // Only the device list decides the status; addresses in `unopened` do not change it.
  outcome.nStatusId = outcome.devices.empty() ? kSearchTimeoutStatusId : kSearchFoundStatusId;
  return outcome;
}

// The network device search with one responder answering as 200 controllers
// on loopback: the time until the list is filled (the receive window plus
// the parsing) and how many answers are parsed per second.
#include <wx/init.h>

#include <chrono>
#include <cstdio>

#include "netlink/logic/NetworkDeviceSearch.h"
#include "netlink/tests/ScriptedSearchResponder.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/DeviceSearch.h"

// Runs one search against a scripted responder, then parses the same prepared answers over and
// over without the network to get a rate. The exit code is 0 only if the search listed all 200
// devices; neither timing affects it.
int main() {
  wxInitializer toolkit;
  ScopedSettingsFolder settings;
  constexpr int kDevices = 200;
  constexpr int kWindowMs = 300;
  std::vector<std::vector<uint8_t>> answers;
  for (int i = 0; i < kDevices; ++i) {
    // The last two bytes carry i, so each answer has a hardware address of its own: i = 199 ends
    // in 00 C7.
    const uint8_t mac[6] = {0x02, 0x00, 0x00, 0x00, static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)};
    answers.push_back(g_fMakeSearchAnswer(mac, 0x0A000000u + 1 + i, 0xFFFFFF00, 0x0A000001));
  }
  ScriptedResponder responder(answers);
  // The responder's port is known only once it exists, and it must be in the settings before the
  // search starts.
  CResourceCenter::m_pSimpleDatas->Write(kLinkSearchPortSetting, responder.Port());

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const tagSearchOutcome outcome = g_fSearchNetworks({{0x7F000001, 0xFF000000}}, kWindowMs);
  const double searchMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  std::printf("devices listed: %zu of %d\n", outcome.devices.size(), kDevices);
  std::printf("search until the list is filled: %.1f ms (receive window %d ms)\n", searchMs, kWindowMs);

  constexpr int kRounds = 2000;
  std::size_t parsed = 0;
  const auto parseStart = Clock::now();
  for (int r = 0; r < kRounds; ++r) {
    // A new list each round keeps devices from earlier rounds out of the parsing and the ordering;
    // the rounds handle 2000 * 200 = 400,000 answers.
    std::vector<tagSocketInfo> devices;
    parsed += g_fAddSearchAnswers(answers, &devices);
    g_fOrderFoundDevices(&devices);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - parseStart).count();
  std::printf("answers parsed and ordered: %.0f per second\n", parsed / seconds);
  return outcome.devices.size() == static_cast<std::size_t>(kDevices) ? 0 : 1;
}

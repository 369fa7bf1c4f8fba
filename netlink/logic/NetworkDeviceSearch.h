// Searching the networks for controllers: one broadcast from every local
// address, answers checked one by one, devices listed once each, ordered by
// address, then MAC.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "platform/datamodel/link/LinkRecords.h"

struct tagLocalNetwork {
  uint32_t nAddress = 0;  // first byte most significant
  uint32_t nMask = 0;
  uint32_t Broadcast() const { return nAddress | ~nMask; }
};

// The IPv4 addresses of the interfaces that are up, loopback included.
std::vector<tagLocalNetwork> g_fLocalNetworks();

// Appends the devices of the answers that pass their check word and hold a
// whole device record; any other answer is skipped. Returns how many were
// added.
std::size_t g_fAddSearchAnswers(const std::vector<std::vector<uint8_t>>& answers,
                                std::vector<tagSocketInfo>* devices);
// Orders by address (numerically), then MAC, and drops repeats of both.
void g_fOrderFoundDevices(std::vector<tagSocketInfo>* devices);

struct tagSearchOutcome {
  std::vector<tagSocketInfo> devices;   // ordered, each once
  std::vector<wxString> unopened;       // local addresses whose socket could not be opened
  int nStatusId = 0;                    // 153 found, 151 nothing
};

constexpr int kSearchingStatusId = 150;
constexpr int kSearchTimeoutStatusId = 151;
constexpr int kSearchFoundStatusId = 153;
constexpr int kNoUsbDeviceStatusId = 157;
// Enough for every controller of a large network; the receive window ends the wait.
constexpr std::size_t kMaxSearchAnswers = 4096;

// The search over the given local networks; `windowMs` is how long each
// waits for answers.
tagSearchOutcome g_fSearchNetworks(const std::vector<tagLocalNetwork>& networks, int windowMs);

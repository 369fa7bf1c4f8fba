// The simulated controller's boot loader: the controller side of the
// firmware update protocol (docs/FIRMWARE_UPDATE.md), shared by every port of
// the server, since the controller restarts into it and is reached anew.
// It answers the identification always; the boot loader and the transfer
// only with the mode switch at "TM". An image whose digest holds is kept,
// and its first four bytes (version kind and version, two 16-bit words) are
// what the identification reports from then on.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/link/FirmwareUpdateFrames.h"
#include "platform/link/sim/server/FaultPlan.h"

struct tagSimBootLoaderOptions {
  bool bModeSwitchTM = false;
  uint8_t nModelBits = 0x02;
  uint16_t nCapacityKiB = 2048;
  uint8_t nVersionKind = 1;   // "V"
  uint16_t nVersion = 100;    // V1.00
  uint8_t nStation = 0x01;    // what the boot answer names
};

// The model bits of a series: HX5S 1, HX5E 2, others 4.
uint8_t g_fSimModelBits(const wxString& series);

struct tagSimBootAnswer {
  std::vector<uint8_t> bytes;  // empty: no answer
  int nNewBaud = 0;            // the terminal's speed after the answer is out (0: unchanged)
};

class CSimBootLoader {
 public:
  explicit CSimBootLoader(tagFaultPlan& faults) : m_faults(faults) {}
  void Configure(const tagSimBootLoaderOptions& options);
  uint8_t Station() const;
  // Answers one request; `serialLine`: it came over the terminal, where
  // the handshake is served.
  tagSimBootAnswer Answer(const tagFwRequest& request, bool serialLine);
  // Bytes read on the terminal at another speed than its own: when they
  // begin with the switch frame that follows an answered probe, the frame
  // was sent at the old speed before the computer changed the line (a
  // pseudo-terminal takes the new speed for bytes already written). Gives
  // the frame's length, 0 otherwise.
  std::size_t TakeSwitchFrame(std::span<const uint8_t> bytes);

  // What the controller keeps: the last image whose digest held.
  std::vector<uint8_t> InstalledImage() const;
  bool InBootLoader() const;

 private:
  std::vector<uint8_t> InfoReply() const;
  std::vector<uint8_t> Scripted(EnumSimBootStep step, std::vector<uint8_t> answer, bool* taken);

  tagFaultPlan& m_faults;
  mutable std::mutex m_lock;  // the server's thread answers; tests look at the state
  tagSimBootLoaderOptions m_options;
  bool m_bInBoot = false;
  bool m_bHeader = false;
  bool m_bVerified = false;
  uint32_t m_nExpected = 0;
  std::vector<uint8_t> m_received;
  std::vector<uint8_t> m_installed;
  bool m_bSwitchExpected = false;
  int m_nReturnBaud = 0;
};

/*
 * Answers parsed firmware update requests as a small state machine: a boot request enters the boot
 * loader, a header announces the length, pieces fill m_received, a verification checks the length,
 * and a matching digest moves the bytes to m_installed. Each answer that has bytes goes through
 * Scripted, which may spoil it and reports whether the request counts. The public methods of the
 * class take m_lock, while the private helpers rely on Answer already holding it. Speed changes on
 * the serial line run beside this, through m_bSwitchExpected and m_nReturnBaud.
 */
#include "platform/link/sim/server/SimBootLoader.h"

#include <md5.h>

#include <algorithm>

// The comparison ignores case, so "hx5s" also gives 1; an empty or unknown series falls through to
// 4.
uint8_t g_fSimModelBits(const wxString& series) {
  if (series.CmpNoCase("HX5S") == 0) return 0x01;
  if (series.CmpNoCase("HX5E") == 0) return 0x02;
  return 0x04;
}

// Replaces the options whole, including a version taken over from an installed image; a transfer
// under way keeps its state.
void CSimBootLoader::Configure(const tagSimBootLoaderOptions& options) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_options = options;
}

uint8_t CSimBootLoader::Station() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_options.nStation;
}

std::vector<uint8_t> CSimBootLoader::InstalledImage() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_installed;
}

bool CSimBootLoader::InBootLoader() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_bInBoot;
}

// Must not take m_lock: Answer calls it with the lock held, and std::mutex is not recursive. A
// fault value of 0 is reported as it is, since only negative ones mean the truth.
std::vector<uint8_t> CSimBootLoader::InfoReply() const {
  const int state = m_faults.bootLoader.nReportState.load();
  const int model = m_faults.bootLoader.nReportModelBits.load();
  return g_fFwInfoReply(model >= 0 ? static_cast<uint8_t>(model) : m_options.nModelBits, m_options.nVersionKind,
                        m_options.nVersion, m_options.nCapacityKiB,
                        state >= 0 ? static_cast<uint8_t>(state) : (m_options.bModeSwitchTM ? kFwUpdateState : 1));
}

// The answer as the step's script says; `taken` tells whether the request
// counts (only a right answer changes the controller).
std::vector<uint8_t> CSimBootLoader::Scripted(EnumSimBootStep step, std::vector<uint8_t> answer, bool* taken) {
  const char letter = m_faults.bootLoader.Next(step);
  *taken = letter == 'A';
  if (letter == 'S') return {};
  if (letter == 'I' && answer.size() >= 2) answer.back() ^= 0xFF;
  // Only station answers can carry a refusal; another answer under 'R' goes out unaltered, yet its
  // request still does not count.
  if (letter == 'R' && answer.size() == kFwStationAnswerBytes) {
    answer = g_fFwStationAnswer(answer[0], answer[1], kFwRefused);
  }
  return answer;
}

tagSimBootAnswer CSimBootLoader::Answer(const tagFwRequest& request, bool serialLine) {
  std::lock_guard<std::mutex> guard(m_lock);
  tagSimBootAnswer out;
  bool taken = false;
  const uint8_t station = m_options.nStation;
  switch (request.kind) {
    case FW_REQUEST_INFO:
      out.bytes = Scripted(SIM_BOOT_INFO, InfoReply(), &taken);
      break;
    case FW_REQUEST_BOOT:
      if (!m_options.bModeSwitchTM) break;  // outside "TM" the boot request means nothing
      // Every boot request accepted here drops a half-done transfer, even one whose answer the
      // script then spoils; m_installed stays.
      m_bHeader = m_bVerified = false;
      m_received.clear();
      // The running firmware restarts into the boot loader without a word;
      // the boot loader answers every boot request after that.
      if (!std::exchange(m_bInBoot, true)) break;
      out.bytes = Scripted(SIM_BOOT_ENTER, g_fFwBootAnswer(station), &taken);
      break;
    case FW_REQUEST_HEADER: {
      if (!m_bInBoot || !request.bValid) break;  // damaged: dropped unanswered
      // With 2048 KiB the largest length accepted is 2097152 bytes; 0 and 2097153 are refused.
      const bool fits = request.nValue > 0 && request.nValue <= uint32_t{m_options.nCapacityKiB} * 1024;
      out.bytes = Scripted(SIM_BOOT_HEADER,
                           g_fFwStationAnswer(station, kFwHeaderCommand, fits ? kFwAcknowledged : kFwRefused), &taken);
      // A refusal that counts also closes the previous transfer: m_bHeader turns false, so pieces
      // are refused until a good header arrives.
      if (taken) {
        m_bHeader = fits;
        m_bVerified = false;
        m_nExpected = fits ? request.nValue : 0;
        m_received.clear();
        m_received.reserve(m_nExpected);
      }
      break;
    }
    case FW_REQUEST_PIECE: {
      if (!m_bInBoot) break;
      // A damaged piece, or one past the announced length, is refused and sent again.
      const bool fits = m_bHeader && request.bValid && m_received.size() + request.payload.size() <= m_nExpected;
      out.bytes = Scripted(SIM_BOOT_PIECE,
                           g_fFwStationAnswer(station, kFwPieceCommand, fits ? kFwAcknowledged : kFwRefused), &taken);
      // Appending only when the answer went out right keeps a resent piece from being stored
      // twice. With 1000 bytes announced and 900 held, a piece of 100 fits and one of 101 does
      // not.
      if (taken && fits) m_received.insert(m_received.end(), request.payload.begin(), request.payload.end());
      break;
    }
    case FW_REQUEST_VERIFY: {
      if (!m_bInBoot) break;
      const bool whole = m_bHeader && request.bValid && m_received.size() == m_nExpected;
      out.bytes = Scripted(SIM_BOOT_VERIFY,
                           g_fFwStationAnswer(station, kFwPieceCommand, whole ? kFwVerified : kFwRefused), &taken);
      // Assigned on every verification, so a short image or a spoiled answer also withdraws an
      // earlier success.
      m_bVerified = taken && whole;
      break;
    }
    case FW_REQUEST_DIGEST: {
      if (!m_bInBoot || !request.bValid) break;
      std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
      MD5_CTX context;
      MD5Init(&context);
      MD5Update(&context, m_received.data(), m_received.size());
      MD5Final(digest.data(), &context);
      // The four-iterator std::equal compares lengths too, so a payload of another size than the
      // digest fails without being read past its end.
      const bool holds = m_bVerified && std::equal(digest.begin(), digest.end(), request.payload.begin(),
                                                   request.payload.end());
      out.bytes = Scripted(SIM_BOOT_DIGEST,
                           g_fFwStationAnswer(station, kFwDigestCommand, holds ? kFwAcknowledged : kFwRefused), &taken);
      if (taken && holds) {
        // The controller restarts with the new firmware, which names its version.
        m_installed = std::move(m_received);
        // A moved-from vector has an unspecified content, so it is emptied explicitly.
        m_received.clear();
        if (m_installed.size() >= 4) {
          m_options.nVersionKind = m_installed[0];
          // Low byte first: an image beginning 01 00 64 00 gives kind 1 and version 0x64, which is
          // 100. A shorter image leaves the reported version alone.
          m_options.nVersion = static_cast<uint16_t>(m_installed[2] | m_installed[3] << 8);
        }
        m_bInBoot = m_bHeader = m_bVerified = false;
      }
      break;
    }
    case FW_REQUEST_PROBE:
      if (!serialLine) break;
      out.bytes = Scripted(SIM_BOOT_PROBE, g_fFwProbeAnswer(), &taken);
      m_bSwitchExpected = taken;
      break;
    case FW_REQUEST_SWITCH:
      if (!serialLine) break;
      // The switch frame arrived as an ordinary request, so TakeSwitchFrame must no longer look
      // for it.
      m_bSwitchExpected = false;
      out.nNewBaud = kFwUpdateBaud;
      break;
    case FW_REQUEST_RETURN:
      if (!serialLine || !request.bValid || (request.nValue != 9600 && request.nValue != 19200)) break;
      out.bytes = Scripted(SIM_BOOT_PROBE, g_fFwProbeAnswer(), &taken);
      // Only remembered here; the speed changes at the closing request, which takes the value once
      // and leaves 0, meaning unchanged.
      m_nReturnBaud = taken ? static_cast<int>(request.nValue) : 0;
      break;
    case FW_REQUEST_CLOSING:
      if (!serialLine) break;
      out.nNewBaud = std::exchange(m_nReturnBaud, 0);
      break;
    case FW_REQUEST_NONE:
    case FW_REQUEST_INCOMPLETE:
      break;
  }
  return out;
}

std::size_t CSimBootLoader::TakeSwitchFrame(std::span<const uint8_t> bytes) {
  std::lock_guard<std::mutex> guard(m_lock);
  static const std::vector<uint8_t> frame = g_fFwSwitchFrame();
  // Too few bytes give 0 but keep the expectation, so the caller can try again with more.
  if (!m_bSwitchExpected || bytes.size() < frame.size() || !std::equal(frame.begin(), frame.end(), bytes.begin()))
    return 0;
  m_bSwitchExpected = false;
  return frame.size();
}

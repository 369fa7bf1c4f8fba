/*
 * Takes a controller through a firmware update over one link, step by step on the calling thread.
 * Execute chains the steps and stops at the first that returns false; a step that talks to the
 * controller sends a frame, judges the answer and reports a protocol failure itself. The steps
 * share m_link, which is closed and reopened around the controller's restarts, and the record in
 * m_setup, whose baud the serial probe rewrites. The station learned on entering the boot loader
 * goes into the piece, verification and digest frames, so the order of the steps is fixed.
 */
#include "online/firmware/FirmwareUpdateRun.h"

#include <chrono>
#include <thread>

#include "online/firmware/FirmwareIdentification.h"
#include "platform/link/FirmwareUpdateFrames.h"
#include "platform/link/LinkSettings.h"

namespace {
constexpr int kFirmwareProbeBauds[] = {115200, 19200, 9600};
constexpr int kFirmwareProbesPerBaud = 3;
constexpr int kFirmwareInfoAttempts = 20;
constexpr int kFirmwareBootAttempts = 100;

bool FwAtLeast(std::span<const uint8_t> bytes, std::size_t size) { return bytes.size() >= size; }

// A valid 7-byte answer to `command`: its code, or -1 for anything else.
int FwStationAnswerCode(std::span<const uint8_t> answer, uint8_t command) {
  // The length is tested first, so bytes 1 and 4 exist when they are read. An empty answer after a
  // time-out also gives -1, so SendPiece counts silence and garbage alike.
  if (answer.size() != kFwStationAnswerBytes || !g_fFwIsValid(answer) || answer[1] != command) return -1;
  return answer[4];
}
}  // namespace

// The setup is copied because ProbeSerial changes the baud in it; the image is only referenced and
// must outlive the run.
CFirmwareUpdateRun::CFirmwareUpdateRun(IFirmwareStatusSink& dialog, const tagFirmwareRunSetup& setup,
                                       const tagFirmwareImage& image)
    : m_dialog(dialog), m_setup(setup), m_image(image) {}

int CFirmwareUpdateRun::Report(int code) {
  tagFirmwareStatus status;
  status.nCode = code;
  return m_dialog.SendStatus(status);
}

void CFirmwareUpdateRun::Pause(int milliseconds) const {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool CFirmwareUpdateRun::Open() {
  // Released first, so the old link is gone before the same port or device is opened again.
  m_link.reset();
  const tagFirmwareLinkOpeners& o = m_setup.openers;
  if (const auto* serial = std::get_if<tagSerialInfo>(&m_setup.record)) {
    if (o.serial) m_link = o.serial(g_fComPortDevice(serial->nPort), serial->nBaud);
  } else if (const auto* socket = std::get_if<tagSocketInfo>(&m_setup.record)) {
    // First byte highest: bytes 1, 2, 3, 4 give 0x01020304.
    const uint32_t address = uint32_t{socket->Address[0]} << 24 | uint32_t{socket->Address[1]} << 16 |
                             uint32_t{socket->Address[2]} << 8 | socket->Address[3];
    // TCP and UDP share one record type, so only the kind tells them apart.
    if (m_setup.kind == FIRMWARE_LINK_UDP) {
      if (o.udp) m_link = o.udp(address, socket->nPort);
    } else if (o.tcp) {
      m_link = o.tcp(address, socket->nPort);
    }
  } else if (const auto* usb = std::get_if<tagUsbInfo>(&m_setup.record)) {
    if (o.usb) m_link = o.usb(wxString::FromUTF8(usb->serialNumber));
  }
  return m_link != nullptr;
}

bool CFirmwareUpdateRun::OpenOrReport() {
  if (Open()) return true;
  switch (m_setup.kind) {
    case FIRMWARE_LINK_SERIAL: Report(FIRMWARE_SERIAL_OPEN_FAILED); break;
    case FIRMWARE_LINK_USB: Report(FIRMWARE_USB_OPEN_FAILED); break;
    case FIRMWARE_LINK_TCP:
    case FIRMWARE_LINK_UDP: Report(FIRMWARE_NET_OPEN_FAILED); break;
  }
  return false;
}

void CFirmwareUpdateRun::Close() { m_link.reset(); }

bool CFirmwareUpdateRun::Send(const std::vector<uint8_t>& frame) {
  // Kept for Read, which allows time for these bytes to leave over a slow line.
  m_lastSent = frame.size();
  if (!m_link) return false;
  // An answer that came late to an earlier request must not pass for this one's.
  m_link->DiscardInput();
  return m_link->Send(frame.data(), frame.size());
}

std::vector<uint8_t> CFirmwareUpdateRun::Read(std::size_t most, int timeoutMs,
                                              const std::function<bool(std::span<const uint8_t>)>& whole) {
  std::vector<uint8_t> got;
  if (!m_link) return got;
  int allowance = 0;
  // A line with a known rate gets extra time for the last frame and a full buffer. With 8 bytes
  // sent, most = 32 and 960 bytes per second, 40 * 1000 / 960 gives 41, plus 1 for the rounding:
  // 42 ms on top of the time-out.
  if (const int rate = m_link->LineBytesPerSecond(); rate > 0)
    allowance = static_cast<int>((m_lastSent + most) * 1000 / static_cast<std::size_t>(rate)) + 1;
  // One deadline covers all receives: each gets only the time left, so an answer that trickles in
  // does not restart the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs + allowance);
  got.resize(most);
  std::size_t size = 0;
  while (size < most) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const int n = m_link->Receive(got.data() + size, most - size, static_cast<int>(std::max<int64_t>(left.count(), 0)));
    // Silence or a link failure ends the read with the bytes so far, perhaps none; callers must
    // test the answer for completeness themselves.
    if (n <= 0) break;
    size += static_cast<std::size_t>(n);
    if (whole(std::span<const uint8_t>(got.data(), size))) break;
  }
  got.resize(size);
  return got;
}

// Tries each baud three times, at most nine probes, and takes only an exact match as an answer.
// The record must hold a tagSerialInfo, or std::get throws. A port that does not open ends the
// search at once, since another baud would use the same port.
bool CFirmwareUpdateRun::ProbeSerial() {
  auto& serial = std::get<tagSerialInfo>(m_setup.record);
  const std::vector<uint8_t> probe = g_fFwProbe(), expected = g_fFwProbeAnswer();
  for (const int baud : kFirmwareProbeBauds) {
    serial.nBaud = baud;
    if (!Open()) {
      Report(FIRMWARE_SERIAL_OPEN_FAILED);
      return false;
    }
    for (int attempt = 0; attempt < kFirmwareProbesPerBaud; ++attempt) {
      Send(probe);
      Pause(m_setup.timing.nProbeWaitMs);
      const std::vector<uint8_t> answer =
          Read(32, m_setup.timing.nProbeReadMs, [&](std::span<const uint8_t> b) { return FwAtLeast(b, expected.size()); });
      if (answer == expected) {
        // Remembered for RestoreSerialBaud; the record itself now takes the update baud, so every
        // later Open uses that one.
        m_probeBaud = baud;
        Send(g_fFwSwitchFrame());
        Close();
        serial.nBaud = kFwUpdateBaud;
        return true;
      }
    }
    Close();
  }
  Report(FIRMWARE_NO_RESPONSE);
  return false;
}

void CFirmwareUpdateRun::RestoreSerialBaud() {
  // Zero means no probe succeeded, so there is no switched controller to bring back.
  if (m_setup.kind != FIRMWARE_LINK_SERIAL || m_probeBaud == 0) return;
  // A failed run may have ended with the link closed; it is reopened at the update baud, which the
  // record still holds.
  if (!m_link) Open();
  // A controller found at 115200 gets no return frame.
  if (m_probeBaud == 9600 || m_probeBaud == 19200) Send(g_fFwReturnFrame(m_probeBaud));
  const std::vector<uint8_t> expected = g_fFwProbeAnswer();
  const std::vector<uint8_t> answer =
      Read(32, m_setup.timing.nReturnReadMs, [&](std::span<const uint8_t> b) { return FwAtLeast(b, expected.size()); });
  if (answer == expected) Send(g_fFwClosingFrame());
  Close();
}

// Asks until a valid reply comes or 20 attempts are used up; a failed send uses up an attempt too.
// True needs the dialog's answer 0, so after the update a dialog that rejects the reply also
// prevents the success report.
bool CFirmwareUpdateRun::RequestInfo(bool afterUpdate) {
  const std::vector<uint8_t> request = g_fFwInfoRequest();
  for (int attempt = 0; attempt < kFirmwareInfoAttempts; ++attempt) {
    if (!Send(request)) continue;
    std::vector<uint8_t> reply =
        Read(64, m_setup.timing.nInfoReadMs, [](std::span<const uint8_t> b) { return g_fIsIdentificationReply(b); });
    if (!g_fIsIdentificationReply(reply)) continue;
    // The unaltered reply is kept for CheckOnlineVersion; only the copy sent to the dialog is
    // patched below.
    m_identification = reply;
    tagFirmwareStatus status;
    status.nCode = FIRMWARE_IDENTIFIED;
    status.reply = std::move(reply);
    // The new firmware runs now: the dialog checks what it reports, not the mode.
    if (afterUpdate) {
      // The check word is two bytes and covers byte 6, so it is cut off, the state is overwritten
      // and a new word is appended. A valid reply has at least 7 bytes before it, so byte 6
      // exists.
      status.reply.resize(status.reply.size() - 2);
      status.reply[6] = kFwUpdateState;
      g_fFwAppendCheck(&status.reply);
    }
    return m_dialog.SendStatus(status) == 0;
  }
  Report(FIRMWARE_NOT_SUPPORTED);
  return false;
}

// True goes on with the chosen image, also when nothing can be compared: no list, an unknown model
// or no listed version.
bool CFirmwareUpdateRun::CheckOnlineVersion() {
  const tagFirmwareUpdateList& list = m_setup.updateList;
  if (m_setup.bSkipVersionCheck || !list.find || m_identification.size() < 4) return true;
  const uint8_t model = m_identification[0];
  const wxString key = model == 1 ? "HX5S" : model == 2 ? "HX5E" : "";
  if (key.empty()) return true;
  const tagListedFirmware listed = list.find(key);
  if (listed.strVersion.empty()) return true;
  // Only this kind carries a number to compare, low byte first. Bytes 0x7B 0x00 give 123, hence
  // "1.23"; 205 gives "2.05". For other kinds the listed firmware is offered without a comparison.
  if (m_identification[1] == 1) {
    const unsigned v = m_identification[2] | unsigned{m_identification[3]} << 8;
    const wxString controller = wxString::Format("%u.%u%u", v / 100, v % 100 / 10, v % 10);
    if (!list.compare || list.compare(listed.strVersion, controller) <= 0) return true;
  }
  // Any answer but 0 declines the listed firmware and the update continues; 0 hands its address to
  // the dialog and ends this run.
  if (Report(FIRMWARE_NEWER_LISTED) != 0) return true;
  tagFirmwareStatus fetch;
  fetch.nCode = FIRMWARE_FETCH_NEWER;
  fetch.strUrl = listed.strUrl;
  m_dialog.PostStatus(fetch);
  return false;
}

bool CFirmwareUpdateRun::EnterBoot() {
  const std::vector<uint8_t> request = g_fFwBootRequest();
  // The controller restarts into its boot loader and is reached anew.
  Send(request);
  Close();
  Pause(m_setup.timing.nBootReopenWaitMs);
  if (!OpenOrReport()) return false;
  for (int attempt = 0; attempt < kFirmwareBootAttempts; ++attempt) {
    // The link may vanish while the controller restarts. A failed reopen leaves m_link empty, so
    // the next Send fails as well and the loop tries again until its attempts run out.
    if (!Send(request)) {
      Pause(m_setup.timing.nBootRetryWaitMs);
      Open();
      continue;
    }
    const std::vector<uint8_t> answer = Read(64, m_setup.timing.nBootReadMs, [](std::span<const uint8_t> b) {
      return b.size() >= 4 && g_fFwIsValid(b);
    });
    if (answer.size() >= 4 && g_fFwIsValid(answer)) {
      // The answering station replaces the default and addresses the frames that follow.
      m_station = answer[1];
      return true;
    }
  }
  Report(FIRMWARE_INVALID_ANSWER);
  return false;
}

// Sends the same frame again until it is acknowledged, the user stops or a limit is reached.
bool CFirmwareUpdateRun::SendPiece(std::span<const uint8_t> piece) {
  const std::vector<uint8_t> frame = g_fFwPieceFrame(m_station, piece);
  int failures = 0, refusals = 0;
  for (;;) {
    // Tested before every send, resends too: a controller that keeps
    // refusing must not keep the user from stopping.
    if (m_setup.stopRequested()) {
      Report(FIRMWARE_STOPPED);
      return false;
    }
    Send(frame);
    const std::vector<uint8_t> answer = Read(1024, m_setup.timing.nPieceReadMs, [](std::span<const uint8_t> b) {
      return FwAtLeast(b, kFwStationAnswerBytes);
    });
    const int code = FwStationAnswerCode(answer, kFwPieceCommand);
    if (code == kFwAcknowledged) return true;
    // A refusal restarts the failure count at 1, while refusals add up over the whole piece. Four
    // bad answers and then a refusal leave failures = 1 and refusals = 1; four more bad answers
    // reach the limit of 5. Five refusals end it whatever comes between them.
    if (code == kFwRefused) {
      failures = 1;
      ++refusals;
    } else {
      ++failures;
    }
    if (failures >= kFirmwareMostPieceFailures || refusals >= kFirmwareMostPieceRefusals) {
      Report(FIRMWARE_NO_RESPONSE);
      return false;
    }
  }
}

bool CFirmwareUpdateRun::SendImage() {
  const std::vector<uint8_t>& image = m_image.image;
  Send(g_fFwHeaderFrame(static_cast<uint32_t>(image.size())));
  const std::vector<uint8_t> answer = Read(1024, m_setup.timing.nHeaderReadMs, [](std::span<const uint8_t> b) {
    return FwAtLeast(b, kFwStationAnswerBytes);
  });
  // Silence and a wrong answer are told apart here, since they are reported under different codes.
  if (answer.empty()) {
    Report(FIRMWARE_NO_RESPONSE);
    return false;
  }
  if (FwStationAnswerCode(answer, kFwHeaderCommand) != kFwAcknowledged) {
    Report(FIRMWARE_INVALID_ANSWER);
    return false;
  }
  for (std::size_t sent = 0; sent < image.size();) {
    // The last piece carries the remainder and may be shorter than the others.
    const std::size_t size = std::min(kFwPieceBytes, image.size() - sent);
    if (!SendPiece(std::span<const uint8_t>(image.data() + sent, size))) return false;
    sent += size;
    tagFirmwareStatus progress;
    progress.nCode = FIRMWARE_PROGRESS;
    // Counts acknowledged bytes only: 300 of 1200 gives 0.25, and the last piece gives exactly 1.
    progress.fFraction = static_cast<float>(sent) / static_cast<float>(image.size());
    m_dialog.SendStatus(progress);
  }
  // An image of no bytes has no piece: the stop request still counts.
  if (image.empty() && m_setup.stopRequested()) {
    Report(FIRMWARE_STOPPED);
    return false;
  }
  return true;
}

bool CFirmwareUpdateRun::VerifyImage() {
  Send(g_fFwVerifyRequest(m_station));
  Pause(m_setup.timing.nVerifyWaitMs);
  const std::vector<uint8_t> answer = Read(64, m_setup.timing.nVerifyReadMs, [](std::span<const uint8_t> b) {
    return FwAtLeast(b, kFwStationAnswerBytes);
  });
  if (!g_fFwIsValid(answer)) {
    Report(FIRMWARE_INVALID_ANSWER);
    return false;
  }
  // The expected answer carries the piece command and the station from EnterBoot. A valid frame
  // that differs in any byte means a failed verification, not an invalid answer.
  if (answer != g_fFwStationAnswer(m_station, kFwPieceCommand, kFwVerified)) {
    Report(FIRMWARE_VERIFY_FAILED);
    return false;
  }
  Report(FIRMWARE_VERIFIED);
  return true;
}

bool CFirmwareUpdateRun::SendDigest() {
  Send(g_fFwDigestFrame(m_station, m_image.digest));
  Pause(m_setup.timing.nDigestWaitMs);
  const std::vector<uint8_t> answer = Read(64, m_setup.timing.nDigestReadMs, [](std::span<const uint8_t> b) {
    return FwAtLeast(b, kFwStationAnswerBytes);
  });
  // Byte 4 holds the code, so a shorter frame is rejected before it is read.
  if (!g_fFwIsValid(answer) || answer.size() < 5) {
    Report(FIRMWARE_INVALID_ANSWER);
    return false;
  }
  if (answer[4] != kFwAcknowledged) {
    Report(FIRMWARE_DIGEST_REFUSED);
    return false;
  }
  return true;
}

void CFirmwareUpdateRun::Execute() {
  // A failed probe leaves nothing to restore and has already reported, so the run ends here.
  if (m_setup.kind == FIRMWARE_LINK_SERIAL && !ProbeSerial()) return;
  // The steps sit in a lambda so that every exit, failed or not, still passes through
  // RestoreSerialBaud below.
  const bool done = [this] {
    Pause(m_setup.timing.nOpenWaitMs);
    if (!OpenOrReport() || !RequestInfo(false) || !CheckOnlineVersion() || !EnterBoot() || !SendImage() ||
        !VerifyImage() || !SendDigest())
      return false;
    // The controller restarts with the new firmware.
    Close();
    Pause(m_setup.timing.nRestartWaitMs);
    return OpenOrReport() && RequestInfo(true);
  }();
  if (done) Report(FIRMWARE_SUCCEEDED);
  RestoreSerialBaud();
  Close();
}

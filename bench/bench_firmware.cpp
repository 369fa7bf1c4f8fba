// The firmware update: a 1 MiB image to plcsim's boot loader over loopback
// TCP through the update worker, every status handled on the event loop's
// thread as the dialog handles it (a queued call the worker waits for).
// The transfer phase runs from the image header to the last piece's
// acknowledgement shown as 100 %; the run's fixed waits are set to zero.
#include <sodium.h>
#include <sys/wait.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>

#include "online/firmware/FirmwareIdentification.h"
#include "online/firmware/FirmwareUpdateThread.h"
#include "platform/base/ProgramPaths.h"
#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/link/FirmwareUpdateFrames.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/tests/FakeController.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr std::size_t kImageBytes = 1024 * 1024;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// The dialog's way of taking statuses: on the event loop's thread, the worker waiting.
class CLoopDialog : public wxEvtHandler, public IFirmwareStatusSink {
 public:
  wxEventLoopBase* loop = nullptr;
  uint32_t nImageSize = 0;
  int nLastCode = -1;
  Clock::time_point whole{};  // the bar shows 100 %
  int pieces = 0;

  int SendStatus(const tagFirmwareStatus& status) override {
    std::promise<int> answer;
    std::future<int> result = answer.get_future();
    CallAfter([&] { answer.set_value(Handle(status)); });
    return result.get();
  }
  void PostStatus(const tagFirmwareStatus& status) override {
    CallAfter([this, status] { Handle(status); });
  }

 private:
  int Handle(const tagFirmwareStatus& status) {
    nLastCode = status.nCode;
    switch (status.nCode) {
      case FIRMWARE_IDENTIFIED:
        return g_fCheckIdentification(status.reply, nImageSize, 0x02).nMessageId == 0 ? 0 : -1;
      case FIRMWARE_PROGRESS:
        ++pieces;
        if (status.fFraction >= 1.0f) whole = Clock::now();
        return 0;
      case FIRMWARE_VERIFIED:
        return 0;
      default:  // the end of the run, good or bad
        loop->Exit();
        return 0;
    }
  }
};

// The TCP link, noting when the image header leaves.
class CHeaderClock : public IByteTransport {
 public:
  CHeaderClock(std::unique_ptr<IByteTransport> inner, Clock::time_point* header)
      : m_inner(std::move(inner)), m_header(header) {}
  bool Send(const uint8_t* data, std::size_t size) override {
    if (size > 1 && data[1] == kFwHeaderCommand) *m_header = Clock::now();
    return m_inner->Send(data, size);
  }
  int Receive(uint8_t* buffer, std::size_t capacity, int timeoutMs) override {
    return m_inner->Receive(buffer, capacity, timeoutMs);
  }
  void DiscardInput() override { m_inner->DiscardInput(); }

 private:
  std::unique_ptr<IByteTransport> m_inner;
  Clock::time_point* m_header;
};
}  // namespace

int main() {
  wxInitializer toolkit;
  if (!toolkit.IsOk() || sodium_init() < 0) return 2;
  ScopedSettingsFolder settings;
  TempFolder folder;

  // A key of our own in the key setting, and the image signed with it by the release tool.
  unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
  crypto_sign_keypair(pk, sk);
  char pkHex[2 * sizeof pk + 1], skHex[2 * sizeof sk + 1];
  sodium_bin2hex(pkHex, sizeof pkHex, pk, sizeof pk);
  sodium_bin2hex(skHex, sizeof skHex, sk, sizeof sk);
  CRegistry::WriteString(kRegistrySettingsKey, "UpdatePublicKey", pkHex);
  std::ofstream((folder / "bench.key").string()) << skHex << "\n";
  std::vector<char> image(kImageBytes);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 131 + (i >> 9));
  image[0] = 1, image[1] = 0, image[2] = 0x7B, image[3] = 0;  // V1.23
  std::ofstream((folder / "image.raw").string(), std::ios::binary).write(image.data(), image.size());
  const std::string file = (folder / "image.bin").string();
  const std::string command = (g_fGetModulePath() + "varnix-update-sign").utf8_string() + " firmware " +
                              (folder / "bench.key").string() + " " + (folder / "image.raw").string() + " 2 " + file;
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "the signing tool failed (run from build/bin)\n");
    return 1;
  }

  CFakeController controller;
  tagFaultPlan faults;
  CPlcSimServer server(controller, faults);
  tagSimServerOptions options;
  options.bootLoader.bModeSwitchTM = true;
  wxString error;
  if (!server.Start(options, &error)) {
    std::fprintf(stderr, "%s\n", error.utf8_str().data());
    return 1;
  }

  CLoopDialog dialog;
  dialog.nImageSize = kImageBytes;
  CFirmwareUpdateThread worker(dialog);
  tagFirmwareTiming timing;
  timing.nProbeWaitMs = timing.nOpenWaitMs = timing.nBootReopenWaitMs = timing.nBootRetryWaitMs = 0;
  timing.nVerifyWaitMs = timing.nDigestWaitMs = timing.nRestartWaitMs = 0;
  timing.nVerifyReadMs = timing.nDigestReadMs = 1000;  // in place of the waits: the controller digests 1 MiB first
  worker.SetTiming(timing);
  Clock::time_point header{};
  tagFirmwareLinkOpeners openers = g_fDefaultFirmwareLinkOpeners();
  const auto tcp = openers.tcp;
  openers.tcp = [tcp, &header](uint32_t address, int port) -> std::unique_ptr<IByteTransport> {
    std::unique_ptr<IByteTransport> link = tcp(address, port);
    if (!link) return nullptr;
    return std::make_unique<CHeaderClock>(std::move(link), &header);
  };
  worker.SetLinkOpeners(openers);
  tagSocketInfo record;
  record.nPort = server.GetTcpPort();

  wxEventLoop loop;
  dialog.loop = &loop;
  const Clock::time_point start = Clock::now();
  if (!worker.Start(wxString::FromUTF8(file), FIRMWARE_LINK_TCP, record)) return 1;
  loop.Run();
  const Clock::time_point end = Clock::now();
  worker.WaitIdle(10000);

  const std::vector<uint8_t> kept = server.BootLoader().InstalledImage();
  const bool good = dialog.nLastCode == FIRMWARE_SUCCEEDED && kept.size() == kImageBytes &&
                    std::equal(kept.begin(), kept.end(), reinterpret_cast<const uint8_t*>(image.data()));
  const double transfer = Seconds(header, dialog.whole);
  std::printf("1 MiB image to plcsim's boot loader over loopback TCP, %d pieces of 512 bytes\n", dialog.pieces);
  std::printf("  transfer (header to the last acknowledgement shown): %.3f s (aim < 1 s)%s, %.0f pieces/s\n",
              transfer, transfer < 1.0 ? "" : "  MISSED", dialog.pieces / transfer);
  std::printf("  the whole run without its fixed waits (file check to success): %.3f s%s\n", Seconds(start, end),
              good ? "" : "  FAILED: the controller does not hold the image");
  server.Stop();
  return good ? 0 : 1;
}

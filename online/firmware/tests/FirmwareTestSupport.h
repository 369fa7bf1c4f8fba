// What the firmware tests share: a dialog stand-in that records every status
// and answers the identification as the dialog does, links that log every
// frame the worker sends and every read, signed images made with the signing
// tool, and plcsim's boot loader served in-process.
#pragma once
#include <gtest/gtest.h>
#include <sodium.h>

#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "online/firmware/FirmwareIdentification.h"
#include "online/firmware/FirmwareUpdateThread.h"
#include "online/update/testing/SigningTool.h"
#include "platform/base/ProgramPaths.h"
#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/FirmwareUpdateFrames.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/tests/FakeController.h"

// The dialog's side: statuses in order; code 9 answered by the dialog's own check.
class CRecordingDialog : public IFirmwareStatusSink {
 public:
  uint32_t nImageSize = 0;
  uint8_t nModelMask = 0;
  int nNewerAnswer = -1;  // code 10: 0 fetches the newer firmware
  std::function<void(const tagFirmwareStatus&)> onStatus;  // on the worker's thread

  int SendStatus(const tagFirmwareStatus& status) override {
    Record(status);
    if (onStatus) onStatus(status);
    if (status.nCode == FIRMWARE_IDENTIFIED)
      return g_fCheckIdentification(status.reply, nImageSize, nModelMask).nMessageId == 0 ? 0 : -1;
    if (status.nCode == FIRMWARE_NEWER_LISTED) return nNewerAnswer;
    return 0;
  }
  void PostStatus(const tagFirmwareStatus& status) override { Record(status); }
  void Clear() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_seen.clear();
  }

  std::vector<tagFirmwareStatus> Seen() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_seen;
  }
  std::vector<int> Codes() {
    std::vector<int> codes;
    for (const tagFirmwareStatus& s : Seen()) codes.push_back(s.nCode);
    return codes;
  }

 private:
  void Record(const tagFirmwareStatus& status) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_seen.push_back(status);
  }
  std::mutex m_lock;
  std::vector<tagFirmwareStatus> m_seen;
};

// What the worker did on its links, in order.
struct tagLinkEvent {
  enum EnumKind { OPEN, SEND, RECEIVE, CLOSE } kind;
  std::vector<uint8_t> bytes;  // SEND: the frame; RECEIVE: what came
  int nBaud = 0;               // OPEN of a serial line
};

class CLinkLog {
 public:
  void Add(tagLinkEvent event) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_events.push_back(std::move(event));
  }
  std::vector<tagLinkEvent> Events() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_events;
  }
  std::vector<std::vector<uint8_t>> Sent() {
    std::vector<std::vector<uint8_t>> sent;
    for (const tagLinkEvent& e : Events())
      if (e.kind == tagLinkEvent::SEND) sent.push_back(e.bytes);
    return sent;
  }
  int Opens() {
    int n = 0;
    for (const tagLinkEvent& e : Events()) n += e.kind == tagLinkEvent::OPEN;
    return n;
  }

 private:
  std::mutex m_lock;
  std::vector<tagLinkEvent> m_events;
};

class CLoggedTransport : public IByteTransport {
 public:
  CLoggedTransport(std::unique_ptr<IByteTransport> inner, CLinkLog& log) : m_inner(std::move(inner)), m_log(log) {}
  ~CLoggedTransport() override { m_log.Add({tagLinkEvent::CLOSE, {}, 0}); }
  bool Send(const uint8_t* data, std::size_t size) override {
    m_log.Add({tagLinkEvent::SEND, std::vector<uint8_t>(data, data + size), 0});
    return m_inner->Send(data, size);
  }
  int Receive(uint8_t* buffer, std::size_t capacity, int timeoutMs) override {
    const int n = m_inner->Receive(buffer, capacity, timeoutMs);
    m_log.Add({tagLinkEvent::RECEIVE, std::vector<uint8_t>(buffer, buffer + std::max(n, 0)), 0});
    return n;
  }
  void DiscardInput() override { m_inner->DiscardInput(); }
  int LineBytesPerSecond() const override { return m_inner->LineBytesPerSecond(); }

 private:
  std::unique_ptr<IByteTransport> m_inner;
  CLinkLog& m_log;
};

inline tagFirmwareLinkOpeners g_fLoggedFirmwareOpeners(CLinkLog& log) {
  const tagFirmwareLinkOpeners real = g_fDefaultFirmwareLinkOpeners();
  auto logged = [&log](std::unique_ptr<IByteTransport> t, int baud) -> std::unique_ptr<IByteTransport> {
    if (!t) return nullptr;
    log.Add({tagLinkEvent::OPEN, {}, baud});
    return std::make_unique<CLoggedTransport>(std::move(t), log);
  };
  tagFirmwareLinkOpeners o;
  o.serial = [real, logged](const wxString& device, int baud) { return logged(real.serial(device, baud), baud); };
  o.tcp = [real, logged](uint32_t address, int port) { return logged(real.tcp(address, port), 0); };
  o.udp = [real, logged](uint32_t address, int port) { return logged(real.udp(address, port), 0); };
  o.usb = [real, logged](const wxString& path) { return logged(real.usb(path), 0); };
  return o;
}

// Waits without a clock of its own: a run that should end ends in well under this.
constexpr int kFirmwareRunLimitMs = 60000;

// Short time-outs and no fixed waits: answers over loopback come at once,
// silence costs a time-out each.
inline tagFirmwareTiming g_fQuickFirmwareTiming() {
  tagFirmwareTiming t;
  t.nProbeWaitMs = t.nOpenWaitMs = t.nBootReopenWaitMs = t.nBootRetryWaitMs = 0;
  t.nVerifyWaitMs = t.nDigestWaitMs = t.nRestartWaitMs = 0;
  t.nProbeReadMs = 60;
  t.nInfoReadMs = t.nBootReadMs = t.nHeaderReadMs = t.nPieceReadMs = 150;
  t.nVerifyReadMs = t.nDigestReadMs = t.nReturnReadMs = 150;
  return t;
}

// An image whose first four bytes name its version: kind 1, 123 (V1.23).
inline std::vector<uint8_t> g_fVersionedImage(std::size_t size) {
  std::vector<uint8_t> image(size);
  for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);
  const uint8_t head[] = {0x01, 0x00, 0x7B, 0x00};
  for (std::size_t i = 0; i < 4 && i < size; ++i) image[i] = head[i];
  return image;
}

// A key pair made for the test, its public half in the key setting, and
// firmware files made by the signing tool with its secret half.
class CFirmwareSigning {
 public:
  explicit CFirmwareSigning(const TempFolder& folder) : m_folder(folder) {
    EXPECT_GE(sodium_init(), 0);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    char pkHex[2 * sizeof pk + 1], skHex[2 * sizeof sk + 1];
    sodium_bin2hex(pkHex, sizeof pkHex, pk, sizeof pk);
    sodium_bin2hex(skHex, sizeof skHex, sk, sizeof sk);
    publicHex = pkHex;
    m_secretPath = (folder / "release.key").string();
    std::ofstream(m_secretPath) << skHex << "\n";
    CRegistry::WriteString(kRegistrySettingsKey, "UpdatePublicKey", publicHex);
  }
  // The signed firmware file of `image` for the controllers of `mask`.
  std::string Make(const std::string& name, const std::vector<uint8_t>& image, int mask) const {
    const std::string raw = (m_folder / (name + ".raw")).string();
    const std::string out = (m_folder / name).string();
    std::ofstream(raw, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                               static_cast<std::streamsize>(image.size()));
    std::string output;
    EXPECT_EQ(g_fRunSigningTool("firmware " + m_secretPath + " " + raw + " " + std::to_string(mask) + " " + out, &output), 0)
        << output;
    return out;
  }
  const std::string& SecretPath() const { return m_secretPath; }
  std::string publicHex;

 private:
  const TempFolder& m_folder;
  std::string m_secretPath;
};

// The stand-in controller, noting the terminal speeds its server serves at.
class CSpeedNotingController : public CFakeController {
 public:
  void SetSerialSpeed(int baud) override {
    std::lock_guard<std::mutex> guard(m_lock);
    m_speed = baud;
    m_changed.notify_all();
  }
  bool WaitForSpeed(int baud) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::milliseconds(kFirmwareRunLimitMs), [&] { return m_speed == baud; });
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_changed;
  int m_speed = 0;
};

// plcsim's boot loader served in-process, the worker, and a dialog stand-in.
class FirmwareRunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CResourceCenter::m_pSimpleDatas->LoadFromReg();
    worker.SetTiming(g_fQuickFirmwareTiming());
    worker.SetLinkOpeners(g_fLoggedFirmwareOpeners(log));
  }
  void TearDown() override {
    worker.RequestStop();
    worker.WaitIdle(kFirmwareRunLimitMs);
    server.Stop();
  }
  // The boot loader with its mode switch at "TM" on a free TCP port, and the other places `options` names.
  void Serve(tagSimServerOptions options = {}) {
    options.bootLoader.bModeSwitchTM = true;
    wxString error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
  }
  tagSocketInfo TcpRecord() const {
    tagSocketInfo record;
    record.nPort = server.GetTcpPort();
    return record;
  }
  // A signed image for HX5E controllers (the boot loader's default model bits).
  std::string Image(const std::vector<uint8_t>& image, int mask = 0x02) {
    dialog.nImageSize = static_cast<uint32_t>(image.size());
    dialog.nModelMask = static_cast<uint8_t>(mask);
    return signing.Make("image" + std::to_string(++m_images) + ".bin", image, mask);
  }
  // Starts a run and waits for its end; the statuses it reported.
  std::vector<int> Run(const std::string& file, EnumFirmwareLink kind, const FirmwareLinkRecord& record) {
    EXPECT_TRUE(worker.Start(wxString::FromUTF8(file), kind, record));
    EXPECT_TRUE(worker.WaitIdle(kFirmwareRunLimitMs));
    return dialog.Codes();
  }

  // A run of a worker and dialog of their own (each row of a table starts
  // afresh); the statuses it reported.
  static std::vector<tagFirmwareStatus> RunAlone(const std::string& file, EnumFirmwareLink kind,
                                                 const FirmwareLinkRecord& record, uint32_t imageSize,
                                                 const tagFirmwareTiming& timing = g_fQuickFirmwareTiming()) {
    CRecordingDialog alone;
    alone.nImageSize = imageSize;
    alone.nModelMask = 0x02;
    CFirmwareUpdateThread run(alone);
    run.SetTiming(timing);
    EXPECT_TRUE(run.Start(wxString::FromUTF8(file), kind, record));
    EXPECT_TRUE(run.WaitIdle(kFirmwareRunLimitMs));
    return alone.Seen();
  }
  static std::vector<int> Codes(const std::vector<tagFirmwareStatus>& seen) {
    std::vector<int> codes;
    for (const tagFirmwareStatus& s : seen) codes.push_back(s.nCode);
    return codes;
  }

  ScopedSettingsFolder settings;
  TempFolder folder;
  CFirmwareSigning signing{folder};
  CSpeedNotingController controller;
  tagFaultPlan faults;
  CPlcSimServer server{controller, faults};
  CLinkLog log;
  CRecordingDialog dialog;
  CFirmwareUpdateThread worker{dialog};

 private:
  int m_images = 0;
};

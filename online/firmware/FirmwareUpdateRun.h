// One run of the firmware update worker on its thread: the steps of the
// protocol in order over one link, each reporting to the dialog's sink
// (docs/FIRMWARE_UPDATE.md). Made and executed by CFirmwareUpdateThread.
#pragma once
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "online/firmware/FirmwareUpdateThread.h"

struct tagFirmwareRunSetup {
  tagFirmwareTiming timing;
  tagFirmwareLinkOpeners openers;
  tagFirmwareUpdateList updateList;
  EnumFirmwareLink kind = FIRMWARE_LINK_SERIAL;
  FirmwareLinkRecord record;
  bool bSkipVersionCheck = false;
  std::function<bool()> stopRequested;
};

// Refusals of one piece that end the transfer (the controller will not take it).
constexpr int kFirmwareMostPieceRefusals = 5;
// Failed answers in a row that end the transfer; a refusal counts as the first.
constexpr int kFirmwareMostPieceFailures = 5;

class CFirmwareUpdateRun {
 public:
  CFirmwareUpdateRun(IFirmwareStatusSink& dialog, const tagFirmwareRunSetup& setup, const tagFirmwareImage& image);
  void Execute();

 private:
  int Report(int code);
  void Pause(int milliseconds) const;
  bool Open();             // the link with the record as it stands; false: closed
  bool OpenOrReport();     // the same, reporting a failure by the link's kind
  void Close();
  bool Send(const std::vector<uint8_t>& frame);
  // Bytes read until `whole` says the answer is complete, `most` came, or
  // the time-out (stretched by the bytes on their way over a slow line) passed.
  std::vector<uint8_t> Read(std::size_t most, int timeoutMs, const std::function<bool(std::span<const uint8_t>)>& whole);

  bool ProbeSerial();
  void RestoreSerialBaud();
  bool RequestInfo(bool afterUpdate);
  bool CheckOnlineVersion();  // false: the run ends
  bool EnterBoot();
  bool SendImage();
  bool SendPiece(std::span<const uint8_t> piece);
  bool VerifyImage();
  bool SendDigest();

  IFirmwareStatusSink& m_dialog;
  tagFirmwareRunSetup m_setup;
  const tagFirmwareImage& m_image;
  std::unique_ptr<IByteTransport> m_link;
  std::size_t m_lastSent = 0;
  std::vector<uint8_t> m_identification;
  uint8_t m_station = kFwHeaderStation;
  int m_probeBaud = 0;  // 0: no probe found the controller
};

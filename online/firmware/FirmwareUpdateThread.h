// The firmware update worker: one Start checks the image file and runs the
// update on a thread of its own (docs/FIRMWARE_UPDATE.md): serial probe,
// identification, boot loader, acknowledged pieces, verification, digest,
// identification again. Every step reports to the dialog's sink. The object
// lives across runs; each run is one std::thread, joined by the next Start,
// by WaitIdle or by the destructor.
#pragma once
#include <wx/string.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>

#include "online/firmware/FirmwareFile.h"
#include "online/firmware/FirmwareStatus.h"
#include "platform/datamodel/link/LinkRecords.h"
#include "platform/link/ByteTransport.h"

enum EnumFirmwareLink {
  FIRMWARE_LINK_SERIAL = 0,  // tagSerialInfo: nPort is the "COMn" number
  FIRMWARE_LINK_USB = 1,     // tagUsbInfo: serialNumber holds the device path
  FIRMWARE_LINK_TCP = 2,     // tagSocketInfo: Address and nPort
  FIRMWARE_LINK_UDP = 3,     // tagSocketInfo: Address and nPort
};

using FirmwareLinkRecord = std::variant<tagSerialInfo, tagSocketInfo, tagUsbInfo>;

// The fixed waits and answer time-outs of a run, in milliseconds. Tests and
// the benchmark shorten them; a user's run keeps these.
struct tagFirmwareTiming {
  int nProbeWaitMs = 200;     // after each serial probe
  int nProbeReadMs = 10;
  int nOpenWaitMs = 100;      // before the link opens after the probe
  int nInfoReadMs = 30;       // each identification attempt
  int nBootReopenWaitMs = 300;
  int nBootReadMs = 50;
  int nBootRetryWaitMs = 20;  // after a boot request that could not be sent
  int nHeaderReadMs = 35;
  int nPieceReadMs = 20;
  int nVerifyWaitMs = 200;
  int nVerifyReadMs = 20;
  int nDigestWaitMs = 30;
  int nDigestReadMs = 10;
  int nRestartWaitMs = 1500;  // before the identification after the digest
  int nReturnReadMs = 60;     // the answer to a serial return frame
};

// How the worker opens its links; the defaults are the link library's
// openers. Tests wrap them to see every frame.
struct tagFirmwareLinkOpeners {
  std::function<std::unique_ptr<IByteTransport>(const wxString& device, int baud)> serial;
  std::function<std::unique_ptr<IByteTransport>(uint32_t address, int port)> tcp;
  std::function<std::unique_ptr<IByteTransport>(uint32_t address, int port)> udp;
  std::function<std::unique_ptr<IByteTransport>(const wxString& path)> usb;
};
tagFirmwareLinkOpeners g_fDefaultFirmwareLinkOpeners();

// The application's update list: the listed version and address for a
// series key ("HX5S", "HX5E"), and its version comparison (> 0: the first is newer).
struct tagListedFirmware {
  wxString strVersion;
  wxString strUrl;
};
struct tagFirmwareUpdateList {
  std::function<tagListedFirmware(const wxString& seriesKey)> find;
  std::function<int(const wxString& listed, const wxString& controller)> compare;
};

class CFirmwareUpdateThread {
 public:
  explicit CFirmwareUpdateThread(IFirmwareStatusSink& dialog);
  ~CFirmwareUpdateThread();  // asks a run to stop and joins it
  CFirmwareUpdateThread(const CFirmwareUpdateThread&) = delete;
  CFirmwareUpdateThread& operator=(const CFirmwareUpdateThread&) = delete;

  // Reads and checks the file (status 0 or 1 through the sink, no run) and
  // starts a run on the link. False when no run started, also while one is
  // in progress. The record is copied.
  bool Start(const wxString& path, EnumFirmwareLink kind, const FirmwareLinkRecord& record);
  bool IsRunning() const;
  // The transfer stops before its next piece or resend (status 16).
  void RequestStop();
  // True once no run is in progress (the thread is then joined), false
  // after `milliseconds` without that.
  bool WaitIdle(int milliseconds);
  // Set after the dialog fetched a newer firmware: the next runs skip the
  // online version check.
  void SkipVersionCheck(bool skip);
  uint32_t GetImageSize() const;
  uint8_t GetModelMask() const;

  // Taken by the next start; set them between runs.
  void SetTiming(const tagFirmwareTiming& timing);
  void SetLinkOpeners(const tagFirmwareLinkOpeners& openers);
  // Without a list the online version check is skipped.
  void SetUpdateList(const tagFirmwareUpdateList& list);

 private:
  void Run();

  IFirmwareStatusSink& m_dialog;
  tagFirmwareTiming m_timing;
  tagFirmwareLinkOpeners m_openers;
  tagFirmwareUpdateList m_updateList;
  EnumFirmwareLink m_kind = FIRMWARE_LINK_SERIAL;
  FirmwareLinkRecord m_record;
  tagFirmwareImage m_image;
  std::atomic<bool> m_bSkipVersionCheck{false};

  // Manual-reset events: the stop event is set by a stop request and at
  // the end of every run; the idle event is set while no run is in progress.
  mutable std::mutex m_eventLock;
  std::condition_variable m_eventChanged;
  bool m_bStop = true;
  bool m_bIdle = true;
  std::thread m_thread;
};

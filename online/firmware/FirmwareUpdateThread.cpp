/*
 * Owns the worker thread and carries a run from Start to its end. Start checks the file on the
 * caller's thread, clears the two flags and launches Run, which copies the settings, executes the
 * update and sets both flags again. The mutex guards just those flags; the other settings are read
 * by the worker without it, so they must be changed between runs.
 */
#include "online/firmware/FirmwareUpdateThread.h"

#include <chrono>

#include "online/firmware/FirmwareUpdateRun.h"

#include "platform/link/LinkSettings.h"
#include "platform/link/SerialLine.h"
#include "platform/link/SocketTransport.h"
#include "platform/link/UsbTransport.h"

tagFirmwareLinkOpeners g_fDefaultFirmwareLinkOpeners() {
  tagFirmwareLinkOpeners openers;
  openers.serial = [](const wxString& device, int baud) { return g_fOpenSerial(device, baud, 8, 1, 0); };
  // The time-out is read at each connect, so a changed link setting counts without new openers.
  openers.tcp = [](uint32_t address, int port) { return g_fConnectTcp(address, port, g_fReadLinkTiming().nTimeoutMs); };
  openers.udp = [](uint32_t address, int port) { return g_fOpenUdp(address, port); };
  openers.usb = [](const wxString& path) { return g_fOpenUsb(path); };
  return openers;
}

CFirmwareUpdateThread::CFirmwareUpdateThread(IFirmwareStatusSink& dialog)
    : m_dialog(dialog), m_openers(g_fDefaultFirmwareLinkOpeners()) {}

CFirmwareUpdateThread::~CFirmwareUpdateThread() {
  // The stop is looked at only during the transfer, so the join can last through other steps. A
  // worker waiting for the dialog's answer must get one first, or the join does not return.
  RequestStop();
  if (m_thread.joinable()) m_thread.join();
}

bool CFirmwareUpdateThread::Start(const wxString& path, EnumFirmwareLink kind, const FirmwareLinkRecord& record) {
  if (IsRunning()) return false;
  // A finished thread stays joinable, and assigning over a joinable std::thread would terminate
  // the program.
  if (m_thread.joinable()) m_thread.join();
  m_kind = kind;
  m_record = record;
  tagFirmwareImage image;
  const EnumFirmwareFileFault fault = g_fReadFirmwareFile(path, &image);
  if (fault != FIRMWARE_FILE_GOOD) {
    tagFirmwareStatus status;
    status.nCode = fault == FIRMWARE_FILE_UNREADABLE ? FIRMWARE_FILE_OPEN_FAILED : FIRMWARE_FILE_INVALID;
    status.nFileFault = fault;
    m_dialog.SendStatus(status);
    return false;
  }
  // Replaced only by a good file; after a bad one GetImageSize and GetModelMask still describe the
  // previous image.
  m_image = std::move(image);
  {
    // Cleared before the thread exists, so IsRunning is true as soon as Start returns and a stop
    // request made right after it is not overwritten.
    std::lock_guard<std::mutex> guard(m_eventLock);
    m_bStop = false;
    m_bIdle = false;
  }
  m_thread = std::thread([this] { Run(); });
  return true;
}

bool CFirmwareUpdateThread::IsRunning() const {
  std::lock_guard<std::mutex> guard(m_eventLock);
  return !m_bIdle;
}

void CFirmwareUpdateThread::RequestStop() {
  std::lock_guard<std::mutex> guard(m_eventLock);
  m_bStop = true;
  m_eventChanged.notify_all();
}

bool CFirmwareUpdateThread::WaitIdle(int milliseconds) {
  {
    std::unique_lock<std::mutex> lock(m_eventLock);
    if (!m_eventChanged.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_bIdle; }))
      return false;
  }
  // Idle is set in Run's last lines, so this join is short.
  if (m_thread.joinable()) m_thread.join();
  return true;
}

void CFirmwareUpdateThread::SkipVersionCheck(bool skip) { m_bSkipVersionCheck = skip; }
uint32_t CFirmwareUpdateThread::GetImageSize() const { return static_cast<uint32_t>(m_image.image.size()); }
uint8_t CFirmwareUpdateThread::GetModelMask() const { return m_image.nModelMask; }
void CFirmwareUpdateThread::SetTiming(const tagFirmwareTiming& timing) { m_timing = timing; }
void CFirmwareUpdateThread::SetLinkOpeners(const tagFirmwareLinkOpeners& openers) { m_openers = openers; }
void CFirmwareUpdateThread::SetUpdateList(const tagFirmwareUpdateList& list) { m_updateList = list; }

void CFirmwareUpdateThread::Run() {
  tagFirmwareRunSetup setup;
  setup.timing = m_timing;
  setup.openers = m_openers;
  setup.updateList = m_updateList;
  setup.kind = m_kind;
  setup.record = m_record;
  setup.bSkipVersionCheck = m_bSkipVersionCheck;
  setup.stopRequested = [this] {
    std::lock_guard<std::mutex> guard(m_eventLock);
    return m_bStop;
  };
  // The temporary run is destroyed at the end of this statement, so its link is released before
  // idle is announced.
  CFirmwareUpdateRun(m_dialog, setup, m_image).Execute();
  std::lock_guard<std::mutex> guard(m_eventLock);
  m_bStop = true;
  m_bIdle = true;
  m_eventChanged.notify_all();
}

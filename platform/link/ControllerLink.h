// The link to one controller: its configuration, and the communication
// thread that alone owns the open port. Every operation runs as a job on
// that thread; the caller either waits for the job's result or returns at
// once and lets the job post its answer to a window.
//
// Scheduling, so that a slow controller never gets a command late: a
// user's command goes before every queued monitoring job; a command that
// has not started within the answer time-out of its call is dropped with
// result 3 instead of reaching the controller later; monitoring jobs are
// at most one of each kind queued or running, and stopping monitoring
// drops the queued ones at once.
#pragma once
#include <wx/event.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/datamodel/link/LinkRecords.h"
#include "platform/link/ProgramPortChannel.h"

// What a job is to the link's scheduler.
enum EnumLinkJob {
  JOB_COMMAND,   // a user's command: first in line; dropped when it could not start in time
  JOB_TRANSFER,  // a file of a transfer, or the link's own work: first in line, waits its turn
  JOB_MODEM,     // a command to the modem: as a command, but says nothing of the controller
  JOB_OPEN,      // opening a port: as a transfer; no controller answered, so only a failure is news
  // Monitoring: behind every command, at most one of each kind queued or
  // running (a second is not queued: 1 at once); dropped when monitoring
  // stops. A new watch list replaces a queued one.
  JOB_WATCH_SET,
  JOB_WATCH_READ,
  JOB_RUN_STATE,
  JOB_SCAN_TIME,
};

// The link state the window's connect pane shows: WM_LINK_STATUS with
// wParam kLinkStatusConnectPane and lParam the text of the state, posted to
// the link's window when an exchange with the controller went otherwise
// than the one before (answered, or not reached).
constexpr int kLinkStatusConnectPane = 160;
constexpr long kLinkConnectedText = 161;
constexpr long kLinkUnconnectedText = 162;

// How a waiting call waits on the user-interface thread: the window keeps
// painting while the link's thread works. Without one the call blocks.
class ILinkWaiter {
 public:
  virtual ~ILinkWaiter() = default;
  // Returns once `done()` is true; polls it while it handles events.
  virtual void WaitUntil(const std::function<bool()>& done) = 0;
};
void g_fSetLinkWaiter(ILinkWaiter* waiter);

class CControllerLink {
 public:
  using Job = std::function<long(CProgramPortChannel&)>;

  CControllerLink();
  ~CControllerLink();
  CControllerLink(const CControllerLink&) = delete;
  CControllerLink& operator=(const CControllerLink&) = delete;

  void SetProtocal(int protocol, int linkCode);
  void GetProtocal(int* protocol, int* linkCode) const;
  void SetInterface(int interfaceType, int second);
  int GetInterface() const;
  void SetProgramPortConfig(const tagSerialInfo& info, wxEvtHandler* window);
  void SetModbusConfig(const tagModbusSerialInfo& info, wxEvtHandler* window);
  // The network record's address and port for the TCP programming port and
  // the network Modbus links, taken for their next open; connects nothing.
  void SetSocketConfig(const tagSocketInfo& info);
  wxEvtHandler* GetWindow() const;

  // Opens the programming port now (serial record for link 0, network
  // record for link 7); 1 on success, 4 when the port cannot be opened.
  long OpenProgramPort(const tagSerialInfo& info);
  long OpenProgramPort(const tagSocketInfo& info);
  long CloseProgramPort();
  // Modbus over the network (link codes 3-6; the record gives the address)
  // or a serial line (link code 1).
  long OpenModbusPort(const tagSocketInfo& info);
  long OpenModbusPort(const tagModbusSerialInfo& info);
  // USB (link code 2): a device path of g_fListUsbDevices; 13 when it cannot be opened.
  long OpenUsbPort(const wxString& path);

  // Runs the job with an open channel (opening it first). Waiting: the
  // job's result, the open's failure (4, 12, 13), or 3 when the command
  // could not start in time. Not waiting: 1 at once. Either way `onUnsent`
  // runs with that result instead of the job when it is not sent.
  long Run(Job job, bool wait, std::function<void(long)> onUnsent = {}, EnumLinkJob kind = JOB_COMMAND);
  // Monitoring stopped: every queued monitoring job goes, unreported.
  void DropMonitoring();
  // Jobs queued and not started (tests and the benchmark).
  std::size_t QueuedJobs();
  // Waits until every queued job has run (tests and shutdown).
  void Flush();
  // The same for a window: on its thread it goes on painting meanwhile.
  void WaitIdle();
  // Bytes sent and received on the port open now (0 when none is open).
  void GetTraffic(std::size_t* sent, std::size_t* received);

 private:
  // Changes the configuration, closes the port and opens it anew.
  long Reopen(const std::function<void()>& configure);
  struct tagTask {
    std::function<void()> run;
    std::function<void()> drop;  // instead of `run` when the deadline passed
    std::shared_ptr<std::promise<long>> waiting;  // a waiting caller's answer
    EnumLinkJob kind = JOB_TRANSFER;
    std::chrono::steady_clock::time_point deadline;
  };
  void Loop();
  void Enqueue(std::function<void()> task);
  // False when a monitoring job of the kind is pending and the task is not queued.
  bool Enqueue(tagTask task);
  long EnsureChannel();
  // After a job: whether the controller was reached; posts a change.
  void NoteReached(EnumLinkJob kind, long result);
  int m_reached = -1;  // communication thread only: -1 not yet known

  mutable std::mutex m_configLock;
  int m_protocol = 0;
  int m_linkCode = 0;
  int m_interface = 0;
  tagSerialInfo m_serial;
  tagModbusSerialInfo m_modbus;
  uint32_t m_tcpAddress = 0x7F000001;
  int m_tcpPort = 502;
  uint32_t m_modbusAddress = 0x7F000001;
  int m_modbusPort = 502;
  wxString m_usbPath;
  wxEvtHandler* m_window = nullptr;

  std::mutex m_queueLock;
  std::condition_variable m_queueSignal;
  std::condition_variable m_idleSignal;  // nothing queued, nothing running
  std::deque<tagTask> m_commands;
  std::deque<tagTask> m_monitoring;
  EnumLinkJob m_running = JOB_TRANSFER;  // kind of the job on the thread now
  bool m_busy = false;
  bool m_stopping = false;
  std::thread m_thread;

  std::unique_ptr<CProgramPortChannel> m_channel;  // communication thread only
  // The last sequence number sent, kept when the channel goes so that the
  // next one goes on from it; a program started anew begins anywhere.
  uint8_t m_lastSequence;
  void DropChannel();
};

/*
 * Turns each operation on the controller into a task for one communication thread and, where
 * asked, hands the result back to the caller. Run wraps a job with its open step and its failure
 * reports, Enqueue sorts it into the command or the monitoring queue, and Loop takes tasks out one
 * by one. The setters only store values under m_configLock; EnsureChannel copies them when it next
 * opens a port. Queue state has its own lock, m_queueLock, and the two are not held together.
 * Calls that wait, such as a waiting Run, CloseProgramPort or Flush, must not be made from inside
 * a job, because the thread would wait for itself.
 */
#include "platform/link/ControllerLink.h"

#include <wx/thread.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <random>

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/link/LinkTypes.h"
#include "platform/link/ModbusTransport.h"
#include "platform/link/SerialLine.h"
#include "platform/link/SocketTransport.h"
#include "platform/link/UsbTransport.h"

namespace {

// One waiter serves every link in the process. The pointer is not owned here, so whoever sets it
// keeps the object alive while a call may still wait through it.
std::atomic<ILinkWaiter*> g_waiter{nullptr};
// An answer this quick is waited for without handling events meanwhile.
constexpr std::chrono::milliseconds kQuickAnswer{20};

// Rests on the order of EnumLinkJob: a kind placed after JOB_WATCH_SET becomes monitoring, one
// placed before it goes into the command queue.
bool IsMonitoring(EnumLinkJob kind) { return kind >= JOB_WATCH_SET; }

// What a line that cannot be opened or is gone reports, by link kind.
long LostResult(int linkCode) {
  if (linkCode == LINK_USB) return RESULT_USB_FAILED;
  // Needs the network link codes to stay one unbroken range with these two at its ends.
  if (linkCode >= LINK_MODBUS_TCP && linkCode <= LINK_TCP_PROGRAM_PORT) return RESULT_SERVER_CONNECT_FAILED;
  return RESULT_PORT_FAILED;
}

uint32_t AddressOf(const tagSocketInfo& info) {
  return (uint32_t{info.Address[0]} << 24) | (uint32_t{info.Address[1]} << 16) | (uint32_t{info.Address[2]} << 8) |
         info.Address[3];
}

}  // namespace

void g_fSetLinkWaiter(ILinkWaiter* waiter) { g_waiter = waiter; }

// Members are initialised in the order of their declaration, so the locks, queues and flags exist
// before the thread starts, while m_channel and m_lastSequence follow after it. That order holds
// only because Loop leaves both alone until a job comes, and none can be queued before the
// constructor returns.
CControllerLink::CControllerLink()
    : m_thread([this] { Loop(); }), m_lastSequence(static_cast<uint8_t>(std::random_device{}())) {}

CControllerLink::~CControllerLink() {
  {
    // Set under the lock, so the thread cannot test the flag, miss the change and then sleep
    // through the signal. Loop ends only with both queues empty, so the join also waits for the
    // tasks still queued.
    std::lock_guard<std::mutex> guard(m_queueLock);
    m_stopping = true;
  }
  m_queueSignal.notify_all();
  m_thread.join();
}

void CControllerLink::SetProtocal(int protocol, int linkCode) {
  std::lock_guard<std::mutex> guard(m_configLock);
  m_protocol = protocol;
  m_linkCode = linkCode;
}

void CControllerLink::GetProtocal(int* protocol, int* linkCode) const {
  std::lock_guard<std::mutex> guard(m_configLock);
  if (protocol) *protocol = m_protocol;
  if (linkCode) *linkCode = m_linkCode;
}

void CControllerLink::SetInterface(int interfaceType, int /*second*/) {
  std::lock_guard<std::mutex> guard(m_configLock);
  m_interface = interfaceType;
}

int CControllerLink::GetInterface() const {
  std::lock_guard<std::mutex> guard(m_configLock);
  return m_interface;
}

void CControllerLink::SetProgramPortConfig(const tagSerialInfo& info, wxEvtHandler* window) {
  std::lock_guard<std::mutex> guard(m_configLock);
  m_serial = info;
  // An address of 0 means the record carries none: the earlier address and port stay as they are.
  if (info.nTcpAddress != 0) {
    m_tcpAddress = info.nTcpAddress;
    m_tcpPort = info.nTcpPort;
  }
  m_window = window;
}

void CControllerLink::SetSocketConfig(const tagSocketInfo& info) {
  std::lock_guard<std::mutex> guard(m_configLock);
  // One record feeds both pairs here, whereas the two Open methods that take a network record
  // change only their own pair.
  m_tcpAddress = m_modbusAddress = AddressOf(info);
  m_tcpPort = m_modbusPort = info.nPort;
}

void CControllerLink::SetModbusConfig(const tagModbusSerialInfo& info, wxEvtHandler* window) {
  std::lock_guard<std::mutex> guard(m_configLock);
  m_modbus = info;
  m_window = window;
}

wxEvtHandler* CControllerLink::GetWindow() const {
  std::lock_guard<std::mutex> guard(m_configLock);
  return m_window;
}

// `configure` runs with m_configLock held and must not call a method that takes it again, since
// the mutex is not recursive. The empty job then makes EnsureChannel open the port. What gets
// opened follows m_linkCode and not the Open method used, so SetProtocal has to come first.
long CControllerLink::Reopen(const std::function<void()>& configure) {
  {
    std::lock_guard<std::mutex> guard(m_configLock);
    configure();
  }
  CloseProgramPort();
  return Run([](CProgramPortChannel&) { return long{RESULT_OK}; }, true, {}, JOB_OPEN);
}

long CControllerLink::OpenProgramPort(const tagSerialInfo& info) {
  return Reopen([&] { m_serial = info; });
}

long CControllerLink::OpenProgramPort(const tagSocketInfo& info) {
  return Reopen([&] {
    m_tcpAddress = AddressOf(info);
    m_tcpPort = info.nPort;
  });
}

long CControllerLink::OpenModbusPort(const tagSocketInfo& info) {
  return Reopen([&] {
    m_modbusAddress = AddressOf(info);
    m_modbusPort = info.nPort;
  });
}

long CControllerLink::OpenModbusPort(const tagModbusSerialInfo& info) {
  return Reopen([&] { m_modbus = info; });
}

long CControllerLink::OpenUsbPort(const wxString& path) {
  return Reopen([&] { m_usbPath = path; });
}

// Closes as a queued task, since only the communication thread may touch m_channel; commands
// queued earlier still run on the old port. The wait must stay, as the task refers to `done` in
// this stack frame.
long CControllerLink::CloseProgramPort() {
  std::promise<void> done;
  Enqueue([this, &done] {
    DropChannel();
    m_reached = -1;  // closed: the window says so itself, the next answer says connected
    done.set_value();
  });
  done.get_future().wait();
  return RESULT_OK;
}

void CControllerLink::DropChannel() {
  // Read before the reset, as the number goes away with the channel.
  if (m_channel) m_lastSequence = m_channel->LastSequence();
  m_channel.reset();
}

long CControllerLink::EnsureChannel() {
  // A controller that went away while the line was idle and came back (a
  // restarted simulator, a reconnected cable) is reached by this request,
  // not refused once more through the dead line.
  if (m_channel && !m_channel->IsBroken() && !m_channel->PeerClosed()) return RESULT_OK;
  DropChannel();
  // The settings are copied under the lock and used after it is released, so a connect that takes
  // its full time-out does not hold up a setter on the window's thread.
  int linkCode;
  tagSerialInfo serial;
  tagModbusSerialInfo modbus;
  uint32_t address, modbusAddress;
  int port, modbusPort, station;
  wxString usbPath;
  {
    std::lock_guard<std::mutex> guard(m_configLock);
    linkCode = m_linkCode;
    serial = m_serial;
    address = m_tcpAddress;
    port = m_tcpPort;
    modbusAddress = m_modbusAddress;
    modbusPort = m_modbusPort;
    // The station comes from the serial Modbus record for the network Modbus links too.
    station = m_modbus.nStation;
    modbus = m_modbus;
    usbPath = m_usbPath;
  }
  const tagLinkTiming timing = g_fReadLinkTiming();
  std::unique_ptr<IByteTransport> transport;
  if (linkCode == LINK_TCP_PROGRAM_PORT)
    transport = g_fConnectTcp(address, port, timing.nTimeoutMs);
  else if (linkCode == LINK_MODBUS_TCP)
    transport = g_fConnectModbusTcp(modbusAddress, modbusPort, station, timing.nTimeoutMs);
  else if (linkCode == LINK_MODBUS_UDP || linkCode == LINK_MODBUS_RTU_UDP)
    transport = g_fModbusOverTransport(g_fOpenUdp(modbusAddress, modbusPort),
                                       linkCode == LINK_MODBUS_UDP ? MODBUS_FRAMING_MBAP : MODBUS_FRAMING_RTU,
                                       station, timing.nTimeoutMs);
  else if (linkCode == LINK_MODBUS_RTU_TCP)
    transport = g_fModbusOverTransport(g_fConnectTcp(modbusAddress, modbusPort, timing.nTimeoutMs),
                                       MODBUS_FRAMING_RTU, station, timing.nTimeoutMs);
  else if (linkCode == LINK_SERIAL_MODBUS)
    transport = g_fOpenModbusRtuSerial(g_fComPortDevice(modbus.nPort), modbus.nBaud, modbus.nDataBits,
                                       modbus.nStopBits, modbus.nParity, station, timing.nTimeoutMs);
  else if (linkCode == LINK_USB)
    transport = g_fOpenUsb(usbPath);
  else if (linkCode == LINK_SERIAL_PROGRAM_PORT)
    transport = g_fOpenSerial(g_fComPortDevice(serial.nPort), serial.nBaud, serial.nDataBits,
                              serial.nStopBits, serial.nParity);
  // A link code with no branch above also arrives here without a transport and reports
  // RESULT_PORT_FAILED.
  if (!transport) return LostResult(linkCode);
  m_channel = std::make_unique<CProgramPortChannel>(std::move(transport), timing, m_lastSequence);
  m_channel->SetLostResult(LostResult(linkCode));
  return RESULT_OK;
}

long CControllerLink::Run(Job job, bool wait, std::function<void(long)> onUnsent, EnumLinkJob kind) {
  tagTask task;
  task.kind = kind;
  // Counted from the call, so time spent in the queue is included: with a time-out of 3000 ms, a
  // command stuck behind a job of 3500 ms is dropped. Every kind gets a deadline, but Loop looks
  // at it only for JOB_COMMAND.
  task.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_fReadLinkTiming().nTimeoutMs);
  // A line that broke inside the job reports as the link kind says.
  auto runJob = [this, kind, job = std::move(job)]() {
    long result = job(*m_channel);
    if (result == RESULT_PORT_FAILED) result = m_channel->LostResult();
    NoteReached(kind, result);
    return result;
  };
  if (!wait) {
    task.run = [this, runJob, onUnsent, kind] {
      const long opened = EnsureChannel();
      if (opened != RESULT_OK) {
        NoteReached(kind, opened);
        if (onUnsent) onUnsent(opened);
        return;
      }
      // Nobody receives the result here, so a job that is not waited for has to post its own
      // answer.
      runJob();
    };
    // A drop does not go through NoteReached: a command that was never sent says nothing about the
    // controller.
    task.drop = [onUnsent] {
      if (onUnsent) onUnsent(RESULT_TIMEOUT);
    };
    Enqueue(std::move(task));
    return RESULT_OK;
  }
  // Shared because std::function needs a callable that can be copied and a promise cannot be.
  // DropMonitoring also answers the caller through it, by way of task.waiting.
  auto result = std::make_shared<std::promise<long>>();
  std::future<long> answer = result->get_future();
  task.run = [this, runJob, onUnsent, result, kind] {
    // The status post and `onUnsent` come before the promise is set, so both are done when the
    // caller returns.
    const long opened = EnsureChannel();
    if (opened != RESULT_OK) NoteReached(kind, opened);
    if (opened != RESULT_OK && onUnsent) onUnsent(opened);
    result->set_value(opened == RESULT_OK ? runJob() : opened);
  };
  task.drop = [onUnsent, result] {
    if (onUnsent) onUnsent(RESULT_TIMEOUT);
    result->set_value(RESULT_TIMEOUT);
  };
  task.waiting = result;
  // A refused task never sets its promise, so waiting for the answer would not end. The caller
  // gets RESULT_OK although its job does not run, and `onUnsent` is not called.
  if (!Enqueue(std::move(task))) return RESULT_OK;
  // On the window's thread the window goes on painting meanwhile, unless
  // the answer comes before anyone could tell.
  ILinkWaiter* waiter = g_waiter;
  if (waiter && wxThread::IsMain() && answer.wait_for(kQuickAnswer) != std::future_status::ready)
    waiter->WaitUntil([&answer] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  return answer.get();
}

// Any result but the four failures below counts as reached, a refusal included, since the
// controller had to answer to give it. From the unknown state, the results OK, OK, time-out, OK
// post connected, nothing, unconnected, connected.
void CControllerLink::NoteReached(EnumLinkJob kind, long result) {
  if (kind == JOB_MODEM) return;
  // A port that opened proves nothing of the controller behind it.
  if (kind == JOB_OPEN && result == RESULT_OK) return;
  const int reached = result == RESULT_TIMEOUT || result == RESULT_PORT_FAILED ||
                              result == RESULT_SERVER_CONNECT_FAILED || result == RESULT_USB_FAILED
                          ? 0
                          : 1;
  if (reached == m_reached) return;
  m_reached = reached;
  g_fPostWindowMessage(GetWindow(), WM_LINK_STATUS, kLinkStatusConnectPane,
                       reached ? kLinkConnectedText : kLinkUnconnectedText);
}

// A monitoring job already running is not stopped and may still post its answer.
void CControllerLink::DropMonitoring() {
  std::lock_guard<std::mutex> guard(m_queueLock);
  for (tagTask& task : m_monitoring)
    if (task.waiting) task.waiting->set_value(RESULT_TIMEOUT);  // its caller returns, nothing is posted
  m_monitoring.clear();
}

std::size_t CControllerLink::QueuedJobs() {
  std::lock_guard<std::mutex> guard(m_queueLock);
  return m_commands.size() + m_monitoring.size();
}

void CControllerLink::Flush() {
  std::unique_lock<std::mutex> lock(m_queueLock);
  // Empty queues are not enough: the running task has already left its queue, and only m_busy
  // tells of it.
  m_idleSignal.wait(lock, [this] { return !m_busy && m_commands.empty() && m_monitoring.empty(); });
}

void CControllerLink::WaitIdle() {
  const auto idle = [this] { return !m_busy && m_commands.empty() && m_monitoring.empty(); };
  ILinkWaiter* waiter = g_waiter;
  bool quick;
  {
    std::unique_lock<std::mutex> lock(m_queueLock);
    quick = m_idleSignal.wait_for(lock, kQuickAnswer, idle);
  }
  // `idle` reads queue state, so each poll takes the lock for itself. The Flush at the end does
  // the waiting when there is no waiter or this is another thread, and returns at once when the
  // link is idle.
  if (waiter && wxThread::IsMain() && !quick)
    waiter->WaitUntil([this, idle] {
      std::lock_guard<std::mutex> guard(m_queueLock);
      return idle();
    });
  Flush();
}

// Asked through the queue because the channel belongs to the communication thread. As a
// JOB_TRANSFER it passes queued monitoring jobs but waits for the running one. Both pointers must
// be valid.
void CControllerLink::GetTraffic(std::size_t* sent, std::size_t* received) {
  std::promise<void> done;
  Enqueue([this, sent, received, &done] {
    *sent = m_channel ? m_channel->BytesSent() : 0;
    *received = m_channel ? m_channel->BytesReceived() : 0;
    done.set_value();
  });
  done.get_future().wait();
}

// The default kind, JOB_TRANSFER, has no deadline check, so `drop` can stay empty; a JOB_COMMAND
// task must set it, as calling an empty std::function throws.
void CControllerLink::Enqueue(std::function<void()> run) {
  tagTask task;
  task.run = std::move(run);
  Enqueue(std::move(task));
}

bool CControllerLink::Enqueue(tagTask task) {
  {
    std::lock_guard<std::mutex> guard(m_queueLock);
    if (!IsMonitoring(task.kind)) {
      m_commands.push_back(std::move(task));
    } else {
      auto same = std::find_if(m_monitoring.begin(), m_monitoring.end(),
                               [&](const tagTask& t) { return t.kind == task.kind; });
      if (task.kind == JOB_WATCH_SET) {
        // The newest watch list is the one that counts.
        if (same != m_monitoring.end()) {
          *same = std::move(task);
          // The new list takes the old one's place in the queue, and that one has already
          // signalled the thread. A list that is only running does not count as `same`, so a newer
          // one is queued behind it.
          return true;
        }
      } else if (same != m_monitoring.end() || (m_busy && m_running == task.kind)) {
        // m_running keeps its value after a job ends, hence the test of m_busy beside it.
        return false;
      }
      m_monitoring.push_back(std::move(task));
    }
  }
  m_queueSignal.notify_one();
  return true;
}

void CControllerLink::Loop() {
  for (;;) {
    tagTask task;
    {
      std::unique_lock<std::mutex> lock(m_queueLock);
      // Cleared under the same lock as the queue test, so a thread waiting for idle sees the end
      // of one job and the state of the queues together.
      m_busy = false;
      if (m_commands.empty() && m_monitoring.empty()) m_idleSignal.notify_all();
      m_queueSignal.wait(lock, [this] { return m_stopping || !m_commands.empty() || !m_monitoring.empty(); });
      // Chosen anew for each task, so a command that arrives during a monitoring job runs before
      // the monitoring still queued.
      std::deque<tagTask>& from = !m_commands.empty() ? m_commands : m_monitoring;
      if (from.empty()) break;  // stopping with nothing left
      // Taken out under the lock but run without it, so callers can go on queueing during a slow
      // exchange.
      task = std::move(from.front());
      from.pop_front();
      m_busy = true;
      m_running = task.kind;
    }
    if (task.kind == JOB_COMMAND && std::chrono::steady_clock::now() > task.deadline)
      task.drop();  // a command the controller would get too late
    else
      task.run();
  }
  // Released here so that the port is closed on the thread that used it.
  m_channel.reset();
}

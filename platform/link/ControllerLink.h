// The link to one controller: its configuration, and the communication
// thread that alone owns the open port. Every operation runs as a job on
// that thread; the caller either waits for the job's result or returns at
// once and lets the job post its answer to a window.
#pragma once
#include <wx/event.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/datamodel/link/LinkRecords.h"
#include "platform/link/ProgramPortChannel.h"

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
  // job's result, or 4 when the port cannot be opened. Not waiting: 1 at
  // once. Either way `onPortFailed` runs instead of the job when the port
  // cannot be opened.
  long Run(Job job, bool wait, std::function<void(long)> onPortFailed = {});
  // Waits until every queued job has run (tests and shutdown).
  void Flush();
  // Bytes sent and received on the port open now (0 when none is open).
  void GetTraffic(std::size_t* sent, std::size_t* received);

 private:
  // Changes the configuration, closes the port and opens it anew.
  long Reopen(const std::function<void()>& configure);
  void Loop();
  void Enqueue(std::function<void()> task);
  long EnsureChannel();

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
  std::deque<std::function<void()>> m_queue;
  bool m_stopping = false;
  std::thread m_thread;

  std::unique_ptr<CProgramPortChannel> m_channel;  // communication thread only
  // The last sequence number sent, kept when the channel goes so that the
  // next one goes on from it; a program started anew begins anywhere.
  uint8_t m_lastSequence;
  void DropChannel();
};

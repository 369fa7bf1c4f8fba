// The simulated controller's programming ports: a TCP port on loopback and
// a pseudo-terminal that behaves as the controller's serial port (it
// answers only when the line is set to the controller's own speed). One
// thread serves both; every connection has its own protocol state and its
// own proven passwords. No computer holds up another: answers a computer
// does not read wait in its own bounded queue (SimServerAnswerQueue.h) while
// its further requests wait unread, and one that takes nothing for a while
// is disconnected; connections past a limit are refused, and a full
// descriptor table pauses listening.
#pragma once
#include <wx/string.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/link/sim/server/FaultPlan.h"
#include "platform/link/sim/server/SimBootLoader.h"
#include "platform/link/sim/server/SimTarget.h"

struct tagSimServerOptions {
  int nTcpPort = 0;      // 0: any free port; -1: no TCP port
  int nModbusTcpPort = -1;  // Modbus TCP: 0 any free port; -1 none
  int nModbusUdpPort = -1;     // Modbus TCP frames over UDP
  int nModbusRtuTcpPort = -1;  // Modbus RTU frames over TCP
  int nModbusRtuUdpPort = -1;  // Modbus RTU frames over UDP
  int nSearchPort = -1;     // UDP device search responder: 0 any free port; -1 none
  wxString strUsbSocket;    // local socket standing in for the USB device; empty: none
  wxString strPtyLink;   // stable name of the terminal (a symbolic link); empty: no terminal
  int nPtyBaud = 9600;   // the controller's own speed on the terminal
  bool bPtyModem = false;  // the terminal is a modem: AT commands until a dial connects
  bool bPtyModbus = false;  // the terminal speaks Modbus RTU instead of the programming-port protocol
  // The boot loader that the programming ports (TCP, USB socket, terminal)
  // and the UDP ports answer the firmware update protocol with.
  tagSimBootLoaderOptions bootLoader;
  // Computers connected at once over the stream ports; one more is refused.
  int nMostConnections = 64;
  // A computer that takes none of its waiting answers for this long is
  // disconnected (the terminal's answers are given up).
  int nStalledPeerMs = 10000;
  // What the server has to say (a refused connection, a full descriptor
  // table); unset: printed on the standard error.
  std::function<void(const std::string&)> onNotice;
};

class CPlcSimServer {
 public:
  CPlcSimServer(ISimTarget& target, tagFaultPlan& faults);
  ~CPlcSimServer();
  CPlcSimServer(const CPlcSimServer&) = delete;
  CPlcSimServer& operator=(const CPlcSimServer&) = delete;

  bool Start(const tagSimServerOptions& options, wxString* error);
  void Stop();
  int GetTcpPort() const { return m_tcpPort; }
  int GetModbusTcpPort() const { return m_modbusPort; }
  int GetSearchPort() const { return m_searchPort; }
  int GetModbusUdpPort() const { return m_modbusUdpPort; }
  int GetModbusRtuTcpPort() const { return m_rtuTcpPort; }
  int GetModbusRtuUdpPort() const { return m_rtuUdpPort; }
  wxString GetPtyPath() const { return m_ptyPath; }  // the terminal's own device name
  // Serialises calls into the controller; hold it to step the controller
  // while the server runs.
  std::mutex& ControllerLock() { return m_controllerLock; }
  const CSimBootLoader& BootLoader() const { return m_bootLoader; }

 private:
  struct tagConnection;
  using Clock = std::chrono::steady_clock;
  void Loop();
  int AcceptConnection(int listener, std::size_t connected, Clock::time_point now);
  // Serves the requests that waited while the computer's answers did.
  bool ServePending(tagConnection& connection);
  void Notice(const std::string& text);
  bool Serve(tagConnection& connection, const uint8_t* bytes, std::size_t size);
  // Answers the whole frames in `data` into the connection's unsent answers;
  // `used` says how many bytes they took.
  bool ServeFrames(tagConnection& connection, const uint8_t* data, std::size_t size, std::size_t* used);
  bool Send(tagConnection& connection, const std::vector<uint8_t>& bytes);
  // Writes the answers ServeFrames made.
  bool SendUnsent(tagConnection& connection);
  bool ServeModemCommands(tagConnection& connection);
  void AnswerSearch();
  std::vector<uint8_t> SearchAnswer();  // empty when the controller gives no settings
  static bool IsServedTerminal(const char* link);
  int OpenUdp(int port, int* chosen, wxString* error);
  // The search responder, the USB stand-in socket and the serial terminal;
  // false with `error` set when one cannot be opened (Start then stops).
  bool OpenSearchPort(const tagSimServerOptions& options, wxString* error);
  bool OpenUsbSocket(const tagSimServerOptions& options, wxString* error);
  bool OpenTerminal(const tagSimServerOptions& options, wxString* error);
  // The terminal's speed from now on.
  void ServeAtSpeed(int baud);
  void AnswerModbusDatagram(int fd, bool rtu);
  // Terminal bytes that came at another speed than the controller's.
  void ServeOffSpeed(tagConnection& terminal, const uint8_t* bytes, std::size_t size);
  int Listen(int port, int* chosen, wxString* error);

  ISimTarget& m_target;
  tagFaultPlan& m_faults;
  CSimBootLoader m_bootLoader;
  std::mutex m_controllerLock;
  tagSimServerOptions m_options;
  int m_listen = -1;
  int m_tcpPort = -1;
  int m_modbusListen = -1;
  int m_modbusPort = -1;
  int m_search = -1;
  int m_rtuListen = -1;
  int m_rtuTcpPort = -1;
  int m_modbusUdp = -1;
  int m_modbusUdpPort = -1;
  int m_rtuUdp = -1;
  int m_rtuUdpPort = -1;
  // The controller side of each computer that sends datagrams (by its
  // address and port), the most recent first, a few dozen at most.
  struct tagUdpPeer;
  std::list<tagUdpPeer> m_udpPeers;
  class CModbusService& UdpPeer(int fd, const struct sockaddr_in& from);
  int m_usbListen = -1;
  int m_searchPort = -1;
  int m_ptyMaster = -1;
  int m_ptyBaud = 9600;  // the controller's speed now (a baud-setting command changes it)
  int m_ptySlave = -1;  // kept open so the terminal lives between users
  wxString m_ptyPath;
  bool m_ptyLinked = false;  // the stable name is ours to remove
  dev_t m_usbSocketDevice = 0;  // the USB socket this server bound (inode 0: none)
  ino_t m_usbSocketInode = 0;
  int m_wake[2] = {-1, -1};
  // The answers one computer is given before the others have their turn.
  static constexpr std::size_t kTurnBytes = 64 * 1024;
  // Listening pauses this long after the descriptor table was full.
  static constexpr std::chrono::milliseconds kAcceptPause{100};
  Clock::time_point m_acceptPausedUntil{};
  bool m_descriptorsNoticed = false;  // said once until a connection is taken again
  bool m_limitNoticed = false;
  std::thread m_thread;
};

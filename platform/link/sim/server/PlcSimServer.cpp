#include "platform/link/sim/server/PlcSimServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <list>
#include <string>
#include <utility>

#include "platform/link/DeviceSearch.h"
#include "platform/link/FirmwareUpdateFrames.h"
#include "platform/link/SerialLine.h"
#include "platform/link/sim/server/ModbusService.h"
#include "platform/link/sim/server/ProgramPortService.h"
#include "platform/link/sim/server/SimServerAnswerQueue.h"

namespace {
// How many more bytes the incomplete rest of a read (a request frame, a
// firmware update frame or a device search request begun) needs before it
// can be answered or dropped.
std::size_t BytesToCompleteRequest(const std::vector<uint8_t>& rest, uint8_t bootStation) {
  static const std::size_t searchBytes = g_fMakeSearchRequest().size();
  if (const tagFwRequest update = g_fFwScanRequest(rest, bootStation); update.kind == FW_REQUEST_INCOMPLETE)
    return update.needed;
  constexpr std::size_t kHeader = kRequestOverhead - 2;  // start, seq, cmd, length(2)
  if (rest.empty() || rest[0] != kRequestStart)
    return rest.size() < searchBytes ? searchBytes - rest.size() : 1;
  if (rest.size() < kHeader) return kHeader - rest.size();
  const std::size_t whole = kRequestOverhead + (rest[3] | (std::size_t{rest[4]} << 8));
  return whole > rest.size() ? whole - rest.size() : 1;
}
}  // namespace

struct CPlcSimServer::tagConnection {
  tagConnection(int f, ISimTarget& target, std::mutex& lock, tagFaultPlan& faults, bool isModbus, bool isRtu)
      : fd(f), answers(f), bRtu(isRtu), m_target(target), m_lock(lock), m_faults(faults), m_isModbus(isModbus) {
    StartSession();
  }
  // A new computer on the line: nothing the previous one proved, and no
  // answer it was given, counts for it.
  void StartSession() {
    service = std::make_unique<CProgramPortService>(m_target, m_lock, m_faults);
    if (m_isModbus) modbus = std::make_unique<CModbusService>(m_target, m_lock, m_faults);
  }
  int fd;
  CSimAnswerQueue answers;
  std::unique_ptr<CProgramPortService> service;
  std::unique_ptr<CModbusService> modbus;
  bool bRtu = false;
  std::vector<uint8_t> pending;
  // Answers made and not yet written: the answers to one read leave in one
  // write, those that completed the rest of an earlier read too.
  std::vector<uint8_t> unsent;
  // `pending` holds whole requests left for the computer's next turn.
  bool bMoreToServe = false;
  bool bModem = false;         // a modem line
  bool bModemCommands = true;  // in command state (no call up)

 private:
  ISimTarget& m_target;
  std::mutex& m_lock;
  tagFaultPlan& m_faults;
  bool m_isModbus;
};

struct CPlcSimServer::tagUdpPeer {
  int fd;
  uint32_t address;
  uint16_t port;
  std::unique_ptr<CModbusService> service;
};

namespace {

// The kernel's list of local sockets names each bound one that is still
// open, so a serving simulator is found without connecting to it (a
// connection would count as a computer of its own).
// Without the list, a connection attempt decides.
bool IsListeningSocket(const char* path, const sockaddr_un& address) {
  if (FILE* list = std::fopen("/proc/net/unix", "re")) {
    const std::string suffix = std::string(" ") + path + "\n";
    char line[4096];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, list)) {
      const std::size_t n = std::strlen(line);
      found = n >= suffix.size() && suffix.compare(0, std::string::npos, line + n - suffix.size()) == 0;
    }
    std::fclose(list);
    return found;
  }
  const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool live = probe >= 0 && connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (probe >= 0) close(probe);
  return live;
}

}  // namespace

CPlcSimServer::CPlcSimServer(ISimTarget& target, tagFaultPlan& faults)
    : m_target(target), m_faults(faults), m_bootLoader(faults) {}

CPlcSimServer::~CPlcSimServer() { Stop(); }

bool CPlcSimServer::Start(const tagSimServerOptions& options, wxString* error) {
  if (m_thread.joinable()) {
    *error = "the server is already serving";
    return false;
  }
  m_options = options;
  m_bootLoader.Configure(options.bootLoader);
  m_ptyBaud = options.nPtyBaud;
  if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) < 0) {
    *error = "cannot create the wake-up pipe";
    return false;
  }
  if (options.nTcpPort >= 0 && (m_listen = Listen(options.nTcpPort, &m_tcpPort, error)) < 0) {
    Stop();
    return false;
  }
  if (options.nModbusTcpPort >= 0 &&
      (m_modbusListen = Listen(options.nModbusTcpPort, &m_modbusPort, error)) < 0) {
    Stop();
    return false;
  }
  if (options.nModbusRtuTcpPort >= 0 &&
      (m_rtuListen = Listen(options.nModbusRtuTcpPort, &m_rtuTcpPort, error)) < 0) {
    Stop();
    return false;
  }
  if ((options.nModbusUdpPort >= 0 && (m_modbusUdp = OpenUdp(options.nModbusUdpPort, &m_modbusUdpPort, error)) < 0) ||
      (options.nModbusRtuUdpPort >= 0 &&
       (m_rtuUdp = OpenUdp(options.nModbusRtuUdpPort, &m_rtuUdpPort, error)) < 0)) {
    Stop();
    return false;
  }
  m_udpPeers.clear();
  if ((options.nSearchPort >= 0 && !OpenSearchPort(options, error)) ||
      (!options.strUsbSocket.empty() && !OpenUsbSocket(options, error)) ||
      (!options.strPtyLink.empty() && !OpenTerminal(options, error))) {
    Stop();
    return false;
  }
  m_thread = std::thread([this] { Loop(); });
  return true;
}

bool CPlcSimServer::OpenSearchPort(const tagSimServerOptions& options, wxString* error) {
  m_search = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(options.nSearchPort));
  // The loopback network's broadcast address: a search broadcast from
  // 127.0.0.1 arrives here, nothing from other networks does.
  a.sin_addr.s_addr = htonl(0x7FFFFFFFu);
  socklen_t length = sizeof a;
  // Several simulators on one machine share the search port, and a search
  // broadcast reaches each of them. A free port (0) is taken alone first and
  // shared afterwards, so that no other responder is handed the same one.
  const int one = 1;
  const bool shareBeforeBind = options.nSearchPort != 0;
  if (m_search < 0 ||
      (shareBeforeBind && setsockopt(m_search, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) < 0) ||
      bind(m_search, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0 ||
      (!shareBeforeBind && setsockopt(m_search, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) < 0) ||
      getsockname(m_search, reinterpret_cast<sockaddr*>(&a), &length) < 0) {
    *error = wxString::Format("cannot open the search port %d: %s", options.nSearchPort, strerror(errno));
    return false;
  }
  m_searchPort = ntohs(a.sin_port);
  return true;
}

bool CPlcSimServer::OpenUsbSocket(const tagSimServerOptions& options, wxString* error) {
  const wxScopedCharBuffer name = options.strUsbSocket.utf8_str();
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  if (name.length() >= sizeof a.sun_path) {
    *error = wxString::Format("cannot open the USB backend socket %s: the path is too long", options.strUsbSocket);
    return false;
  }
  std::memcpy(a.sun_path, name.data(), name.length());
  struct stat st;
  if (lstat(name.data(), &st) == 0 && S_ISSOCK(st.st_mode)) {
    // A socket that still listens is another simulator's device; only one
    // left behind by a simulator that was killed is replaced.
    if (IsListeningSocket(name.data(), a)) {
      *error = wxString::Format("the USB backend socket %s is served by another simulator", options.strUsbSocket);
      return false;
    }
    unlink(name.data());
  } else if (lstat(name.data(), &st) == 0) {
    *error = wxString::Format("cannot open the USB backend socket %s: a file that is no socket is there",
                              options.strUsbSocket);
    return false;
  }
  m_usbListen = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_usbListen < 0 || bind(m_usbListen, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0 ||
      listen(m_usbListen, 4) < 0 || lstat(name.data(), &st) < 0) {
    *error = wxString::Format("cannot open the USB backend socket %s: %s", options.strUsbSocket, strerror(errno));
    return false;
  }
  m_usbSocketDevice = st.st_dev;
  m_usbSocketInode = st.st_ino;
  return true;
}

bool CPlcSimServer::OpenTerminal(const tagSimServerOptions& options, wxString* error) {
  // The stable name: only an old symbolic link is replaced, never a file,
  // and never one that leads to another simulator's terminal. Looked at
  // before this server takes a terminal, which may get the number a
  // killed simulator's link still names.
  const wxScopedCharBuffer link = options.strPtyLink.utf8_str();
  struct stat st;
  if (lstat(link.data(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (IsServedTerminal(link.data())) {
      *error = wxString::Format("the terminal link %s leads to another simulator's terminal", options.strPtyLink);
      return false;
    }
    unlink(link.data());
  }
  // Not blocking: answers nobody reads must not stop the server.
  m_ptyMaster = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  const char* name = m_ptyMaster >= 0 && grantpt(m_ptyMaster) == 0 && unlockpt(m_ptyMaster) == 0
                         ? ptsname(m_ptyMaster)
                         : nullptr;
  if (name) {
    m_ptyPath = wxString::FromUTF8(name);
    m_ptySlave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  }
  if (m_ptySlave < 0 || !g_fSetSerialLine(m_ptySlave, options.nPtyBaud, 8, 1, 0)) {
    *error = "cannot create the pseudo-terminal";
    return false;
  }
  // The terminal is marked as a simulator's while it serves, so that a
  // second simulator leaves its stable name alone.
  if (flock(m_ptySlave, LOCK_EX | LOCK_NB) < 0) {
    *error = wxString::Format("cannot lock the pseudo-terminal: %s", strerror(errno));
    return false;
  }
  if (symlink(name, link.data()) < 0) {
    *error = wxString::Format("cannot create the link %s: %s", options.strPtyLink, strerror(errno));
    return false;
  }
  m_ptyLinked = true;
  ServeAtSpeed(options.nPtyBaud);
  return true;
}

void CPlcSimServer::ServeAtSpeed(int baud) {
  m_ptyBaud = baud;
  std::lock_guard<std::mutex> guard(m_controllerLock);
  m_target.SetSerialSpeed(baud);  // the information record tells it
}

int CPlcSimServer::OpenUdp(int port, int* chosen, wxString* error) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof a;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) < 0) {
    *error = wxString::Format("cannot open UDP port %d: %s", port, strerror(errno));
    if (fd >= 0) close(fd);
    return -1;
  }
  *chosen = ntohs(a.sin_port);
  return fd;
}

void CPlcSimServer::AnswerModbusDatagram(int fd, bool rtu) {
  uint8_t buffer[1024];  // a Modbus datagram, or an image piece of the firmware update (518 bytes)
  sockaddr_in from{};
  socklen_t length = sizeof from;
  const ssize_t n = recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
  if (n <= 0) return;
  // A datagram that is one request of the firmware update protocol.
  const tagFwRequest update = g_fFwScanRequest({buffer, static_cast<std::size_t>(n)}, m_bootLoader.Station());
  if (update.kind != FW_REQUEST_NONE && update.kind != FW_REQUEST_INCOMPLETE &&
      update.nBytes == static_cast<std::size_t>(n)) {
    const tagSimBootAnswer answer = m_bootLoader.Answer(update, false);
    if (!answer.bytes.empty())
      sendto(fd, answer.bytes.data(), answer.bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
    return;
  }
  std::vector<uint8_t> out;
  CModbusService& peer = UdpPeer(fd, from);
  if (rtu) {
    peer.HandleRtuDatagram(buffer, static_cast<std::size_t>(n), &out);
  } else {
    std::vector<uint8_t> pending(buffer, buffer + n);
    peer.HandleMbap(&pending, &out);
  }
  if (!out.empty()) sendto(fd, out.data(), out.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
}

// A computer that opens its link again comes from a new port and starts its
// sequence numbers anew: answering it from another one's last answer would
// report a command done that never ran.
CModbusService& CPlcSimServer::UdpPeer(int fd, const sockaddr_in& from) {
  constexpr std::size_t kMostPeers = 32;
  for (auto it = m_udpPeers.begin(); it != m_udpPeers.end(); ++it) {
    if (it->fd == fd && it->address == from.sin_addr.s_addr && it->port == from.sin_port) {
      m_udpPeers.splice(m_udpPeers.begin(), m_udpPeers, it);
      return *m_udpPeers.front().service;
    }
  }
  if (m_udpPeers.size() >= kMostPeers) m_udpPeers.pop_back();
  m_udpPeers.push_front(
      {fd, from.sin_addr.s_addr, from.sin_port, std::make_unique<CModbusService>(m_target, m_controllerLock, m_faults)});
  return *m_udpPeers.front().service;
}

int CPlcSimServer::Listen(int port, int* chosen, wxString* error) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof a;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0 || listen(fd, 8) < 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) < 0) {
    *error = wxString::Format("cannot listen on TCP port %d: %s", port, strerror(errno));
    if (fd >= 0) close(fd);
    return -1;
  }
  *chosen = ntohs(a.sin_port);
  return fd;
}

void CPlcSimServer::Stop() {
  if (m_thread.joinable()) {
    const char c = 1;
    if (write(m_wake[1], &c, 1) < 0) {
    }
    m_thread.join();
  }
  for (int* fd : {&m_listen, &m_modbusListen, &m_rtuListen, &m_modbusUdp, &m_rtuUdp, &m_search, &m_usbListen, &m_ptyMaster, &m_ptySlave, &m_wake[0], &m_wake[1]}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
  // Only what this server made is removed: a simulator that failed to start
  // must not take away the socket or link of the one already serving there.
  if (m_usbSocketInode != 0) {
    const wxScopedCharBuffer name = m_options.strUsbSocket.utf8_str();
    struct stat st;
    if (lstat(name.data(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_dev == m_usbSocketDevice &&
        st.st_ino == m_usbSocketInode)
      unlink(name.data());
    m_usbSocketInode = 0;
  }
  if (m_ptyLinked) {
    const wxScopedCharBuffer link = m_options.strPtyLink.utf8_str();
    char target[PATH_MAX];
    const ssize_t n = readlink(link.data(), target, sizeof target - 1);
    if (n > 0 && wxString::FromUTF8(target, static_cast<std::size_t>(n)) == m_ptyPath) unlink(link.data());
    m_ptyLinked = false;
  }
  m_ptyPath.clear();
}

// Whether a terminal link leads to a terminal a simulator serves now (one
// that holds its lock); a link left by a killed simulator leads nowhere or
// to a terminal someone else has since been given.
bool CPlcSimServer::IsServedTerminal(const char* link) {
  struct stat st;
  if (stat(link, &st) < 0 || !S_ISCHR(st.st_mode)) return false;  // only a terminal is looked into
  const int fd = open(link, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool locked = flock(fd, LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK;
  close(fd);
  return locked;
}

std::vector<uint8_t> CPlcSimServer::SearchAnswer() {
  tagSimInfo info;
  {
    std::lock_guard<std::mutex> guard(m_controllerLock);
    if (m_target.GetInfo(&info) != SIM_OK) return {};
  }
  // A locally administered MAC address.
  const uint8_t mac[6] = {0x02, 0x56, 0x56, 0x00, static_cast<uint8_t>(info.variant), info.typeId};
  std::vector<uint8_t> answer =
      g_fMakeSearchAnswer(mac, info.ipAddress, 0xFFFFFF00u, (info.ipAddress & 0xFFFFFF00u) | 1u);
  if (const int k = m_faults.nCorruptAnswer.load(); k > 0) {
    m_faults.nCorruptAnswer = k - 1;
    if (k == 1) answer.back() ^= 0xFF;
  }
  return answer;
}

void CPlcSimServer::AnswerSearch() {
  uint8_t buffer[512];
  sockaddr_in from{};
  socklen_t length = sizeof from;
  const ssize_t n = recvfrom(m_search, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
  if (n <= 0 || !g_fIsSearchRequest(std::vector<uint8_t>(buffer, buffer + n))) return;
  const std::vector<uint8_t> answer = SearchAnswer();
  if (!answer.empty()) sendto(m_search, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
}

bool CPlcSimServer::Send(tagConnection& c, const std::vector<uint8_t>& bytes) {
  // The hold ends early when the server is told to stop.
  if (const int delay = m_faults.nDelayMs.load(); delay > 0) {
    pollfd wake{m_wake[0], POLLIN, 0};
    poll(&wake, 1, delay);
  }
  return c.answers.Send(bytes.data(), bytes.size());
}

bool CPlcSimServer::ServeModemCommands(tagConnection& c) {
  for (;;) {
    const auto end = std::find(c.pending.begin(), c.pending.end(), '\r');
    if (end == c.pending.end()) {
      if (c.pending.size() > 256) c.pending.clear();  // no command is that long
      return true;
    }
    std::string command(c.pending.begin(), end);
    c.pending.erase(c.pending.begin(), end + 1);
    for (char& ch : command) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Line noise before the command (bytes sent while no call was up) is skipped.
    const std::size_t at = command.find("AT");
    if (at == std::string::npos) continue;
    command = command.substr(at);
    while (!command.empty() && command.back() == ' ') command.pop_back();
    std::string reply = "\r\nOK\r\n";
    if (command.rfind("ATD", 0) == 0) {
      if (command.find_first_of("0123456789", 3) == std::string::npos) {
        reply = "\r\nNO DIALTONE\r\n";
      } else {
        reply = "\r\nCONNECT " + std::to_string(m_options.nPtyBaud) + "\r\n";
        c.bModemCommands = false;
        c.StartSession();  // each call may come from another computer
      }
    }
    if (!Send(c, std::vector<uint8_t>(reply.begin(), reply.end()))) return false;
    if (!c.bModemCommands) {
      // The call is up: what follows is the protocol.
      return Serve(c, nullptr, 0);
    }
  }
}

bool CPlcSimServer::Serve(tagConnection& c, const uint8_t* bytes, std::size_t size) {
  // Frames of the programming-port protocol are answered where they were
  // read; only an incomplete rest waits in `pending`, and only the bytes
  // that complete it join it.
  if (!c.bModem && !c.modbus) {
    while (!c.pending.empty() && size > 0 && !c.bMoreToServe) {
      const std::size_t take = std::min(size, BytesToCompleteRequest(c.pending, m_bootLoader.Station()));
      c.pending.insert(c.pending.end(), bytes, bytes + take);
      bytes += take;
      size -= take;
      std::size_t used = 0;
      const bool ok = ServeFrames(c, c.pending.data(), c.pending.size(), &used);
      c.pending.erase(c.pending.begin(), c.pending.begin() + static_cast<std::ptrdiff_t>(used));
      if (!ok) return false;
    }
    if (size == 0) return SendUnsent(c);
    if (c.bMoreToServe) {  // the rest waits for the computer's next turn
      c.pending.insert(c.pending.end(), bytes, bytes + size);
      return SendUnsent(c);
    }
    std::size_t used = 0;
    const bool ok = ServeFrames(c, bytes, size, &used);
    c.pending.assign(bytes + used, bytes + size);
    return ok && SendUnsent(c);
  }
  c.pending.insert(c.pending.end(), bytes, bytes + size);
  if (c.bModem && c.bModemCommands) return ServeModemCommands(c);
  if (c.bModem && c.pending.size() >= 3 && std::equal(c.pending.begin(), c.pending.begin() + 3, "+++")) {
    // The escape to command state (at a frame boundary only).
    c.pending.erase(c.pending.begin(), c.pending.begin() + 3);
    c.bModemCommands = true;
    const std::string ok = "\r\nOK\r\n";
    if (!Send(c, std::vector<uint8_t>(ok.begin(), ok.end()))) return false;
    return ServeModemCommands(c);
  }
  if (c.modbus) {
    std::vector<uint8_t> out;
    bool ok = true;
    if (c.bRtu) c.modbus->HandleRtu(&c.pending, &out);
    else ok = c.modbus->HandleMbap(&c.pending, &out);
    return (out.empty() || Send(c, out)) && ok;
  }
  std::size_t used = 0;
  const bool ok = ServeFrames(c, c.pending.data(), c.pending.size(), &used);
  c.pending.erase(c.pending.begin(), c.pending.begin() + static_cast<std::ptrdiff_t>(used));
  return ok && SendUnsent(c);
}

bool CPlcSimServer::SendUnsent(tagConnection& c) {
  if (c.unsent.empty()) return true;
  const bool sent = Send(c, c.unsent);
  c.unsent.clear();  // keeps its room for the next read's answers
  return sent;
}

bool CPlcSimServer::ServeFrames(tagConnection& c, const uint8_t* data, std::size_t size, std::size_t* used) {
  // The device search over a programming-port line (USB or serial).
  static const std::vector<uint8_t> search = g_fMakeSearchRequest();
  // The answers to the frames of one read leave together: one write, and one
  // wake-up of the computer, instead of one per frame. The caller writes
  // them once the read is served; a turn's end or a change of speed writes
  // them at once.
  std::vector<uint8_t>& out = c.unsent;
  // Read once a call: a stream of garbage is looked at byte by byte.
  const uint8_t station = m_bootLoader.Station();
  for (;;) {
    // A computer's turn ends after a slice of answers, or once its queue is
    // full: the other computers are served before its further requests.
    if (out.size() >= kTurnBytes || c.answers.Full()) {
      c.bMoreToServe = true;
      return SendUnsent(c);
    }
    const uint8_t* at = data + *used;
    const std::size_t left = size - *used;
    // A run of bytes that begin no request of any protocol is passed over
    // at once: a stream of garbage costs a comparison a byte, not a scan.
    std::size_t noStart = 0;
    while (noStart < left && at[noStart] != kRequestStart && at[noStart] != search[0] &&
           !g_fFwMayBeginRequest(at[noStart], station))
      ++noStart;
    if (noStart > 0) {
      *used += noStart;
      continue;
    }
    if (left >= search.size() && std::equal(search.begin(), search.end(), at)) {
      *used += search.size();
      const std::vector<uint8_t> answer = SearchAnswer();
      out.insert(out.end(), answer.begin(), answer.end());
      continue;
    }
    c.bMoreToServe = false;
    if (left > 0 && left < search.size() && std::equal(at, at + left, search.begin()))
      return true;  // the rest of a search request is on its way
    // The firmware update protocol; its handshake belongs to the terminal.
    const tagFwRequest update = g_fFwScanRequest({at, left}, station);
    if (update.kind == FW_REQUEST_INCOMPLETE) return true;
    if (update.kind != FW_REQUEST_NONE) {
      *used += update.nBytes;
      const bool terminal = c.fd == m_ptyMaster;
      const tagSimBootAnswer answer = m_bootLoader.Answer(update, terminal);
      out.insert(out.end(), answer.bytes.begin(), answer.bytes.end());
      if (answer.nNewBaud != 0 && terminal) {
        if (!SendUnsent(c)) return false;  // the answer goes out at the old speed
        ServeAtSpeed(answer.nNewBaud);
      }
      continue;
    }
    tagPortFrameView request;
    std::size_t consumed = 0;
    const EnumFrameScan scan = g_fScanFrameView(at, left, false, &request, &consumed);
    if (scan == FRAME_INCOMPLETE) return true;
    *used += consumed;
    if (scan == FRAME_GARBAGE) continue;
    if (const int n = m_faults.nCorruptRequest.load(); n > 0) {
      m_faults.nCorruptRequest = n - 1;
      if (n == 1) continue;  // as a frame with a wrong checksum is
    }
    const std::vector<uint8_t> answer = c.service->Answer(request);
    out.insert(out.end(), answer.begin(), answer.end());
    if (const uint32_t baud = c.service->TakeAcceptedBaud(); baud != 0 && c.fd == m_ptyMaster) {
      if (!SendUnsent(c)) return false;  // the answer goes out at the old speed
      ServeAtSpeed(static_cast<int>(baud));
    }
  }
}

void CPlcSimServer::ServeOffSpeed(tagConnection& t, const uint8_t* bytes, std::size_t size) {
  t.pending.clear();
  const std::size_t switchBytes = m_bootLoader.TakeSwitchFrame({bytes, size});
  if (switchBytes == 0) return;
  ServeAtSpeed(kFwUpdateBaud);
  if (size > switchBytes && g_fGetSerialSpeed(m_ptySlave) == m_ptyBaud)
    Serve(t, bytes + switchBytes, size - switchBytes);
}

bool CPlcSimServer::ServePending(tagConnection& c) {
  // Only requests of the programming-port protocol wait unserved; the other
  // protocols answer all of a read at once.
  c.bMoreToServe = false;
  if (c.bModem || c.modbus || c.pending.empty()) return true;
  std::size_t used = 0;
  const bool ok = ServeFrames(c, c.pending.data(), c.pending.size(), &used);
  c.pending.erase(c.pending.begin(), c.pending.begin() + static_cast<std::ptrdiff_t>(used));
  return ok && SendUnsent(c);
}

void CPlcSimServer::Notice(const std::string& text) {
  if (m_options.onNotice) m_options.onNotice(text);
  else std::fprintf(stderr, "plcsim: %s\n", text.c_str());
}

// A listener's next computer, or none: refused (and closed at once) past
// the connection limit; with the descriptor table full, listening pauses
// instead of polling a listener that stays readable.
int CPlcSimServer::AcceptConnection(int listener, std::size_t connected, Clock::time_point now) {
  const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) {
    if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
      m_acceptPausedUntil = now + kAcceptPause;
      if (!std::exchange(m_descriptorsNoticed, true))
        Notice("no file descriptor is free for a new connection; connections wait until one is");
    }
    return -1;
  }
  m_descriptorsNoticed = false;
  if (connected >= static_cast<std::size_t>(m_options.nMostConnections)) {
    close(fd);
    if (!std::exchange(m_limitNoticed, true))
      Notice(std::to_string(connected) + " computers are connected: a further connection was refused");
    return -1;
  }
  m_limitNoticed = false;
  return fd;
}

void CPlcSimServer::Loop() {
  std::list<tagConnection> connections;
  std::unique_ptr<tagConnection> terminal;
  if (m_ptyMaster >= 0)
    terminal = std::make_unique<tagConnection>(m_ptyMaster, m_target, m_controllerLock, m_faults,
                                               m_options.bPtyModbus, m_options.bPtyModbus);
  if (terminal) terminal->bModem = m_options.bPtyModem;
  // A read takes a whole window of download chunks, so their answers leave
  // in one write. A Modbus read is kept small: all its answers are made at once.
  std::vector<uint8_t> received(512 * 1024);
  constexpr std::size_t kModbusRead = 8192;
  uint8_t* const buffer = received.data();
  const auto stallLimit = std::chrono::milliseconds(m_options.nStalledPeerMs);
  // A computer whose answers wait is asked only whether it takes them now.
  auto events = [](const tagConnection& c) -> short { return c.answers.Waiting() ? POLLOUT : POLLIN; };
  auto readSize = [&](const tagConnection& c) { return c.modbus ? kModbusRead : received.size(); };
  for (;;) {
    const Clock::time_point now = Clock::now();
    const bool accepting = now >= m_acceptPausedUntil;
    std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}};
    // A paused listener stays in the list with a negative descriptor, which poll passes over.
    for (const int listener : {m_listen, m_modbusListen, m_usbListen, m_rtuListen})
      if (listener >= 0) fds.push_back({accepting ? listener : -1, POLLIN, 0});
    if (m_modbusUdp >= 0) fds.push_back({m_modbusUdp, POLLIN, 0});
    if (m_rtuUdp >= 0) fds.push_back({m_rtuUdp, POLLIN, 0});
    if (m_search >= 0) fds.push_back({m_search, POLLIN, 0});
    if (terminal) fds.push_back({m_ptyMaster, events(*terminal), 0});
    // The wait ends in time to resume listening, or to let go of a computer
    // that has read nothing for too long.
    Clock::time_point wakeAt = Clock::time_point::max();
    if (!accepting) wakeAt = m_acceptPausedUntil;
    const std::size_t firstConnection = fds.size();
    for (const tagConnection& c : connections) {
      fds.push_back({c.fd, events(c), 0});
      if (c.answers.Waiting()) wakeAt = std::min(wakeAt, now + stallLimit - c.answers.StalledFor(now));
    }
    if (terminal && terminal->answers.Waiting())
      wakeAt = std::min(wakeAt, now + stallLimit - terminal->answers.StalledFor(now));
    // A computer whose turn ended with requests left is served again at once.
    auto turnLeft = [](const tagConnection& c) { return !c.answers.Waiting() && c.bMoreToServe; };
    if (std::any_of(connections.begin(), connections.end(), turnLeft) || (terminal && turnLeft(*terminal)))
      wakeAt = now;
    int timeout = -1;
    if (wakeAt <= now) timeout = 0;
    else if (wakeAt != Clock::time_point::max())  // rounded up: waking early would only poll again
      timeout = static_cast<int>(std::min<int64_t>(
          std::chrono::duration_cast<std::chrono::milliseconds>(wakeAt - now).count() + 1, INT_MAX));
    if (poll(fds.data(), fds.size(), timeout) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents) break;
    const Clock::time_point after = Clock::now();
    // The computers first: one that left frees its place for one waiting
    // to connect. Connections accepted below join the next poll.
    std::size_t k = firstConnection;
    std::size_t polled = connections.size();
    for (auto it = connections.begin(); polled > 0; ++k, --polled) {
      bool keep = true;
      if (it->answers.Waiting()) {
        if (fds[k].revents & (POLLOUT | POLLERR | POLLHUP))
          keep = it->answers.SendQueued() && (it->answers.Waiting() || ServePending(*it));
        // A computer that leaves its answers unread this long has gone
        // astray: it is reset, so that the answers the system still holds
        // for it go at once, not when it reads them.
        if (keep && it->answers.StalledFor(after) > stallLimit) {
          const linger reset{1, 0};
          setsockopt(it->fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
          keep = false;
        }
      } else if (it->bMoreToServe) {
        keep = ServePending(*it);
      } else if (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t n = read(it->fd, buffer, readSize(*it));
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) keep = true;
        else keep = n > 0 && Serve(*it, buffer, static_cast<std::size_t>(n));
      }
      if (keep) {
        ++it;
      } else {
        close(it->fd);
        it = connections.erase(it);
      }
    }
    k = 1;
    for (const int listener : {m_listen, m_modbusListen, m_usbListen, m_rtuListen}) {
      if (listener < 0) continue;
      if (fds[k].revents & POLLIN) {
        if (const int fd = AcceptConnection(listener, connections.size(), after); fd >= 0) {
          const int one = 1;
          if (listener != m_usbListen) setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
          connections.emplace_back(fd, m_target, m_controllerLock, m_faults,
                                   listener == m_modbusListen || listener == m_rtuListen, listener == m_rtuListen);
        }
      }
      ++k;
    }
    for (const int udp : {m_modbusUdp, m_rtuUdp}) {
      if (udp < 0) continue;
      if (fds[k].revents & POLLIN) AnswerModbusDatagram(udp, udp == m_rtuUdp);
      ++k;
    }
    if (m_search >= 0) {
      if (fds[k].revents & POLLIN) AnswerSearch();
      ++k;
    }
    if (terminal) {
      tagConnection& t = *terminal;
      if (t.answers.Waiting() && (fds[k].revents & (POLLOUT | POLLERR | POLLHUP))) {
        if (t.answers.SendQueued() && !t.answers.Waiting()) ServePending(t);
      } else if (turnLeft(t)) {
        ServePending(t);
      } else if (fds[k].revents & POLLIN) {
        const ssize_t n = read(m_ptyMaster, buffer, readSize(t));
        // Bytes sent at another speed are noise to a real controller.
        if (n > 0 && g_fGetSerialSpeed(m_ptySlave) == m_ptyBaud)
          Serve(t, buffer, static_cast<std::size_t>(n));
        else if (n > 0)
          ServeOffSpeed(t, buffer, static_cast<std::size_t>(n));
      }
      // The terminal stays; answers nobody takes are given up.
      if (t.answers.StalledFor(after) > stallLimit) {
        t.answers.Clear();
        t.pending.clear();
      }
      ++k;
    }
  }
  for (tagConnection& c : connections) close(c.fd);
}

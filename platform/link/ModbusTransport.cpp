/*
 * Carries a byte stream through mailbox registers over Modbus. CModbusMailboxTransport cuts
 * outgoing bytes into mailbox writes and polls the mailbox for incoming ones, working only through
 * IModbusRegisters. That interface has two forms: CLibModbusRegisters hands each access to
 * libmodbus, while CFramedRegisters builds and parses the frames itself over another
 * IByteTransport. Both reduce their failures to EnumRegisterAccess, from which the transport
 * reports silence, a refusal or a broken link. The functions at the end pick the form. Each object
 * owns the one below it, so destroying the returned transport destroys the whole chain.
 */
#include "platform/link/ModbusTransport.h"

#include <modbus.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/link/FdTransport.h"
#include "platform/link/ModbusFrames.h"
#include "platform/link/ModbusMailbox.h"
#include "platform/link/SerialLine.h"

namespace {

// How a register access ended.
enum EnumRegisterAccess {
  REGISTERS_DONE,
  REGISTERS_UNANSWERED,  // nothing (usable) came in time: a wrong station or speed, a lost frame
  REGISTERS_REFUSED,     // an exception answer: the device is there but has no such mailbox
  REGISTERS_BROKEN,      // the connection failed, or the answer was of another request
};

// Register access of one Modbus link.
class IModbusRegisters {
 public:
  // Must be virtual: CModbusMailboxTransport deletes its link through this base, and
  // CLibModbusRegisters closes and frees its context in the destructor.
  virtual ~IModbusRegisters() = default;
  virtual EnumRegisterAccess Write(uint16_t first, const std::vector<uint16_t>& values) = 0;
  // `values` needs room for `count` registers and holds an answer only after REGISTERS_DONE.
  virtual EnumRegisterAccess Read(uint16_t first, int count, uint16_t* values) = 0;
  virtual bool PeerClosed() = 0;
};

// Owns a context that is already connected; nothing else may free it.
class CLibModbusRegisters : public IModbusRegisters {
 public:
  CLibModbusRegisters(modbus_t* context, bool tcp) : m_context(context), m_tcp(tcp) {}
  ~CLibModbusRegisters() override {
    modbus_close(m_context);
    modbus_free(m_context);
  }
  EnumRegisterAccess Write(uint16_t first, const std::vector<uint16_t>& values) override {
    const int n = static_cast<int>(values.size());
    return modbus_write_registers(m_context, first, n, values.data()) == n ? REGISTERS_DONE : Failure();
  }
  EnumRegisterAccess Read(uint16_t first, int count, uint16_t* values) override {
    return modbus_read_registers(m_context, first, count, values) == count ? REGISTERS_DONE : Failure();
  }
  bool PeerClosed() override {
    const int fd = modbus_get_socket(m_context);
    return fd >= 0 && g_fDescriptorPeerClosed(fd, m_tcp);
  }

 private:
  modbus_t* m_context;
  bool m_tcp;

  // libmodbus leaves its reason in errno, so this has to run straight after the failed call. A
  // wrong check word counts as unanswered, like a frame lost on the line, so that the link's
  // resends can deal with it. The range EMBXILFUN to EMBXGTAR holds the exception answers.
  static EnumRegisterAccess Failure() {
    if (errno == ETIMEDOUT || errno == EMBBADCRC) return REGISTERS_UNANSWERED;
    if (errno >= EMBXILFUN && errno <= EMBXGTAR) return REGISTERS_REFUSED;
    return REGISTERS_BROKEN;
  }
};

class CFramedRegisters : public IModbusRegisters {
 public:
  CFramedRegisters(std::unique_ptr<IByteTransport> raw, EnumModbusFraming framing, int station, int timeoutMs)
      : m_raw(std::move(raw)), m_framing(framing), m_station(static_cast<uint8_t>(station)), m_timeoutMs(timeoutMs) {}

  EnumRegisterAccess Write(uint16_t first, const std::vector<uint16_t>& values) override {
    // Function 16: first register, register count, byte count, then the values, high byte first.
    // The counts' low bytes are enough here: a full mailbox is 121 registers, which makes 242
    // bytes.
    std::vector<uint8_t> pdu{16, static_cast<uint8_t>(first >> 8), static_cast<uint8_t>(first & 0xFF), 0,
                             static_cast<uint8_t>(values.size()), static_cast<uint8_t>(values.size() * 2)};
    for (uint16_t v : values) {
      pdu.push_back(static_cast<uint8_t>(v >> 8));
      pdu.push_back(static_cast<uint8_t>(v & 0xFF));
    }
    std::vector<uint8_t> answer;
    const EnumRegisterAccess r = Transact(pdu, &answer);
    if (r != REGISTERS_DONE) return r;
    return answer.size() == 5 && answer[0] == 16 ? REGISTERS_DONE : REGISTERS_BROKEN;
  }

  EnumRegisterAccess Read(uint16_t first, int count, uint16_t* values) override {
    const std::vector<uint8_t> pdu{3, static_cast<uint8_t>(first >> 8), static_cast<uint8_t>(first & 0xFF), 0,
                                   static_cast<uint8_t>(count)};
    std::vector<uint8_t> answer;
    const EnumRegisterAccess r = Transact(pdu, &answer);
    if (r != REGISTERS_DONE) return r;
    // Checked before the copy below, which reads 2 * count bytes after the two head bytes; 121
    // registers need an answer of 244 bytes.
    if (answer.size() != 2u + 2u * static_cast<std::size_t>(count) || answer[0] != 3 || answer[1] != 2 * count)
      return REGISTERS_BROKEN;
    for (int i = 0; i < count; ++i) values[i] = static_cast<uint16_t>((answer[2 + 2 * i] << 8) | answer[3 + 2 * i]);
    return REGISTERS_DONE;
  }

  bool PeerClosed() override { return m_raw->PeerClosed(); }

 private:
  // Sends one request and waits for its answer, scanning again whenever bytes arrive. Frames from
  // another station, or with another MBAP transaction number, are dropped while the same deadline
  // keeps running. On REGISTERS_DONE `answer` holds the PDU, whose function and size the caller
  // still has to check.
  EnumRegisterAccess Transact(const std::vector<uint8_t>& pdu, std::vector<uint8_t>* answer) {
    ++m_transaction;
    const std::vector<uint8_t> frame =
        m_framing == MODBUS_FRAMING_RTU ? g_fRtuFrame(m_station, pdu) : g_fMbapFrame(m_transaction, m_station, pdu);
    // An RTU frame carries no transaction number, so a late answer to an earlier request has to go
    // before the new request is sent.
    m_raw->DiscardInput();
    if (!m_raw->Send(frame.data(), frame.size())) return REGISTERS_BROKEN;
    using Clock = std::chrono::steady_clock;
    // On a slow line the request and the answer (at most 256 bytes) take their time too.
    const int bytesPerSecond = m_raw->LineBytesPerSecond();
    // For an 8-byte read request at 960 bytes a second this adds 264 * 1000 / 960 = 275 ms. A rate
    // of 0 or less adds nothing.
    const long onTheLine = bytesPerSecond > 0 ? static_cast<long>(frame.size() + 256) * 1000 / bytesPerSecond : 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_timeoutMs + onTheLine);
    std::vector<uint8_t> pending;
    for (;;) {
      std::size_t consumed = 0;
      uint8_t station = 0;
      uint16_t transaction = 0;
      const EnumModbusScan scan =
          m_framing == MODBUS_FRAMING_RTU
              ? g_fScanRtu(pending.data(), pending.size(), false, &station, answer, &consumed)
              : g_fScanMbap(pending.data(), pending.size(), &transaction, &station, answer, &consumed);
      // A bad MBAP head gives no length to skip by. Without the clear, the same bytes would be
      // scanned again forever.
      if (scan == MODBUS_BAD && consumed == 0) pending.clear();
      // A bad RTU answer consumes one byte, so the scan slides along and can still find a frame
      // behind stray bytes.
      pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(consumed));
      if (scan == MODBUS_FRAME && station == m_station &&
          (m_framing == MODBUS_FRAMING_RTU || transaction == m_transaction))
        return ((*answer)[0] & 0x80) ? REGISTERS_REFUSED : REGISTERS_DONE;
      // Scans what is left before receiving more, as the wanted frame may already be there. Each
      // such pass shortens `pending`, so this comes to an end.
      if (scan == MODBUS_FRAME || scan == MODBUS_BAD) continue;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return REGISTERS_UNANSWERED;
      uint8_t buffer[512];
      const int n = m_raw->Receive(buffer, sizeof buffer, static_cast<int>(left));
      if (n < 0) return REGISTERS_BROKEN;
      pending.insert(pending.end(), buffer, buffer + n);
    }
  }

  std::unique_ptr<IByteTransport> m_raw;
  EnumModbusFraming m_framing;
  uint8_t m_station;
  int m_timeoutMs;
  uint16_t m_transaction = 0;
};

// Makes the register mailbox look like a plain byte line, so the protocol above needs no knowledge
// of Modbus.
class CModbusMailboxTransport : public IByteTransport {
 public:
  explicit CModbusMailboxTransport(std::unique_ptr<IModbusRegisters> registers)
      : m_registers(std::move(registers)) {}

  // A write nobody answered counts as sent: the request then goes
  // unanswered as on any line, and the link's time-out and resends decide.
  bool Send(const uint8_t* data, std::size_t size) override {
    // Cleared at the start of each Send and Receive, so Refused() speaks of the latest transfer
    // only.
    m_refused = false;
    while (size > 0) {
      // 500 bytes go out as writes of 240, 240 and 20. An unanswered write ends the loop, and the
      // remaining pieces are not written.
      const std::size_t n = size < kMailboxBytes ? size : kMailboxBytes;
      const EnumRegisterAccess r = m_registers->Write(kMailboxRegister, g_fPackMailbox(data, n));
      if (r == REGISTERS_UNANSWERED) return true;
      if (r != REGISTERS_DONE) {
        m_refused = r == REGISTERS_REFUSED;
        return false;
      }
      data += n;
      size -= n;
    }
    return true;
  }

  bool PeerClosed() override { return m_registers->PeerClosed(); }
  bool Refused() const override { return m_refused; }

  int Receive(uint8_t* buffer, std::size_t capacity, int timeoutMs) override {
    using Clock = std::chrono::steady_clock;
    // The deadline is looked at only after an empty mailbox, so even a time-out of 0 makes one
    // read.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    m_refused = false;
    for (;;) {
      uint16_t registers[kMailboxRegisters];
      const EnumRegisterAccess r = m_registers->Read(kMailboxRegister, kMailboxRegisters, registers);
      if (r == REGISTERS_UNANSWERED) return 0;
      if (r != REGISTERS_DONE) {
        m_refused = r == REGISTERS_REFUSED;
        return -1;
      }
      std::vector<uint8_t> bytes;
      // A buffer of kMailboxBytes takes any answer; a smaller one turns a longer answer into a
      // failure, not a partial copy.
      if (!g_fUnpackMailbox(registers, kMailboxRegisters, &bytes) || bytes.size() > capacity) return -1;
      if (!bytes.empty()) {
        std::copy(bytes.begin(), bytes.end(), buffer);
        return static_cast<int>(bytes.size());
      }
      if (Clock::now() >= deadline) return 0;
      // The controller has not answered yet: ask again shortly.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  std::unique_ptr<IModbusRegisters> m_registers;
  bool m_refused = false;
};

bool IsLibModbusSpeed(int baud) {
  for (int b : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
    if (b == baud) return true;
  return false;
}

// Connects a new libmodbus context; it is freed when that fails.
std::unique_ptr<IByteTransport> Connect(modbus_t* context, bool tcp, int station, int timeoutMs) {
  // Lets callers pass the result of modbus_new_tcp or modbus_new_rtu straight in, null included.
  if (!context) return nullptr;
  modbus_set_slave(context, station);
  modbus_set_response_timeout(context, static_cast<uint32_t>(timeoutMs / 1000),
                              static_cast<uint32_t>((timeoutMs % 1000) * 1000));
  if (modbus_connect(context) != 0) {
    modbus_free(context);
    return nullptr;
  }
  // From here on CLibModbusRegisters closes and frees the context.
  return std::make_unique<CModbusMailboxTransport>(std::make_unique<CLibModbusRegisters>(context, tcp));
}

}  // namespace

std::unique_ptr<IByteTransport> g_fConnectModbusTcp(uint32_t address, int port, int station, int timeoutMs) {
  if (port <= 0 || port > 65535) return nullptr;
  // Fits the longest dotted form: twelve digits, three dots and the end mark make 16.
  char host[16];
  std::snprintf(host, sizeof host, "%u.%u.%u.%u", address >> 24, (address >> 16) & 0xFF, (address >> 8) & 0xFF,
                address & 0xFF);
  return Connect(modbus_new_tcp(host, port), true, station, timeoutMs);
}

std::unique_ptr<IByteTransport> g_fOpenModbusRtuSerial(const wxString& device, int baud, int dataBits,
                                                       int stopBits, int parity, int station, int timeoutMs) {
  if (!IsLibModbusSpeed(baud)) {
    // libmodbus sets standard speeds only; the line is ours at any other.
    std::unique_ptr<IByteTransport> line = g_fOpenSerial(device, baud, dataBits, stopBits, parity);
    if (!line) return nullptr;
    return g_fModbusOverTransport(std::move(line), MODBUS_FRAMING_RTU, station, timeoutMs);
  }
  const char parityChar = parity == 1 ? 'O' : (parity == 2 ? 'E' : 'N');
  // The time-out counts from the request's end; the longest answer (256
  // bytes) needs its line time on top.
  timeoutMs += static_cast<int>(256L * 10 * 1000 / baud);
  // At 9600 baud the time added above is 2560000 / 9600 = 266 ms, counting ten bits a byte.
  return Connect(modbus_new_rtu(device.utf8_str(), baud, parityChar, dataBits, stopBits), false, station, timeoutMs);
}

std::unique_ptr<IByteTransport> g_fModbusOverTransport(std::unique_ptr<IByteTransport> raw,
                                                       EnumModbusFraming framing, int station, int timeoutMs) {
  if (!raw) return nullptr;
  // Nothing is sent yet, so a wrong station shows only at the first transfer.
  return std::make_unique<CModbusMailboxTransport>(
      std::make_unique<CFramedRegisters>(std::move(raw), framing, station, timeoutMs));
}

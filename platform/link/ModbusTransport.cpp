#include "platform/link/ModbusTransport.h"

#include <modbus.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <thread>

#include "platform/link/ModbusMailbox.h"

namespace {

class CModbusMailboxTransport : public IByteTransport {
 public:
  explicit CModbusMailboxTransport(modbus_t* context) : m_context(context) {}
  ~CModbusMailboxTransport() override {
    modbus_close(m_context);
    modbus_free(m_context);
  }

  bool Send(const uint8_t* data, std::size_t size) override {
    while (size > 0) {
      const std::size_t n = size < kMailboxBytes ? size : kMailboxBytes;
      const std::vector<uint16_t> registers = g_fPackMailbox(data, n);
      if (modbus_write_registers(m_context, kMailboxRegister, static_cast<int>(registers.size()),
                                 registers.data()) != static_cast<int>(registers.size()))
        return false;
      data += n;
      size -= n;
    }
    return true;
  }

  int Receive(uint8_t* buffer, std::size_t capacity, int timeoutMs) override {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      uint16_t registers[kMailboxRegisters];
      if (modbus_read_registers(m_context, kMailboxRegister, kMailboxRegisters, registers) != kMailboxRegisters)
        return errno == ETIMEDOUT ? 0 : -1;
      std::vector<uint8_t> bytes;
      if (!g_fUnpackMailbox(registers, kMailboxRegisters, &bytes)) return -1;
      if (!bytes.empty()) {
        const std::size_t n = bytes.size() < capacity ? bytes.size() : capacity;
        std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), buffer);
        return static_cast<int>(n);  // capacity is never below a mailbox's worth here
      }
      if (Clock::now() >= deadline) return 0;
      // The controller has not answered yet: ask again shortly.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  modbus_t* m_context;
};

}  // namespace

std::unique_ptr<IByteTransport> g_fConnectModbusTcp(uint32_t address, int port, int station, int timeoutMs) {
  if (port <= 0 || port > 65535) return nullptr;
  char host[16];
  std::snprintf(host, sizeof host, "%u.%u.%u.%u", address >> 24, (address >> 16) & 0xFF, (address >> 8) & 0xFF,
                address & 0xFF);
  modbus_t* context = modbus_new_tcp(host, port);
  if (!context) return nullptr;
  modbus_set_slave(context, station);
  modbus_set_response_timeout(context, static_cast<uint32_t>(timeoutMs / 1000),
                              static_cast<uint32_t>((timeoutMs % 1000) * 1000));
  if (modbus_connect(context) != 0) {
    modbus_free(context);
    return nullptr;
  }
  return std::make_unique<CModbusMailboxTransport>(context);
}

// Controller commands over Modbus: the programming-port protocol's frames
// travel through a mailbox of holding registers, so that both ends need
// nothing but the standard register functions (3 read, 16 write).
//
// Writing registers kMailboxRegister.. (function 16) hands the controller
// bytes: register 0 the byte count (1..kMailboxBytes), then the bytes two to
// a register, the first in the high byte. Reading kMailboxRegister..
// (function 3, kMailboxRegisters registers) takes the controller's pending
// answer bytes the same way (count 0: nothing yet). See
// docs/PROGRAM_PORT_PROTOCOL.md for the element-to-register map.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint16_t kMailboxRegister = 0xF000;
constexpr std::size_t kMailboxBytes = 240;
constexpr int kMailboxRegisters = 1 + static_cast<int>(kMailboxBytes / 2);

// Element areas: coils 0.. are M, coils kModbusYCoil.. are Y, discrete
// inputs are X, holding and input registers below the mailbox are D.
constexpr uint16_t kModbusYCoil = 0x6000;

// Up to kMailboxBytes bytes as mailbox registers.
std::vector<uint16_t> g_fPackMailbox(const uint8_t* bytes, std::size_t size);
// False when the count is above the limit or above what the registers hold.
bool g_fUnpackMailbox(const uint16_t* registers, std::size_t count, std::vector<uint8_t>* bytes);

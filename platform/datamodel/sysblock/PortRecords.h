// Serial port records of the system block: the 18-byte protocol block and the
// port records made of it. Their bytes are read by position by the
// configuration pages, the main frame and the download image builder, so
// every offset is checked below.
#pragma once
#include <cstddef>
#include <cstdint>

// Protocol code of a port (the radio index of its page).
enum EnumPortProtocol : int32_t {
  PORT_PROTOCOL_NONE = 0,  // port 0: the programming-port protocol
  PORT_PROTOCOL_FREE = 1,
  PORT_PROTOCOL_MODBUS = 2,
  PORT_PROTOCOL_BUS = 3,
};

// Kind marks in bits 5-7 of the flag byte.
constexpr uint8_t kProtocolMarkMask = 0xE0;
constexpr uint8_t kFreePortMark = 0x20;
constexpr uint8_t kModbusMark = 0x40;
constexpr uint8_t kBusMark = 0x60;

// Line and protocol settings of one protocol of one port (little-endian).
struct tagProtocolBlock {
  uint16_t wReserved;  // no dialog writes it
  uint8_t byLine;      // baud code (0-2), stop bits (3), parity (4, 5), data bits (6), start char (7)
  uint8_t byFlags;     // protocol flags; kind mark in bits 5-7
  uint16_t wValues[7]; // kind-specific values at offsets 4..16
};
static_assert(sizeof(tagProtocolBlock) == 18 && alignof(tagProtocolBlock) == 2);

// A new free-port block holds the free-port dialog's defaults (it has no kind
// mark test); the Modbus and bus blocks start unmarked, so their dialogs open
// with their own defaults.
tagProtocolBlock g_fDefaultFreePortBlock();

// Ports 0 and 1 (record bytes 88-239).
struct tagCommPortSetting {
  int32_t nProtocol0;
  int32_t nProtocol1;
  tagProtocolBlock reserved0;
  tagProtocolBlock bus0;
  tagProtocolBlock modbus0;
  tagProtocolBlock freePort0;
  tagProtocolBlock reserved1;
  tagProtocolBlock bus1;
  tagProtocolBlock modbus1;
  tagProtocolBlock freePort1;
};
static_assert(sizeof(tagCommPortSetting) == 152);
static_assert(offsetof(tagCommPortSetting, bus0) == 26);
static_assert(offsetof(tagCommPortSetting, freePort0) == 62);
static_assert(offsetof(tagCommPortSetting, bus1) == 98);
static_assert(offsetof(tagCommPortSetting, freePort1) == 134);

// One further port (port 2 at record byte 368, port 3 at 444).
struct tagCommPortSettingN {
  int32_t nProtocol;
  tagProtocolBlock reserved;
  tagProtocolBlock bus;
  tagProtocolBlock modbus;
  tagProtocolBlock freePort;
};
static_assert(sizeof(tagCommPortSettingN) == 76);
static_assert(offsetof(tagCommPortSettingN, bus) == 22);
static_assert(offsetof(tagCommPortSettingN, freePort) == 58);

using tagCommPortSetting2 = tagCommPortSettingN;
using tagCommPortSetting3 = tagCommPortSettingN;

// Modbus framing done by our own code where libmodbus has none: Modbus TCP
// frames over UDP (one frame a datagram), RTU frames over TCP, UDP, and
// serial lines at speeds libmodbus cannot set (76800).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// An RTU frame: station, PDU, CRC-16/MODBUS low byte first.
std::vector<uint8_t> g_fRtuFrame(uint8_t station, const std::vector<uint8_t>& pdu);
// An MBAP frame (Modbus TCP): transaction, protocol 0, length, unit, PDU.
std::vector<uint8_t> g_fMbapFrame(uint16_t transaction, uint8_t unit, const std::vector<uint8_t>& pdu);

enum EnumModbusScan { MODBUS_INCOMPLETE, MODBUS_BAD, MODBUS_FRAME };

// The longest RTU frame: station, 253 PDU bytes, check word.
constexpr std::size_t kMaxRtuFrame = 256;

// One RTU frame at the start of `bytes`: a request (`request`) or an answer,
// its length from the function code. A request of an unknown function ends
// at the first right check word (at most kMaxRtuFrame bytes). Bad: a wrong
// check word (a request: `consumed` is the frame's length as its head
// gives it; an answer: 1), an answer of an unknown function (1), or
// kMaxRtuFrame bytes without a frame (all of them).
EnumModbusScan g_fScanRtu(const uint8_t* bytes, std::size_t size, bool request, uint8_t* station,
                          std::vector<uint8_t>* pdu, std::size_t* consumed);
// One MBAP frame; bad when the protocol id or length is impossible.
EnumModbusScan g_fScanMbap(const uint8_t* bytes, std::size_t size, uint16_t* transaction, uint8_t* unit,
                           std::vector<uint8_t>* pdu, std::size_t* consumed);

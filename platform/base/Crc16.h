// CRC-16/MODBUS (polynomial 0xA001 reflected, initial 0xFFFF): the check
// word of the controller's image checksums and of the device-search frames.
#pragma once
#include <cstddef>
#include <cstdint>

uint16_t g_fCrc16Modbus(const uint8_t* data, std::size_t size, uint16_t initial = 0xFFFF);

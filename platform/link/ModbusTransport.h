// The mailbox transport (ModbusMailbox.h) over the Modbus links: libmodbus
// for Modbus TCP and RTU on a serial line at standard speeds; our own
// framing for Modbus TCP frames over UDP, RTU over TCP and UDP, and RTU at
// 76800 baud. The programming-port protocol runs on top of it unchanged.
#pragma once
#include <wx/string.h>

#include <memory>

#include "platform/link/ByteTransport.h"

enum EnumModbusFraming { MODBUS_FRAMING_MBAP, MODBUS_FRAMING_RTU };

// Each null when the link cannot be opened.
std::unique_ptr<IByteTransport> g_fConnectModbusTcp(uint32_t address, int port, int station, int timeoutMs);
std::unique_ptr<IByteTransport> g_fOpenModbusRtuSerial(const wxString& device, int baud, int dataBits,
                                                       int stopBits, int parity, int station, int timeoutMs);
// Our own framing over a byte transport (a TCP or UDP socket, a serial line).
std::unique_ptr<IByteTransport> g_fModbusOverTransport(std::unique_ptr<IByteTransport> raw,
                                                       EnumModbusFraming framing, int station, int timeoutMs);

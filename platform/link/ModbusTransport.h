// The mailbox transport over Modbus TCP (libmodbus): the programming-port
// protocol runs on top of it unchanged.
#pragma once
#include <memory>

#include "platform/link/ByteTransport.h"

// Null when the connection is refused or does not come within the time-out.
std::unique_ptr<IByteTransport> g_fConnectModbusTcp(uint32_t address, int port, int station, int timeoutMs);

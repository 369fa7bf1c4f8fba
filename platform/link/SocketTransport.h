// TCP and UDP transports to an IPv4 address (first octet in the high byte).
#pragma once
#include <memory>

#include "platform/link/ByteTransport.h"

// Null when the connection is refused or does not come within the time-out.
std::unique_ptr<IByteTransport> g_fConnectTcp(uint32_t address, int port, int timeoutMs);
// A connected UDP socket: every Send is one datagram.
std::unique_ptr<IByteTransport> g_fOpenUdp(uint32_t address, int port);

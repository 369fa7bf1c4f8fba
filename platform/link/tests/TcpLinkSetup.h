// A fresh link of our own, made current and pointed at a programming port
// over loopback TCP (tests and benchmarks).
#pragma once
#include <memory>

#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"

inline std::shared_ptr<CControllerLink> g_fNewLoopbackTcpLink(int port, wxEvtHandler* window = nullptr) {
  auto link = std::make_shared<CControllerLink>();
  CCommunicater::SetCurrentLink(link);
  CCommunicater::SetProtocal(PROTOCAL_PROGRAM_PORT, LINK_TCP_PROGRAM_PORT);
  tagSerialInfo serial;
  serial.nTcpAddress = 0x7F000001;
  serial.nTcpPort = port;
  CCommunicater::SetCommunicatCPPCfg(&serial, window);
  return link;
}

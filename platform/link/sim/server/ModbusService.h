// The controller side of Modbus: the element areas (coils M and Y,
// discrete inputs X, registers D) and the mailbox that carries the
// programming-port protocol (ModbusMailbox.h), in Modbus TCP (MBAP) or RTU
// frames. One per connection (on a UDP port, one per sending computer); the
// element areas and the mailbox act for the same session, so a monitor
// password proven through the mailbox opens the element areas of that
// connection only.
#pragma once
#include <deque>
#include <mutex>
#include <vector>

#include "platform/link/sim/server/ProgramPortService.h"

class CModbusService {
 public:
  CModbusService(ISimTarget& target, std::mutex& lock, tagFaultPlan& faults, uint8_t station = 1);
  // Answers every complete request at the start of `pending` (removing
  // them) into `out`. MBAP: false when the bytes are no Modbus TCP (the
  // connection is then closed). RTU: damaged frames are skipped, frames to
  // other stations are not answered.
  bool HandleMbap(std::vector<uint8_t>* pending, std::vector<uint8_t>* out);
  void HandleRtu(std::vector<uint8_t>* pending, std::vector<uint8_t>* out);
  // The answer PDU of a request PDU.
  std::vector<uint8_t> Answer(const uint8_t* pdu, std::size_t size);

 private:
  bool ReadBit(uint16_t address, bool input, bool* value);
  bool ReadRegister(uint16_t address, uint16_t* value);

  ISimTarget& m_target;
  uint8_t m_station;
  CProgramPortService m_port;
  std::vector<uint8_t> m_mailboxIn;
  std::deque<uint8_t> m_mailboxOut;
};

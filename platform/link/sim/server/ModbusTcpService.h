// The controller side of Modbus TCP: the element areas (coils M and Y,
// discrete inputs X, registers D) and the mailbox that carries the
// programming-port protocol (ModbusMailbox.h). One per connection.
#pragma once
#include <deque>
#include <mutex>
#include <vector>

#include "platform/link/sim/server/ProgramPortService.h"

class CModbusTcpService {
 public:
  CModbusTcpService(ISimTarget& target, std::mutex& lock, tagFaultPlan& faults);
  // Answers every complete request at the start of `pending` (removing
  // them) into `out`. False when the bytes are no Modbus TCP: the
  // connection is then closed.
  bool Handle(std::vector<uint8_t>* pending, std::vector<uint8_t>* out);

 private:
  std::vector<uint8_t> Answer(const uint8_t* pdu, std::size_t size);
  bool ReadBit(uint16_t address, bool input, bool* value);
  bool ReadRegister(uint16_t address, uint16_t* value);

  ISimTarget& m_target;
  std::mutex& m_lock;
  CProgramPortService m_port;
  std::vector<uint8_t> m_mailboxIn;
  std::deque<uint8_t> m_mailboxOut;
};

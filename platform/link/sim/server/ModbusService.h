// The controller side of Modbus: the element areas (coils M and Y,
// discrete inputs X, registers D) and the mailbox that carries the
// programming-port protocol (ModbusMailbox.h), in Modbus TCP (MBAP) or RTU
// frames. One per connection (on a UDP port, one per sending computer); the
// element areas and the mailbox act for the same session, so a monitor
// password proven through the mailbox opens the element areas of that
// connection only.
#pragma once
#include <chrono>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/link/sim/server/ProgramPortService.h"

class CModbusService {
 public:
  CModbusService(ISimTarget& target, std::mutex& lock, tagFaultPlan& faults, uint8_t station = 1);
  using Clock = std::chrono::steady_clock;
  // Answers every complete request at the start of `pending` (removing
  // them) into `out`. MBAP: false when the bytes are no Modbus TCP (the
  // connection is then closed). RTU: frames to other stations are not
  // answered.
  bool HandleMbap(std::vector<uint8_t>* pending, std::vector<uint8_t>* out);
  // RTU on a stream (TCP, a serial line), `pending` the bytes kept from the
  // last call and those that came `now`. An unusable frame is dropped whole
  // with everything received with it; an unfinished frame left from before
  // that was followed by kRtuSilenceMs of silence is dropped too, so a
  // length read out of garbage never holds up the next request.
  void HandleRtu(std::vector<uint8_t>* pending, std::vector<uint8_t>* out, Clock::time_point now = Clock::now());
  // RTU over UDP: the datagram is the frame.
  void HandleRtuDatagram(const uint8_t* bytes, std::size_t size, std::vector<uint8_t>* out);
  static constexpr int kRtuSilenceMs = 100;
  // Answers not yet read through the mailbox are kept up to these bounds
  // (the newest always): a master reads the answer to its latest request,
  // and the link never has more than 64 requests unanswered.
  static constexpr std::size_t kMostUnreadAnswers = 64;
  static constexpr std::size_t kMostUnreadBytes = 256 * 1024;
  // The answer PDU of a request PDU.
  std::vector<uint8_t> Answer(const uint8_t* pdu, std::size_t size);

 private:
  bool ReadBit(uint16_t address, bool input, bool* value);
  bool ReadRegister(uint16_t address, uint16_t* value);
  // Answers the frames at the start of `bytes` (a bad one ends it);
  // returns how many bytes they took, or `size` after a bad frame.
  std::size_t AnswerRtuFrames(const uint8_t* bytes, std::size_t size, std::vector<uint8_t>* out);
  void QueueMailboxAnswer(std::vector<uint8_t> answer);
  std::vector<uint8_t> TakeMailboxBytes(std::size_t most);

  ISimTarget& m_target;
  uint8_t m_station;
  CProgramPortService m_port;
  std::vector<uint8_t> m_mailboxIn;
  // Unread answers, oldest first; the first is read from m_mailboxOutAt on.
  std::deque<std::vector<uint8_t>> m_mailboxOut;
  std::size_t m_mailboxOutAt = 0;
  std::size_t m_mailboxOutBytes = 0;
  std::vector<uint8_t> m_rtuRest;  // an unfinished frame kept at the last call
  Clock::time_point m_rtuRestSince{};
};

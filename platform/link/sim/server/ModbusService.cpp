/*
 * Answers Modbus requests with the elements of the simulated controller: coils are M and Y,
 * discrete inputs X, registers D. Bytes come in as a TCP stream, an RTU stream or an RTU datagram;
 * the entry points cut them into frames, hand the bare request to one common Answer and wrap its
 * result in the same framing. A request that starts at kMailboxRegister reaches a mailbox for
 * programming-port frames: a write collects their bytes and queues the port's answers, and later
 * reads fetch those piece by piece. Collected bytes, unread answers and the read position stay in
 * the object between calls.
 */
#include "platform/link/sim/server/ModbusService.h"

#include <algorithm>

#include "platform/link/ModbusFrames.h"
#include "platform/link/ModbusMailbox.h"

namespace {

// An exception answer is the function code with its top bit set and one code byte: function 3 with
// code 2 becomes 0x83 0x02. Here 1 stands for an unknown function, 2 for an address out of range
// or refused, 3 for a malformed request.
std::vector<uint8_t> Exception(uint8_t function, uint8_t code) {
  return {static_cast<uint8_t>(function | 0x80), code};
}

uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

void PutBe16(std::vector<uint8_t>* v, uint16_t x) {
  v->push_back(static_cast<uint8_t>(x >> 8));
  v->push_back(static_cast<uint8_t>(x & 0xFF));
}

wxString CoilName(uint16_t address) {
  return address >= kModbusYCoil ? wxString::Format("Y%u", address - kModbusYCoil)
                                 : wxString::Format("M%u", address);
}

}  // namespace

CModbusService::CModbusService(ISimTarget& target, std::mutex& lock, tagFaultPlan& faults, uint8_t station)
    : m_target(target), m_station(station), m_port(target, lock, faults) {}

bool CModbusService::HandleMbap(std::vector<uint8_t>* pending, std::vector<uint8_t>* out) {
  for (;;) {
    uint16_t transaction = 0;
    uint8_t unit = 0;
    std::vector<uint8_t> pdu;
    std::size_t consumed = 0;
    const EnumModbusScan scan = g_fScanMbap(pending->data(), pending->size(), &transaction, &unit, &pdu, &consumed);
    // After a bad header the start of the next frame is unknown, so the caller is told with false;
    // answers already made stay in out. An incomplete frame stays in pending for the next call.
    // The unit is echoed and not compared, unlike the RTU station.
    if (scan == MODBUS_BAD) return false;
    if (scan == MODBUS_INCOMPLETE) return true;
    pending->erase(pending->begin(), pending->begin() + static_cast<std::ptrdiff_t>(consumed));
    const std::vector<uint8_t> answer = g_fMbapFrame(transaction, unit, Answer(pdu.data(), pdu.size()));
    out->insert(out->end(), answer.begin(), answer.end());
  }
}

void CModbusService::HandleRtu(std::vector<uint8_t>* pending, std::vector<uint8_t>* out, Clock::time_point now) {
  // The rest kept last time, unless the caller dropped it meanwhile.
  const auto rest = static_cast<std::ptrdiff_t>(m_rtuRest.size());
  // A pause ends an RTU frame, so a rest that stayed incomplete over the silence time is dropped
  // before scanning. With 3 old bytes and a new frame of 8, pending holds 11 and scanning starts
  // at the fourth. The comparison makes sure that the old bytes are still at the front.
  if (rest > 0 && now - m_rtuRestSince >= std::chrono::milliseconds(kRtuSilenceMs) &&
      pending->size() >= m_rtuRest.size() && std::equal(m_rtuRest.begin(), m_rtuRest.end(), pending->begin()))
    pending->erase(pending->begin(), pending->begin() + rest);
  const std::size_t used = AnswerRtuFrames(pending->data(), pending->size(), out);
  pending->erase(pending->begin(), pending->begin() + static_cast<std::ptrdiff_t>(used));
  m_rtuRest = *pending;  // less than one frame
  m_rtuRestSince = now;
}

void CModbusService::HandleRtuDatagram(const uint8_t* bytes, std::size_t size, std::vector<uint8_t>* out) {
  // A datagram stands alone, so an incomplete tail is not kept.
  AnswerRtuFrames(bytes, size, out);
}

std::size_t CModbusService::AnswerRtuFrames(const uint8_t* bytes, std::size_t size, std::vector<uint8_t>* out) {
  std::size_t used = 0;
  for (;;) {
    uint8_t station = 0;
    std::vector<uint8_t> pdu;
    std::size_t consumed = 0;
    const EnumModbusScan scan = g_fScanRtu(bytes + used, size - used, true, &station, &pdu, &consumed);
    if (scan == MODBUS_INCOMPLETE) return used;
    // Bad bytes use up the whole buffer, whereas an incomplete tail is left to the caller. A good
    // frame for another station is consumed without an answer.
    if (scan == MODBUS_BAD) return size;
    used += consumed;
    if (station != m_station) continue;
    const std::vector<uint8_t> answer = g_fRtuFrame(station, Answer(pdu.data(), pdu.size()));
    out->insert(out->end(), answer.begin(), answer.end());
  }
}

void CModbusService::QueueMailboxAnswer(std::vector<uint8_t> answer) {
  if (answer.empty()) return;
  m_mailboxOutBytes += answer.size();
  m_mailboxOut.push_back(std::move(answer));
  // The oldest answers go first when they are not read, but the newest is kept however large it
  // is. If 40 of the front's 100 bytes were read, only 60 are still in m_mailboxOutBytes, hence
  // the subtraction of m_mailboxOutAt.
  while (m_mailboxOut.size() > 1 &&
         (m_mailboxOut.size() > kMostUnreadAnswers || m_mailboxOutBytes > kMostUnreadBytes)) {
    m_mailboxOutBytes -= m_mailboxOut.front().size() - m_mailboxOutAt;
    m_mailboxOut.pop_front();
    m_mailboxOutAt = 0;
  }
}

std::vector<uint8_t> CModbusService::TakeMailboxBytes(std::size_t most) {
  std::vector<uint8_t> bytes;
  while (bytes.size() < most && !m_mailboxOut.empty()) {
    const std::vector<uint8_t>& front = m_mailboxOut.front();
    // One read may span answers: with 10 and 20 bytes queued and most at 16, it takes 10 and then
    // 6, leaving m_mailboxOutAt at 6 and 14 bytes unread.
    const std::size_t n = std::min(most - bytes.size(), front.size() - m_mailboxOutAt);
    bytes.insert(bytes.end(), front.begin() + static_cast<std::ptrdiff_t>(m_mailboxOutAt),
                 front.begin() + static_cast<std::ptrdiff_t>(m_mailboxOutAt + n));
    m_mailboxOutAt += n;
    m_mailboxOutBytes -= n;
    if (m_mailboxOutAt == front.size()) {
      m_mailboxOut.pop_front();
      m_mailboxOutAt = 0;
    }
  }
  return bytes;
}

bool CModbusService::ReadBit(uint16_t address, bool input, bool* value) {
  std::vector<uint16_t> words;
  CSimSessionHold hold(m_port.Session());
  const wxString name = input ? wxString::Format("X%u", address) : CoilName(address);
  if (m_target.ReadElement(name, 1, &words) != SIM_OK || words.size() != 1) return false;
  *value = words[0] != 0;
  return true;
}

bool CModbusService::ReadRegister(uint16_t address, uint16_t* value) {
  std::vector<uint16_t> words;
  CSimSessionHold hold(m_port.Session());
  if (m_target.ReadElement(wxString::Format("D%u", address), 2, &words) != SIM_OK || words.size() != 1)
    return false;
  *value = words[0];
  return true;
}

std::vector<uint8_t> CModbusService::Answer(const uint8_t* pdu, std::size_t size) {
  if (size == 0) return Exception(0, 1);
  const uint8_t function = pdu[0];
  std::vector<uint8_t> r{function};
  switch (function) {
    case 1: case 2: {  // read coils / discrete inputs
      if (size != 5) return Exception(function, 3);
      const uint16_t first = Be16(pdu + 1), count = Be16(pdu + 3);
      if (count == 0 || count > 2000) return Exception(function, 3);
      // Item i goes to bit i % 8 of byte i / 8: ten items need (10 + 7) / 8 = 2 bytes, the last is
      // bit 1 of the second, and the unused bits stay 0.
      std::vector<uint8_t> bits((count + 7) / 8, 0);
      for (uint16_t i = 0; i < count; ++i) {
        bool on = false;
        if (!ReadBit(static_cast<uint16_t>(first + i), function == 2, &on)) return Exception(function, 2);
        if (on) bits[i / 8] |= static_cast<uint8_t>(1 << (i % 8));
      }
      r.push_back(static_cast<uint8_t>(bits.size()));
      r.insert(r.end(), bits.begin(), bits.end());
      return r;
    }
    case 3: case 4: {  // read registers (the mailbox, or D)
      if (size != 5) return Exception(function, 3);
      const uint16_t first = Be16(pdu + 1), count = Be16(pdu + 3);
      if (count == 0 || count > 125) return Exception(function, 3);
      std::vector<uint16_t> registers;
      if (function == 3 && first == kMailboxRegister) {
        // What the registers after the count carry, and at most what the
        // count can name; the rest waits for the next read.
        const std::vector<uint8_t> bytes = TakeMailboxBytes(std::min<std::size_t>((count - 1u) * 2u, kMailboxBytes));
        registers = g_fPackMailbox(bytes.data(), bytes.size());
        // The answer must carry exactly count registers, so the end is filled with zeros. A count
        // of 5 takes at most 8 bytes from the queue, a count of 1 none.
        registers.resize(count, 0);
      } else {
        if (first + count > kMailboxRegister) return Exception(function, 2);
        for (uint16_t i = 0; i < count; ++i) {
          uint16_t v = 0;
          if (!ReadRegister(static_cast<uint16_t>(first + i), &v)) return Exception(function, 2);
          registers.push_back(v);
        }
      }
      r.push_back(static_cast<uint8_t>(registers.size() * 2));
      for (uint16_t v : registers) PutBe16(&r, v);
      return r;
    }
    case 5: {  // write one coil
      if (size != 5) return Exception(function, 3);
      const uint16_t address = Be16(pdu + 1), value = Be16(pdu + 3);
      if (value != 0xFF00 && value != 0) return Exception(function, 3);
      CSimSessionHold hold(m_port.Session());
      if (m_target.WriteElement(CoilName(address), 1, {static_cast<uint16_t>(value ? 1 : 0)}) != SIM_OK)
        return Exception(function, 2);
      return std::vector<uint8_t>(pdu, pdu + size);
    }
    case 6: {  // write one register
      if (size != 5) return Exception(function, 3);
      const uint16_t address = Be16(pdu + 1);
      if (address >= kMailboxRegister) return Exception(function, 2);
      CSimSessionHold hold(m_port.Session());
      if (m_target.WriteElement(wxString::Format("D%u", address), 2, {Be16(pdu + 3)}) != SIM_OK)
        return Exception(function, 2);
      return std::vector<uint8_t>(pdu, pdu + size);
    }
    case 15: {  // write coils
      if (size < 6) return Exception(function, 3);
      const uint16_t first = Be16(pdu + 1), count = Be16(pdu + 3);
      // The byte count and the size are checked against count before data is read: ten coils need
      // pdu[5] = 2 and a size of 8.
      if (count == 0 || count > 1968 || pdu[5] != (count + 7) / 8 || size != 6u + pdu[5])
        return Exception(function, 3);
      CSimSessionHold hold(m_port.Session());
      for (uint16_t i = 0; i < count; ++i) {
        const uint16_t on = (pdu[6 + i / 8] >> (i % 8)) & 1;
        if (m_target.WriteElement(CoilName(static_cast<uint16_t>(first + i)), 1, {on}) != SIM_OK)
          return Exception(function, 2);
      }
      break;
    }
    case 16: {  // write registers (the mailbox, or D)
      if (size < 6) return Exception(function, 3);
      const uint16_t first = Be16(pdu + 1), count = Be16(pdu + 3);
      if (count == 0 || count > 123 || pdu[5] != count * 2 || size != 6u + pdu[5]) return Exception(function, 3);
      std::vector<uint16_t> registers;
      for (uint16_t i = 0; i < count; ++i) registers.push_back(Be16(pdu + 6 + 2 * i));
      if (first == kMailboxRegister) {
        std::vector<uint8_t> bytes;
        if (!g_fUnpackMailbox(registers.data(), registers.size(), &bytes)) return Exception(function, 3);
        // A port frame may be spread over several writes, so bytes collect here until one is
        // complete. The answer to this write confirms only the registers; the port's answer is
        // fetched later with function 3.
        m_mailboxIn.insert(m_mailboxIn.end(), bytes.begin(), bytes.end());
        for (;;) {
          tagPortFrameView request;
          std::size_t consumed = 0;
          const EnumFrameScan scan = g_fScanFrameView(m_mailboxIn.data(), m_mailboxIn.size(), false, &request, &consumed);
          if (scan == FRAME_INCOMPLETE) break;
          if (scan == FRAME_COMPLETE) {
            QueueMailboxAnswer(m_port.Answer(request));  // before the bytes it reads go
          }
          // This runs for bytes the scan rejects as well as for complete frames, so the loop goes
          // on with what follows them.
          m_mailboxIn.erase(m_mailboxIn.begin(), m_mailboxIn.begin() + static_cast<std::ptrdiff_t>(consumed));
        }
        break;
      }
      if (first + count > kMailboxRegister) return Exception(function, 2);
      CSimSessionHold hold(m_port.Session());
      for (uint16_t i = 0; i < count; ++i)
        if (m_target.WriteElement(wxString::Format("D%u", first + i), 2, {registers[i]}) != SIM_OK)
          return Exception(function, 2);
      break;
    }
    default:
      return Exception(function, 1);
  }
  // Writes of several items answer with the first address and the count.
  r.insert(r.end(), pdu + 1, pdu + 5);
  return r;
}

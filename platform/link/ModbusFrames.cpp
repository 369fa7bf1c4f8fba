#include "platform/link/ModbusFrames.h"

#include "platform/base/Crc16.h"

namespace {

uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// Length of the PDU at `pdu` (function code first) of a request or an
// answer; 0 while more bytes are needed, -1 for an unknown function.
long PduLength(const uint8_t* pdu, std::size_t size, bool request) {
  if (size < 1) return 0;
  const uint8_t function = pdu[0];
  if (function & 0x80) return 2;  // exception answer
  switch (function) {
    case 1: case 2: case 3: case 4:
      if (request) return 5;
      return size < 2 ? 0 : 2 + pdu[1];
    case 5: case 6:
      return 5;
    case 15: case 16:
      if (!request) return 5;
      return size < 6 ? 0 : 6 + pdu[5];
    default:
      return -1;
  }
}

}  // namespace

std::vector<uint8_t> g_fRtuFrame(uint8_t station, const std::vector<uint8_t>& pdu) {
  std::vector<uint8_t> bytes{station};
  bytes.insert(bytes.end(), pdu.begin(), pdu.end());
  const uint16_t crc = g_fCrc16Modbus(bytes.data(), bytes.size());
  bytes.push_back(static_cast<uint8_t>(crc & 0xFF));
  bytes.push_back(static_cast<uint8_t>(crc >> 8));
  return bytes;
}

std::vector<uint8_t> g_fMbapFrame(uint16_t transaction, uint8_t unit, const std::vector<uint8_t>& pdu) {
  std::vector<uint8_t> bytes{static_cast<uint8_t>(transaction >> 8), static_cast<uint8_t>(transaction & 0xFF),
                             0, 0, static_cast<uint8_t>((pdu.size() + 1) >> 8),
                             static_cast<uint8_t>((pdu.size() + 1) & 0xFF), unit};
  bytes.insert(bytes.end(), pdu.begin(), pdu.end());
  return bytes;
}

EnumModbusScan g_fScanRtu(const uint8_t* bytes, std::size_t size, bool request, uint8_t* station,
                          std::vector<uint8_t>* pdu, std::size_t* consumed) {
  *consumed = 0;
  if (size < 2) return MODBUS_INCOMPLETE;
  const long length = PduLength(bytes + 1, size - 1, request);
  std::size_t total = 0;
  if (length < 0 && request) {
    // A function we do not know: its frame ends at the first place where a
    // right check word closes it (RTU frames are told apart by the line,
    // not by their bytes), and it is answered with exception 1.
    const std::size_t most = size < kMaxRtuFrame ? size : kMaxRtuFrame;
    uint16_t crc = g_fCrc16Modbus(bytes, 2);  // of the bytes before the check word tried, one more each step
    for (std::size_t n = 4; n <= most && total == 0; crc = g_fCrc16Modbus(bytes + n - 2, 1, crc), ++n)
      if (bytes[n - 2] == (crc & 0xFF) && bytes[n - 1] == (crc >> 8)) total = n;
    if (total == 0) {
      if (size < kMaxRtuFrame) return MODBUS_INCOMPLETE;
      *consumed = size;
      return MODBUS_BAD;
    }
  } else if (length < 0) {
    *consumed = 1;
    return MODBUS_BAD;
  } else {
    if (length == 0 || size < 1u + static_cast<std::size_t>(length) + 2u) return MODBUS_INCOMPLETE;
    total = 1 + static_cast<std::size_t>(length) + 2;
    const uint16_t crc = g_fCrc16Modbus(bytes, total - 2);
    if (bytes[total - 2] != (crc & 0xFF) || bytes[total - 1] != (crc >> 8)) {
      *consumed = request ? total : 1;
      return MODBUS_BAD;
    }
  }
  *station = bytes[0];
  pdu->assign(bytes + 1, bytes + total - 2);
  *consumed = total;
  return MODBUS_FRAME;
}

EnumModbusScan g_fScanMbap(const uint8_t* bytes, std::size_t size, uint16_t* transaction, uint8_t* unit,
                           std::vector<uint8_t>* pdu, std::size_t* consumed) {
  *consumed = 0;
  if (size < 8) return MODBUS_INCOMPLETE;
  const uint16_t length = Be16(bytes + 4);
  if (Be16(bytes + 2) != 0 || length < 2 || length > 254) return MODBUS_BAD;
  if (size < 6u + length) return MODBUS_INCOMPLETE;
  *transaction = Be16(bytes);
  *unit = bytes[6];
  pdu->assign(bytes + 7, bytes + 6 + length);
  *consumed = 6u + length;
  return MODBUS_FRAME;
}

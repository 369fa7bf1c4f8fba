/*
 * Opens the serial line for one read of holding registers through libmodbus and closes it again
 * before returning, so no connection is kept between calls. The caller's vector is written only on
 * success.
 */
#include "platform/link/ModbusRegisterRead.h"

#include <modbus/modbus.h>

#include <cerrno>

#include "platform/link/LinkSettings.h"
#include "platform/link/LinkTypes.h"

long g_fReadModbusDWords(const tagModbusSerialInfo& line, int first, int count, std::vector<uint16_t>* words) {
  // The range may end at 0xF000 but not pass it: first 0xEFFF with count 1 is accepted, with count
  // 2 refused.
  if (first < 0 || count <= 0 || count > MODBUS_MAX_READ_REGISTERS || first + count > 0xF000) return RESULT_ERROR;
  const char parity = line.nParity == 1 ? 'O' : (line.nParity == 2 ? 'E' : 'N');
  modbus_t* context =
      modbus_new_rtu(g_fComPortDevice(line.nPort).utf8_str(), line.nBaud, parity, line.nDataBits, line.nStopBits);
  if (!context) return RESULT_PORT_FAILED;
  modbus_set_slave(context, line.nStation);
  const int timeoutMs = line.nTimeout > 0 ? line.nTimeout : 1000;
  // Split into seconds and microseconds: 1500 ms becomes 1 and 500000.
  modbus_set_response_timeout(context, static_cast<uint32_t>(timeoutMs / 1000),
                              static_cast<uint32_t>((timeoutMs % 1000) * 1000));
  long result = RESULT_PORT_FAILED;
  if (modbus_connect(context) == 0) {
    std::vector<uint16_t> values(static_cast<std::size_t>(count));
    result = RESULT_ERROR;
    for (int attempt = 0; attempt <= line.nRetries && result != RESULT_OK; ++attempt) {
      if (modbus_read_registers(context, first, count, values.data()) == count) {
        *words = values;
        result = RESULT_OK;
      } else {
        result = errno == ETIMEDOUT ? RESULT_TIMEOUT : RESULT_ERROR;
        // Only a time-out is worth another try; an exception answer would come back the same.
        if (result == RESULT_ERROR) break;
      }
    }
    modbus_close(context);
  }
  modbus_free(context);
  return result;
}

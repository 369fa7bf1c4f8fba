// Reads D registers straight from a standard Modbus RTU peer on the serial
// line a Modbus record describes (holding register n is Dn, as the register
// map says), without the mailbox: for peers that are plain Modbus devices.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/datamodel/link/LinkRecords.h"

// RESULT_OK with the words; RESULT_TIMEOUT when the station does not answer;
// RESULT_PORT_FAILED when the line cannot be opened; RESULT_ERROR for an
// exception answer or a bad request.
long g_fReadModbusDWords(const tagModbusSerialInfo& line, int first, int count, std::vector<uint16_t>* words);

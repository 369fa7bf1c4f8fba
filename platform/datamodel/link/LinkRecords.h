// The records of the computer side of the controller link, as the settings
// store keeps them ("CommunicaterConfig", "CommunicaterConfigModbus") and the
// main frame holds them. Plain records (no virtual table), so their bytes
// can be stored as they are and read back checked by size.
#pragma once
#include <cstdint>
#include <string>

#include "platform/datamodel/ResourceCenter.h"

// Programming-port serial link; the last two fields serve the programming
// port over TCP (link code 7).
struct tagSerialInfo {
  int32_t nPort = 1;          // COM port number
  int32_t nBaud = 9600;       // 1200 .. 115200
  int32_t nDataBits = 8;      // 7 or 8
  int32_t nStopBits = 1;      // 1 or 2
  int32_t nParity = 0;        // 0 none, 1 odd, 2 even
  uint32_t nTcpAddress = 0;   // a.b.c.d as a*2^24 + b*2^16 + c*2^8 + d
  int32_t nTcpPort = 502;
};

// Modbus RTU master over a serial port.
struct tagModbusSerialInfo : tagSerialInfo {
  int32_t nRetries = 3;       // 0 .. 100
  uint8_t nStation = 1;       // 1 .. 31
  uint8_t reserved[3] = {};   // keeps the stored layout free of padding bytes
  int32_t nTimeout = 1000;    // milliseconds, 10 .. 65535
};

// Network link; also one device found by the search. Texts are fixed-size
// so the record stays storable.
struct tagSocketInfo {
  uint8_t Address[4] = {127, 0, 0, 1};  // most significant byte first
  int32_t nPort = 502;
  int32_t localPort = 503;
  char ipStr[16] = "127.0.0.1";
  char macStr[18] = "";
  char subNetStr[16] = "";
  char gateStr[16] = "";

  bool operator<(const tagSocketInfo& other) const;
  bool operator==(const tagSocketInfo& other) const;
};

// USB link (Modbus over USB).
struct tagUsbInfo {
  int32_t nVendorId = 0;
  int32_t nProductId = 0;
  char serialNumber[128] = "";
};

VV_SIMPLE_DATA_RECORD(tagSerialInfo, "tagSerialInfo");
VV_SIMPLE_DATA_RECORD(tagModbusSerialInfo, "tagModbusSerialInfo");

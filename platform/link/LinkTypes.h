// The vocabulary of the controller link: command codes, execution modes,
// result codes and the records the operations fill.
#pragma once
#include <wx/string.h>

#include <cstdint>

enum EnumExecuteMode { EXECUTE_RETURN_AT_ONCE = 0, EXECUTE_WAIT = 1 };
enum EnumCommandLevel { LEVEL_NORMAL = 0, LEVEL_QUEUED = 1 };
enum EnumProtocalType { PROTOCAL_PROGRAM_PORT = 0, PROTOCAL_MODBUS = 1 };

// Link codes of the link state.
enum EnumLinkCode {
  LINK_SERIAL_PROGRAM_PORT = 0,
  LINK_SERIAL_MODBUS = 1,
  LINK_USB = 2,
  LINK_MODBUS_TCP = 3,
  LINK_MODBUS_UDP = 4,
  LINK_MODBUS_RTU_TCP = 5,
  LINK_MODBUS_RTU_UDP = 6,
  LINK_TCP_PROGRAM_PORT = 7,
};

// The numbers are spelled out because they have gaps, such as 201 to 205. g_fSendFile cuts its
// command to one byte for the begin request, so a code sent that way must stay below 256.
enum EnumCommunicaterCmd {
  CMD_UNFORCE_ALL = 173,
  CMD_CLEAR_ELEM_VALUES = 174,
  CMD_CLEAR_POWEROFF_DATA = 175,
  CMD_CLEAR_PROGRAM = 176,
  CMD_RESTORE_DEFAULT_CONFIG = 177,
  CMD_CLEAR_DATABLOCK = 178,
  CMD_FORMAT_PLC = 179,
  CMD_RUN = 180,
  CMD_STOP = 181,
  CMD_RESET = 182,
  // In the password pairs, here and for the card, the check code is the set code plus 1.
  CMD_SET_UPLOAD_PSW = 183,
  CMD_CHECK_UPLOAD_PSW = 184,
  CMD_SET_DOWNLOAD_PSW = 185,
  CMD_CHECK_DOWNLOAD_PSW = 186,
  CMD_SET_MONITOR_PSW = 187,
  CMD_CHECK_MONITOR_PSW = 188,
  CMD_DOWNLOAD = 189,
  CMD_DOWNLOAD_SSC = 190,
  CMD_DOWNLOAD_DB = 191,
  CMD_DOWNLOAD_POU = 192,
  CMD_DOWNLOAD_GVT = 193,
  CMD_DOWNLOAD_DATBLOCK = 194,
  // Upload codes repeat the order of the download codes 6 higher: CMD_DOWNLOAD_POU is 192 and
  // CMD_UPLOAD_POU 198.
  CMD_UPLOAD = 195,
  CMD_UPLOAD_SSC = 196,
  CMD_UPLOAD_DB = 197,
  CMD_UPLOAD_POU = 198,
  CMD_UPLOAD_GVT = 199,
  CMD_UPLOAD_DATBLOCK = 200,
  CMD_ENTER_ONLINE_EDIT = 206,
  CMD_PROGRAM_VALIDATE = 213,
  CMD_FORCE = 217,
  CMD_UNFORCE = 218,
  CMD_WRITE = 220,
  // The queued forms are codes of their own, each 4 above the plain one: 217 and 221, 218 and 222,
  // 220 and 224.
  CMD_FORCE_QUEUED = 221,
  CMD_UNFORCE_QUEUED = 222,
  CMD_WRITE_QUEUED = 224,
  CMD_SOLIDIFY = 225,
  CMD_EXIT_ONLINE_EDIT = 227,
  CMD_CLEAR_PLC_ERROR = 228,
  CMD_DISABLE_UPLOAD = 231,
  CMD_ENABLE_UPLOAD = 232,
  CMD_CLEAR_DRIVE_ERROR = 235,
  CMD_SET_CARD_UPLOAD_PSW = 237,
  CMD_CHECK_CARD_UPLOAD_PSW = 238,
  CMD_SET_CARD_DOWNLOAD_PSW = 239,
  CMD_CHECK_CARD_DOWNLOAD_PSW = 240,
  CMD_FORMAT_CARD = 243,
};

// Results of every operation.
enum EnumLinkResult : long {
  // Success is 1 and the failures are nonzero as well, so a result must be compared with RESULT_OK
  // and not tested as true or false.
  RESULT_OK = 1,
  RESULT_ERROR = 2,
  RESULT_TIMEOUT = 3,
  RESULT_PORT_FAILED = 4,
  RESULT_PASSWORD_NEEDED = 5,
  RESULT_FILE_DIFFERS = 6,
  RESULT_SWITCH_OFF = 7,  // the controller's mode switch forbids software control
  RESULT_SIM_CONNECTED = 8,
  RESULT_SIM_FAILED = 9,
  RESULT_SIM_DISCONNECTED = 10,
  RESULT_SERVER_NOT_STARTED = 11,
  RESULT_SERVER_CONNECT_FAILED = 12,
  RESULT_USB_FAILED = 13,
};

// What the controller reports about itself. Words are unsigned 16-bit.
struct tagZRDInfo {
  uint8_t nType = 0;
  uint8_t nVariant = 0;
  uint16_t nVersion = 0;
  uint16_t nCapacity = 0;
  uint16_t nSystemError = 0;
  uint16_t nExecutionError = 0;
  uint16_t nBatteryVoltage = 0;
  uint16_t nScanCurrent = 0;
  uint16_t nScanMinimum = 0;
  uint16_t nScanMaximum = 0;
  uint16_t nRunState = 0;
  uint16_t nBatteryState = 0;
  uint16_t nReserved = 0;
  uint8_t nLocalOutputs = 0;
  uint8_t nLocalInputs = 0;
  uint8_t nExpansionOutputs = 0;
  uint8_t nExpansionInputs = 0;
  uint16_t expansionModules[8] = {};
  uint8_t nAnalogOutputs = 0;
  uint8_t nAnalogInputs = 0;
  uint16_t nPort1 = 0;
  uint16_t commModules[4] = {};
  uint16_t nPort2 = 0;
  uint16_t nPort3 = 0;
  uint32_t nIpAddress = 0;
  uint8_t nReserved2 = 0;
  wxString strUid;
};

// The controller clock.
struct tagZRDTime {
  uint16_t nYear = 0;
  uint16_t nMonth = 0;
  uint16_t nDay = 0;
  uint16_t nHour = 0;
  uint16_t nMinute = 0;
  uint16_t nSecond = 0;
};

struct tagProgramCheck {
  // Zero is also a possible checksum, so it does not show whether the record was filled. With 16
  // bits, different programs can share a value.
  uint16_t nChecksum = 0;
};

// Outcome of a card transfer, read after a call that returned 1.
struct tagTFCardRetVal {
  int nOutcome = 0;
};

struct tagScanTime {
  // 32 bits of microseconds reach to about 71 minutes.
  uint32_t nMicroseconds = 0;
};

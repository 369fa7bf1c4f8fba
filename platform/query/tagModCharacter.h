// The model characteristics ("ModCharacter" of the hardware description), in
// their stored order: each a 16-bit value except SupportedGuide, a 32-bit
// mask aligned to 4 bytes. The data centre keeps this record as its
// capability flags.
#pragma once
#include <cstddef>
#include <cstdint>

struct tagModCharacter {
  uint16_t BatterySupport;
  uint16_t FreeHighLowByte;
  uint16_t ModbusASC;
  uint16_t DBSSupport;
  uint16_t InOutOnline;
  uint16_t NeedSolidity;
  uint16_t SpecModSupport;
  uint16_t MaxModalCount;
  uint16_t IntPriSupport;
  uint16_t FilterMode;
  uint16_t SaveAreaMode;
  uint16_t VostbusSupport;
  uint16_t CryptSupport;
  uint16_t POUCompress;
  uint16_t DBCompress;
  uint16_t FormatForbid;
  uint16_t UploadForbid;
  uint32_t SupportedGuide;
  uint16_t CommCount;
  uint16_t KVFLibSupp;
  uint16_t SaveGroupNum;
  uint16_t CommModalSupport;
  uint16_t EROMLowLimit;
  uint16_t KVFConfigSupport;
  uint16_t DispBatteryInfo;
  uint16_t DispCOM1Info;
  uint16_t Support485Modal;
  uint16_t SupportProfibus;
  uint16_t SupportCanOpenModal;
  uint16_t Comm0SupportModbusM;
  uint16_t SelfHasCom2;
  uint16_t InputPoint0to17;
  uint16_t MenuQVCUPRG;
  uint16_t GraphicMonitor;
  uint16_t HighSpeedModbus;
  uint16_t SupportQOX;
  uint16_t ModbusSupport0;
  uint16_t Com0SupportCPPP;
  uint16_t LimitY0Y1High;
  uint16_t MODRWNolySurport1;
  uint16_t SockeSupport;
  uint16_t UsbSupport;
  uint16_t SelfHasCom3;
  uint16_t BigLittleEndian;
};

constexpr int kModCharacterCount = 44;
// The stored names, in record order.
extern const char* const kModCharacterNames[kModCharacterCount];

static_assert(offsetof(tagModCharacter, SupportedGuide) == 36, "SupportedGuide is 4-aligned");

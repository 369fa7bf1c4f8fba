/*
 * Ties the hardware characteristics to a fixed order: position i in the name table, in the value
 * array and in the assignments of g_fFillModCharacter means the same characteristic. A reader can
 * thus collect values by name into an array and have them placed in the record, without knowing
 * the record's layout.
 */
#include "platform/query/HardwareModel.h"
#include "platform/query/tagModCharacter.h"

// The order is a contract with g_fFillModCharacter: entry 0 is BatterySupport and entry 28
// SupportCanOpenModal, matching the assignments from v[0] and v[28]. Insert, remove or move a name
// here and there together, and adjust kModCharacterCount; with too few names the remaining entries
// would be null pointers.
const char* const kModCharacterNames[kModCharacterCount] = {
    "BatterySupport",    "FreeHighLowByte",   "ModbusASC",           "DBSSupport",
    "InOutOnline",       "NeedSolidity",      "SpecModSupport",      "MaxModalCount",
    "IntPriSupport",     "FilterMode",        "SaveAreaMode",        "VostbusSupport",
    "CryptSupport",      "POUCompress",       "DBCompress",          "FormatForbid",
    "UploadForbid",      "SupportedGuide",    "CommCount",           "KVFLibSupp",
    "SaveGroupNum",      "CommModalSupport",  "EROMLowLimit",        "KVFConfigSupport",
    "DispBatteryInfo",   "DispCOM1Info",      "Support485Modal",     "SupportProfibus",
    "SupportCanOpenModal", "Comm0SupportModbusM", "SelfHasCom2",     "InputPoint0to17",
    "MenuQVCUPRG",       "GraphicMonitor",    "HighSpeedModbus",     "SupportQOX",
    "ModbusSupport0",    "Com0SupportCPPP",   "LimitY0Y1High",       "MODRWNolySurport1",
    "SockeSupport",      "UsbSupport",        "SelfHasCom3",         "BigLittleEndian",
};

// Each assignment takes the next value, so swapping two lines swaps two characteristics without a
// compile error. A block copy of v could not replace this, as its elements are all 32 bits wide.
void g_fFillModCharacter(const std::array<uint32_t, kModCharacterCount>& v,
                         tagModCharacter* r) {
  // Field by field, in record order: the record mixes 16- and 32-bit members.
  int i = 0;
  r->BatterySupport = v[i++];
  r->FreeHighLowByte = v[i++];
  r->ModbusASC = v[i++];
  r->DBSSupport = v[i++];
  r->InOutOnline = v[i++];
  r->NeedSolidity = v[i++];
  r->SpecModSupport = v[i++];
  r->MaxModalCount = v[i++];
  r->IntPriSupport = v[i++];
  r->FilterMode = v[i++];
  r->SaveAreaMode = v[i++];
  r->VostbusSupport = v[i++];
  r->CryptSupport = v[i++];
  r->POUCompress = v[i++];
  r->DBCompress = v[i++];
  r->FormatForbid = v[i++];
  r->UploadForbid = v[i++];
  r->SupportedGuide = v[i++];
  r->CommCount = v[i++];
  r->KVFLibSupp = v[i++];
  r->SaveGroupNum = v[i++];
  r->CommModalSupport = v[i++];
  r->EROMLowLimit = v[i++];
  r->KVFConfigSupport = v[i++];
  r->DispBatteryInfo = v[i++];
  r->DispCOM1Info = v[i++];
  r->Support485Modal = v[i++];
  r->SupportProfibus = v[i++];
  r->SupportCanOpenModal = v[i++];
  r->Comm0SupportModbusM = v[i++];
  r->SelfHasCom2 = v[i++];
  r->InputPoint0to17 = v[i++];
  r->MenuQVCUPRG = v[i++];
  r->GraphicMonitor = v[i++];
  r->HighSpeedModbus = v[i++];
  r->SupportQOX = v[i++];
  r->ModbusSupport0 = v[i++];
  r->Com0SupportCPPP = v[i++];
  r->LimitY0Y1High = v[i++];
  r->MODRWNolySurport1 = v[i++];
  r->SockeSupport = v[i++];
  r->UsbSupport = v[i++];
  r->SelfHasCom3 = v[i++];
  r->BigLittleEndian = v[i++];
}

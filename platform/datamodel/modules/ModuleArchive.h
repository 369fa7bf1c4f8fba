// Reading and writing of the module records inside the system block file.
// Loading is strict: counts are checked against what remains, and unknown
// module types or out-of-range counts throw CArchiveException.
#pragma once
#include <cstdint>

class CDataArchive;
class CSpecModalsMap;
class CCommModals;
class CKVFConfigList;

void g_fSerializeSpecModals(CDataArchive& ar, CSpecModalsMap& map);
// The system block content version from which CANopen slaves keep their
// PDO change flags as five 16-bit sets per direction.
constexpr uint16_t kFlagSetsVersion = 0x0102;
// `version`: the content version being read (writing always writes the current form).
void g_fSerializeCommModals(CDataArchive& ar, CCommModals& list, uint16_t version);
void g_fSerializeKVFConfig(CDataArchive& ar, CKVFConfigList& list);

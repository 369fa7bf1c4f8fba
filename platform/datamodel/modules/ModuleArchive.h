// Reading and writing of the module records inside the system block file.
// Loading is strict: counts are checked against what remains, and unknown
// module types or out-of-range counts throw CArchiveException.
#pragma once
class CDataArchive;
class CSpecModalsMap;
class CCommModals;
class CKVFConfigList;

void g_fSerializeSpecModals(CDataArchive& ar, CSpecModalsMap& map);
void g_fSerializeCommModals(CDataArchive& ar, CCommModals& list);
void g_fSerializeKVFConfig(CDataArchive& ar, CKVFConfigList& list);

// Compile option 3: the editable project files regenerated from the image
// files an upload left in the UpLoad folder, written into the Temp folder
// where the frame's rebuild picks them up: one IL unit per program unit
// ("<name>.il", a protected unit sealed with its verifier), the global
// variables ("GlobalVarTbl.GVT"), the system block ("SysCfgInfo.SSC"),
// the drive table ("AnyDrvTbl.adt") and the data block ("DatBlock.DB").
// The data centre's unit table receives every unit. Images the upload did
// not bring are skipped; a damaged one fails the rebuild.
#pragma once

class CCompileReport;
class CDataManageCenter;

bool g_fRebuildFromUpload(CDataManageCenter& center, CCompileReport& report);

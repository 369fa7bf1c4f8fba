// Which image files a transfer moves, in which order, with which command,
// and whether the download ends with solidify.
#pragma once
#include <wx/string.h>

#include <vector>

struct tagTransferParts {
  bool bProgram = false;    // PLCAPP.UCD and PLCAPP.POU
  bool bGVT = false;        // PLCAPP.GVT
  bool bSysBlock = false;   // PLCAPP.SSC
  bool bDataBlock = false;  // PLCAPP.DB, with DatBlock.DB where the model stores data blocks
  bool bProgramOnly = false;  // online-edit download: no solidify
};

struct tagTransferFile {
  wxString strPath;         // sent from, or written to
  int nCommand = 0;
  wxString strDecryptFrom;  // download: the enciphered original of strPath; empty when sent as is
};

struct tagTransferPlan {
  int nCommand = 0;  // CMD_DOWNLOAD or CMD_UPLOAD
  std::vector<tagTransferFile> files;
  bool bSolidify = false;
  int StepCount() const { return static_cast<int>(files.size()) + (bSolidify ? 1 : 0); }
};

// `command` CMD_DOWNLOAD or CMD_UPLOAD (anything else plans nothing);
// `needSolidify` the model's NeedSolidity word; `dataBlockStore` the model's
// data-block source capacity is above 0.
tagTransferPlan g_fPlanTransfer(int command, const tagTransferParts& parts, const wxString& projectFolder,
                                bool needSolidify, bool dataBlockStore);

/*
 * Turns the chosen parts into an ordered list of files with a link command each. Downloads read
 * from the release folder, with some files passing through a deciphered copy in the temp folder;
 * uploads write to the upload folder. The list order is the order in which CTransferSession queues
 * the files, and the paths are only composed here, not checked for existence.
 */
#include "online/TransferPlan.h"

#include "platform/compiler/CompilerPaths.h"
#include "platform/link/LinkTypes.h"

namespace {

void AddDownload(tagTransferPlan& plan, const wxString& folder, const char* name, int command,
                 bool decrypt) {
  tagTransferFile file;
  file.nCommand = command;
  // A non-empty strDecryptFrom marks strPath as a temporary copy that the session creates and
  // later deletes. Without deciphering, strPath is the release file itself, so the mark must stay
  // empty or that file would be deleted.
  if (decrypt) {
    file.strDecryptFrom = g_fProjectImagePath(folder, kReleaseFolder, name);
    file.strPath = g_fProjectImagePath(folder, kTempFolder, name);
  } else {
    file.strPath = g_fProjectImagePath(folder, kReleaseFolder, name);
  }
  plan.files.push_back(file);
}

void AddUpload(tagTransferPlan& plan, const wxString& folder, const char* name, int command) {
  tagTransferFile file;
  file.nCommand = command;
  file.strPath = g_fProjectImagePath(folder, kUploadFolder, name);
  plan.files.push_back(file);
}

}  // namespace

tagTransferPlan g_fPlanTransfer(int command, const tagTransferParts& parts, const wxString& folder,
                                bool needSolidify, bool dataBlockStore) {
  tagTransferPlan plan;
  plan.nCommand = command;
  if (command == CMD_DOWNLOAD) {
    if (parts.bProgram) {
      AddDownload(plan, folder, kImageCode, CMD_DOWNLOAD, true);
      AddDownload(plan, folder, kImageUnits, CMD_DOWNLOAD_POU, false);
    }
    if (parts.bGVT) AddDownload(plan, folder, kImageGlobals, CMD_DOWNLOAD_GVT, false);
    if (parts.bSysBlock) AddDownload(plan, folder, kImageSystemBlock, CMD_DOWNLOAD_SSC, false);
    if (parts.bDataBlock) {
      AddDownload(plan, folder, kImageDataBlock, CMD_DOWNLOAD_DB, true);
      if (dataBlockStore) AddDownload(plan, folder, kImageDataBlockStore, CMD_DOWNLOAD_DATBLOCK, false);
    }
    // An empty download gets no solidify step. With every part chosen, a data block store and
    // solidify needed, the plan holds 6 files and StepCount gives 7.
    plan.bSolidify = needSolidify && !parts.bProgramOnly && !plan.files.empty();
  } else if (command == CMD_UPLOAD) {
    if (parts.bProgram) {
      AddUpload(plan, folder, kImageCode, CMD_UPLOAD);
      AddUpload(plan, folder, kImageUnits, CMD_UPLOAD_POU);
    }
    if (parts.bGVT) AddUpload(plan, folder, kImageGlobals, CMD_UPLOAD_GVT);
    if (parts.bSysBlock) AddUpload(plan, folder, kImageSystemBlock, CMD_UPLOAD_SSC);
    if (parts.bDataBlock) {
      // The store travels first on the way up.
      if (dataBlockStore) AddUpload(plan, folder, kImageDataBlockStore, CMD_UPLOAD_DATBLOCK);
      AddUpload(plan, folder, kImageDataBlock, CMD_UPLOAD_DB);
    }
  }
  // Any other command leaves the plan without files, but nCommand still carries it, which lets the
  // session report TRANSFER_WRONG_COMMAND.
  return plan;
}

/*
 * Stores generated data-block text in the file of the project's first data block record, then
 * updates that record. The record is changed only after the file is saved, so a failure leaves the
 * project's entry as it was.
 */
#include "online/DataBlockFromRAM.h"

#include <wx/datetime.h>
#include <wx/filename.h>

#include <filesystem>

#include "app/project/ProjCenter.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DBData.h"

tagDataBlockWrite g_fWriteDataBlockFromRAM(CProjCenter& project, const wxString& generated, bool merge) {
  tagDataBlockWrite outcome;
  const tagFileProp* found = nullptr;
  for (const tagFileProp& r : project.GetFileList()) {
    if (r.nFileType == FILE_TYPE_DB) {
      found = &r;
      break;
    }
  }
  if (!found) {
    outcome.messageId = 63127;
    return outcome;
  }
  // Works on a copy, which reaches the project only through UpdateFileProp at the end.
  tagFileProp record = *found;
  const wxString now = wxDateTime::Now().Format("%Y-%m-%d %H:%M:%S");
  CDBData data;
  wxString path;
  // A record without a path has no file yet, so merge makes no difference: a new file under DATA
  // gets just the generated text.
  if (record.strPath.empty()) {
    wxFileName file(project.GetProjectFolder(), "DatBlock.DB");
    file.AppendDir("DATA");
    path = file.GetFullPath();
    data.SetText(generated);
    record.strCreateTime = now;
  } else {
    path = project.GetFilePath(record);
    // A file that cannot be read is never overwritten with only the new lines.
    if (path.empty() || (wxFileExists(path) && !data.OpenFile(path))) {
      outcome.strError = data.GetErrorText().empty() ? path : data.GetErrorText();
      return outcome;
    }
    data.SetText(merge ? data.GetText() + generated : generated);
  }
  std::error_code ignored;
  // An error here is ignored because SaveFile then fails and reports it.
  std::filesystem::create_directories(wxFileName(path).GetPath().utf8_string(), ignored);
  if (!data.SaveFile(path)) {
    outcome.strError = data.GetErrorText();
    return outcome;
  }
  if (record.strPath.empty()) record.strPath = path;
  record.strModifyTime = now;
  project.UpdateFileProp(record.nId, record, true);
  outcome.nFileId = record.nId;
  return outcome;
}

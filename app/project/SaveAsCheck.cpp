/*
 * Settles the final path for a Save As and whether it may be used. The extension is completed
 * first, so the later checks all see the path that would really be written, and the caller gets it
 * back even on refusal. An existing file and a new one then go through separate checks.
 */
#include "app/project/SaveAsCheck.h"

#include <sys/stat.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/project/ProjPropertyCheck.h"
#include "app/project/ProjectLock.h"
#include "platform/base/FileRoutines.h"

wxString g_fWithProjectExtension(const wxString& path) {
  return path.Lower().EndsWith(".sfr") ? path : path + ".sfr";
}

bool g_fIsReadOnlyPath(const wxString& path) {
  struct stat st {};
  if (::stat(path.fn_str(), &st) != 0) return false;
  // Mode 0444 leaves no bit after the mask and counts as read-only; 0464 keeps the group bit and
  // does not.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool g_fCheckSaveAsName(wxString& path) {
  path = g_fWithProjectExtension(path);
  const wxString folder = path.BeforeLast(wxFILE_SEP_PATH);
  if (g_fFileExists(path)) {
    CProjectLock probe;
    // The probe's lock ends with this block. A lock held by this same process through another
    // object reports InUse as well, while Failed does not refuse the name.
    const bool inUse = probe.Lock(folder) == CProjectLock::Result::InUse;
    if (inUse || g_fIsReadOnlyPath(path)) {
      g_fMessageBox(CResString(62914), MB_ICONWARNING);
      return false;
    }
    return g_fMessageBoxYesNo(wxString::Format(CResString(62199), path), MB_ICONQUESTION) == IDYES;
  }
  if (CProjPropertyCheck::FolderHasProjectFile(folder)) {
    g_fMessageBox(CResString(62780), MB_ICONWARNING);
    return false;
  }
  return true;
}

#include "mainframe/ProgramCheck.h"

#include <wx/filename.h>

#include "platform/base/FileRoutines.h"
#include "platform/compiler/CompilerPaths.h"

namespace {
// The checksums of the code file through a plain copy that is gone afterwards.
bool ReadChecksums(const wxString& folder, ICodeChecksums& code, uint16_t sums[2]) {
  // A plain copy left by anyone before is never used, and never kept.
  const wxString plain = g_fProjectImagePath(folder, kTempFolder, kImageCode);
  if (!g_fSafeDelFile(plain)) return false;
  const wxString source = g_fProjectImagePath(folder, kReleaseFolder, kImageCode);
  if (!g_fFileExists(source)) return false;
  const wxString temp = g_fProjectImagePath(folder, kTempFolder);
  if (!wxFileName::DirExists(temp) && !wxFileName::Mkdir(temp, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
    return false;
  const bool read = code.DecryptCode(source, plain) && g_fFileExists(plain) &&
                    code.GetChecksums(plain, sums);
  g_fSafeDelFile(plain);
  return read;
}
}  // namespace

tagProgramCheckResult g_fCheckProgram(const wxString& projectFolder, ICodeChecksums& code,
                                      IControllerProgramCheck& controller) {
  tagProgramCheckResult result;
  uint16_t sums[2] = {0, 0};
  if (!ReadChecksums(projectFolder, code, sums)) return result;
  uint16_t controllerSum = 0;
  result.commandResult = controller.ProgramValidate(&controllerSum);
  if (result.commandResult != 1)
    result.outcome = PROGRAM_CHECK_COMMAND_FAILED;
  else
    result.outcome = controllerSum == sums[0] || controllerSum == sums[1] ? PROGRAM_CHECK_MATCH
                                                                          : PROGRAM_CHECK_DIFFERENT;
  return result;
}

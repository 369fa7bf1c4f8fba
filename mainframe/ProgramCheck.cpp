/*
 * Decides whether the controller holds the program last compiled into the project's release
 * folder, by comparing 16-bit checksums. The compiled file is read first, and the controller is
 * asked only once both of its sums are known.
 */
#include "mainframe/ProgramCheck.h"

#include "platform/base/FileRoutines.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/link/LinkTypes.h"

tagProgramCheckResult g_fCheckProgram(const wxString& projectFolder, ICodeChecksums& code,
                                      IControllerProgramCheck* controller) {
  tagProgramCheckResult result;
  const wxString compiled = g_fProjectImagePath(projectFolder, kReleaseFolder, kImageCode);
  uint16_t sums[2] = {0, 0};
  // The result starts as PROGRAM_CHECK_NO_CODE_FILE, so a missing file and an unreadable one both
  // leave here with that outcome and commandResult still 0.
  if (!g_fFileExists(compiled) || !code.GetChecksums(compiled, sums)) return result;
  if (!controller) {
    result.outcome = PROGRAM_CHECK_NO_CONTROLLER;
    return result;
  }
  uint16_t controllerSum = 0;
  result.commandResult = controller->ProgramValidate(&controllerSum);
  // A controller without a program answers that the files differ.
  if (result.commandResult == RESULT_FILE_DIFFERS)
    result.outcome = PROGRAM_CHECK_DIFFERENT;
  else if (result.commandResult != RESULT_OK)
    result.outcome = PROGRAM_CHECK_COMMAND_FAILED;
  else
    result.outcome = controllerSum == sums[0] || controllerSum == sums[1] ? PROGRAM_CHECK_MATCH
                                                                          : PROGRAM_CHECK_DIFFERENT;
  return result;
}

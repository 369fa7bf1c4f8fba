/*
 * Derives the starting download choices from the image files present in the Release folder, and
 * holds the rules that tie the choices together.
 */
#include "online/DownloadOptions.h"

#include <wx/filefn.h>

#include "platform/compiler/CompilerPaths.h"

tagDownloadChoices g_fInitialDownloadChoices(const wxString& folder, bool uploadForbidWord) {
  auto exists = [&](const char* name) { return wxFileExists(g_fProjectImagePath(folder, kReleaseFolder, name)); };
  tagDownloadChoices c;
  c.bGVTExists = exists(kImageGlobals);
  // The program needs both files; with one missing it counts as absent, and the table is then not
  // chosen either.
  c.bProgramExists = exists(kImageCode) && exists(kImageUnits);
  c.bSysBlockExists = exists(kImageSystemBlock);
  c.bDataBlockExists = exists(kImageDataBlock);
  c.bProgram = c.bProgramExists;
  c.bGVT = c.bProgramExists && c.bGVTExists;
  c.bSysBlock = c.bSysBlockExists;
  c.bDataBlock = c.bDataBlockExists;
  c.bUploadModeChoosable = uploadForbidWord;
  return c;
}

bool g_fCanDownload(const tagDownloadChoices& c) { return c.bProgram || c.bSysBlock || c.bDataBlock; }

int g_fDownloadChoiceRefusal(const tagDownloadChoices& c) {
  // Mode 0 with only the data block unticked gives 62874; mode 1 accepts any mix.
  if (c.nUploadMode == 0 && !(c.bProgram && c.bSysBlock && c.bDataBlock)) return 62874;
  return 0;
}

void g_fChooseProgram(tagDownloadChoices& c, bool program) {
  c.bProgram = program && c.bProgramExists;
  c.bGVT = c.bProgram && c.bGVTExists;
}

// The choices of the download and upload options dialogs, apart from the
// dialogs: which parts the compiled files allow, and the rule on enabling
// the upload.
#pragma once
#include <wx/string.h>

struct tagDownloadChoices {
  bool bProgram = false, bSysBlock = false, bDataBlock = false, bGVT = false;
  // What the Release folder holds; a missing part cannot be chosen.
  bool bProgramExists = false, bSysBlockExists = false, bDataBlockExists = false, bGVTExists = false;
  int nUploadMode = 0;     // 0 enable, 1 disable
  int nClearElements = 1;  // 0 yes, 1 no
  bool bUploadModeChoosable = false;  // the model's UploadForbid word is set
};

// Every part whose files a compile left in the project's Release folder is chosen.
tagDownloadChoices g_fInitialDownloadChoices(const wxString& projectFolder, bool uploadForbidWord);
// The download button: program, system block or data block chosen.
bool g_fCanDownload(const tagDownloadChoices& choices);
// 0 when the download may go on; 62874 when the upload would be enabled
// without program, system block and data block all chosen.
int g_fDownloadChoiceRefusal(const tagDownloadChoices& choices);
// Ticking the program ticks the table when it exists; unticking clears it.
void g_fChooseProgram(tagDownloadChoices& choices, bool program);

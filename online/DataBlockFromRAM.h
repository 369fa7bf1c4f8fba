// Writing data-block text made from registers read from the controller into
// the project's data block file: appended (merge) or replacing it.
#pragma once
#include <wx/string.h>

class CProjCenter;

struct tagDataBlockWrite {
  int messageId = 0;    // 0 written; 63127 the project has no data block record
  wxString strError;    // the file could not be read or written
  int nFileId = 0;
};

tagDataBlockWrite g_fWriteDataBlockFromRAM(CProjCenter& project, const wxString& generated, bool merge);

// The file-name check of the Save As dialog, apart from the window: an
// existing project file is replaced only when it is writable and not held by
// another instance (after the user agrees); a new one may not join a folder
// that already holds a project file.
#pragma once
#include <wx/string.h>

// `path` gets ".sfr" appended when it lacks it (any letter case). True when
// the name is accepted; the refusals and the question go through the
// message-box service.
bool g_fCheckSaveAsName(wxString& path);
// Appends ".sfr" unless the path ends with it (letter case ignored).
wxString g_fWithProjectExtension(const wxString& path);
// Read-only by the mode bits of the file or, for a file that does not
// exist, of its folder: no write bit at all counts as read-only for every
// user (a check of access rights would let a privileged process through).
bool g_fIsReadOnlyPath(const wxString& path);

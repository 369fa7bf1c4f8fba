// File routines shared by every layer. Names of program units and tables end
// up in file paths, so the name rule below is also a path-safety rule.
#pragma once
#include <wx/string.h>

// A file name is safe when it is not empty, has no control characters, none
// of \ / : * ? " < > |, no "..", and does not end in a blank or a dot. Such a
// name can always be joined to a folder safely. Loading a project applies
// only this rule, so units named before the unit-name rule still open.
bool g_fIsSafeFileName(const wxString& name);

// A name the user gives a program unit (or table): a safe file name that
// does not start with a digit.
bool g_fIsValidSBRName(const wxString& name);

// True when a regular file exists at the path.
bool g_fFileExists(const wxString& path);

// Deletes a file if it exists (clearing a read-only mode first).
// True when the file is gone afterwards.
bool g_fSafeDelFile(const wxString& path);

// Deletes the regular files matched by a pattern "folder/<wildcard>" (the
// wildcard "*.*" means every file). Sub-folders are left alone.
// Returns the number of matching files that could not be deleted.
int g_fDeleteFiles(const wxString& pattern);

// Deletes a folder with everything in it. Symbolic links are removed, never
// followed. True when the folder is gone afterwards (or never existed).
bool g_fDelDirTree(const wxString& folder);

// Replaces a file's content so that it is either all old or all new: the
// bytes go to "<path>.saving" beside it (same file system; a leftover from a
// crash is replaced), are flushed to disk, and the temporary file is renamed
// over the target. An existing file keeps its mode. On failure the target is
// untouched, the temporary file removed, and *errorCode holds the errno.
bool g_fReplaceFileAtomically(const wxString& path, const void* data, std::size_t size,
                              int* errorCode);

// The project path given on the command line, made absolute: the project
// code, its records and the recent list work with absolute paths only.
#pragma once
#include <wx/string.h>

// `argument` relative to `currentDir` when it is not absolute, with "." and
// ".." resolved; empty stays empty.
wxString g_fAbsoluteCommandLinePath(const wxString& argument, const wxString& currentDir);

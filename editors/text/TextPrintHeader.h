// The lines printed above program text: the project's and the program's
// names, and for an IL program its author and local variable table.
#pragma once
#include <wx/string.h>

#include <vector>

class CMDIDocBase;

std::vector<wxString> g_fDBPrintHeader(CMDIDocBase& doc);
std::vector<wxString> g_fILPrintLines(CMDIDocBase& doc);

// The CALL line of the call dialog: reading an existing one, the subprograms
// it may call, the parameter rows of a callee and the line the user's values
// make.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <list>
#include <vector>

#include "app/project/FileProp.h"

class CLVTList;

struct tagCallLine {
  wxString callee;      // upper case; empty for a new call
  wxString parameters;  // the values as written, blank separated
};

// "CALL SBR_1 D0 K5" gives SBR_1 and "D0 K5".
tagCallLine g_fParseCallLine(const wxString& line);

struct tagCallee {
  wxString name;
  int fileId;
};

// Subprograms of the project other than the calling program, with a name.
std::vector<tagCallee> g_fCallableSubprograms(const std::list<tagFileProp>& files, int callerId);

// One row per parameter the callee takes: name, address, IO type, data
// type, comment. TEMP variables, unnamed ones and those with check errors
// take no parameter.
struct tagCallParameter {
  wxString name, address, ioType, dataType, comment;
};
std::vector<tagCallParameter> g_fCallParameters(const CLVTList& locals);

// The values given for a callee's rows, one per row, from the parameter text.
wxArrayString g_fSplitCallValues(const wxString& parameters, size_t rows);

// "CALL " + callee + one blank before each value. On a missing value or one
// holding a line break: empty, `badRow` the 1-based row and `messageId`
// 62827 or 62826.
wxString g_fBuildCallLine(const wxString& callee, const wxArrayString& values, int* badRow,
                          int* messageId);

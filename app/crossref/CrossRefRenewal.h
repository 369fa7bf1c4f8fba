// What rebuilding the whole cross reference does with each program file:
// load it into a model of its own and add its entries. One builder per
// file type; the instruction list's, the ladder's and the chart's are built
// in (tests replace them through g_fSetCrossRefFileBuilder).
#pragma once
#include <wx/string.h>

class CCrossRefData;
class CGVTList;
class ICompileExecuter;

// Loads the file at `path` and adds its entries under `fileName`; false
// (nothing added) when the file could not be read.
using CrossRefFileBuilder = bool (*)(const wxString& path, const wxString& fileName,
                                     CCrossRefData& data, ICompileExecuter* verifier,
                                     const CGVTList* globals);

// Null for a type that has no builder (yet).
CrossRefFileBuilder g_fGetCrossRefFileBuilder(int fileType);
// Null removes the type's builder.
void g_fSetCrossRefFileBuilder(int fileType, CrossRefFileBuilder builder);

// The instruction list builder over a file.
bool g_fAddILFileToCrossRef(const wxString& path, const wxString& fileName, CCrossRefData& data,
                            ICompileExecuter* verifier, const CGVTList* globals);
// The ladder builder over a file.
bool g_fAddLDFileToCrossRef(const wxString& path, const wxString& fileName, CCrossRefData& data,
                            ICompileExecuter* verifier, const CGVTList* globals);
// The chart builder over a file.
bool g_fAddSFCFileToCrossRef(const wxString& path, const wxString& fileName, CCrossRefData& data,
                             ICompileExecuter* verifier, const CGVTList* globals);

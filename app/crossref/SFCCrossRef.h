// The cross-reference entries of a chart unit: one per step (at its chart
// cell), the entries of every embedded ladder (carrying the element's
// address and cell), and one per jump and reset.
#pragma once
#include <wx/string.h>

class CCrossRefData;
class CGVTList;
class CSFCData;
class ICompileExecuter;

// Replaces the entries of `fileName` (the file's name with extension, no
// folder) in `data`. A chart shown with symbols is read in address form
// through `globals` and shown with symbols again afterwards.
void g_fAddSFCToCrossRef(CSFCData* chart, const wxString& fileName, CCrossRefData* data,
                         ICompileExecuter* verifier, const CGVTList* globals);

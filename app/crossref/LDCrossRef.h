// The cross-reference entries of a ladder program unit, or of the embedded
// ladder of one chart element: one per contact, coil and step point, and one
// per element operand of every box and comparison, each at its cell.
#pragma once
#include <wx/string.h>

#include <optional>

class CCrossRefData;
class CGVTList;
class CLDData;
class ICompileExecuter;

// The chart element whose embedded ladder is listed: its address text and
// its cell in the chart.
struct tagCrossRefChartElem {
  wxString strAddress;
  int nRow = -1;
  int nCol = -1;
};

// Adds the entries of `ladder` under `fileName` (the file's name with
// extension, no folder). A plain program (no chart element) replaces the
// file's old entries; an embedded ladder adds to them, each entry carrying
// the chart element. A ladder shown with symbols is read in address form
// through `globals` and shown with symbols again afterwards. Each element
// the verifier accepts has its operand list rebuilt first; an element it
// refuses, or every element without a verifier, keeps the list it has.
void g_fAddLDToCrossRef(CLDData* ladder, const wxString& fileName, CCrossRefData* data,
                        const std::optional<tagCrossRefChartElem>& chartElem,
                        ICompileExecuter* verifier, const CGVTList* globals);

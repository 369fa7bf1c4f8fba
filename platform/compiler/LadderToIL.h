// A ladder program read as instruction lines, the way a ladder is read: rung
// by rung from the model's connections, series and parallel blocks, branches
// to several outputs, edges and steps. The compiler and the converter both
// start from this.
#pragma once
#include <wx/string.h>

#include <vector>

class CLDData;

struct tagILLine {
  wxString strText;  // one instruction line ("LD X0", "ANB", "OUT Y0")
  int nLDRow = -1;   // the cell it came from (-1 for a line no cell makes)
  int nLDCol = -1;
};

// A ladder that cannot be read: an E code of CompilerMessages.h, its
// parameters in the order of the catalogue text, and the cell to show.
struct tagLadderFault {
  wxString strCode;
  std::vector<wxString> params;
  int nLDRow = -1;
  int nLDCol = -1;
};

struct tagLadderToIL {
  std::vector<tagILLine> lines;        // empty when there are faults
  std::vector<tagLadderFault> faults;  // every fault found, top to bottom
  bool Ok() const { return faults.empty(); }
};

tagLadderToIL g_fLadderToIL(const CLDData& ladder);

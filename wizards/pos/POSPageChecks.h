// The checks of the positioning wizard's pages, apart from their windows.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/datamodel/wizard/WizardRecords.h"

// A refused entry: the text to show (empty when accepted).
struct tagPOSRefusal {
  wxString text;
  bool Accepted() const { return text.empty(); }
};

// The D and M start elements lie within the model's ranges (D first).
tagPOSRefusal g_fCheckPOSStarts(int dStart, int mStart, const tagPOSConfigData& config);
// The four outputs are pairwise different.
tagPOSRefusal g_fCheckPOSPorts(int xPulse, int xDir, int yPulse, int yDir);
// A new subprogram's name: not empty, no character a file name or the
// program cannot hold, no leading digit, and no unit of that name in any
// letter case. In modify mode the existing name stands.
tagPOSRefusal g_fCheckPOSName(const wxString& name, const std::vector<wxString>& unitNames,
                              bool modify);

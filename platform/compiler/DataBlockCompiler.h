// The data block source to register values: each line checked with the
// data-block checker, an address starting a run, values alone continuing
// the run above them, every run kept inside the model's registers.
#pragma once
#include <wx/string.h>

#include "platform/compiler/ProgramLimits.h"
#include "platform/datamodel/image/DataBlockImage.h"

class CCompileReport;
class ICompileExecuter;

// False (reported) when a line is refused or the file cannot be read.
bool g_fCompileDataBlock(const wxString& path, const wxString& name, ICompileExecuter& checker,
                         const tagProgramLimits& limits, CCompileReport& report,
                         CDataBlockImage* image);

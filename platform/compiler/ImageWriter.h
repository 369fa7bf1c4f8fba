// Writes the image files of a compiled project into its Release folder:
// the code and data block enciphered with the code key, the unit table, the
// global variables, the system block and, where the model stores it, the
// data block source. Layout: docs/IMAGE_FORMAT.md.
#pragma once
#include <vector>

#include "platform/compiler/ProgramLimits.h"
#include "platform/datamodel/image/CodeImage.h"
#include "platform/datamodel/image/DataBlockImage.h"
#include "platform/datamodel/image/UnitTableImage.h"
#include "platform/query/IProjectQueryer.h"

class CCompileReport;
class CDataManageCenter;

// The tables come from the project's files in `files` (global variables,
// system block, drive table, data block source), or from the data centre
// when the list has none. False (reported) when one cannot be read or written.
bool g_fWriteImages(const std::vector<tagProjFileEntry>& files, CCodeImage& code,
                    CUnitTableImage& units, CDataBlockImage& data, const tagProgramLimits& limits,
                    CDataManageCenter& center, CCompileReport& report);

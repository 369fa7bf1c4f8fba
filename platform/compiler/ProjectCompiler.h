// A compile of the files a compiler was made with. Option 2 checks every
// unit and table of the project and, when nothing is refused, writes the
// image files into the Release folder (docs/IMAGE_FORMAT.md); options 0
// and 1 check one data block or one program unit and write nothing, since
// an image always holds a whole project.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/compiler/ICompileExecuter.h"

class CCompileReport;

// True when nothing was refused (and, for a project, every image written);
// `steps` receives the size of a project's code.
bool g_fCompileFiles(const std::vector<tagProjFileEntry>& files, EnumCmpOption option,
                     CDataManageCenter& center, CCompileReport& report,
                     uint32_t* steps = nullptr);

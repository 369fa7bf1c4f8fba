// The program check's tools: the data model's readers of the compiled
// images and the controller link.
#include "mainframe/ProgramCheck.h"
#include "platform/datamodel/image/CompareFile.h"
#include "platform/datamodel/image/ZRDFile.h"
#include "platform/link/Communicater.h"

namespace {
class CImageChecksums : public ICodeChecksums {
 public:
  bool GetChecksums(const wxString& compiledCode, uint16_t sums[2]) override {
    // A non-zero answer counts as read; g_fCheckProgram uses the two sums only after this returns
    // true.
    return CZRDFile::GetFileCRCValue(compiledCode, sums) != 0;
  }
};

class CImageFilesAge : public ICompiledFilesAge {
 public:
  bool IsAnyFileTired(const std::vector<tagProjFileEntry>& files, const wxString& projectFile,
                      bool dataBlocksStored) override {
    return CCompareFile(files, projectFile, dataBlocksStored).IsAnyFileTired();
  }
};

class CLinkProgramCheck : public IControllerProgramCheck {
 public:
  // The checksum is written whatever the link call answers, so a caller has to look at the result
  // first: g_fCheckProgram compares the sum only after RESULT_OK.
  long ProgramValidate(uint16_t* checksum) override {
    tagProgramCheck check;
    const long result = CCommunicater::ProgramValidate(&check, CMD_PROGRAM_VALIDATE, 1, 0);
    *checksum = check.nChecksum;
    return result;
  }
};
}  // namespace

// The three tools are function statics shared by all callers and live until the program ends. The
// returned struct merely points at them, so it may be copied but its pointers must not be deleted.
tagProgramCheckTools g_fProgramCheckTools() {
  static CImageChecksums checksums;
  static CImageFilesAge age;
  static CLinkProgramCheck controller;
  tagProgramCheckTools tools;
  tools.code = &checksums;
  tools.controller = &controller;
  tools.age = &age;
  return tools;
}

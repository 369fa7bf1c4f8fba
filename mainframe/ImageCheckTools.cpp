// The program check's readers of the compiled images, from the data model.
#include "mainframe/ProgramCheck.h"
#include "platform/datamodel/image/CompareFile.h"
#include "platform/datamodel/image/ZRDFile.h"

namespace {
// Any nonzero return of GetFileCRCValue counts as success; only then should the sums be used.
class CImageChecksums : public ICodeChecksums {
 public:
  bool GetChecksums(const wxString& compiledCode, uint16_t sums[2]) override {
    return CZRDFile::GetFileCRCValue(compiledCode, sums) != 0;
  }
};

// Builds a new CCompareFile for each question, so this class itself keeps nothing between two
// checks.
class CImageFilesAge : public ICompiledFilesAge {
 public:
  bool IsAnyFileTired(const std::vector<tagProjFileEntry>& files, const wxString& projectFile,
                      bool dataBlocksStored) override {
    return CCompareFile(files, projectFile, dataBlocksStored).IsAnyFileTired();
  }
};
}  // namespace

// The struct holds plain pointers to statics, so copies of it stay usable until the program ends.
tagProgramCheckTools g_fImageCheckTools() {
  static CImageChecksums checksums;
  static CImageFilesAge age;
  tagProgramCheckTools tools;
  tools.code = &checksums;
  tools.age = &age;
  return tools;
}

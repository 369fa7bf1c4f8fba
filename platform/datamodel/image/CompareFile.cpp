#include "platform/datamodel/image/CompareFile.h"

#include <filesystem>

#include "platform/compiler/CompilerPaths.h"

namespace {
namespace fs = std::filesystem;

// The source kinds that go into the images: program units (0-2), global
// variables (3), data block (4), system block (5), drive table (8).
bool FeedsTheImages(int fileType) { return (fileType >= 0 && fileType <= 5) || fileType == 8; }

bool WrittenTime(const wxString& path, fs::file_time_type* time) {
  std::error_code ec;
  *time = fs::last_write_time(fs::path(path.utf8_string()), ec);
  return !ec;
}
}  // namespace

CCompareFile::CCompareFile(const std::vector<tagProjFileEntry>& files, const wxString& projectFile,
                           bool dataBlockSource)
    : m_projectFile(projectFile), m_dataBlockSource(dataBlockSource) {
  m_project.ParseFileList(files, projectFile);
}

bool CCompareFile::IsAnyFileTired() const {
  fs::file_time_type compiled, source;
  if (!WrittenTime(m_project.GetUCodeFileName(), &compiled)) return true;
  if (m_dataBlockSource && !WrittenTime(m_project.GetReleaseFileName(kImageDataBlockStore), &source))
    return true;
  if (WrittenTime(m_projectFile, &source) && source > compiled) return true;
  for (const tagProjFileEntry& f : m_project.GetFiles()) {
    if (!FeedsTheImages(f.nFileType)) continue;
    // A source that is gone cannot be older: the compile will say what is wrong.
    if (!WrittenTime(f.strPath, &source) || source > compiled) return true;
  }
  return false;
}

/*
 * Makes a folder and one empty file in it for a downloaded program, and removes both with the
 * object unless they are to be kept. The constructor sets m_filePath last, so a non-empty path
 * means that both steps succeeded.
 */
#include "online/update/SetupFilePlace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {
wxString SystemReason() { return wxString::FromUTF8(std::strerror(errno)); }
}  // namespace

CSetupFilePlace::CSetupFilePlace(const wxString& parent) {
  const wxString base = parent.empty() ? wxFileName::GetTempDir() : parent;
  std::string pattern = wxFileName(base, "varnix-update-XXXXXX").GetFullPath().utf8_string();
  if (!::mkdtemp(pattern.data())) {  // mkdtemp makes it with mode 0700
    m_error = SystemReason();
    return;
  }
  m_folder = wxString::FromUTF8(pattern);
  const wxString path = wxFileName(m_folder, kFileName).GetFullPath();
  const int fd = ::open(path.utf8_string().c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    m_error = SystemReason();
    return;
  }
  ::close(fd);
  m_filePath = path;
}

CSetupFilePlace::~CSetupFilePlace() {
  // A folder whose file could not be made is still removed here.
  if (m_keep || m_folder.empty()) return;
  RemoveFile();
  ::rmdir(m_folder.utf8_string().c_str());
}

void CSetupFilePlace::RemoveFile() {
  if (!m_filePath.empty()) ::unlink(m_filePath.utf8_string().c_str());
}

bool CSetupFilePlace::MakeExecutable() {
  if (m_filePath.empty()) return false;
  // The mode is changed through the open descriptor, so it applies to the very file opened;
  // O_NOFOLLOW refuses a link in its place.
  const int fd = ::open(m_filePath.utf8_string().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fchmod(fd, 0700) == 0;
  ::close(fd);
  return ok;
}

#include "app/project/ProjectLock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CProjectLock::Result CProjectLock::Lock(const wxString& folder) {
  // The new lock is taken before the old one goes, so a failed move keeps it.
  if (folder.empty()) return Result::Failed;
  const int fd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Result::Failed;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool inUse = errno == EWOULDBLOCK;
    ::close(fd);
    return inUse ? Result::InUse : Result::Failed;
  }
  Unlock();
  m_fd = fd;
  m_folder = folder;
  return Result::Locked;
}

bool CProjectLock::Unlock() {
  if (m_fd < 0) return true;
  const int fd = m_fd;
  m_fd = -1;
  m_folder.clear();
  return ::close(fd) == 0;
}

// The lock that keeps a project to one program instance. It is held on the
// project folder, which no save ever replaces, so the project stays locked
// through every atomic save of its project file, and is released only by
// Unlock, by closing, or when the process ends.
#pragma once
#include <wx/string.h>

class CProjectLock {
 public:
  enum class Result { Locked, InUse, Failed };

  CProjectLock() = default;
  ~CProjectLock() { Unlock(); }
  CProjectLock(const CProjectLock&) = delete;
  CProjectLock& operator=(const CProjectLock&) = delete;

  // Locks the folder, then releases any lock held before (kept when this
  // fails). InUse when another process (or another lock object) holds it.
  Result Lock(const wxString& folder);
  bool Unlock();
  bool IsLocked() const { return m_fd >= 0; }
  const wxString& GetFolder() const { return m_folder; }

 private:
  int m_fd = -1;
  wxString m_folder;
};

/*
 * Name checks, deletion and replacement of files on top of std::filesystem and POSIX calls. The
 * deleting routines judge success by looking at the path again afterwards, not by what the removal
 * call returned, and they look at a link itself rather than its target. Pattern deletion hands
 * each match to the single-file routine.
 */
#include "platform/base/FileRoutines.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
fs::path ToPath(const wxString& s) { return fs::path(s.utf8_string()); }
}  // namespace

bool g_fIsSafeFileName(const wxString& name) {
  if (name.empty()) return false;
  static const wxString kForbidden = "\\/:*?\"<>|";
  for (wxUniChar ch : name) {
    if (ch.GetValue() < 0x20 || ch.GetValue() == 0x7f) return false;
    if (kForbidden.Find(ch) != wxNOT_FOUND) return false;
  }
  if (name.Find("..") != wxNOT_FOUND) return false;
  const wxUniChar last = name.Last();
  if (last == ' ' || last == '.') return false;
  return true;
}

bool g_fIsValidSBRName(const wxString& name) {
  // The safe-name check must come first: it refuses an empty name, so name[0] exists.
  return g_fIsSafeFileName(name) && !(name[0] >= '0' && name[0] <= '9');
}

bool g_fFileExists(const wxString& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(ToPath(path), ec);
}

bool g_fSafeDelFile(const wxString& path) {
  std::error_code ec;
  const fs::path p = ToPath(path);
  const auto st = fs::symlink_status(p, ec);
  if (ec || !fs::exists(st)) return true;
  if (fs::is_directory(st)) return false;
  fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, ec);
  fs::remove(p, ec);
  return !fs::exists(fs::symlink_status(p, ec));
}

int g_fDeleteFiles(const wxString& pattern) {
  const fs::path p = ToPath(pattern);
  const fs::path folder = p.parent_path();
  std::string wildcard = p.filename().string();
  // For fnmatch "*.*" demands a dot and would miss a file named README, so it is widened to "*".
  if (wildcard == "*.*") wildcard = "*";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return 0;
  int failed = 0;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::error_code typeEc;
    // A link to a folder is not skipped; the link itself is deleted.
    if (entry.is_directory(typeEc) && !entry.is_symlink(typeEc)) continue;
    const std::string name = entry.path().filename().string();
    if (fnmatch(wildcard.c_str(), name.c_str(), 0) != 0) continue;
    if (!g_fSafeDelFile(wxString::FromUTF8(entry.path().string()))) ++failed;
  }
  return failed;
}

bool g_fDelDirTree(const wxString& folder) {
  std::error_code ec;
  const fs::path p = ToPath(folder);
  if (!fs::exists(fs::symlink_status(p, ec))) return true;
  fs::remove_all(p, ec);  // remove_all does not follow symbolic links
  return !fs::exists(fs::symlink_status(p, ec));
}

bool g_fReplaceFileAtomically(const wxString& path, const void* data, std::size_t size,
                              int* errorCode) {
  const std::string target = path.utf8_string();
  const std::string temp = target + ".saving";
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errorCode) *errorCode = errno;
    return false;
  }
  const auto* bytes = static_cast<const char*>(data);
  bool ok = true;
  // A write may take fewer bytes than asked, so the loop goes on from what was done; an
  // interrupted call is simply repeated.
  for (std::size_t done = 0; ok && done < size;) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno != EINTR) ok = false;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  // The umask cut the mode given at creation, so an existing file's mode is set explicitly, before
  // the flush. The rename waits for the flush, or a crash could leave the new name on unwritten
  // data.
  ok = ok && (!exists || ::fchmod(fd, st.st_mode & 07777) == 0) && ::fsync(fd) == 0;
  // Saved now because close and unlink may overwrite errno.
  int failure = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) ok = false, failure = errno;
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false, failure = errno;
  if (!ok) {
    ::unlink(temp.c_str());
    if (errorCode) *errorCode = failure;
  }
  return ok;
}

#include "platform/base/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/base/FileRoutines.h"
#include "platform/base/InterfaceLanguage.h"

namespace {
wxString SystemError(int code) { return wxString::FromUTF8(std::strerror(code)); }

wxString CannotWrite(const wxString& path, const wxString& why) {
  return wxString::Format(g_fLocalText("Cannot write the file %s: %s", "无法写入文件 %s：%s"), path, why);
}

}  // namespace

wxString g_fCannotReadText(const wxString& path, const wxString& why) {
  return wxString::Format(g_fLocalText("Cannot read the file %s: %s", "无法读取文件 %s：%s"), path, why);
}

int g_fOpenFileToRead(const wxString& path, uint64_t* size, wxString* error) {
  const std::string name = path.utf8_string();
  // Opening a FIFO waits for a writer and opening a device may act on it, so
  // the kind of file is checked first; the open itself never blocks, and the
  // kind is checked again on what was opened in case the entry was swapped.
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) {
    if (error) *error = g_fCannotReadText(path, SystemError(errno));
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    if (error) *error = g_fCannotReadText(path, g_fLocalText("not a regular file", "不是普通文件"));
    return -1;
  }
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = g_fCannotReadText(path, SystemError(errno));
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (error) *error = g_fCannotReadText(path, g_fLocalText("not a regular file", "不是普通文件"));
    return -1;
  }
  if (static_cast<unsigned long long>(st.st_size) > kMaxDataFileBytes) {
    ::close(fd);
    if (error) *error = g_fCannotReadText(path, g_fLocalText("the file is too large", "文件过大"));
    return -1;
  }
  *size = static_cast<uint64_t>(st.st_size);
  return fd;
}

bool g_fReadFileBytes(const wxString& path, std::vector<uint8_t>* bytes, wxString* error) {
  uint64_t size = 0;
  const int fd = g_fOpenFileToRead(path, &size, error);
  if (fd < 0) return false;
  // Read straight into a buffer of the size the file has (files go to the
  // controller by the megabyte); one that grows or shrinks meanwhile is
  // still read whole.
  std::vector<uint8_t> data(static_cast<std::size_t>(size));
  std::size_t got = 0;
  for (;;) {
    // Past the size stat gave, a small read finds the end without growing the buffer.
    uint8_t more[4096];
    const bool full = got == data.size();
    const ssize_t n = full ? ::read(fd, more, sizeof more) : ::read(fd, data.data() + got, data.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      if (error) *error = g_fCannotReadText(path, SystemError(code));
      return false;
    }
    if (n == 0) break;
    if (full) data.insert(data.end(), more, more + n);
    got += static_cast<std::size_t>(n);
    if (got > kMaxDataFileBytes) {
      ::close(fd);
      if (error) *error = g_fCannotReadText(path, g_fLocalText("the file is too large", "文件过大"));
      return false;
    }
  }
  data.resize(got);
  ::close(fd);
  *bytes = std::move(data);
  return true;
}

bool g_fWriteFileAtomic(const wxString& path, const std::vector<uint8_t>& bytes, wxString* error) {
  const std::string target = path.utf8_string();
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  // No write bit at all is the read-only attribute, whoever runs the program.
  if (exists && (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 ||
                 ::access(target.c_str(), W_OK) != 0)) {
    if (error) *error = CannotWrite(path, g_fLocalText("the file is read-only", "文件为只读"));
    return false;
  }
  int failure = 0;
  if (g_fReplaceFileAtomically(path, bytes.data(), bytes.size(), &failure)) return true;
  if (error) *error = CannotWrite(path, SystemError(failure));
  return false;
}

/*
 * Derives a local file name from a download address and moves a checked download into place. The
 * order is Create, the download into GetTempPath(), then Adopt. m_created marks a temporary file
 * this object must remove, which Discard does, also from the destructor.
 */
#include "online/firmware/dialog/logic/NewerFirmwareFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
constexpr const char* kFallbackFirmwareName = "firmware.bin";

bool IsFirmwareNameChar(wxUniChar c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

wxString FirmwareFileErrorText() { return wxString::FromUTF8(std::strerror(errno)); }
}  // namespace

// "a/..fw 1.bin?x=2" gives "fw1.bin": the query and the path go first, then the space, then the
// leading dots.
wxString g_fFirmwareDownloadName(const wxString& url) {
  wxString last = url.BeforeFirst('?').BeforeFirst('#').AfterLast('/');
  wxString name;
  for (wxUniChar c : last)
    if (IsFirmwareNameChar(c)) name += c;
  while (name.StartsWith(".")) name.Remove(0, 1);
  return name.empty() ? wxString(kFallbackFirmwareName) : name;
}

CNewerFirmwareFile::CNewerFirmwareFile(const wxString& folder, const wxString& url)
    : m_finalPath(folder + g_fFirmwareDownloadName(url)) {
  m_tempPath = m_finalPath + ".temp";
}

CNewerFirmwareFile::~CNewerFirmwareFile() { Discard(); }

bool CNewerFirmwareFile::Create() {
  const std::string temp = m_tempPath.utf8_string();
  // ENOENT only means that there was no leftover to remove.
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
    m_error = FirmwareFileErrorText();
    return false;
  }
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    m_error = FirmwareFileErrorText();
    return false;
  }
  ::close(fd);
  m_created = true;
  return true;
}

bool CNewerFirmwareFile::Adopt(const ImageCheck& check) {
  if (!m_created) return false;
  wxString reason;
  if (!check(m_tempPath, &reason)) {
    m_error = reason;
    Discard();
    return false;
  }
  // Both names are in the same folder, so the rename replaces the old image in one step.
  if (std::rename(m_tempPath.utf8_string().c_str(), m_finalPath.utf8_string().c_str()) != 0) {
    m_error = FirmwareFileErrorText();
    Discard();
    return false;
  }
  // The temporary name is gone now, so the destructor has nothing to remove.
  m_created = false;
  return true;
}

void CNewerFirmwareFile::Discard() {
  if (!m_created) return;
  ::unlink(m_tempPath.utf8_string().c_str());
  m_created = false;
}

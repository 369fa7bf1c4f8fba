// The link ini file: any file reads without harm, and what was read is
// written and read back unchanged (a value is never emptied or altered by a
// round trip).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mainframe/link/CommunicaterIni.h"

namespace {

const wxString& IniPath() {
  static const wxString path = [] {
    char folder[] = "/tmp/vv-fuzz-ini-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    return wxString(folder) + "/CommunicaterInfo";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const wxString& path = IniPath();
  {
    FILE* file = std::fopen(path.utf8_str().data(), "wb");
    if (!file) std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  tagSocketInfo socket;
  tagUsbInfo usb;
  g_fReadSocketIni(path, &socket);
  g_fReadUsbIni(path, &usb);
  if (!g_fWriteSocketIni(path, socket) || !g_fWriteUsbIni(path, usb)) std::abort();
  tagSocketInfo socketBack;
  tagUsbInfo usbBack;
  g_fReadSocketIni(path, &socketBack);
  g_fReadUsbIni(path, &usbBack);
  if (!(socketBack == socket) || std::strcmp(usb.serialNumber, usbBack.serialNumber) != 0) std::abort();
  return 0;
}

// The two checksums of a compiled code file that the program check compares
// with the one the controller reports (docs/IMAGE_FORMAT.md): CRC-16/MODBUS
// of the whole plain file, and of its code bytes alone.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

class CZRDFile {
 public:
  // `values` receives both checksums of the code file at `path`, plain or
  // enciphered (then deciphered in memory, never on disk). 0, values left
  // at 0, when the file is missing or not a sound code image.
  static int GetFileCRCValue(const wxString& path, uint16_t values[2]);
  // The same of a plain image in memory.
  static int GetImageCRCValue(const std::vector<uint8_t>& plain, uint16_t values[2]);
};

/*
 * Computes the checksum pair of a code image, from memory or from a file that is deciphered first
 * when needed. Both values are zeroed at the start and set only once the image has loaded.
 */
#include "platform/datamodel/image/ZRDFile.h"

#include "platform/base/Crc16.h"
#include "platform/base/FileBytes.h"
#include "platform/datamodel/image/CodeImage.h"
#include "platform/datamodel/image/UCodeCrypt.h"

int CZRDFile::GetImageCRCValue(const std::vector<uint8_t>& plain, uint16_t values[2]) {
  values[0] = values[1] = 0;
  CCodeImage image;
  if (!image.LoadFromBytes(plain)) return 0;
  const std::vector<uint8_t> code = image.EncodeCode();
  values[0] = g_fCrc16Modbus(plain.data(), plain.size());
  values[1] = g_fCrc16Modbus(code.data(), code.size());
  return 1;
}

int CZRDFile::GetFileCRCValue(const wxString& path, uint16_t values[2]) {
  values[0] = values[1] = 0;
  std::vector<uint8_t> bytes;
  wxString error;
  if (!g_fReadFileBytes(path, &bytes, &error)) return 0;
  if (CUCodeCrypt::IsEnciphered(bytes)) {
    // The buffer serves only as output here: DecryptToMemory reads the file again into its own.
    CUCodeCrypt crypt;
    if (!crypt.DecryptToMemory(path, &bytes)) return 0;
  }
  return GetImageCRCValue(bytes, values);
}

// The code key cipher of the compiled code and data-block images in the
// Release folder (PLCAPP.UCD, PLCAPP.DB): XChaCha20-Poly1305 under the code
// key, the setting "UCodeCipherKey" (64 hexadecimal digits) or a key built
// into the program. The download sends deciphered copies; the controller
// never sees this form. Layout: docs/IMAGE_FORMAT.md.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

extern const char* const kUCodeKeySetting;  // "UCodeCipherKey"

class CUCodeCrypt {
 public:
  // True when the bytes are an enciphered image.
  static bool IsEnciphered(const std::vector<uint8_t>& bytes);

  // Enciphers a plain image into `target` (written atomically). 0 on failure.
  int UCodeEncrypt(const std::vector<uint8_t>& plain, const wxString& target);
  // Enciphers a plain file in place; 0 when it cannot, or is enciphered already.
  int UCodeFileEncrypt(const wxString& path);
  // Deciphers `source` into `target` (which may be the source itself). On
  // failure (0) an older plain copy at `target` is removed, never taken for
  // this one.
  int UCodeDecrypt(const wxString& source, const wxString& target);
  // Deciphers into memory; false with the reason.
  bool DecryptToMemory(const wxString& source, std::vector<uint8_t>* plain);

  // Why the last call of this object failed.
  const wxString& GetErrorText() const { return m_error; }

 private:
  bool Seal(const std::vector<uint8_t>& plain, std::vector<uint8_t>* sealed);
  bool Open(const std::vector<uint8_t>& sealed, std::vector<uint8_t>* plain);

  wxString m_error;
};

// Program-unit protection.
//
// A protected unit's file is the plain file image sealed with authenticated
// encryption (XChaCha20-Poly1305) under the program-protection key, together
// with a salted, slow verifier of the unit's password (Argon2id through
// libsodium's crypto_pwhash_str). The password itself is never stored, and
// nothing hands it back.
//
// Two things with two purposes: the key hides the content from casual
// reading and detects any change to the file (it is a setting whose default
// is built into the program, so it is not a secret from a determined
// reader); the password gates opening the unit for editing and removing its
// protection. The program still reads a protected unit without the password
// (cross reference, export, a read-only document), which is why the key
// exists at all.
//
// File: "VVPU", u16 layout (1), verifier (archive string form), 24-byte
// nonce, u32 length, sealed image; the part before the nonce is
// authenticated with the content.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

// The one cipher parameter every program-file cipher call passes.
constexpr int PROGRAM_CIPHER_PARAM = 0x5650;

// Settings-store key (CString, 64 hexadecimal digits) of the protection key;
// absent or of another type: the built-in key.
extern const char* const kProtectionKeySetting;  // "ProgramProtectionKey"

class CCrypter {
 public:
  // Non-zero when the file is a protected unit.
  static int IsCrypted(const wxString& path);

  // Reads a program file into `content` as its plain image; for a protected
  // unit `verifier` receives the stored password verifier (empty otherwise).
  // 0 when the file cannot be read, is damaged or the parameter is wrong.
  // `flag` is reserved (0).
  static int DecryptProg(const wxString& path, std::vector<uint8_t>& content, int cipherParam,
                         int flag, wxString& verifier);

  // Protects a plain file in place with `password` (1 to 16 printable ASCII
  // characters). 0 when it is already protected or cannot be rewritten.
  static int EncryptFile(const wxString& path, const wxString& password, int cipherParam,
                         int reserved);

  // 0 when the file cannot be checked (unreadable, damaged, not protected);
  // otherwise `match` tells whether the password is the unit's.
  static int VerifyPSW(const wxString& path, const wxString& password, int cipherParam,
                       int& match);

  // Removes the protection in place. It takes the password and checks it
  // itself: without the right password nothing is changed and 0 returned.
  static int DecryptFile(const wxString& path, const wxString& password, int cipherParam,
                         int reserved);

  // Frees nothing today; kept so that the frame's shutdown order holds.
  static void Destroy();

  // Message of the last failure on this thread.
  static wxString GetLastErrorText();

  // Building blocks for CBaseData.
  static bool IsProtectedImage(const std::vector<uint8_t>& fileBytes);
  static bool OpenImage(const std::vector<uint8_t>& fileBytes, std::vector<uint8_t>* plain,
                        wxString* verifier, wxString* error);
  static bool SealImage(const std::vector<uint8_t>& plain, const wxString& verifier,
                        std::vector<uint8_t>* sealed, wxString* error);
  // An Argon2id verifier whose cost is at most what MakeVerifier spends;
  // a costlier one is refused as damaged, so no file can stall the check.
  static bool IsVerifier(const wxString& text);
  static bool MakeVerifier(const wxString& password, wxString* verifier, wxString* error);
  static bool IsAcceptablePassword(const wxString& password);
};

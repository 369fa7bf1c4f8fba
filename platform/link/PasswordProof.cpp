/*
 * Turns a password into a key and makes or checks an authentication tag of a nonce under that key.
 * The two ends agree only if they derived the key from the same text and salt.
 */
#include "platform/link/PasswordProof.h"

#include <sodium.h>

#include "platform/link/LinkTypes.h"

bool g_fIsControllerPassword(const wxString& password) {
  if (password.length() > 8) return false;
  for (wxUniChar c : password) {
    const auto v = c.GetValue();
    const bool ok = (v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9') || v == ' ';
    if (!ok) return false;
  }
  return true;
}

bool g_fDerivePasswordKey(const wxString& password, const uint8_t salt[kPasswordSaltBytes],
                          uint8_t key[kPasswordKeyBytes]) {
  static_assert(kPasswordSaltBytes == crypto_pwhash_SALTBYTES);
  // sodium_init returns 1 when the library is already set up, so only a negative value is a
  // failure.
  if (sodium_init() < 0 || !g_fIsControllerPassword(password)) return false;
  const wxScopedCharBuffer text = password.utf8_str();
  // The limits and the algorithm shape the key as much as the salt does: changing one makes keys
  // stored earlier stop matching. The call fails when it cannot get the memory it needs.
  return crypto_pwhash(key, kPasswordKeyBytes, text.data(), text.length(), salt,
                       crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                       crypto_pwhash_ALG_ARGON2ID13) == 0;
}

void g_fPasswordProof(const uint8_t nonce[kChallengeNonceBytes], const uint8_t key[kPasswordKeyBytes],
                      uint8_t proof[kProofBytes]) {
  // Stops the build if the sizes drift from libsodium's, since crypto_auth reads and writes fixed
  // lengths.
  static_assert(kProofBytes == crypto_auth_BYTES && kPasswordKeyBytes == crypto_auth_KEYBYTES);
  crypto_auth(proof, nonce, kChallengeNonceBytes, key);
}

bool g_fCheckPasswordProof(const uint8_t nonce[kChallengeNonceBytes],
                           const uint8_t key[kPasswordKeyBytes], const uint8_t proof[kProofBytes]) {
  return crypto_auth_verify(proof, nonce, kChallengeNonceBytes, key) == 0;
}

int g_fCheckCommandOfSet(int setCommand) {
  switch (setCommand) {
    case CMD_SET_UPLOAD_PSW: return CMD_CHECK_UPLOAD_PSW;
    case CMD_SET_DOWNLOAD_PSW: return CMD_CHECK_DOWNLOAD_PSW;
    case CMD_SET_MONITOR_PSW: return CMD_CHECK_MONITOR_PSW;
    case CMD_SET_CARD_UPLOAD_PSW: return CMD_CHECK_CARD_UPLOAD_PSW;
    case CMD_SET_CARD_DOWNLOAD_PSW: return CMD_CHECK_CARD_DOWNLOAD_PSW;
    default: return 0;
  }
}

/*
 * Parses the text of a public key and checks detached signatures with libsodium. The check of a
 * file reads its bytes and hands them to the check in memory, where the order of the tests decides
 * which result comes back.
 */
#include "online/update/UpdateSignature.h"

#include <sodium.h>

#include "platform/base/FileBytes.h"

std::optional<PublicKey> g_fParsePublicKey(const wxString& hex) {
  const std::string text = hex.utf8_string();
  // 32 key bytes take exactly 64 digits; shorter text would otherwise decode to fewer bytes.
  if (text.size() != 2 * crypto_sign_PUBLICKEYBYTES) return std::nullopt;
  PublicKey key{};
  size_t length = 0;
  // Without characters to ignore or an end pointer, decoding fails at the first character that is
  // no digit.
  if (sodium_hex2bin(key.data(), key.size(), text.data(), text.size(), nullptr, &length, nullptr) != 0 ||
      length != key.size())
    return std::nullopt;
  return key;
}

EnumSignatureCheck g_fCheckSignature(const std::vector<unsigned char>& message,
                                     const std::vector<unsigned char>& signature,
                                     const std::optional<PublicKey>& key) {
  if (!key) return EnumSignatureCheck::NoKey;
  if (signature.empty()) return EnumSignatureCheck::Missing;
  if (signature.size() != crypto_sign_BYTES) return EnumSignatureCheck::Damaged;
  // 1 means already initialised; only a negative value is a failure.
  if (sodium_init() < 0) return EnumSignatureCheck::Foreign;
  return crypto_sign_verify_detached(signature.data(), message.data(), message.size(),
                                     key->data()) == 0
             ? EnumSignatureCheck::Valid
             : EnumSignatureCheck::Foreign;
}

EnumSignatureCheck g_fCheckFileSignature(const wxString& path,
                                         const std::vector<unsigned char>& signature,
                                         const std::optional<PublicKey>& key) {
  std::vector<unsigned char> bytes;
  wxString error;
  if (!g_fReadFileBytes(path, &bytes, &error)) return EnumSignatureCheck::Unreadable;
  return g_fCheckSignature(bytes, signature, key);
}

// Detached Ed25519 signatures of downloaded set-up programs: the signature
// file holds the 64 signature bytes of the whole file, nothing else.
#pragma once
#include <wx/string.h>

#include <array>
#include <optional>
#include <vector>

enum class EnumSignatureCheck {
  Valid,
  NoKey,         // the key setting holds no key
  Missing,       // no signature came
  Damaged,       // the signature is not 64 bytes
  Foreign,       // not made by the key's owner for these bytes
  Unreadable,    // the file could not be read
};

using PublicKey = std::array<unsigned char, 32>;

// 64 hexadecimal digits (either case) to a key; nothing for any other text.
std::optional<PublicKey> g_fParsePublicKey(const wxString& hex);

EnumSignatureCheck g_fCheckSignature(const std::vector<unsigned char>& message,
                                     const std::vector<unsigned char>& signature,
                                     const std::optional<PublicKey>& key);
// Reads the file at `path` whole and checks it.
EnumSignatureCheck g_fCheckFileSignature(const wxString& path,
                                         const std::vector<unsigned char>& signature,
                                         const std::optional<PublicKey>& key);

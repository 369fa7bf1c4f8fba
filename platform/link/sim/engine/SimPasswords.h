// The controller's five passwords. A protected kind keeps only a key derived
// with crypto_pwhash under its own salt, never the password; the computer
// proves a password by answering a fresh nonce with crypto_auth under that
// key, and each nonce answers at most once.
#pragma once
#include <array>
#include <cstdint>

#include "platform/link/sim/engine/SimRecords.h"

class CSimPasswords {
 public:
  CSimPasswords();
  ~CSimPasswords();  // wipes the keys

  bool IsProtected(EnumSimPassword kind) const { return m_entries[kind].bProtected; }
  // Checked, or unprotected: the operations of the kind are allowed.
  bool IsProven(EnumSimPassword kind) const;
  void ForgetProofs();

  void MakeChallenge(EnumSimPassword kind, tagSimChallenge* challenge);
  long Check(EnumSimPassword kind, const std::array<uint8_t, kSimAuthBytes>& answer);
  long Change(EnumSimPassword kind, const tagSimPasswordChange& change);
  void Clear(EnumSimPassword kind);

 private:
  struct Entry {
    bool bProtected = false;
    bool bProven = false;
    bool bNonceOpen = false;  // a challenge waits for its answer
    std::array<uint8_t, kSimSaltBytes> salt{};
    std::array<uint8_t, kSimKeyBytes> key{};
    std::array<uint8_t, kSimNonceBytes> nonce{};
  };
  // Takes the open nonce (once) and checks the answer against it.
  bool TakeAnswer(Entry& entry, const std::array<uint8_t, kSimAuthBytes>& answer);

  std::array<Entry, SIM_PSW_COUNT> m_entries;
};

// 0..8 letters, digits or blanks.
bool g_fIsControllerPassword(const std::string& password);

// The controller's five passwords. A protected kind keeps only a key derived
// with crypto_pwhash under its own salt, never the password; the computer
// proves a password by answering a fresh nonce with crypto_auth under that
// key, and each nonce answers at most once.
//
// The keys are the controller's; what has been proven is each link's own
// (tagSimProofs), so that one computer's proof never opens the controller to
// another. Every new, changed or removed key starts a new generation of its
// kind, which ends the proofs and open challenges of the old one on every
// link.
#pragma once
#include <array>
#include <cstdint>

#include "platform/link/sim/engine/SimRecords.h"

// What one link has proven, and the challenges it has still to answer.
struct tagSimProofs {
  struct Kind {
    uint32_t nProvenGeneration = 0;  // 0: nothing proven
    uint32_t nNonceGeneration = 0;   // 0: no challenge waits for its answer
    std::array<uint8_t, kSimNonceBytes> nonce{};
  };
  std::array<Kind, SIM_PSW_COUNT> kinds;
};

class CSimPasswords {
 public:
  CSimPasswords();
  ~CSimPasswords();  // wipes the keys

  bool IsProtected(EnumSimPassword kind) const { return m_entries[kind].bProtected; }
  // Checked on this link under the present key, or unprotected: the
  // operations of the kind are allowed.
  bool IsProven(EnumSimPassword kind, const tagSimProofs& proofs) const;

  void MakeChallenge(EnumSimPassword kind, tagSimProofs& proofs, tagSimChallenge* challenge);
  long Check(EnumSimPassword kind, tagSimProofs& proofs, const std::array<uint8_t, kSimAuthBytes>& answer);
  long Change(EnumSimPassword kind, tagSimProofs& proofs, const tagSimPasswordChange& change);
  void Clear(EnumSimPassword kind);

 private:
  struct Entry {
    bool bProtected = false;
    uint32_t nGeneration = 1;  // never 0, never back to an earlier one
    std::array<uint8_t, kSimSaltBytes> salt{};
    std::array<uint8_t, kSimKeyBytes> key{};
  };
  // Takes the link's open nonce (once) and checks the answer against it.
  bool TakeAnswer(const Entry& entry, tagSimProofs::Kind& proof,
                  const std::array<uint8_t, kSimAuthBytes>& answer);
  void NewGeneration(Entry& entry) { ++entry.nGeneration; }

  std::array<Entry, SIM_PSW_COUNT> m_entries;
};

// 0..8 letters, digits or blanks.
bool g_fIsControllerPassword(const std::string& password);

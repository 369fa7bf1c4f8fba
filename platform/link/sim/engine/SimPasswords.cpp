/*
 * Keeps a derived key per password kind and decides whether a link has proven it. MakeChallenge
 * stores a nonce in the link's tagSimProofs, and Check or Change then spends it through
 * TakeAnswer. Generation numbers tie proofs and nonces to the key they were made for, so raising
 * the number is enough to end them on every link without visiting the links.
 */
#include "platform/link/sim/engine/SimPasswords.h"

#include <sodium.h>

#include <string>

// The header states these sizes without including sodium.h; a mismatch stops the build before
// libsodium could overrun an array.
static_assert(kSimSaltBytes == crypto_pwhash_SALTBYTES);
static_assert(kSimNonceBytes == crypto_secretbox_NONCEBYTES);
static_assert(kSimKeyBytes == crypto_auth_KEYBYTES && kSimKeyBytes == crypto_secretbox_KEYBYTES);
static_assert(kSimAuthBytes == crypto_auth_BYTES);
static_assert(kSimBoxTagBytes == crypto_secretbox_MACBYTES);

// The empty string passes; Change gives it its own meaning.
bool g_fIsControllerPassword(const std::string& password) {
  if (password.size() > 8) return false;
  for (char c : password) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
    if (!ok) return false;
  }
  return true;
}

// sodium_init returns 1 when it has already run, so only a negative result is a failure.
CSimPasswords::CSimPasswords() {
  if (sodium_init() < 0) abort();  // no random source: nothing here can be safe
}

CSimPasswords::~CSimPasswords() {
  for (Entry& entry : m_entries) sodium_memzero(entry.key.data(), entry.key.size());
}

// A fresh link holds generation 0 while entries start at 1, so it has proven nothing.
bool CSimPasswords::IsProven(EnumSimPassword kind, const tagSimProofs& proofs) const {
  const Entry& entry = m_entries[kind];
  return !entry.bProtected || proofs.kinds[kind].nProvenGeneration == entry.nGeneration;
}

// A second call overwrites the nonce, so only the latest challenge of a kind can be answered.
void CSimPasswords::MakeChallenge(EnumSimPassword kind, tagSimProofs& proofs, tagSimChallenge* challenge) {
  const Entry& entry = m_entries[kind];
  tagSimProofs::Kind& proof = proofs.kinds[kind];
  randombytes_buf(proof.nonce.data(), proof.nonce.size());
  proof.nNonceGeneration = entry.nGeneration;
  challenge->bProtected = entry.bProtected;
  challenge->salt = entry.salt;
  challenge->nonce = proof.nonce;
}

bool CSimPasswords::TakeAnswer(const Entry& entry, tagSimProofs::Kind& proof,
                               const std::array<uint8_t, kSimAuthBytes>& answer) {
  // A nonce handed out under an earlier key answers nothing.
  const bool open = proof.nNonceGeneration == entry.nGeneration;
  // Cleared whatever the outcome, so a wrong answer also costs the nonce and a retry needs a new
  // challenge.
  proof.nNonceGeneration = 0;  // a replayed answer finds no nonce
  return open && crypto_auth_verify(answer.data(), proof.nonce.data(), proof.nonce.size(), entry.key.data()) == 0;
}

long CSimPasswords::Check(EnumSimPassword kind, tagSimProofs& proofs,
                          const std::array<uint8_t, kSimAuthBytes>& answer) {
  const Entry& entry = m_entries[kind];
  if (!entry.bProtected) return SIM_OK;
  tagSimProofs::Kind& proof = proofs.kinds[kind];
  const bool proven = TakeAnswer(entry, proof, answer);
  // A wrong answer also withdraws a proof the link had before.
  proof.nProvenGeneration = proven ? entry.nGeneration : 0;
  return proven ? SIM_OK : SIM_PASSWORD_NEEDED;
}

// Sets a first password, replaces a key or removes it, depending on bProtected and sealedKey. Each
// actual change raises the generation, so even the link that made it has to prove the new key.
long CSimPasswords::Change(EnumSimPassword kind, tagSimProofs& proofs, const tagSimPasswordChange& change) {
  Entry& entry = m_entries[kind];
  if (!entry.bProtected) {
    // First password: it travels in clear; the key is made here.
    if (!g_fIsControllerPassword(change.plainPassword)) return SIM_ERROR;
    if (change.plainPassword.empty()) return SIM_OK;
    // Derived into locals, so that a failing crypto_pwhash, for instance for lack of memory,
    // leaves the entry unprotected and unchanged.
    std::array<uint8_t, kSimSaltBytes> salt;
    std::array<uint8_t, kSimKeyBytes> key;
    randombytes_buf(salt.data(), salt.size());
    if (crypto_pwhash(key.data(), key.size(), change.plainPassword.data(),
                      change.plainPassword.size(), salt.data(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                      crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
      return SIM_ERROR;
    entry.salt = salt;
    entry.key = key;
    sodium_memzero(key.data(), key.size());
    entry.bProtected = true;
    NewGeneration(entry);
    return SIM_OK;
  }
  if (!TakeAnswer(entry, proofs.kinds[kind], change.proof)) return SIM_PASSWORD_NEEDED;
  if (change.sealedKey.empty()) {
    Clear(kind);
    return SIM_OK;
  }
  if (change.sealedKey.size() != kSimKeyBytes + kSimBoxTagBytes) return SIM_ERROR;
  std::array<uint8_t, kSimKeyBytes> key;
  // The new key arrives sealed under the present one, and a box that fails authentication changes
  // nothing. The salt stays, so later challenges hand out the same one with the new key.
  if (crypto_secretbox_open_easy(key.data(), change.sealedKey.data(), change.sealedKey.size(),
                                 change.boxNonce.data(), entry.key.data()) != 0)
    return SIM_ERROR;
  entry.key = key;
  sodium_memzero(key.data(), key.size());
  NewGeneration(entry);
  return SIM_OK;
}

void CSimPasswords::Clear(EnumSimPassword kind) {
  Entry& entry = m_entries[kind];
  sodium_memzero(entry.key.data(), entry.key.size());
  // Entry() would set the generation back to 1. Carried over instead, a kind at generation 3 goes
  // on to 4.
  const uint32_t generation = entry.nGeneration;
  entry = Entry();
  // A proof of the removed key must not count for one set later.
  entry.nGeneration = generation;
  NewGeneration(entry);
}

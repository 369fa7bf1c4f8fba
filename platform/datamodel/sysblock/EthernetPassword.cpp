/*
 * Stores a password as a salted Argon2id hash and checks candidates against it. Checking repeats
 * the derivation with the stored salt and compares the results. The length word tells the states
 * apart: zero, the hashed mark, or a clear-text length, which checking refuses until
 * g_fHashClearEthernetPassword has converted it.
 */
#include "platform/datamodel/sysblock/EthernetPassword.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 16;
static_assert(crypto_pwhash_SALTBYTES == kSaltBytes);

// The cost limits are not stored with the hash, so changing them here would make existing hashes
// stop matching.
bool Derive(const std::string& password, const uint8_t* salt, uint8_t* hash) {
  return sodium_init() >= 0 &&
         crypto_pwhash(hash, kHashBytes, password.data(), password.size(), salt, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                       crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

void ToWords(const uint8_t* bytes, int16_t* words) {
  for (std::size_t i = 0; i < (kSaltBytes + kHashBytes) / 2; ++i)
    words[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

void FromWords(const int16_t* words, uint8_t* bytes) {
  for (std::size_t i = 0; i < (kSaltBytes + kHashBytes) / 2; ++i) {
    const uint16_t w = static_cast<uint16_t>(words[i]);
    bytes[2 * i] = static_cast<uint8_t>(w & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(w >> 8);
  }
}

}  // namespace

bool g_fSetEthernetPassword(tagEthernetRegion* region, const std::string& password) {
  if (password.empty()) {
    region->wPasswordLength = 0;
    std::fill(std::begin(region->nPassword), std::end(region->nPassword), 0);
    return true;
  }
  uint8_t form[kSaltBytes + kHashBytes];
  // libsodium must be initialised before random bytes are drawn; repeated calls are harmless.
  if (sodium_init() < 0) return false;
  randombytes_buf(form, kSaltBytes);
  if (!Derive(password, form, form + kSaltBytes)) return false;
  // The region is first written here, after every step that can fail.
  ToWords(form, region->nPassword);
  region->wPasswordLength = kEthernetPasswordHashed;
  sodium_memzero(form, sizeof form);
  return true;
}

bool g_fHasEthernetPassword(const tagEthernetRegion& region) { return region.wPasswordLength != 0; }

bool g_fCheckEthernetPassword(const tagEthernetRegion& region, const std::string& password) {
  if (region.wPasswordLength == 0) return password.empty();
  if (region.wPasswordLength != kEthernetPasswordHashed) return false;
  uint8_t form[kSaltBytes + kHashBytes];
  uint8_t hash[kHashBytes];
  FromWords(region.nPassword, form);
  return Derive(password, form, hash) && sodium_memcmp(hash, form + kSaltBytes, kHashBytes) == 0;
}

bool g_fHashClearEthernetPassword(tagEthernetRegion* region) {
  // Hashing again would take the stored hash words for clear characters.
  if (region->wPasswordLength == kEthernetPasswordHashed) return true;
  // A length of 20 is cut to the 16 words available.
  const std::size_t length = std::min<std::size_t>(region->wPasswordLength, std::size(region->nPassword));
  std::string clear;
  for (std::size_t i = 0; i < length; ++i) clear.push_back(static_cast<char>(region->nPassword[i] & 0xFF));
  // On failure the clear form stays in place.
  const bool ok = g_fSetEthernetPassword(region, clear);
  sodium_memzero(clear.data(), clear.size());
  return ok;
}

/*
 * Enciphers and deciphers whole image files in memory. A sealed file is the fixed header, a random
 * nonce, a four-byte length and then the ciphertext with its tag. The file methods read the input,
 * pass it through Seal or Open, and write the result atomically; the key is fetched afresh for
 * each call and wiped after use. Failures return 0 or false and leave their reason in m_error,
 * which a later success does not clear.
 */
#include "platform/datamodel/image/UCodeCrypt.h"

#include <sodium.h>

#include <wx/filename.h>

#include <cstring>

#include "platform/base/FileBytes.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/NumberText.h"
#include "platform/datamodel/ResourceCenter.h"

const char* const kUCodeKeySetting = "UCodeCipherKey";

namespace {
constexpr uint8_t kHeader[6] = {'V', 'V', 'U', 'C', 0x01, 0x00};  // magic, layout 1
constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// The ciphertext starts at byte 34: 6 header bytes, 24 of nonce and 4 of length. Seal and Open
// both count from here, so a layout change must reach both.
constexpr std::size_t kSealedStart = sizeof kHeader + kNonceBytes + 4;

constexpr uint8_t kBuiltInKey[kKeyBytes] = {
    0x9b, 0x27, 0xe4, 0x51, 0x0c, 0xb8, 0x73, 0x3a, 0xd6, 0x15, 0x8f, 0x62, 0xc9, 0x04, 0x5d, 0xae,
    0x31, 0xf7, 0x48, 0x9e, 0x26, 0xbb, 0x6d, 0x03, 0xea, 0x57, 0x90, 0x1c, 0x7f, 0xc2, 0x35, 0x88};

// The setting when it is 64 hexadecimal digits, otherwise the built-in key:
// a broken setting must not make the compiled files unreadable.
void CodeKey(uint8_t key[kKeyBytes]) {
  std::memcpy(key, kBuiltInKey, kKeyBytes);
  wxString text;
  if (!CResourceCenter::m_pSimpleDatas || !CResourceCenter::m_pSimpleDatas->Read(kUCodeKeySetting, &text) ||
      text.length() != kKeyBytes * 2)
    return;
  uint8_t read[kKeyBytes];
  for (std::size_t i = 0; i < kKeyBytes; ++i) {
    const int high = g_fHexDigitValue(text[2 * i]);
    const int low = g_fHexDigitValue(text[2 * i + 1]);
    // The digits are gathered in a separate buffer, so one bad digit leaves the built-in key whole
    // instead of a mix of both.
    if (high < 0 || low < 0) return;
    read[i] = static_cast<uint8_t>(high * 16 + low);
  }
  std::memcpy(key, read, kKeyBytes);
}

wxString Damaged() {
  return g_fLocalText("the compiled file is damaged or was enciphered under another key",
                      "编译文件已损坏，或是用其他密钥加密的");
}
}  // namespace

bool CUCodeCrypt::IsEnciphered(const std::vector<uint8_t>& bytes) {
  // The shortest sealed file is 50 bytes, an empty image with its 16-byte tag. Open relies on this
  // minimum for its offsets and for its length arithmetic.
  return bytes.size() >= kSealedStart + kTagBytes &&
         std::memcmp(bytes.data(), kHeader, sizeof kHeader) == 0;
}

bool CUCodeCrypt::Seal(const std::vector<uint8_t>& plain, std::vector<uint8_t>* sealed) {
  // The stored length counts the tag too, so the plain size plus 16 must fit 32 bits.
  // sodium_init() returns 1 when it has run before, hence only a negative result is a failure.
  if (sodium_init() < 0 || plain.size() > 0xFFFFFFFFu - kTagBytes) {
    m_error = g_fLocalText("the file cannot be enciphered", "无法加密该文件");
    return false;
  }
  uint8_t key[kKeyBytes];
  CodeKey(key);
  sealed->assign(kHeader, kHeader + sizeof kHeader);
  sealed->resize(kSealedStart + plain.size() + kTagBytes);
  uint8_t* nonce = sealed->data() + sizeof kHeader;
  // Each sealing needs a new nonce, since repeating one under the same key would break the cipher.
  // Sealing the same image twice therefore gives different bytes.
  randombytes_buf(nonce, kNonceBytes);
  const uint32_t length = static_cast<uint32_t>(plain.size() + kTagBytes);
  // Lowest byte first: 284 plain bytes give the length 300, stored as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) (*sealed)[sizeof kHeader + kNonceBytes + i] = static_cast<uint8_t>(length >> (8 * i));
  unsigned long long written = 0;
  // The header goes in as associated data: it stays readable but is covered by the tag, so Open
  // must pass the same six bytes.
  crypto_aead_xchacha20poly1305_ietf_encrypt(sealed->data() + kSealedStart, &written, plain.data(),
                                             plain.size(), kHeader, sizeof kHeader, nullptr, nonce,
                                             key);
  sodium_memzero(key, sizeof key);
  return true;
}

bool CUCodeCrypt::Open(const std::vector<uint8_t>& sealed, std::vector<uint8_t>* plain) {
  if (sodium_init() < 0 || !IsEnciphered(sealed)) {
    m_error = Damaged();
    return false;
  }
  CDataArchive ar(sealed.data() + sizeof kHeader + kNonceBytes, 4);
  const uint32_t length = ar.ReadUInt32();
  // A file cut short or with bytes appended is refused here, before the key is fetched.
  if (length != sealed.size() - kSealedStart) {
    m_error = Damaged();
    return false;
  }
  uint8_t key[kKeyBytes];
  CodeKey(key);
  // This cannot go below zero: the length equals the bytes after the prefix, and IsEnciphered made
  // sure these hold at least a tag.
  plain->resize(length - kTagBytes);
  unsigned long long read = 0;
  const int rc = crypto_aead_xchacha20poly1305_ietf_decrypt(
      plain->data(), &read, nullptr, sealed.data() + kSealedStart, length, kHeader, sizeof kHeader,
      sealed.data() + sizeof kHeader, key);
  sodium_memzero(key, sizeof key);
  if (rc != 0) {
    // Drops the buffer's content so that a caller who overlooks the result finds no bytes that
    // failed authentication.
    plain->clear();
    m_error = Damaged();
    return false;
  }
  return true;
}

int CUCodeCrypt::UCodeEncrypt(const std::vector<uint8_t>& plain, const wxString& target) {
  std::vector<uint8_t> sealed;
  if (!Seal(plain, &sealed)) return 0;
  return g_fWriteFileAtomic(target, sealed, &m_error) ? 1 : 0;
}

int CUCodeCrypt::UCodeFileEncrypt(const wxString& path) {
  std::vector<uint8_t> plain;
  if (!g_fReadFileBytes(path, &plain, &m_error)) return 0;
  // A second layer would be lost on the reader, as Open takes off just one.
  if (IsEnciphered(plain)) {
    m_error = g_fLocalText("the file is enciphered already", "该文件已加密");
    return 0;
  }
  return UCodeEncrypt(plain, path);
}

bool CUCodeCrypt::DecryptToMemory(const wxString& source, std::vector<uint8_t>* plain) {
  std::vector<uint8_t> sealed;
  if (!g_fReadFileBytes(source, &sealed, &m_error)) return false;
  return Open(sealed, plain);
}

int CUCodeCrypt::UCodeDecrypt(const wxString& source, const wxString& target) {
  std::vector<uint8_t> plain;
  const bool inPlace = wxFileName(source).SameAs(wxFileName(target));
  if (!DecryptToMemory(source, &plain)) {
    // When source and target are one file, deleting the target would destroy the only enciphered
    // copy, so a failure leaves it in place.
    if (!inPlace) g_fSafeDelFile(target);
    return 0;
  }
  return g_fWriteFileAtomic(target, plain, &m_error) ? 1 : 0;
}

/*
 * Seals program files under one protection key and keeps the password only as an Argon2id verifier
 * in the file header. The path-based calls read the whole file, work on it in memory through
 * OpenImage or SealImage, and rewrite it, where they do, as their last step. The in-memory calls
 * report through an optional error pointer, which the path-based ones copy into a per-thread text.
 * The key alone opens the content; a password is compared with the verifier only after the file
 * has authenticated.
 */
#include "platform/datamodel/NumberText.h"
#include "platform/datamodel/Crypter.h"

#include <sodium.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/datamodel/DataArchive.h"
#include "platform/base/FileBytes.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/ResourceCenter.h"

const char* const kProtectionKeySetting = "ProgramProtectionKey";

namespace {
constexpr char kProtectedMagic[4] = {'V', 'V', 'P', 'U'};
constexpr uint16_t kProtectedLayout = 1;
constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t kMaxPasswordChars = 16;

// The built-in program-protection key (the setting's default).
constexpr uint8_t kBuiltInKey[kKeyBytes] = {
    0x3c, 0x91, 0x5e, 0x07, 0xd2, 0x48, 0xaf, 0x16, 0x6b, 0xe0, 0x29, 0x84, 0x53, 0xfa, 0x0d, 0xb7,
    0x72, 0x1e, 0xc5, 0x38, 0x9d, 0x64, 0x0b, 0xe6, 0x41, 0xaa, 0x17, 0x5f, 0xc8, 0x23, 0x8e, 0xd9};

// Set when a path-based call fails and not cleared on success, so it means something only right
// after a failure on the same thread.
thread_local wxString t_lastError;

// sodium_init returns 1 when the library is already initialised, so calling this before each
// operation is harmless; only a negative result is a failure.
bool Init() { return sodium_init() >= 0; }

// An absent setting selects the built-in key, but a malformed one fails. Falling back there would
// seal files under a key that no longer matches once the setting is corrected.
bool ProtectionKey(uint8_t key[kKeyBytes], wxString* error) {
  wxString text;
  if (!CResourceCenter::m_pSimpleDatas->Read(kProtectionKeySetting, &text)) {
    std::memcpy(key, kBuiltInKey, kKeyBytes);
    return true;
  }
  // Two digits make one byte; checking the length first keeps the indexes 2 * i and 2 * i + 1
  // inside the text.
  if (text.length() != kKeyBytes * 2) {
    if (error)
      *error = g_fLocalText("the program-protection key setting is not 64 hexadecimal digits",
                            "程序保护密钥设置不是 64 位十六进制数字");
    return false;
  }
  for (std::size_t i = 0; i < kKeyBytes; ++i) {
    const int high = g_fHexDigitValue(text[2 * i]);
    const int low = g_fHexDigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) {
      if (error)
        *error = g_fLocalText("the program-protection key setting is not 64 hexadecimal digits",
                              "程序保护密钥设置不是 64 位十六进制数字");
      return false;
    }
    // The first digit is the high half: "a7" gives 10 * 16 + 7 = 167.
    key[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return true;
}

// One message serves both malformed files and failed authentication, because a failed tag check
// cannot tell altered bytes from a different key.
wxString Damaged() {
  return g_fLocalText("the protected file is damaged or was protected under another key",
                      "受保护的文件已损坏，或是用其他密钥保护的");
}

// Splits a protected file into its parts; false when it is not well formed.
struct Envelope {
  std::size_t headerBytes = 0;  // authenticated part (before the nonce)
  wxString verifier;
  // These point into the byte vector given to ParseEnvelope, so that vector must outlive the
  // envelope and stay unchanged.
  const uint8_t* nonce = nullptr;
  const uint8_t* sealed = nullptr;
  std::size_t sealedBytes = 0;
};

bool ParseEnvelope(const std::vector<uint8_t>& bytes, Envelope* env) {
  try {
    CDataArchive ar(bytes);
    char magic[4];
    ar.ReadBytes(magic, 4);
    if (std::memcmp(magic, kProtectedMagic, 4) != 0) return false;
    if (ar.ReadUInt16() != kProtectedLayout) return false;
    env->verifier = ar.ReadString();
    // The authenticated part ends right after the verifier; SealImage must cover exactly the same
    // prefix or no file would open.
    env->headerBytes = ar.Position();
    if (ar.Remaining() < kNonceBytes) return false;
    env->nonce = bytes.data() + ar.Position();
    uint8_t skipped[kNonceBytes];
    // The copy is discarded; reading it only moves the archive on to the length field.
    ar.ReadBytes(skipped, kNonceBytes);
    const uint32_t length = ar.ReadUInt32();
    // Requiring a whole tag keeps the subtraction in OpenImage from wrapping below zero, and
    // requiring equality refuses both truncated files and trailing bytes. A 100-byte image with
    // its 16-byte tag must state 116.
    if (length < kTagBytes || length != ar.Remaining()) return false;
    env->sealed = bytes.data() + ar.Position();
    env->sealedBytes = length;
    return CCrypter::IsVerifier(env->verifier);
  } catch (const CArchiveException&) {
    return false;
  }
}

bool ReadFile(const wxString& path, std::vector<uint8_t>* bytes) {
  wxString error;
  if (g_fReadFileBytes(path, bytes, &error)) return true;
  t_lastError = error;
  return false;
}

// Unlike DecryptProg, this refuses a plain file, since its callers need a verifier to compare a
// password with.
bool ReadProtected(const wxString& path, std::vector<uint8_t>* plain, wxString* verifier) {
  std::vector<uint8_t> bytes;
  if (!ReadFile(path, &bytes)) return false;
  if (!CCrypter::IsProtectedImage(bytes)) {
    t_lastError = g_fLocalText("the program is not protected", "该程序未加密");
    return false;
  }
  wxString error;
  if (!CCrypter::OpenImage(bytes, plain, verifier, &error)) {
    t_lastError = error;
    return false;
  }
  return true;
}

bool RightParam(int param) {
  if (param == PROGRAM_CIPHER_PARAM) return true;
  t_lastError = g_fLocalText("unknown cipher parameter", "未知的加密参数");
  return false;
}
}  // namespace

wxString CCrypter::GetLastErrorText() { return t_lastError; }

void CCrypter::Destroy() {}

bool CCrypter::IsAcceptablePassword(const wxString& password) {
  if (password.empty() || password.length() > kMaxPasswordChars) return false;
  for (wxUniChar c : password)
    if (c.GetValue() < 0x20 || c.GetValue() > 0x7E) return false;
  return true;
}

bool CCrypter::IsVerifier(const wxString& text) {
  // The strict comparison leaves room for the terminating zero within libsodium's fixed string
  // size.
  if (text.length() >= crypto_pwhash_STRBYTES || !text.IsAscii()) return false;
  // The verifier names its own cost. Checking a password against it runs
  // that cost, so a file may not ask for more than this program spends.
  const std::string s = text.ToStdString();
  unsigned long long memoryKiB = 0, passes = 0, lanes = 0;
  int used = 0;
  // %n is not counted in the result, so three conversions could succeed without the closing '$'.
  // In that case used stays 0, which is why it is tested as well.
  if (std::sscanf(s.c_str(), "$argon2id$v=19$m=%llu,t=%llu,p=%llu$%n", &memoryKiB, &passes, &lanes,
                  &used) != 3 ||
      used == 0)
    return false;
  // sscanf also takes signs and blanks; only plain digits are the form written.
  const std::string params = s.substr(0, static_cast<std::size_t>(used));
  if (params.find_first_of("+- ") != std::string::npos) return false;
  // The m= field is in KiB while libsodium's limit is in bytes, hence the division: 64 MiB allows
  // m up to 65536. A single lane is what crypto_pwhash_str writes.
  return memoryKiB >= 1 && memoryKiB <= crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 && passes >= 1 &&
         passes <= crypto_pwhash_OPSLIMIT_INTERACTIVE && lanes == 1;
}

bool CCrypter::MakeVerifier(const wxString& password, wxString* verifier, wxString* error) {
  if (!IsAcceptablePassword(password)) {
    if (error)
      *error = g_fLocalText("the password must be 1 to 16 letters, digits or punctuation marks",
                            "密码必须是 1 到 16 个字母、数字或标点符号");
    return false;
  }
  char out[crypto_pwhash_STRBYTES];
  const std::string utf8 = password.utf8_string();
  // Each call draws a new random salt, so the same password gives a different verifier every time;
  // verifiers cannot be compared as text to see whether passwords match.
  if (!Init() || crypto_pwhash_str(out, utf8.data(), utf8.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    if (error) *error = g_fLocalText("not enough memory to protect the password", "内存不足，无法保护密码");
    return false;
  }
  *verifier = wxString::FromAscii(out);
  return true;
}

// Looks at the magic alone. A truncated file that still starts with it counts as protected and is
// refused later by OpenImage.
bool CCrypter::IsProtectedImage(const std::vector<uint8_t>& fileBytes) {
  return fileBytes.size() >= 4 && std::memcmp(fileBytes.data(), kProtectedMagic, 4) == 0;
}

// The outputs are assigned only after authentication succeeds, so a failed call leaves the
// caller's image and verifier as they were.
bool CCrypter::OpenImage(const std::vector<uint8_t>& fileBytes, std::vector<uint8_t>* plain,
                         wxString* verifier, wxString* error) {
  Envelope env;
  uint8_t key[kKeyBytes];
  if (!Init() || !ParseEnvelope(fileBytes, &env)) {
    if (error) *error = Damaged();
    return false;
  }
  if (!ProtectionKey(key, error)) return false;
  std::vector<uint8_t> out(env.sealedBytes - kTagBytes);
  unsigned long long outBytes = 0;
  // The header goes in as additional data: it is stored readable, yet changing one character of
  // the verifier makes decryption fail.
  const int rc = crypto_aead_xchacha20poly1305_ietf_decrypt(
      out.data(), &outBytes, nullptr, env.sealed, env.sealedBytes, fileBytes.data(),
      env.headerBytes, env.nonce, key);
  // Wiped before the result is examined, so the success and failure paths both clear the key.
  sodium_memzero(key, sizeof key);
  if (rc != 0) {
    if (error) *error = Damaged();
    return false;
  }
  out.resize(outBytes);
  *plain = std::move(out);
  *verifier = env.verifier;
  return true;
}

// Builds the layout that ParseEnvelope reads; a change to the order or width of a field has to be
// made in both.
bool CCrypter::SealImage(const std::vector<uint8_t>& plain, const wxString& verifier,
                         std::vector<uint8_t>* sealed, wxString* error) {
  if (!Init() || !IsVerifier(verifier)) {
    if (error) *error = g_fLocalText("the password verifier is not valid", "密码校验值无效");
    return false;
  }
  uint8_t key[kKeyBytes];
  if (!ProtectionKey(key, error)) return false;
  CDataArchive ar;
  ar.WriteBytes(kProtectedMagic, 4);
  ar.WriteUInt16(kProtectedLayout);
  ar.WriteString(verifier);
  std::vector<uint8_t> bytes = ar.TakeBuffer();
  // Taken before the nonce is appended, because the nonce is not part of the additional data.
  const std::size_t headerBytes = bytes.size();
  uint8_t nonce[kNonceBytes];
  // Every seal needs a new nonce, as repeating one under the same key breaks the cipher's secrecy;
  // 24 random bytes make a repeat negligible.
  randombytes_buf(nonce, sizeof nonce);
  bytes.insert(bytes.end(), nonce, nonce + kNonceBytes);
  const std::size_t sealedBytes = plain.size() + kTagBytes;
  // The length field has 32 bits and counts the tag too. The key is already loaded here, so this
  // early return must wipe it.
  if (sealedBytes > 0xFFFFFFFFu) {
    sodium_memzero(key, sizeof key);
    if (error) *error = g_fLocalText("the program is too large", "程序过大");
    return false;
  }
  const uint32_t length = static_cast<uint32_t>(sealedBytes);
  // Low byte first, as ReadUInt32 expects: a length of 0x0174 is stored as 74 01 00 00.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(length >> (8 * i)));
  const std::size_t at = bytes.size();
  // Grow the vector before taking pointers into it; a later reallocation would invalidate both the
  // output and the header pointer.
  bytes.resize(at + sealedBytes);
  unsigned long long written = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(bytes.data() + at, &written, plain.data(),
                                             plain.size(), bytes.data(), headerBytes, nullptr,
                                             nonce, key);
  sodium_memzero(key, sizeof key);
  *sealed = std::move(bytes);
  return true;
}

// 0 also covers a file that could not be read; only then is the error text set.
int CCrypter::IsCrypted(const wxString& path) {
  std::vector<uint8_t> bytes;
  if (!ReadFile(path, &bytes)) return 0;
  return IsProtectedImage(bytes) ? 1 : 0;
}

// No password is asked for. A plain file passes through unchanged with an empty verifier, which is
// how the caller tells the two cases apart.
int CCrypter::DecryptProg(const wxString& path, std::vector<uint8_t>& content, int cipherParam,
                          int /*flag*/, wxString& verifier) {
  if (!RightParam(cipherParam)) return 0;
  std::vector<uint8_t> bytes;
  if (!ReadFile(path, &bytes)) return 0;
  if (!IsProtectedImage(bytes)) {
    content = std::move(bytes);
    verifier.clear();
    return 1;
  }
  wxString error;
  std::vector<uint8_t> plain;
  wxString stored;
  if (!OpenImage(bytes, &plain, &stored, &error)) {
    t_lastError = error;
    return 0;
  }
  content = std::move(plain);
  verifier = stored;
  return 1;
}

int CCrypter::EncryptFile(const wxString& path, const wxString& password, int cipherParam,
                          int /*reserved*/) {
  if (!RightParam(cipherParam)) return 0;
  std::vector<uint8_t> bytes;
  if (!ReadFile(path, &bytes)) return 0;
  // Without this test the sealed file would be sealed again as if it were a plain image, and one
  // removal would not bring the program back.
  if (IsProtectedImage(bytes)) {
    t_lastError = g_fLocalText("the program is already protected", "该程序已加密");
    return 0;
  }
  wxString verifier, error;
  std::vector<uint8_t> sealed;
  // The short-circuit order puts the write last, so a refused password or failed seal never
  // touches the file.
  if (!MakeVerifier(password, &verifier, &error) || !SealImage(bytes, verifier, &sealed, &error) ||
      !g_fWriteFileAtomic(path, sealed, &error)) {
    t_lastError = error;
    return 0;
  }
  return 1;
}

// The return value says whether the check could be made and match holds its answer; match is not
// assigned when 0 is returned.
int CCrypter::VerifyPSW(const wxString& path, const wxString& password, int cipherParam,
                        int& match) {
  if (!RightParam(cipherParam)) return 0;
  std::vector<uint8_t> plain;
  wxString verifier;
  // The whole file is opened, not only its verifier read, so that a damaged
  // or altered file cannot pass the check.
  if (!ReadProtected(path, &plain, &verifier)) return 0;
  const std::string utf8 = password.utf8_string();
  const std::string stored = verifier.utf8_string();
  match = crypto_pwhash_str_verify(stored.c_str(), utf8.data(), utf8.size()) == 0 ? 1 : 0;
  return 1;
}

int CCrypter::DecryptFile(const wxString& path, const wxString& password, int cipherParam,
                          int /*reserved*/) {
  if (!RightParam(cipherParam)) return 0;
  std::vector<uint8_t> plain;
  wxString verifier;
  if (!ReadProtected(path, &plain, &verifier)) return 0;
  const std::string utf8 = password.utf8_string();
  const std::string stored = verifier.utf8_string();
  // The content is already decrypted by now, so this comparison is what stands between a wrong
  // password and the plain file being written.
  if (crypto_pwhash_str_verify(stored.c_str(), utf8.data(), utf8.size()) != 0) {
    t_lastError = g_fLocalText("the password is incorrect", "密码不正确");
    return 0;
  }
  wxString error;
  if (!g_fWriteFileAtomic(path, plain, &error)) {
    t_lastError = error;
    return 0;
  }
  return 1;
}

// varnix-update-sign: makes the key pair releases are signed with and signs a
// set-up program with a secret key kept outside the repository
// (docs/UPDATE_INFORMATION.md).
//
//   varnix-update-sign keygen SECRET_FILE     writes a new secret key, prints its public key
//   varnix-update-sign sign SECRET_FILE FILE  writes FILE.sig
//   varnix-update-sign verify PUBLIC_KEY FILE checks FILE.sig
//   varnix-update-sign firmware SECRET_FILE IMAGE MODEL_MASK OUT
//                                            writes the signed firmware file OUT
//                                            (docs/FIRMWARE_UPDATE.md) of the raw IMAGE
#include <fcntl.h>
#include <md5.h>
#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {
// Returns 2, the exit status for a wrong command line; failures while doing the work give 1.
int Usage() {
  std::cerr << "usage: varnix-update-sign keygen SECRET_FILE\n"
               "       varnix-update-sign sign SECRET_FILE FILE\n"
               "       varnix-update-sign verify PUBLIC_KEY FILE\n"
               "       varnix-update-sign firmware SECRET_FILE IMAGE MODEL_MASK OUT\n"
               "         MODEL_MASK: the bits of the controller kinds the image suits, 1..255\n"
               "         (1 HX5S, 2 HX5E, 4 HX5), decimal or 0x hexadecimal\n";
  return 2;
}

// Replaces *bytes with the whole file, unchanged by any newline translation. An empty file counts
// as read and gives no bytes; a file that cannot be opened leaves *bytes as it was.
bool ReadAll(const std::string& path, std::vector<unsigned char>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Takes `text` by value because it trims it: the key file written by KeyGen ends in a newline.
// What remains must be exactly two digits per byte, so a 32-byte public key needs 64, and `out`
// cannot be overrun. No separators are accepted, as the ignore argument is null.
bool FromHex(std::string text, unsigned char* out, std::size_t size) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  std::size_t length = 0;
  return text.size() == 2 * size &&
         sodium_hex2bin(out, size, text.data(), text.size(), nullptr, &length, nullptr) == 0 &&
         length == size;
}

std::string ToHex(const unsigned char* bytes, std::size_t size) {
  // sodium_bin2hex also writes a terminating NUL, so the buffer has one character more than the
  // digits, and pop_back drops it again.
  std::string hex(2 * size + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

int KeyGen(const std::string& secretPath) {
  unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
  crypto_sign_keypair(pk, sk);
  // Never over an existing key, never through a link, readable by the owner only.
  const int fd = ::open(secretPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
  if (fd < 0) {
    std::cerr << secretPath << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  const std::string text = ToHex(sk, sizeof sk) + "\n";
  sodium_memzero(sk, sizeof sk);
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // close() comes first in the condition so that the descriptor is closed after a short write too.
  // An error that shows up only on closing counts as a failed write.
  if (::close(fd) != 0 || !written) {
    std::cerr << secretPath << ": cannot write the key\n";
    return 1;
  }
  // Printed last, so a public key appears only once its secret half has been written.
  std::cout << ToHex(pk, sizeof pk) << "\n";
  return 0;
}

// `sk` must have room for crypto_sign_SECRETKEYBYTES. An unreadable file and malformed text end in
// the same message, and the callers just return 1.
bool ReadSecretKey(const std::string& secretPath, unsigned char* sk) {
  std::vector<unsigned char> keyText;
  if (ReadAll(secretPath, &keyText) &&
      FromHex(std::string(keyText.begin(), keyText.end()), sk, crypto_sign_SECRETKEYBYTES))
    return true;
  std::cerr << secretPath << ": not a secret key\n";
  return false;
}

// Signs the file's bytes as they are and writes the raw signature, not hex, to FILE.sig, replacing
// an earlier one. The key is read first, so a bad key is reported before the file is loaded.
int Sign(const std::string& secretPath, const std::string& file) {
  std::vector<unsigned char> message;
  unsigned char sk[crypto_sign_SECRETKEYBYTES];
  if (!ReadSecretKey(secretPath, sk)) return 1;
  if (!ReadAll(file, &message)) {
    std::cerr << file << ": cannot read\n";
    return 1;
  }
  unsigned char signature[crypto_sign_BYTES];
  // The length output may be null because a detached signature has the fixed size
  // crypto_sign_BYTES.
  crypto_sign_detached(signature, nullptr, message.data(), message.size(), sk);
  sodium_memzero(sk, sizeof sk);
  std::ofstream out(file + ".sig", std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(signature), sizeof signature);
  // Flushing here brings out write errors such as a full disk while they can still be reported;
  // the destructor would drop them silently.
  if (!out.flush()) {
    std::cerr << file << ".sig: cannot write\n";
    return 1;
  }
  return 0;
}

// The firmware file: MD5 digest of the image, its length (32-bit,
// little-endian), the image, the model mask, and the signature of all that.
int Firmware(const std::string& secretPath, const std::string& imagePath, const std::string& maskText,
             const std::string& outPath) {
  char* end = nullptr;
  // strtoul sets errno on overflow but does not clear it on success, so an older value would look
  // like an error.
  errno = 0;
  // Base 0 reads "12" as decimal and "0x0C" as hexadecimal, but also "010" as octal 8. "-1" wraps
  // to a huge number and fails the range test below, and `end` exposes trailing text as in "7x".
  const unsigned long mask = std::strtoul(maskText.c_str(), &end, 0);
  if (maskText.empty() || *end != '\0' || errno != 0 || mask < 1 || mask > 255) {
    std::cerr << "MODEL_MASK takes a number from 1 to 255, not \"" << maskText << "\"\n";
    return 2;
  }
  std::vector<unsigned char> image;
  if (!ReadAll(imagePath, &image)) {
    std::cerr << imagePath << ": cannot read\n";
    return 1;
  }
  // The length field has 32 bits; a larger size would be cut off without notice.
  if (image.size() > 0xFFFFFFFFu) {
    std::cerr << imagePath << ": larger than a firmware file can hold\n";
    return 1;
  }
  unsigned char sk[crypto_sign_SECRETKEYBYTES];
  if (!ReadSecretKey(secretPath, sk)) return 1;
  // Starts with room for the digest alone, which MD5Final fills in place; the other fields are
  // appended behind it.
  std::vector<unsigned char> file(MD5_DIGEST_LENGTH);
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, image.data(), image.size());
  MD5Final(file.data(), &context);
  // Lowest byte first: a size of 0x01020304 is stored as 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<unsigned char>(image.size() >> shift));
  file.insert(file.end(), image.begin(), image.end());
  file.push_back(static_cast<unsigned char>(mask));
  unsigned char signature[crypto_sign_BYTES];
  // Must run after the mask is appended and before the signature is, so that it covers exactly the
  // bytes in front of it. An image of 1000 bytes gives 16 + 4 + 1000 + 1 = 1021 signed bytes and a
  // file of 1085.
  crypto_sign_detached(signature, nullptr, file.data(), file.size(), sk);
  sodium_memzero(sk, sizeof sk);
  file.insert(file.end(), signature, signature + sizeof signature);
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out.flush()) {
    std::cerr << outPath << ": cannot write\n";
    return 1;
  }
  return 0;
}

// The public key is given as hex text on the command line, not as a file name. The verdict goes to
// standard output and only a good signature returns 0, so scripts can rely on the exit status.
int Verify(const std::string& publicHex, const std::string& file) {
  unsigned char pk[crypto_sign_PUBLICKEYBYTES];
  std::vector<unsigned char> message, signature;
  if (!FromHex(publicHex, pk, sizeof pk)) {
    std::cerr << "not a public key\n";
    return 1;
  }
  if (!ReadAll(file, &message) || !ReadAll(file + ".sig", &signature)) {
    std::cerr << file << ": cannot read it or its .sig\n";
    return 1;
  }
  // The size is tested first because the library gets only a pointer and reads crypto_sign_BYTES
  // from it; a shorter .sig would be read past its end.
  const bool good = signature.size() == crypto_sign_BYTES &&
                    crypto_sign_verify_detached(signature.data(), message.data(), message.size(), pk) == 0;
  std::cout << (good ? "good signature\n" : "BAD signature\n");
  return good ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  // libsodium has to be initialised before its other functions are used. A negative result is the
  // failure; 1 only means that it was initialised already.
  if (sodium_init() < 0) return 1;
  // argc counts the program name, so "keygen" with its one argument makes 3. A missing command
  // becomes an empty string and, like a wrong number of arguments, ends in Usage().
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "keygen" && argc == 3) return KeyGen(argv[2]);
  if (command == "sign" && argc == 4) return Sign(argv[2], argv[3]);
  if (command == "verify" && argc == 4) return Verify(argv[2], argv[3]);
  if (command == "firmware" && argc == 6) return Firmware(argv[2], argv[3], argv[4], argv[5]);
  return Usage();
}

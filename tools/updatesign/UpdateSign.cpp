// varnix-update-sign: makes the key pair releases are signed with and signs a
// set-up program with a secret key kept outside the repository
// (docs/UPDATE_INFORMATION.md).
//
//   varnix-update-sign keygen SECRET_FILE     writes a new secret key, prints its public key
//   varnix-update-sign sign SECRET_FILE FILE  writes FILE.sig
//   varnix-update-sign verify PUBLIC_KEY FILE checks FILE.sig
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {
int Usage() {
  std::cerr << "usage: varnix-update-sign keygen SECRET_FILE\n"
               "       varnix-update-sign sign SECRET_FILE FILE\n"
               "       varnix-update-sign verify PUBLIC_KEY FILE\n";
  return 2;
}

bool ReadAll(const std::string& path, std::vector<unsigned char>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool FromHex(std::string text, unsigned char* out, std::size_t size) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  std::size_t length = 0;
  return text.size() == 2 * size &&
         sodium_hex2bin(out, size, text.data(), text.size(), nullptr, &length, nullptr) == 0 &&
         length == size;
}

std::string ToHex(const unsigned char* bytes, std::size_t size) {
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
  if (::close(fd) != 0 || !written) {
    std::cerr << secretPath << ": cannot write the key\n";
    return 1;
  }
  std::cout << ToHex(pk, sizeof pk) << "\n";
  return 0;
}

int Sign(const std::string& secretPath, const std::string& file) {
  std::vector<unsigned char> keyText, message;
  unsigned char sk[crypto_sign_SECRETKEYBYTES];
  if (!ReadAll(secretPath, &keyText) ||
      !FromHex(std::string(keyText.begin(), keyText.end()), sk, sizeof sk)) {
    std::cerr << secretPath << ": not a secret key\n";
    return 1;
  }
  if (!ReadAll(file, &message)) {
    std::cerr << file << ": cannot read\n";
    return 1;
  }
  unsigned char signature[crypto_sign_BYTES];
  crypto_sign_detached(signature, nullptr, message.data(), message.size(), sk);
  sodium_memzero(sk, sizeof sk);
  std::ofstream out(file + ".sig", std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(signature), sizeof signature);
  if (!out.flush()) {
    std::cerr << file << ".sig: cannot write\n";
    return 1;
  }
  return 0;
}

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
  const bool good = signature.size() == crypto_sign_BYTES &&
                    crypto_sign_verify_detached(signature.data(), message.data(), message.size(), pk) == 0;
  std::cout << (good ? "good signature\n" : "BAD signature\n");
  return good ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (sodium_init() < 0) return 1;
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "keygen" && argc == 3) return KeyGen(argv[2]);
  if (command == "sign" && argc == 4) return Sign(argv[2], argv[3]);
  if (command == "verify" && argc == 4) return Verify(argv[2], argv[3]);
  return Usage();
}

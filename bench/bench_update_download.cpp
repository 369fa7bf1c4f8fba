// Update downloads: a 100 MiB set-up program over loopback HTTPS through the
// download worker into a file, its pieces taken on the event loop's thread as
// the download dialog takes them, beside a plain libcurl fetch of the same
// file; then the signature check of that file.
#include <curl/curl.h>
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>

#include "online/update/Downloader.h"
#include "online/update/UpdateSignature.h"
#include "online/update/testing/LocalServers.h"
#include "online/update/testing/UpdateTestFolder.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr std::size_t kFileBytes = 100u * 1024u * 1024u;

class CFileWriter : public wxEvtHandler {
 public:
  explicit CFileWriter(const std::string& path) {
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The id must match the 1 given to the Downloader in main, or its events would pass this
    // handler by.
    Bind(EVT_DOWNLOAD_CHUNK, &CFileWriter::OnChunk, this, 1);
  }
  ~CFileWriter() override { ::close(m_fd); }
  // Must be set before the loop runs, because OnChunk calls it without a check.
  wxEventLoopBase* loop = nullptr;
  bool complete = false;
  std::size_t received = 0;

 private:
  void OnChunk(CDownloadChunkEvent& event) {
    const tagDownloadChunk* chunk = event.GetChunk();
    // Both kinds of final event leave the loop, so main goes on after a failed download too;
    // complete tells the two apart.
    if (chunk->end || chunk->error) {
      complete = chunk->end;
      loop->Exit();
      return;
    }
    received += chunk->Length();
    if (::write(m_fd, chunk->data.data(), chunk->data.size()) != static_cast<ssize_t>(chunk->data.size()))
      complete = false;
  }
  int m_fd = -1;
};

// libcurl takes a return value smaller than the byte count it offered as a failure, so a short
// write returns 0 and ends the transfer with an error. The second parameter is always 1 in
// libcurl, which makes count the number of bytes.
std::size_t WriteToFile(char* bytes, std::size_t, std::size_t count, void* fd) {
  return ::write(*static_cast<int*>(fd), bytes, count) == static_cast<ssize_t>(count) ? count : 0;
}
}  // namespace

int main() {
  wxInitializer toolkit;
  CUpdateTestFolder folder;
  tagTestCertificates certificates;
  if (!g_fMakeTestCertificates(folder.Path(), &certificates)) return 1;
  std::vector<unsigned char> file(kFileBytes);
  // The shift makes neighbouring 4096-byte blocks differ, so that swapping two of them shows up in
  // the comparison: i * 31 alone repeats every 256 bytes, but here byte 0 is 0 and byte 4096 is 1
  // (126976 mod 256 is 0, plus 1).
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<unsigned char>(i * 31 + (i >> 12));
  folder.Write("setup", file);
  auto server = CLocalServer::StartHttps(folder.Path(), certificates.certificate, certificates.key);
  if (!server) return 1;
  const std::string url = server->Base() + "setup";

  CFileWriter writer(folder.File("worker.bin"));
  Downloader downloader(&writer, 1);
  tagDownloadOptions options;
  options.caFile = certificates.caFile;
  wxEventLoop loop;
  writer.loop = &loop;
  auto start = Clock::now();
  downloader.Start(url, options);
  loop.Run();
  const double workerS = std::chrono::duration<double>(Clock::now() - start).count();

  curl_global_init(CURL_GLOBAL_DEFAULT);
  CURL* curl = curl_easy_init();
  int fd = ::open(folder.File("plain.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // libcurl checks the server's certificate by default, so the plain fetch needs the same test CA
  // file as the worker.
  curl_easy_setopt(curl, CURLOPT_CAINFO, certificates.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &fd);
  start = Clock::now();
  const CURLcode plain = curl_easy_perform(curl);
  const double plainS = std::chrono::duration<double>(Clock::now() - start).count();
  curl_easy_cleanup(curl);
  ::close(fd);

  // A return of 1 only means that the library was initialised already, so just negative values
  // count as failure.
  if (sodium_init() < 0) return 1;
  PublicKey key{};
  unsigned char secret[crypto_sign_SECRETKEYBYTES];
  crypto_sign_keypair(key.data(), secret);
  std::vector<unsigned char> signature(crypto_sign_BYTES);
  crypto_sign_detached(signature.data(), nullptr, file.data(), file.size(), secret);
  start = Clock::now();
  const EnumSignatureCheck check = g_fCheckFileSignature(folder.File("worker.bin"), signature, key);
  const double verifyS = std::chrono::duration<double>(Clock::now() - start).count();

  const bool equal = folder.Read("worker.bin") == file;
  std::printf("100 MiB over loopback HTTPS through the download worker into a file: %.2f s (aim < 5 s)%s\n",
              workerS, writer.complete && equal ? "" : "  FAILED: the file differs");
  std::printf("  the same file by a plain libcurl fetch:                             %.2f s%s\n", plainS,
              plain == CURLE_OK ? "" : "  FAILED");
  std::printf("signature check of that file (read and verified):                     %.2f s (aim < 0.5 s)%s\n",
              verifyS, check == EnumSignatureCheck::Valid ? "" : "  FAILED: not valid");
  // Missed aims and a failed plain fetch are printed but do not change this exit code; the
  // worker's file and its signature check decide it.
  return writer.complete && equal && check == EnumSignatureCheck::Valid ? 0 : 1;
}

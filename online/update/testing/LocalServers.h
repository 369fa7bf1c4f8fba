// Local web servers for tests, started by the test on loopback: a plain one
// (python3 -m http.server) and one over TLS (openssl s_server -WWW, which
// sends no content length) with certificate authorities made at test time.
// Each serves the files of a folder and is ended when the object goes.
#pragma once
#include <sys/types.h>

#include <memory>
#include <string>
#include <thread>

class CLocalServer {
 public:
  ~CLocalServer();
  int Port() const { return m_port; }
  // "http://127.0.0.1:<port>/" or "https://127.0.0.1:<port>/"
  const std::string& Base() const { return m_base; }

  // Null (with the reason on stderr) when the server did not come up.
  static std::unique_ptr<CLocalServer> StartHttp(const std::string& folder);
  // `certificate`, `key`: the server's, from g_fMakeTestCertificates.
  static std::unique_ptr<CLocalServer> StartHttps(const std::string& folder,
                                                  const std::string& certificate,
                                                  const std::string& key);
  // Over TLS as well, but answering as the plain one does (404 for a missing
  // file, a content length): python3's http.server behind an ssl context.
  static std::unique_ptr<CLocalServer> StartHttpsWithStatus(const std::string& folder,
                                                            const std::string& certificate,
                                                            const std::string& key);

 private:
  CLocalServer() = default;
  static std::unique_ptr<CLocalServer> Start(const char* const* argv, const std::string& folder,
                                             const std::string& portAfter, const std::string& scheme);
  pid_t m_pid = -1;
  int m_output = -1;
  int m_port = 0;
  std::string m_base;
  std::thread m_drain;  // reads the server's output so it never blocks on it
};

struct tagTestCertificates {
  std::string caFile;       // the authority that signed the server's certificate
  std::string otherCaFile;  // an authority that signed nothing here
  std::string certificate;  // the server's, for 127.0.0.1 only (not "localhost")
  std::string key;
};
// Makes both authorities and the server's certificate in `folder`.
bool g_fMakeTestCertificates(const std::string& folder, tagTestCertificates* out);

/*
 * Runs web servers as child processes and has openssl make the certificates for them. The public
 * Start functions differ in the command line and in the text that precedes the port in the
 * server's output; the shared Start spawns the command, reads its output through a pipe until the
 * port is known and then leaves the pipe to a thread. The destructor undoes this in a fixed order:
 * end the child, join the thread, close the pipe.
 */
#include "online/update/testing/LocalServers.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

extern char** environ;

namespace {
// Runs a command to its end with its output thrown away; true when it succeeded.
bool RunQuietly(const std::vector<std::string>& args, const std::string& folder) {
  // The pointers borrow the strings in args, which outlive the spawn; the list must end with a
  // null.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The command runs inside the folder, so bare names such as "server.key" are found and made
  // there.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // The child is waited for only if it was spawned; one ended by a signal counts as failed.
  return failed == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}
}  // namespace

CLocalServer::~CLocalServer() {
  // The test matters: kill with -1 would signal every process this user may signal.
  if (m_pid > 0) {
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
  }
  // The child's end closes its side of the pipe, so the thread's read returns and the join can
  // finish. Closing the descriptor first would pull it away from a thread still reading.
  if (m_drain.joinable()) m_drain.join();
  if (m_output >= 0) close(m_output);
}

std::unique_ptr<CLocalServer> CLocalServer::Start(const char* const* argv, const std::string& folder,
                                                  const std::string& portAfter,
                                                  const std::string& scheme) {
  int pipeEnds[2];
  // Close-on-exec keeps both ends out of other children; the copy that dup2 makes at descriptor 1
  // does not inherit the flag.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return nullptr;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::unique_ptr<CLocalServer> server(new CLocalServer);
  const int failed = posix_spawnp(&server->m_pid, argv[0], &actions, nullptr,
                                  const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this end still open here, the reads below would never see the end of the output when the
  // child dies.
  close(pipeEnds[1]);
  server->m_output = pipeEnds[0];
  if (failed != 0) {
    // The pid is unspecified after a failed spawn, and the destructor acts on any positive one.
    server->m_pid = -1;
    std::cerr << argv[0] << " did not start\n";
    return nullptr;
  }
  // The server names its port in a line of its output: wait for that line.
  std::string line;
  char c = 0;
  while (read(server->m_output, &c, 1) == 1) {
    if (c != '\n') {
      line += c;
      continue;
    }
    const auto at = line.find(portAfter);
    if (at != std::string::npos) {
      server->m_port = std::atoi(line.c_str() + at + portAfter.size());
      break;
    }
    line.clear();
  }
  // The port is still 0 when the output ended without the marker. Returning destroys the object,
  // which also ends the child.
  if (server->m_port <= 0) {
    std::cerr << argv[0] << " named no port\n";
    return nullptr;
  }
  server->m_base = scheme + "://127.0.0.1:" + std::to_string(server->m_port) + "/";
  const int output = server->m_output;
  server->m_drain = std::thread([output] {
    char buffer[4096];
    while (read(output, buffer, sizeof buffer) > 0) {
    }
  });
  return server;
}

std::unique_ptr<CLocalServer> CLocalServer::StartHttp(const std::string& folder) {
  // Port 0 lets the system choose a free one; -u stops python from holding back the line that
  // names it.
  const char* const argv[] = {"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", nullptr};
  return Start(argv, folder, " port ", "http");
}

std::unique_ptr<CLocalServer> CLocalServer::StartHttps(const std::string& folder,
                                                       const std::string& certificate,
                                                       const std::string& key) {
  const char* const argv[] = {"openssl", "s_server", "-WWW", "-accept", "127.0.0.1:0",
                              "-cert", certificate.c_str(), "-key", key.c_str(), nullptr};
  return Start(argv, folder, "ACCEPT 127.0.0.1:", "https");
}

std::unique_ptr<CLocalServer> CLocalServer::StartHttpsWithStatus(const std::string& folder,
                                                                 const std::string& certificate,
                                                                 const std::string& key) {
  // The printed line contains " port " as the plain server's does, so Start finds the number in
  // the same way. After -c, argv[1] and argv[2] are the certificate and the key.
  static const char* const kScript =
      "import http.server, ssl, sys\n"
      "server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), http.server.SimpleHTTPRequestHandler)\n"
      "context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)\n"
      "context.load_cert_chain(sys.argv[1], sys.argv[2])\n"
      "server.socket = context.wrap_socket(server.socket, server_side=True)\n"
      "print('Serving HTTPS on port', server.server_address[1], flush=True)\n"
      "server.serve_forever()\n";
  const char* const argv[] = {"python3", "-u", "-c", kScript, certificate.c_str(), key.c_str(), nullptr};
  return Start(argv, folder, " port ", "https");
}

bool g_fMakeTestCertificates(const std::string& folder, tagTestCertificates* out) {
  const std::string ec = "ec_paramgen_curve:prime256v1";
  auto makeCa = [&](const std::string& name) {
    // -nodes leaves the key unencrypted, so openssl asks for no passphrase.
    return RunQuietly({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", ec, "-nodes",
                       "-keyout", name + ".key", "-out", name + ".pem", "-days", "2", "-subj",
                       "/CN=" + name},
                      folder);
  };
  {
    // The block closes the stream, so the extension is on disk before openssl reads it.
    std::ofstream ext(folder + "/server.ext");
    ext << "subjectAltName=IP:127.0.0.1\n";
  }
  // The order counts: the last command signs the request with the key of TestCA. The first failure
  // skips the rest.
  const bool ok =
      makeCa("TestCA") && makeCa("OtherCA") &&
      RunQuietly({"openssl", "req", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-keyout",
                  "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"},
                 folder) &&
      RunQuietly({"openssl", "x509", "-req", "-in", "server.csr", "-CA", "TestCA.pem", "-CAkey",
                  "TestCA.key", "-CAcreateserial", "-out", "server.pem", "-days", "2",
                  "-extfile", "server.ext"},
                 folder);
  out->caFile = folder + "/TestCA.pem";
  out->otherCaFile = folder + "/OtherCA.pem";
  out->certificate = folder + "/server.pem";
  out->key = folder + "/server.key";
  return ok;
}

// The simulated controller's terminal link and USB socket: another
// simulator started beside a serving one, whether it starts or fails, never
// takes them away; what a killed simulator left behind is replaced.
#include <fcntl.h>
#include <stdlib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/testing/TempFolder.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/ProgramPortFrame.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/tests/FakeController.h"

namespace {

// Whether a simulator accepts connections on the socket.
bool SocketAnswers(const std::filesystem::path& path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return ok;
}

// Counts the computers' sessions the server opens and closes, one each
// whenever a computer connects or leaves.
struct CSessionCountingController : CFakeController {
  int OpenSession() override {
    ++sessionChanges;
    return CFakeController::OpenSession();
  }
  void CloseSession(int) override { ++sessionChanges; }
  std::atomic<int> sessionChanges{0};
};

// One request and its answer over a connection of the computer's, so that
// what the server was sent before has been taken in.
void RoundTrip(int fd) {
  const std::vector<uint8_t> request = g_fEncodeRequest(1, PORT_GET_INFO, {});
  ASSERT_EQ(send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
  uint8_t answer[256];
  ASSERT_GT(recv(fd, answer, sizeof answer, 0), 0);
}

class SimulatorPlaces : public ::testing::Test {
 protected:
  tagSimServerOptions Options() const {
    tagSimServerOptions options;
    options.nTcpPort = 0;
    options.strUsbSocket = wxString::FromUTF8(usb.string());
    options.strPtyLink = wxString::FromUTF8(tty.string());
    return options;
  }
  // The first simulator's socket file and terminal link are still there
  // (looked at without connecting, which would count as a computer).
  void ExpectFirstServes() {
    struct stat st;
    EXPECT_TRUE(stat(usb.c_str(), &st) == 0 && st.st_ino == firstSocketInode);
    std::error_code ec;
    EXPECT_EQ(std::filesystem::read_symlink(tty, ec).string(), first.GetPtyPath().utf8_string());
  }

  TempFolder folder;
  const std::filesystem::path usb = folder / "usb.sock";
  const std::filesystem::path tty = folder / "tty";
  ino_t firstSocketInode = 0;
  CSessionCountingController controller;
  tagFaultPlan faults;
  CPlcSimServer first{controller, faults};
  CPlcSimServer second{controller, faults};
};

TEST_F(SimulatorPlaces, ASecondSimulatorLeavesTheFirstOnesPlacesAlone) {
  wxString error;
  ASSERT_TRUE(first.Start(Options(), &error)) << error;
  struct stat st;
  ASSERT_EQ(stat(usb.c_str(), &st), 0);
  firstSocketInode = st.st_ino;
  // No computer comes or goes on the first simulator while the second one
  // looks at the places.
  const int computer = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(first.GetTcpPort()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(computer, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  RoundTrip(computer);
  const int sessionChangesBefore = controller.sessionChanges;
  const struct {
    const char* what;
    bool sameTcpPort, usbOnly, ttyOnly;
    const char* error;
  } cases[] = {
      // Fails on its TCP port before it reaches the socket and the link.
      {"port in use", true, false, false, nullptr},
      {"same USB socket", false, true, false, "is served by another simulator"},
      {"same terminal link", false, false, true, "leads to another simulator's terminal"},
  };
  for (const auto& c : cases) {
    tagSimServerOptions options = Options();
    if (c.sameTcpPort) options.nTcpPort = first.GetTcpPort();
    if (c.usbOnly) options.strPtyLink.clear();
    if (c.ttyOnly) options.strUsbSocket.clear();
    EXPECT_FALSE(second.Start(options, &error)) << c.what;
    if (c.error) {
      EXPECT_TRUE(error.Contains(c.error)) << c.what << ": " << error;
    }
    second.Stop();
    ExpectFirstServes();
  }
  RoundTrip(computer);
  EXPECT_EQ(controller.sessionChanges, sessionChangesBefore);
  close(computer);
  EXPECT_TRUE(SocketAnswers(usb));
  first.Stop();
  EXPECT_FALSE(std::filesystem::exists(usb));
  EXPECT_FALSE(std::filesystem::is_symlink(tty));
}

TEST_F(SimulatorPlaces, WhatAKilledSimulatorLeftIsReplaced) {
  {
    // A socket file nobody listens on, and a link to a terminal that is gone.
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, usb.c_str(), sizeof a.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    close(fd);
    // The terminal number it names is free again, so the new simulator may
    // well get it.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    std::filesystem::create_symlink(ptsname(master), tty);
    close(master);
  }
  wxString error;
  ASSERT_TRUE(first.Start(Options(), &error)) << error;
  EXPECT_TRUE(SocketAnswers(usb));
  std::error_code ec;
  EXPECT_EQ(std::filesystem::read_symlink(tty, ec).string(), first.GetPtyPath().utf8_string());
}

TEST_F(SimulatorPlaces, PlacesThatCannotBeMadeAreNamedInTheError) {
  const auto file = folder.Write("notes.txt", "kept");
  const struct {
    std::filesystem::path usb, tty;
    const char* error;
  } cases[] = {
      {folder / "none" / "usb.sock", "", "usb.sock: No such file or directory"},
      {"", folder / "none" / "tty", "tty: No such file or directory"},
      {file, "", "a file that is no socket is there"},
      {"", file, "File exists"},
  };
  for (const auto& c : cases) {
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.strUsbSocket = wxString::FromUTF8(c.usb.string());
    options.strPtyLink = wxString::FromUTF8(c.tty.string());
    wxString error;
    EXPECT_FALSE(first.Start(options, &error));
    EXPECT_TRUE(error.Contains(c.error)) << error;
    first.Stop();
  }
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

}  // namespace

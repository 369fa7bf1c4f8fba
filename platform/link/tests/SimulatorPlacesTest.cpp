// The simulated controller's terminal link and USB socket: another
// simulator started beside a serving one, whether it starts or fails, never
// takes them away; what a killed simulator left behind is replaced.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/base/testing/TempFolder.h"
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

class SimulatorPlaces : public ::testing::Test {
 protected:
  tagSimServerOptions Options() const {
    tagSimServerOptions options;
    options.nTcpPort = 0;
    options.strUsbSocket = wxString::FromUTF8(usb.string());
    options.strPtyLink = wxString::FromUTF8(tty.string());
    return options;
  }
  // The first simulator still serves both places.
  void ExpectFirstServes() {
    EXPECT_TRUE(SocketAnswers(usb));
    std::error_code ec;
    EXPECT_EQ(std::filesystem::read_symlink(tty, ec).string(), first.GetPtyPath().utf8_string());
  }

  TempFolder folder;
  const std::filesystem::path usb = folder / "usb.sock";
  const std::filesystem::path tty = folder / "tty";
  CFakeController controller;
  tagFaultPlan faults;
  CPlcSimServer first{controller, faults};
  CPlcSimServer second{controller, faults};
};

TEST_F(SimulatorPlaces, ASecondSimulatorLeavesTheFirstOnesPlacesAlone) {
  wxString error;
  ASSERT_TRUE(first.Start(Options(), &error)) << error;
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
  ExpectFirstServes();
}

TEST_F(SimulatorPlaces, PlacesThatCannotBeMadeAreNamedInTheError) {
  const struct {
    std::filesystem::path usb, tty;
    const char* error;
  } cases[] = {
      {folder / "none" / "usb.sock", "", "cannot open the USB backend socket"},
      {"", folder / "none" / "tty", "cannot create the link"},
  };
  for (const auto& c : cases) {
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.strUsbSocket = wxString::FromUTF8(c.usb.string());
    options.strPtyLink = wxString::FromUTF8(c.tty.string());
    wxString error;
    EXPECT_FALSE(first.Start(options, &error));
    EXPECT_TRUE(error.Contains(c.error)) << error;
    EXPECT_TRUE(error.Contains("No such file or directory")) << error;
    first.Stop();
  }
}

}  // namespace

// The link against the simulated controller's engine itself, served over
// loopback TCP: what the stand-in cannot show (a program that runs, the
// engine's own password keys and file store).
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <filesystem>
#include <functional>
#include <utility>

#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/link/DeviceSearch.h"
#include "platform/link/ModbusFrames.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/ProgramPortFrame.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/engine/testing/SimImageBuilder.h"
#include "platform/link/sim/server/SimControllerTarget.h"
#include "platform/link/tests/LinkFixture.h"
#include "platform/query/tests/ModelTestSupport.h"

namespace {

// Another computer beside the link, speaking the bytes itself over a
// connection of its own, which ends with the object.
class CRawComputer {
 public:
  // Connects to a server on this machine, whose port comes in host byte order. A failed connection
  // is not reported here; Connected() tells it.
  static CRawComputer OverTcp(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return CRawComputer(AF_INET, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  }
  static CRawComputer OverUsb(const std::filesystem::path& socket) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The address starts out zeroed and at most all but one of its bytes are copied, so the path
    // always ends with a zero. A longer path would be cut and name another socket.
    std::strncpy(a.sun_path, socket.c_str(), sizeof a.sun_path - 1);
    return CRawComputer(AF_UNIX, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  }
  // Leaves -1 in the moved-from object, so that just one destructor closes the descriptor.
  CRawComputer(CRawComputer&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  ~CRawComputer() {
    if (m_fd >= 0) close(m_fd);
  }
  bool Connected() const { return m_fd >= 0; }

  // Sends the bytes and reads until `whole` says the answer is complete
  // (empty when the connection ends or stays silent first).
  std::vector<uint8_t> Ask(const std::vector<uint8_t>& bytes,
                           const std::function<bool(const std::vector<uint8_t>&)>& whole) {
    std::vector<uint8_t> answer;
    // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE could
    // end the whole test process. A partly sent request counts as no answer.
    if (send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) return {};
    // `whole` gets everything collected so far, not just the newest piece, and is first asked
    // before a byte has come. It must say no to an empty vector, or Ask returns at once without
    // reading.
    while (!whole(answer)) {
      uint8_t buffer[1024];
      const ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
      // Zero means the other side closed; a negative value is an error or the five-second limit
      // running out. Bytes already received are dropped, so a cut answer looks like none.
      if (n <= 0) return {};
      answer.insert(answer.end(), buffer, buffer + n);
    }
    return answer;
  }
  // The status of a programming-port request without payload (0: no answer).
  int Status(uint8_t command) {
    tagPortFrame frame;
    // The scan that decides whether the answer is whole also fills `frame`. The status may
    // therefore be read only when Ask returned bytes; otherwise the frame was never completed.
    const auto answer = Ask(g_fEncodeRequest(7, command, {}), [&](const std::vector<uint8_t>& got) {
      std::size_t used = 0;
      return g_fScanFrame(got.data(), got.size(), true, &frame, &used) == FRAME_COMPLETE;
    });
    return answer.empty() ? 0 : frame.nStatus;
  }
  // The answer PDU of a Modbus TCP request PDU.
  std::vector<uint8_t> Modbus(const std::vector<uint8_t>& pdu) {
    std::vector<uint8_t> answer;
    // Ask's own result is left aside: it holds the raw frame, while the scan writes the bare PDU
    // into `answer`.
    Ask(g_fMbapFrame(1, 1, pdu), [&](const std::vector<uint8_t>& got) {
      uint16_t transaction = 0;
      uint8_t unit = 0;
      std::size_t used = 0;
      return g_fScanMbap(got.data(), got.size(), &transaction, &unit, &answer, &used) == MODBUS_FRAME;
    });
    return answer;
  }

 private:
  CRawComputer(int family, const sockaddr* address, socklen_t length) {
    m_fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A server that never answers fails the test instead of hanging it.
    const timeval patience{5, 0};
    // The receive limit is set before connecting, and a failure to set it gives the connection up,
    // since a read without it could wait forever. Either failure closes the socket and returns to
    // -1, the value that Connected() and the destructor check.
    if (m_fd >= 0 && (setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) < 0 ||
                      connect(m_fd, address, length) < 0)) {
      close(m_fd);
      m_fd = -1;
    }
  }
  int m_fd = -1;
};

// Joins the engine, its server and one TCP link in a single process. Tests send commands through
// CCommunicater, which works on the current link, and reach into `plc` directly to scan or to
// compare. In the results checked here 1 means done and 5 means refused for want of the password.
class RealControllerLink : public ::testing::Test {
 protected:
  void SetUp() override {
    CResourceCenter::m_pSimpleDatas->LoadFromReg();
    // Written after the load, so that loading the settings cannot replace it.
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 500);
    hardware = HardwareOf("HX5E");
    // A failed ASSERT in SetUp skips the test body, but TearDown still runs and may then meet a
    // null link and a server that was not started.
    ASSERT_TRUE(hardware);
    // The information record test expects these three values back as type, variant and version.
    ASSERT_TRUE(plc.Open(hardware.get(), 12, 3, 0x0123));
    tagSimServerOptions options;
    options.strUsbSocket = wxString::FromUTF8(usbSocket.string());
    // Port 0 lets the system pick a free port, which tests then learn from GetModbusTcpPort().
    options.nModbusTcpPort = 0;
    wxString error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
    link = g_fNewLoopbackTcpLink(server.GetTcpPort());
  }
  void TearDown() override {
    CCommunicater::SetCurrentLink(nullptr);
    server.Stop();
  }
  // One scan of the controller while the server runs.
  void Scan() {
    // The server answers requests on the same controller while tests run, so a scan must hold the
    // controller's lock to keep a request from landing in the middle of it.
    std::lock_guard<std::mutex> guard(server.ControllerLock());
    plc.Step(1000);
  }
  // Fetches fresh values over the link into the buffer, then looks the key up in a copy. A missing
  // key gives "(none)", so the caller's comparison fails with readable text instead of following a
  // null pointer.
  wxString Watched(CMonitElemBuffer& buffer, const wxString& key) {
    EXPECT_EQ(CCommunicater::ReadWatchElemValue(&buffer, nullptr, 1, 0), 1);
    CSoftAddrMap values;
    buffer.ReadMonitBuf(&values);
    const tagSoftAddr* e = values.Lookup(key);
    return e ? e->strValue : wxString("(none)");
  }

  // The order of the members matters: `usbSocket` is built from `places`, `target` refers to
  // `plc`, and `server` refers to `target` and `faults`. Destruction runs backwards, so the server
  // goes before what it uses, and `plc` before the hardware it was opened with.
  ScopedSettingsFolder settings;
  ScopedInterfaceLanguage english{1033};
  HardwarePtr hardware;
  TempFolder places;
  const std::filesystem::path usbSocket = places / "usb.sock";
  CSimController plc;
  CSimControllerTarget target{plc};
  tagFaultPlan faults;
  CPlcSimServer server{target, faults};
  std::shared_ptr<CControllerLink> link;
};

TEST_F(RealControllerLink, ADownloadedProgramRunsAndItsOutputFollowsAForcedInput) {
  TempFolder folder;
  // Y0 simply copies X0, so one scan after X0 changes is enough to show in the output.
  const std::vector<uint8_t> program = CSimImageBuilder("HX5E").Main({"LD X0", "OUT Y0"}).Build();
  const auto file = folder.Write("PLCAPP.UCD", std::string(program.begin(), program.end()));
  ASSERT_EQ(CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, nullptr, 1, 0), 1);
  ASSERT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);

  CSoftAddrMap watch;
  tagSoftAddr y0;
  y0.strElemName = "Y0";
  y0.nDataType = 1;
  // The key is the data type as one byte, here 1, followed by the element name. The escape ends at
  // Y because that is no hex digit; a name starting with A to F, such as D0, would be drawn into
  // the escape and needs a split literal.
  watch.SetAt("\x01Y0", y0);
  CMonitElemBuffer buffer;
  // The list goes into the buffer and from there to the controller before Watched() asks for
  // values, which it reads through the same buffer.
  buffer.WriteMonitBuf(&watch);
  ASSERT_EQ(CCommunicater::WriteWatchElem(0, 0, &buffer, nullptr, 1, 0), 1);

  Scan();
  EXPECT_EQ(Watched(buffer, "\x01Y0"), "OFF");
  auto* force = new CSoftAddrMap;
  tagSoftAddr x0;
  x0.strElemName = "X0";
  x0.nDataType = 1;
  x0.strValue = "ON";
  force->SetAt("\x01X0", x0);
  CCommunicater::Force(force, nullptr, nullptr, 0, 0);
  // Force is called without waiting for its outcome, so the queue is emptied before the scan.
  // Otherwise the scan could still run with X0 off and leave Y0 off.
  link->Flush();
  Scan();
  EXPECT_EQ(Watched(buffer, "\x01Y0"), "ON");
  CSoftAddrMap forced;
  ASSERT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);
  ASSERT_NE(forced.Lookup("\x01X0"), nullptr);
  EXPECT_EQ(forced.Lookup("\x01X0")->strValue, "ON");

  // Lifting the force does not by itself change Y0; the program has to run once more with X0 off.
  ASSERT_EQ(CCommunicater::SingleCommand(CMD_UNFORCE_ALL, nullptr, 1, 0), 1);
  Scan();
  EXPECT_EQ(Watched(buffer, "\x01Y0"), "OFF");
}

TEST_F(RealControllerLink, DownloadThenUploadGivesTheSameProgramAndChecksum) {
  TempFolder folder;
  const std::vector<uint8_t> program = CSimImageBuilder("HX5E").Main({"LD X1", "OUT Y2", "LD M0", "SET M1"}).Build();
  const auto file = folder.Write("PLCAPP.UCD", std::string(program.begin(), program.end()));
  ASSERT_EQ(CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, nullptr, 1, 0), 1);
  const auto back = folder / "back.UCD";
  ASSERT_EQ(CCommunicater::Upload(wxString::FromUTF8(back.string()), CMD_UPLOAD, nullptr, 1, 0), 1);
  std::ifstream in(back, std::ios::binary);
  // The empty braces make the end-of-stream iterator, so the whole file is read. Together with
  // binary mode this allows a byte-for-byte comparison.
  const std::string uploaded((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(uploaded, std::string(program.begin(), program.end()));
  tagProgramCheck check;
  ASSERT_EQ(CCommunicater::ProgramValidate(&check, CMD_PROGRAM_VALIDATE, 1, 0), 1);
  // The checksum that came over the link is held against the one the engine computes itself, so no
  // expected number has to be kept here.
  uint16_t own = 0;
  ASSERT_EQ(plc.GetProgramChecksum(&own), SIM_OK);
  EXPECT_EQ(check.nChecksum, own);
}

TEST_F(RealControllerLink, PasswordsWorkAgainstTheEnginesKeys) {
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "", 1, 0), 1);
  // Setting takes the old password first and the new one second. While none is set the old one is
  // empty, and an empty check passes. Afterwards both the empty password and one differing in its
  // last character are refused.
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_DOWNLOAD_PSW, "", "ab 12", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "", 1, 0), 5);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "ab 13", 1, 0), 5);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "ab 12", 1, 0), 1);
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_DOWNLOAD_PSW, "ab 12", "new", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "ab 12", 1, 0), 5);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "new", 1, 0), 1);
  // An empty new password removes the protection, so the empty check passes again as at the start.
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_DOWNLOAD_PSW, "new", "", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "", 1, 0), 1);
}

TEST_F(RealControllerLink, AProofMadeOverOneConnectionDoesNotOpenTheNext) {
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_MONITOR_PSW, "", "ab 12", 1, 0), 1);
  ASSERT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "ab 12", 1, 0), 1);
  CSoftAddrMap forced;
  // Reading the force table stands for any operation behind the monitor password: 1 while this
  // connection holds a proof, 5 while it does not.
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);

  // Another computer on the port, which never proved the password.
  CCommunicater::SetCurrentLink(nullptr);
  link = g_fNewLoopbackTcpLink(server.GetTcpPort());
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 5);
  ASSERT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "ab 12", 1, 0), 1);
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);
}

TEST_F(RealControllerLink, AProofHeldOnOneConnectionSurvivesOtherComputersComingAndGoing) {
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_MONITOR_PSW, "", "ab 12", 1, 0), 1);
  ASSERT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "ab 12", 1, 0), 1);
  CSoftAddrMap forced;
  ASSERT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);
  // Each visit runs in the loop below, between two reads of the force table on the first
  // connection. The raw computers are temporaries, so each has already disconnected when its visit
  // returns and the proof is checked again.
  const struct {
    const char* who;
    std::function<void()> visit;
  } visitors[] = {
      {"another computer over TCP",
       [&] { EXPECT_EQ(CRawComputer::OverTcp(server.GetTcpPort()).Status(PORT_GET_INFO), 1); }},
      {"the program's device search over USB",
       [&] {
         // The first bytes of any kind end the wait, because only the fact of an answer matters.
         // An empty result means silence or a closed connection.
         const auto answer = CRawComputer::OverUsb(usbSocket).Ask(
             g_fMakeSearchRequest(), [](const std::vector<uint8_t>& got) { return !got.empty(); });
         EXPECT_FALSE(answer.empty());
       }},
      {"a Modbus computer reading a register",
       [&] { EXPECT_FALSE(CRawComputer::OverTcp(server.GetModbusTcpPort()).Modbus({3, 0, 0, 0, 1}).empty()); }},
      {"a computer that connects and leaves without a word",
       [&] { EXPECT_TRUE(CRawComputer::OverTcp(server.GetTcpPort()).Connected()); }},
  };
  for (const auto& v : visitors) {
    v.visit();
    EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1) << "after " << v.who;
  }
}

// All three ways in are tried while the first connection is proven, so a proof kept for the
// controller as a whole would show up. The Modbus refusal is function 3 with its top bit set,
// 0x83, followed by exception code 2.
TEST_F(RealControllerLink, AnotherConnectionIsNotOpenedByTheFirstOnesProof) {
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_MONITOR_PSW, "", "ab 12", 1, 0), 1);
  ASSERT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "ab 12", 1, 0), 1);
  // Connected while the first one holds its proof.
  CRawComputer tcp = CRawComputer::OverTcp(server.GetTcpPort());
  CRawComputer usb = CRawComputer::OverUsb(usbSocket);
  CRawComputer modbus = CRawComputer::OverTcp(server.GetModbusTcpPort());
  EXPECT_EQ(tcp.Status(PORT_READ_FORCED), 5);
  EXPECT_EQ(usb.Status(PORT_READ_FORCED), 5);
  // Reading D0 is a monitor operation: refused as an illegal address.
  EXPECT_EQ(modbus.Modbus({3, 0, 0, 0, 1}), (std::vector<uint8_t>{0x83, 0x02}));
  CSoftAddrMap forced;
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);
}

TEST_F(RealControllerLink, AChangedPasswordEndsTheProofOnEveryConnection) {
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_MONITOR_PSW, "", "ab 12", 1, 0), 1);
  ASSERT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "ab 12", 1, 0), 1);
  // The new link becomes the current one, so the next password check proves `other` and not
  // `link`. Both then hold a proof of their own, which switching back to `link` confirms.
  const std::shared_ptr<CControllerLink> other = g_fNewLoopbackTcpLink(server.GetTcpPort());
  ASSERT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "ab 12", 1, 0), 1);
  CSoftAddrMap forced;
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);
  CCommunicater::SetCurrentLink(link);
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);

  CCommunicater::SetCurrentLink(other);
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_MONITOR_PSW, "ab 12", "cd 34", 1, 0), 1);
  // Even the connection that made the change has to prove the new password. Proving it on `link`
  // afterwards opens `link` alone: the last read, on `other`, is still refused.
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 5);
  CCommunicater::SetCurrentLink(link);
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 5);
  ASSERT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "cd 34", 1, 0), 1);
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);
  CCommunicater::SetCurrentLink(other);
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 5);
}

TEST_F(RealControllerLink, TheInformationRecordIsTheEnginesOwn) {
  tagZRDInfo info;
  ASSERT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1);
  EXPECT_EQ(info.nType, 12);
  EXPECT_EQ(info.nVariant, 3);
  EXPECT_EQ(info.nVersion, 0x0123);
  // No test step has started the controller, so its run state is still 0.
  EXPECT_EQ(info.nRunState, 0);
}

// The record tells the unit's own inputs and outputs (16 points: 8 and 8)
// and the speed its serial port serves, also after the computer changed it.
TEST_F(RealControllerLink, TheInformationRecordTellsTheLocalPointsAndTheSpeedServed) {
  // SetUp has already started the server over TCP; it is stopped to be started again with a
  // pseudo-terminal instead.
  server.Stop();
  tagSimServerOptions options;
  options.nTcpPort = -1;
  options.strPtyLink = wxString::FromUTF8((places / "plc-tty").string());
  options.nPtyBaud = 19200;
  wxString error;
  ASSERT_TRUE(server.Start(options, &error)) << error;
  // This setting gives port number 3 its device path, which is why opening port 3 below reaches
  // the simulated terminal.
  CResourceCenter::m_pSimpleDatas->Write(wxString("LinkComDevice3"), options.strPtyLink);
  CCommunicater::SetProtocal(PROTOCAL_PROGRAM_PORT, LINK_SERIAL_PROGRAM_PORT);
  tagSerialInfo serial;
  serial.nPort = 3;
  // The order of the pairs matters. The first round opens at 19200, the speed the server started
  // with, reads port word 1 and then switches the controller to 115200. The second round can only
  // be answered at that new speed, and reads 7.
  for (const auto& [baud, portWord] : {std::pair{19200, 1}, std::pair{115200, 7}}) {
    serial.nBaud = baud;
    CCommunicater::SetCommunicatCPPCfg(&serial, nullptr);
    ASSERT_EQ(CCommunicater::OpenCPPCommunicatPort(&serial), 1) << baud;
    tagZRDInfo info;
    ASSERT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1) << baud;
    EXPECT_EQ(info.nLocalInputs, 8) << baud;
    EXPECT_EQ(info.nLocalOutputs, 8) << baud;
    EXPECT_EQ(info.nPort1, portWord) << baud;
    ASSERT_EQ(CCommunicater::SettingSerialBaud(115200, 1, 0), 1) << baud;
    CCommunicater::CloseCPPCommunicatPort();
  }
}

}  // namespace

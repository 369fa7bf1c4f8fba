// Faults of the controller side: each gives the right result, and the link
// works again afterwards.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>

#include "platform/link/ProgramPortCommands.h"
#include "platform/link/ProgramPortFrame.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

using LinkFaults = LinkFixture;

// The controller runs the command, but its answer is dropped and the link sends the request again.
// The repeat has to be answered without being run, so exactly one Reset is recorded.
TEST_F(LinkFaults, ALostAnswerIsRecoveredByAResendWithoutRunningTwice) {
  faults.nDropAnswer = 1;
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RESET, nullptr, 1, 0), 1);
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"Reset"}));
}

TEST_F(LinkFaults, AnswersLostBeyondTheResendsGiveTimeoutThenTheLinkRecovers) {
  // With no resends, one lost answer is enough to use up the command's only try.
  CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
  CCommunicater::CloseCPPCommunicatPort();  // the settings are read at the next open
  faults.nDropAnswer = 1;
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0), 3);
  // The fault was armed for one answer and is spent, so the same command now succeeds without a
  // new open.
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0), 1);
}

// A damaged answer ends like a lost one, in timeout result 3, and the caller's variable keeps its
// -1. Nothing from a frame with a wrong checksum may reach the caller.
TEST_F(LinkFaults, ACorruptChecksumIsNeverTakenForAnAnswer) {
  CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
  CCommunicater::CloseCPPCommunicatPort();
  controller.running = true;
  faults.nCorruptAnswer = 1;
  int state = -1;
  EXPECT_EQ(CCommunicater::GetZRDState(&state, nullptr, 1, 0), 3);
  EXPECT_EQ(state, -1);
  EXPECT_EQ(CCommunicater::GetZRDState(&state, nullptr, 1, 0), 1);
  EXPECT_EQ(state, 1);
  // With a resend allowed the same fault passes unnoticed.
  CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 1);
  // The link read a retry count of 0 at its last open; without this close the new value would not
  // take effect.
  CCommunicater::CloseCPPCommunicatPort();
  faults.nCorruptAnswer = 1;
  EXPECT_EQ(CCommunicater::GetZRDState(&state, nullptr, 1, 0), 1);
}

TEST_F(LinkFaults, ALostAnswerCountsTowardsTheAnswerToCorrupt) {
  // Two commands below have to run into the timeout, so a short one keeps the test quick.
  CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 100);
  CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
  CCommunicater::CloseCPPCommunicatPort();
  faults.nDropAnswer = 1;
  // The count runs over answers, dropped ones included: the first is lost and brings it from 2 to
  // 1, the second is damaged, the third arrives whole.
  faults.nCorruptAnswer = 2;
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0), 3) << "first answer lost";
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0), 3) << "second answer damaged";
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0), 1);
}

TEST_F(LinkFaults, AnAnswerLaterThanTheTimeoutCountsAsTimeout) {
  CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 400);
  CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
  CCommunicater::CloseCPPCommunicatPort();
  controller.running = true;
  // The command gives up after 400 ms while its answer is still about 200 ms away. The next
  // request therefore goes out before the late answer comes in, and its own 400 ms leave room to
  // skip that one.
  faults.nDelayMs = 600;
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 3);
  faults.nDelayMs = 0;
  // Sent while the controller still holds the first answer, so the first
  // answer comes in first; it is skipped, not taken for this request's.
  int state = -1;
  EXPECT_EQ(CCommunicater::GetZRDState(&state, nullptr, 1, 0), 1);
  EXPECT_EQ(state, 1);
}

TEST_F(LinkFaults, ARefusedPasswordGivesResultFive) {
  // The password is set before the fault is armed, and the same text is accepted once the fault is
  // off, so the 5 in between can come only from the refusal.
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_DOWNLOAD_PSW, "", "abc", 1, 0), 1);
  faults.bRefusePassword = true;
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "abc", 1, 0), 5);
  faults.bRefusePassword = false;
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "abc", 1, 0), 1);
}

// The result is 2, not the 3 of a damaged checksum: the answer is received, then found too short
// for its record. Each call is made twice, because the fault shortens one answer only.
TEST_F(LinkFaults, AnAnswerOneByteShortIsAnErrorAndFillsNothing) {
  controller.info.typeId = 10;
  controller.running = true;
  tagZRDInfo info;
  info.nType = 99;
  tagZRDTime time;
  int state = -1;
  uint8_t order = 0xFF;
  tagScanTime scan;
  scan.nMicroseconds = 7;
  std::vector<uint16_t> words;
  tagProgramCheck check;
  check.nChecksum = 7;
  const struct {
    const char* what;
    std::function<long()> call;
  } calls[] = {
      {"information", [&] { return CCommunicater::GetZRDInfo(&info, 1, 0); }},
      {"clock", [&] { return CCommunicater::GetZRDClock(&time, 1, 0); }},
      {"state", [&] { return CCommunicater::GetZRDState(&state, nullptr, 1, 0); }},
      {"byte order", [&] { return CCommunicater::GetZRDEndianState(&order, 1, 0); }},
      {"scan time", [&] { return CCommunicater::GetZRDScanTime(nullptr, 1, 0, &scan); }},
      {"registers", [&] { return CCommunicater::ReadSeriesWordElem("D0", 4, &words, 1, 0); }},
      {"checksum", [&] { return CCommunicater::ProgramValidate(&check, CMD_PROGRAM_VALIDATE, 1, 0); }},
  };
  for (const auto& c : calls) {
    // Armed anew for each call, since the call before has used it up.
    faults.nShortenAnswer = 1;
    EXPECT_EQ(c.call(), 2) << c.what;
    EXPECT_EQ(c.call(), 1) << c.what;  // and the next answer is whole again
  }
  // The second, whole answer in the loop has filled the record, so the marker is set again before
  // checking that a short answer leaves it alone.
  info.nType = 99;
  faults.nShortenAnswer = 1;
  EXPECT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 2);
  EXPECT_EQ(info.nType, 99);  // the record is left as it was
}

// The link passes on the type found in the answer, 12, and does not compare it with any model it
// expects.
TEST_F(LinkFaults, AnotherModelIsReportedAsTheControllerSaysIt) {
  controller.info.typeId = 10;
  faults.nReportType = 12;
  tagZRDInfo info;
  ASSERT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1);
  EXPECT_EQ(info.nType, 12);
}

TEST_F(LinkFaults, AControllerThatGoesAwayGivesServerFailureAndNoMessageIsLost) {
  server.Stop();
  TempFolder folder;
  // The file has to exist, so that the download fails because of the link and not for want of a
  // file.
  const auto file = folder.Write("PLCAPP.SSC", "abc");
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 12);  // a network link
  CCommunicater::Download(file.string(), CMD_DOWNLOAD_SSC, &collector, 0, 1);
  CCommunicater::ReadWatchElemValue(nullptr, &collector, 0, 1);  // refused at once
  Drain();
  // Two requests, one message: the download reports its end with wParam 0, while the read refused
  // at once posts nothing.
  ASSERT_EQ(collector.seen.size(), 1u);
  EXPECT_EQ(collector.seen[0].message, WM_COMM_FILE_DONE);
  EXPECT_EQ(collector.seen[0].wParam, 0);
}

// The controller went away while the link stood idle and is back (a
// restarted simulator): the next command reaches it through a new
// connection instead of failing once on the dead one.
TEST_F(LinkFaults, AControllerBackAfterARestartAnswersTheNextCommand) {
  TempFolder folder;
  tagSimServerOptions options;
  // Port 0 lets the system choose free ports for the first start. The chosen numbers are copied
  // back into the options further down, so that each later restart listens where the link already
  // points.
  options.nTcpPort = 0;
  options.nModbusTcpPort = 0;
  options.nModbusRtuTcpPort = 0;
  options.strUsbSocket = wxString::FromUTF8((folder / "usb.sock").string());
  Restart(options);
  options.nTcpPort = server.GetTcpPort();
  options.nModbusTcpPort = server.GetModbusTcpPort();
  options.nModbusRtuTcpPort = server.GetModbusRtuTcpPort();
  const struct {
    const char* what;
    std::function<long()> open;
  } links[] = {
      {"TCP programming port",
       [&] {
         // The protocol and the kind of link are chosen before the port is opened, here and in
         // each case below.
         CCommunicater::SetProtocal(PROTOCAL_PROGRAM_PORT, LINK_TCP_PROGRAM_PORT);
         tagSocketInfo socket;
         socket.nPort = options.nTcpPort;
         return CCommunicater::OpenCPPCommunicatPort(&socket);
       }},
      {"Modbus TCP",
       [&] {
         CCommunicater::SetProtocal(PROTOCAL_MODBUS, LINK_MODBUS_TCP);
         tagSocketInfo socket;
         socket.nPort = options.nModbusTcpPort;
         return CCommunicater::OpenModbusCommunicaterPort(&socket);
       }},
      {"Modbus RTU over TCP",
       [&] {
         CCommunicater::SetProtocal(PROTOCAL_MODBUS, LINK_MODBUS_RTU_TCP);
         tagSocketInfo socket;
         socket.nPort = options.nModbusRtuTcpPort;
         return CCommunicater::OpenModbusCommunicaterPort(&socket);
       }},
      {"USB stand-in",
       [&] {
         CCommunicater::SetProtocal(PROTOCAL_MODBUS, LINK_USB);
         tagUsbInfo usb;
         // A serial number of "sim:" and a path selects the simulator's local socket. snprintf
         // cuts the text to the array and ends it with a null, so the temporary folder's path has
         // to be short enough to fit.
         std::snprintf(usb.serialNumber, sizeof usb.serialNumber, "sim:%s", options.strUsbSocket.utf8_str().data());
         return CCommunicater::OpenModbusCommunicaterPort(&usb);
       }},
  };
  for (const auto& l : links) {
    ASSERT_EQ(l.open(), 1) << l.what;
    // An answered command first makes the connection live; only then does the restart leave a dead
    // one behind.
    EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1) << l.what;
    Restart(options);
    // Cleared after the restart, so that the list below shows this Stop alone and run once, even
    // though the link had to connect again.
    controller.calls.clear();
    EXPECT_EQ(CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0), 1) << l.what;
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"Stop"})) << l.what;
  }
}

// A computer that sends requests but stops reading its answers is left
// after a while; the simulator goes on answering the others.
TEST_F(LinkFaults, AComputerThatStopsReadingDoesNotHoldUpTheOthers) {
  // A plain socket instead of the link, because the link would read its answers.
  const int stuck = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int small = 4096;
  // Set before connecting, since TCP settles its window scaling during the handshake. A small
  // receive buffer fills soon and blocks the simulator's answers.
  setsockopt(stuck, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(server.GetTcpPort()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(stuck, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Far more answers than the socket buffers hold.
  const std::vector<uint8_t> request = g_fEncodeRequest(1, PORT_GET_INFO, {});
  std::vector<uint8_t> requests;
  for (int i = 0; i < 100000; ++i) requests.insert(requests.end(), request.begin(), request.end());
  // MSG_NOSIGNAL turns a connection closed by the other side into an error return; otherwise
  // SIGPIPE would end the whole test process.
  ASSERT_EQ(send(stuck, requests.data(), requests.size(), MSG_NOSIGNAL), static_cast<ssize_t>(requests.size()));

  // Leaves the command time to wait until the simulator has given up on the stuck connection; the
  // close makes the link read the new value.
  CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 3000);
  CCommunicater::CloseCPPCommunicatPort();
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);
  // Closed only after the command has been answered; closing earlier would free the simulator and
  // the test would prove nothing.
  close(stuck);
}

}  // namespace

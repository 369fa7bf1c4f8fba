// Modbus framing as the standard has it: the simulated controller's Modbus
// service byte by byte, the same against a standard master (pymodbus), and
// the link against a standard device and a controller that does not answer.
#include <string>

#include "platform/base/testing/ChildProgram.h"
#include "platform/link/CommandResultLine.h"
#include "platform/link/ModbusMailbox.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/sim/server/ModbusService.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = CModbusService::Clock;

bool HavePymodbus() { return system("/usr/bin/python3 -c 'import pymodbus.client' 2>/dev/null") == 0; }

// A standard master on one connection: one output line per command (see
// peers/modbus_peer.py).
std::vector<std::string> RunMaster(const char* framing, int port, const std::vector<std::string>& commands) {
  std::vector<std::string> argv{"/usr/bin/python3", VV_LINK_MODBUS_PEER, "master", framing, std::to_string(port)};
  argv.insert(argv.end(), commands.begin(), commands.end());
  ChildProgram master(argv);
  std::vector<std::string> lines;
  for (const std::string& command : commands) {
    std::string line;
    if (!master.WaitFor(command.substr(0, command.find(' ')).c_str(), &line)) break;
    lines.push_back(line.substr(0, line.find_last_not_of("\r\n") + 1));
  }
  return lines;
}

class ModbusRtuService : public ::testing::Test {
 protected:
  ModbusRtuService() { controller.memory["D0"] = {0x1234}; }
  Bytes Stream(const Bytes& bytes, Clock::time_point at) {
    pending.insert(pending.end(), bytes.begin(), bytes.end());
    Bytes out;
    service.HandleRtu(&pending, &out, at);
    return out;
  }
  Bytes Datagram(const Bytes& bytes) {
    Bytes out;
    service.HandleRtuDatagram(bytes.data(), bytes.size(), &out);
    return out;
  }
  CFakeController controller;
  std::mutex lock;
  tagFaultPlan faults;
  CModbusService service{controller, lock, faults};
  Bytes pending;
};

const Bytes kReadD0{0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x84, 0x0A};
const Bytes kD0Is1234{0x01, 0x03, 0x02, 0x12, 0x34, 0xB5, 0x33};
const Bytes kUnknownFunction{0x01, 0x41, 0xC0, 0x10};
const Bytes kIllegalFunction{0x01, 0xC1, 0x01, 0xB0, 0x50};

TEST_F(ModbusRtuService, EachRequestGetsItsAnswerOnAStreamAndInADatagram) {
  const struct {
    const char* name;
    Bytes request;
    Bytes answer;
  } cases[] = {
      {"read D0", kReadD0, kD0Is1234},
      {"unknown function", kUnknownFunction, kIllegalFunction},
      {"unknown function with data", {0x01, 0x41, 0x00, 0x00, 0x51, 0xCC}, kIllegalFunction},
      {"another station", {0x02, 0x41, 0xC0, 0xE0}, {}},
      {"wrong check word", {0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x84, 0x0B}, {}},
  };
  auto t = Clock::now();
  for (const auto& c : cases) {
    EXPECT_EQ(Stream(c.request, t), c.answer) << c.name;
    EXPECT_TRUE(pending.empty()) << c.name;
    EXPECT_EQ(Datagram(c.request), c.answer) << c.name;
    t += std::chrono::milliseconds(1);
  }
  // Two requests in one piece are both answered.
  Bytes both = kUnknownFunction;
  both.insert(both.end(), kReadD0.begin(), kReadD0.end());
  Bytes answers = kIllegalFunction;
  answers.insert(answers.end(), kD0Is1234.begin(), kD0Is1234.end());
  EXPECT_EQ(Stream(both, t), answers);
}

// A head whose length comes from garbage (function 16 announcing 0x60 data
// bytes) must not swallow the requests after it.
TEST_F(ModbusRtuService, AnUnfinishedFrameIsDroppedAfterSilenceOrWhenItProvesBad) {
  const Bytes garbage{0x01, 0x10, 0xF0, 0x00, 0x00, 0x30, 0x60, 0x01, 0x02, 0x03};
  const auto t = Clock::now();
  EXPECT_TRUE(Stream(garbage, t).empty());
  EXPECT_EQ(pending.size(), garbage.size());
  // After the silence of a frame's end the next request starts afresh.
  EXPECT_EQ(Stream(kReadD0, t + std::chrono::milliseconds(CModbusService::kRtuSilenceMs)), kD0Is1234);
  EXPECT_TRUE(pending.empty());

  // Within the silence the request is taken for the rest of the frame, which
  // then fails its check word and goes whole; the resend is answered.
  EXPECT_TRUE(Stream(garbage, t).empty());
  Bytes filler(0x60 + 2 - 3 - kReadD0.size(), 0x00);
  EXPECT_TRUE(Stream(kReadD0, t + std::chrono::milliseconds(1)).empty());
  EXPECT_TRUE(Stream(filler, t + std::chrono::milliseconds(2)).empty());
  EXPECT_TRUE(pending.empty());
  EXPECT_EQ(Stream(kReadD0, t + std::chrono::milliseconds(3)), kD0Is1234);

  // 256 bytes without a right check word are no frame of any function.
  EXPECT_TRUE(Stream(Bytes(256, 0x41), t + std::chrono::milliseconds(4)).empty());
  EXPECT_TRUE(pending.empty());
  // A datagram is a frame of its own: what it leaves unfinished is gone.
  EXPECT_TRUE(Datagram(garbage).empty());
  EXPECT_EQ(Datagram(kReadD0), kD0Is1234);
}

// The mailbox through the service's own register calls.
class ModbusMailboxService : public ModbusRtuService {
 protected:
  Bytes Write(const Bytes& bytes) {
    Bytes pdu{16, 0xF0, 0x00};
    const std::vector<uint16_t> registers = g_fPackMailbox(bytes.data(), bytes.size());
    pdu.insert(pdu.end(), {0, static_cast<uint8_t>(registers.size()), static_cast<uint8_t>(registers.size() * 2)});
    for (uint16_t r : registers) pdu.insert(pdu.end(), {static_cast<uint8_t>(r >> 8), static_cast<uint8_t>(r)});
    return service.Answer(pdu.data(), pdu.size());
  }
  // The bytes of one read of `count` registers; empty when nothing waits.
  Bytes Read(int count) {
    const Bytes pdu{3, 0xF0, 0x00, 0, static_cast<uint8_t>(count)};
    const Bytes answer = service.Answer(pdu.data(), pdu.size());
    EXPECT_EQ(answer.size(), 2u + 2u * count);
    EXPECT_EQ(answer[1], 2 * count);
    Bytes bytes;
    std::vector<uint16_t> registers;
    for (int i = 0; i < count; ++i) registers.push_back(static_cast<uint16_t>(answer[2 + 2 * i] << 8 | answer[3 + 2 * i]));
    EXPECT_TRUE(g_fUnpackMailbox(registers.data(), registers.size(), &bytes));
    return bytes;
  }
};

TEST_F(ModbusMailboxService, ReadsOfEveryCountTakeOnlyWhatTheyCarryAndLoseNothing) {
  controller.files[SIM_FILE_UCD] = Bytes(600);
  for (std::size_t i = 0; i < 600; ++i) controller.files[SIM_FILE_UCD][i] = static_cast<uint8_t>(i * 7);
  for (int count : {2, 60, 121, 122, 123, 125}) {
    ASSERT_EQ(Write(g_fEncodeRequest(1, PORT_UPLOAD_BEGIN, {CMD_UPLOAD})).size(), 5u) << count;
    ASSERT_EQ(Write(g_fEncodeRequest(2, PORT_UPLOAD_CHUNK, {0, 0, 0, 0, 0x58, 0x02})).size(), 5u) << count;
    Bytes gathered;
    for (Bytes piece = Read(count); !piece.empty(); piece = Read(count)) {
      EXPECT_LE(piece.size(), std::min<std::size_t>(240, (count - 1) * 2)) << count;
      gathered.insert(gathered.end(), piece.begin(), piece.end());
    }
    // The begin's answer (size 600), then the chunk's with the file's bytes.
    const Bytes begin{0x5A, 1, PORT_UPLOAD_BEGIN, 1, 4, 0, 0x58, 0x02, 0, 0};
    ASSERT_EQ(gathered.size(), begin.size() + 2 + 8 + 600) << count;
    EXPECT_EQ(Bytes(gathered.begin(), gathered.begin() + 10), begin) << count;
    EXPECT_EQ(Bytes(gathered.begin() + 12 + 6, gathered.end() - 2), controller.files[SIM_FILE_UCD]) << count;
  }
}

TEST_F(ModbusMailboxService, UnreadAnswersAreKeptToTheLastAMasterCanRead) {
  for (int i = 1; i <= 200; ++i)
    ASSERT_EQ(Write(g_fEncodeRequest(static_cast<uint8_t>(i), PORT_GET_STATE, {})).size(), 5u);
  std::vector<int> sequences;
  Bytes gathered;
  for (Bytes piece = Read(121); !piece.empty(); piece = Read(121)) gathered.insert(gathered.end(), piece.begin(), piece.end());
  for (std::size_t at = 0; at < gathered.size();) {
    tagPortFrame answer;
    std::size_t consumed = 0;
    ASSERT_EQ(g_fScanFrame(gathered.data() + at, gathered.size() - at, true, &answer, &consumed), FRAME_COMPLETE);
    sequences.push_back(answer.nSequence);
    at += consumed;
  }
  ASSERT_EQ(sequences.size(), CModbusService::kMostUnreadAnswers);
  EXPECT_EQ(sequences.front(), 200 - 64 + 1);
  EXPECT_EQ(sequences.back(), 200);
}

class ModbusPeers : public LinkFixture {
 protected:
  void Serve(bool rtu) {
    tagSimServerOptions options;
    options.nTcpPort = -1;
    if (rtu) {
      options.nModbusRtuTcpPort = 0;
      options.nModbusRtuUdpPort = 0;
    } else {
      options.nModbusTcpPort = 0;
    }
    Restart(options);
    controller.memory["D0"] = {7};
    controller.memory["D1"] = {8};
  }
};

TEST_F(ModbusPeers, AStandardMasterIsAnsweredAfterUnusableFrames) {
  if (!HavePymodbus()) GTEST_SKIP() << "python3-pymodbus missing (scripts/setup.sh installs it)";
  Serve(true);
  std::vector<std::string> commands{"raw 0141c010", "raw 01410000" "51cc"};
  for (int i = 0; i < 8; ++i) commands.push_back("read 0 2");
  std::vector<std::string> expected{"raw 01c101b050", "raw 01c101b050"};
  expected.resize(commands.size(), "read 7,8");
  EXPECT_EQ(RunMaster("rtu-tcp", server.GetModbusRtuTcpPort(), commands), expected);
  EXPECT_EQ(RunMaster("rtu-udp", server.GetModbusRtuUdpPort(), {"raw 0141c010", "read 0 2"}),
            (std::vector<std::string>{"raw 01c101b050", "read 7,8"}));
}

TEST_F(ModbusPeers, AStandardMasterReads125MailboxRegistersWhole) {
  if (!HavePymodbus()) GTEST_SKIP() << "python3-pymodbus missing (scripts/setup.sh installs it)";
  Serve(false);
  const Bytes request = g_fEncodeRequest(1, PORT_GET_CLOCK, {});
  std::string words;
  for (uint16_t r : g_fPackMailbox(request.data(), request.size())) words += (words.empty() ? "" : ",") + std::to_string(r);
  controller.clock.minute = 42;
  const std::vector<std::string> lines =
      RunMaster("tcp", server.GetModbusTcpPort(), {"write 61440 " + words, "read 61440 125", "read 61440 125"});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "write ok");
  // The count register, then the answer's bytes two to a register.
  std::vector<uint16_t> registers;
  for (std::size_t at = 5; at < lines[1].size();) {
    const std::size_t comma = lines[1].find(',', at);
    registers.push_back(static_cast<uint16_t>(std::stoi(lines[1].substr(at, comma - at))));
    at = comma == std::string::npos ? lines[1].size() : comma + 1;
  }
  ASSERT_EQ(registers.size(), 125u);
  Bytes answer;
  ASSERT_TRUE(g_fUnpackMailbox(registers.data(), registers.size(), &answer));
  tagPortFrame frame;
  std::size_t consumed = 0;
  ASSERT_EQ(g_fScanFrame(answer.data(), answer.size(), true, &frame, &consumed), FRAME_COMPLETE);
  EXPECT_EQ(consumed, answer.size());
  std::string nothing = "read 0";  // count 0: nothing waits, no byte was lost
  for (int i = 1; i < 125; ++i) nothing += ",0";
  EXPECT_EQ(lines[2], nothing);
}

// The link's own mailbox against a standard device that has no mailbox,
// and against a controller that does not answer (another station).
class ModbusLinkResults : public ModbusPeers {
 protected:
  long InfoOver(int linkCode, int port, int station) {
    tagModbusSerialInfo modbus;
    modbus.nStation = station;
    CCommunicater::SetCommunicatModbusCfg(&modbus, nullptr);
    CCommunicater::SetProtocal(PROTOCAL_MODBUS, linkCode);
    tagSocketInfo socket;
    socket.nPort = port;
    if (CCommunicater::OpenModbusCommunicaterPort(&socket) != 1) return -1;
    tagZRDInfo info;
    const long result = CCommunicater::GetZRDInfo(&info, 1, 0);
    CCommunicater::CloseModbusCommunicatPort();
    return result;
  }
};

// The device answers station 1 with an exception (it has no mailbox) and
// leaves station 2 unanswered.
TEST_F(ModbusLinkResults, AStandardDeviceRefusingTheMailboxIsExecutedIncorrectlyAndSilenceIsOvertime) {
  if (!HavePymodbus()) GTEST_SKIP() << "python3-pymodbus missing (scripts/setup.sh installs it)";
  CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
  for (const auto& [framing, linkCode] : {std::pair{"tcp", LINK_MODBUS_TCP}, std::pair{"udp", LINK_MODBUS_UDP},
                                          std::pair{"rtu-tcp", LINK_MODBUS_RTU_TCP},
                                          std::pair{"rtu-udp", LINK_MODBUS_RTU_UDP}}) {
    ChildProgram device({"/usr/bin/python3", VV_LINK_MODBUS_PEER, "server", framing});
    std::string ready;
    ASSERT_TRUE(device.WaitFor("ready", &ready)) << framing;
    const int port = std::stoi(ready.substr(6));
    EXPECT_EQ(g_fCommandResultCode(InfoOver(linkCode, port, 1)), "W2002") << framing;
    EXPECT_EQ(g_fCommandResultCode(InfoOver(linkCode, port, 2)), "W2003") << framing;
  }
}

TEST_F(ModbusLinkResults, AControllerThatDoesNotAnswerIsOvertime) {
  Serve(true);
  CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
  for (const auto& [linkCode, port] : {std::pair{LINK_MODBUS_RTU_TCP, server.GetModbusRtuTcpPort()},
                                       std::pair{LINK_MODBUS_RTU_UDP, server.GetModbusRtuUdpPort()}}) {
    EXPECT_EQ(g_fCommandResultCode(InfoOver(linkCode, port, 2)), "W2003") << linkCode;
    EXPECT_EQ(InfoOver(linkCode, port, 1), 1) << linkCode;
  }
}

}  // namespace

// Modbus TCP: the element areas with standard calls, and every controller
// command through the register mailbox.
#include <modbus.h>

#include "platform/link/ModbusMailbox.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

// Drives a simulated controller over loopback Modbus, both with plain libmodbus calls and through
// CCommunicater, then compares the results with the controller object's own memory, files and call
// log. A test restarts the server with the ports it needs and only then asks it for the port
// numbers, because port 0 lets the system pick a free one. On the CCommunicater side the order is
// SetProtocal, open, commands: the link is chosen through static calls, so a choice stays in force
// until the next SetProtocal.
class ModbusLink : public LinkFixture {
 protected:
  void SetUp() override {
    LinkFixture::SetUp();
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.nModbusTcpPort = 0;
    Restart(options);
  }
  // The caller owns the returned context and must close and free it. The check inside is EXPECT
  // because ASSERT cannot leave a function that returns a value, so after a failed connect the
  // test runs on and its own calls fail.
  modbus_t* Connect() {
    modbus_t* m = modbus_new_tcp("127.0.0.1", server.GetModbusTcpPort());
    modbus_set_slave(m, 1);
    EXPECT_EQ(modbus_connect(m), 0);
    return m;
  }
};

TEST_F(ModbusLink, RegistersAreDAndCoilsAreMWithStandardCalls) {
  modbus_t* m = Connect();
  const uint16_t values[2] = {1234, 0xFFFF};
  EXPECT_EQ(modbus_write_registers(m, 5, 2, values), 2);
  EXPECT_EQ(controller.memory["D5"], (std::vector<uint16_t>{1234}));
  EXPECT_EQ(controller.memory["D6"], (std::vector<uint16_t>{0xFFFF}));
  EXPECT_EQ(modbus_write_register(m, 9, 77), 1);
  uint16_t read[3] = {};
  ASSERT_EQ(modbus_read_registers(m, 5, 2, read), 2);
  EXPECT_EQ(read[0], 1234);
  EXPECT_EQ(read[1], 0xFFFF);

  EXPECT_EQ(modbus_write_bit(m, 3, 1), 1);
  EXPECT_EQ(controller.memory["M3"], (std::vector<uint16_t>{1}));
  // M and Y share the one coil address space. Y starts at kModbusYCoil, so an offset of 2 lands on
  // Y2.
  EXPECT_EQ(modbus_write_bit(m, kModbusYCoil + 2, 1), 1);
  EXPECT_EQ(controller.memory["Y2"], (std::vector<uint16_t>{1}));
  controller.memory["M4"] = {0};
  uint8_t bits[2] = {};
  ASSERT_EQ(modbus_read_bits(m, 3, 2, bits), 2);
  EXPECT_EQ(bits[0], 1);
  EXPECT_EQ(bits[1], 0);
  // An element the controller does not have is an illegal address.
  EXPECT_EQ(modbus_read_registers(m, 900, 1, read), -1);
  // libmodbus turns the exception answer into -1 plus errno, so errno has to be read before
  // another call can change it.
  EXPECT_EQ(errno, EMBXILADD);
  modbus_close(m);
  modbus_free(m);
}

TEST_F(ModbusLink, ControllerCommandsAndADownloadTravelThroughTheMailbox) {
  CCommunicater::SetProtocal(PROTOCAL_MODBUS, LINK_MODBUS_TCP);
  tagSocketInfo socket;
  socket.nPort = server.GetModbusTcpPort();
  ASSERT_EQ(CCommunicater::OpenModbusCommunicaterPort(&socket), 1);

  controller.info.typeId = 11;
  tagZRDInfo info;
  ASSERT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1);
  EXPECT_EQ(info.nType, 11);
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0), 1);

  TempFolder folder;
  // One Modbus write carries at most 123 registers, or 246 bytes, so 20000 bytes can only arrive
  // in many pieces.
  std::string image(20000, '\0');
  // 13 is odd, so the pattern repeats only every 256 bytes (i = 20 gives 260, stored as 4), and a
  // lost or swapped piece normally shows in the comparison.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 13) & 0xFF);
  const auto file = folder.Write("PLCAPP.UCD", image);
  ASSERT_EQ(CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, nullptr, 1, 0), 1);
  const auto& stored = controller.files[SIM_FILE_UCD];
  EXPECT_EQ(std::string(stored.begin(), stored.end()), image);
  EXPECT_EQ(CCommunicater::CloseModbusCommunicatPort(), 1);
}

TEST_F(ModbusLink, AModbusRecordForTheWrongLinkIsRefused) {
  CCommunicater::SetProtocal(PROTOCAL_PROGRAM_PORT, LINK_TCP_PROGRAM_PORT);
  tagSocketInfo socket;
  socket.nPort = server.GetModbusTcpPort();
  // The port is one the server really listens on, so the 4 comes from the chosen link and not from
  // a failed connection.
  EXPECT_EQ(CCommunicater::OpenModbusCommunicaterPort(&socket), 4);
  tagModbusSerialInfo serial;
  EXPECT_EQ(CCommunicater::OpenModbusCommunicaterPort(&serial), 4);
}

}  // namespace

namespace {

class ModbusFramings : public LinkFixture {};

TEST_F(ModbusFramings, EveryNetworkModbusLinkCarriesCommandsAndFiles) {
  tagSimServerOptions options;
  options.nTcpPort = -1;
  options.nModbusUdpPort = 0;
  options.nModbusRtuTcpPort = 0;
  options.nModbusRtuUdpPort = 0;
  Restart(options);
  const struct {
    int linkCode;
    int port;
  } links[] = {{LINK_MODBUS_UDP, server.GetModbusUdpPort()},
               {LINK_MODBUS_RTU_TCP, server.GetModbusRtuTcpPort()},
               {LINK_MODBUS_RTU_UDP, server.GetModbusRtuUdpPort()}};
  TempFolder folder;
  const std::string image(3000, '\x42');
  const auto file = folder.Write("PLCAPP.SSC", image);
  for (const auto& l : links) {
    CCommunicater::SetProtocal(PROTOCAL_MODBUS, l.linkCode);
    tagSocketInfo socket;
    socket.nPort = l.port;
    ASSERT_EQ(CCommunicater::OpenModbusCommunicaterPort(&socket), 1) << l.linkCode;
    // Each link expects its own code as the minute, so a clock answer left from the link before
    // would not match. The loop never closes a link: each open has to replace the previous one.
    controller.clock.minute = static_cast<uint16_t>(l.linkCode);
    tagZRDTime time;
    ASSERT_EQ(CCommunicater::GetZRDClock(&time, 1, 0), 1) << l.linkCode;
    EXPECT_EQ(time.nMinute, l.linkCode);
    // Without this the file stored over the previous link would satisfy the size check below.
    controller.files.clear();
    ASSERT_EQ(CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD_SSC, nullptr, 1, 0), 1)
        << l.linkCode;
    EXPECT_EQ(controller.files[SIM_FILE_SSC].size(), image.size()) << l.linkCode;
  }
}

// Each computer (each UDP socket) has a controller side of its own, as a
// TCP connection has: a link opened anew starts its sequence numbers again
// and must not be answered from what the previous one was last told.
TEST_F(ModbusFramings, ALinkOpenedAnewOverUdpIsNotAnsweredFromThePreviousOne) {
  tagSimServerOptions options;
  options.nTcpPort = -1;
  options.nModbusUdpPort = 0;
  options.nModbusRtuUdpPort = 0;
  Restart(options);
  for (const auto& [linkCode, port] : {std::pair{LINK_MODBUS_UDP, server.GetModbusUdpPort()},
                                       std::pair{LINK_MODBUS_RTU_UDP, server.GetModbusRtuUdpPort()}}) {
    CCommunicater::SetProtocal(PROTOCAL_MODBUS, linkCode);
    tagSocketInfo socket;
    socket.nPort = port;
    controller.calls.clear();
    for (int round = 0; round < 2; ++round) {
      ASSERT_EQ(CCommunicater::OpenModbusCommunicaterPort(&socket), 1) << linkCode;
      EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1) << linkCode;
      ASSERT_EQ(CCommunicater::CloseModbusCommunicatPort(), 1);
    }
    // A repeated old answer would also give the caller 1, so only the controller's log shows that
    // the second command was really executed.
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"Run", "Run"})) << linkCode;
  }
}

}  // namespace

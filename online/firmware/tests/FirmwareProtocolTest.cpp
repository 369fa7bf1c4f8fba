// The update protocol between the worker and plcsim's boot loader over
// loopback TCP, the USB stand-in socket and UDP: the order of statuses, the
// pieces on the wire, and what the controller keeps.
#include "online/firmware/tests/FirmwareTestSupport.h"
#include "platform/link/UsbTransport.h"

namespace {

using FirmwareProtocol = FirmwareRunFixture;

// The pieces the worker sent, as frames.
std::vector<std::vector<uint8_t>> PieceFrames(CLinkLog& log) {
  std::vector<std::vector<uint8_t>> pieces;
  for (const std::vector<uint8_t>& frame : log.Sent())
    if (frame.size() > 6 && frame[1] == kFwPieceCommand) pieces.push_back(frame);
  return pieces;
}

TEST_F(FirmwareProtocol, AnImageOf513BytesGoesAsPiecesOf512And1AndTheControllerKeepsIt) {
  Serve();
  const std::vector<uint8_t> image = g_fVersionedImage(513);
  const std::vector<int> codes = Run(Image(image), FIRMWARE_LINK_TCP, TcpRecord());
  EXPECT_EQ(codes, (std::vector<int>{9, 12, 12, 13, 9, 17}));

  const std::vector<std::vector<uint8_t>> pieces = PieceFrames(log);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].size(), 518u);
  EXPECT_EQ(pieces[0][2] | pieces[0][3] << 8, 518);
  EXPECT_EQ(pieces[1].size(), 7u);
  EXPECT_EQ((std::vector<uint8_t>(pieces[1].begin(), pieces[1].begin() + 5)),
            (std::vector<uint8_t>{0x01, 0x81, 0x07, 0x00, image[512]}));
  const std::vector<tagFirmwareStatus> seen = dialog.Seen();
  EXPECT_FLOAT_EQ(seen[1].fFraction, 512.0f / 513.0f);
  EXPECT_FLOAT_EQ(seen[2].fFraction, 1.0f);

  EXPECT_EQ(server.BootLoader().InstalledImage(), image);
  // The identification after the update names the image's version.
  EXPECT_EQ(g_fIdentificationVersionText(seen[4].reply), "V1.23");
  EXPECT_EQ(g_fIdentificationVersionText(seen[0].reply), "V1.00");
}

TEST_F(FirmwareProtocol, AnImageOf512BytesIsOnePieceReportedOnceAsWhole) {
  Serve();
  const std::vector<uint8_t> image = g_fVersionedImage(512);
  EXPECT_EQ(Run(Image(image), FIRMWARE_LINK_TCP, TcpRecord()), (std::vector<int>{9, 12, 13, 9, 17}));
  EXPECT_EQ(PieceFrames(log).size(), 1u);
  EXPECT_EQ(dialog.Seen()[1].fFraction, 1.0f);
  // The network link does no serial handshake: the first frame asks for the identification.
  ASSERT_FALSE(log.Sent().empty());
  EXPECT_EQ(log.Sent().front(), g_fFwInfoRequest());
}

// How the controller answers the pieces, and whether the image still gets through.
TEST_F(FirmwareProtocol, PieceAnswersThatFailFiveTimesEndTheTransfer) {
  const struct {
    const char* script;
    bool passes;
  } cases[] = {
      {"IIII", true},       // four invalid answers, then an acknowledgement
      {"IIIII", false},     // five in a row
      {"SSSS", true},       // silence counts as an invalid answer
      {"SSSSS", false},
      {"IIIRIII", true},    // a refusal counts as the first failure again
      {"IIIRIIII", false},  // ... so four more end it
      {"RRRR", true},
      {"RRRRR", false},     // a piece refused five times
      {"RIRIRIRIRI", false},  // refusals of one piece are counted even when not in a row
      {"R*", false},        // a controller that refuses for good
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    server.Stop();
    faults.bootLoader.SetScript(SIM_BOOT_PIECE, c.script);
    Serve();
    const std::vector<uint8_t> image = g_fVersionedImage(700);
    const std::vector<int> codes = Codes(RunAlone(signing.Make("piece.bin", image, 2), FIRMWARE_LINK_TCP, TcpRecord(), 700));
    if (c.passes) {
      EXPECT_EQ(codes, (std::vector<int>{9, 12, 12, 13, 9, 17}));
      EXPECT_EQ(server.BootLoader().InstalledImage(), image);
    } else {
      EXPECT_EQ(codes, (std::vector<int>{9, 5}));
    }
    faults.bootLoader.SetScript(SIM_BOOT_PIECE, "");
  }
}

TEST_F(FirmwareProtocol, StopEndsTheTransferWhileAPieceIsRefused) {
  Serve();
  faults.bootLoader.SetScript(SIM_BOOT_PIECE, "AR*");
  // The user stops while the second piece is refused again and again.
  std::atomic<int> refusals{0};  // counted on the server's thread
  faults.bootLoader.SetWatcher([&](EnumSimBootStep step, char letter) {
    if (step == SIM_BOOT_PIECE && letter == 'R' && ++refusals == 2) worker.RequestStop();
  });
  EXPECT_EQ(Run(Image(g_fVersionedImage(1500)), FIRMWARE_LINK_TCP, TcpRecord()), (std::vector<int>{9, 12, 16}));
  EXPECT_EQ(refusals, 2);
  faults.bootLoader.SetWatcher(nullptr);
}

TEST_F(FirmwareProtocol, AStopAskedBeforeTheTransferEndsItBeforeTheFirstPiece) {
  Serve();
  dialog.onStatus = [&](const tagFirmwareStatus& s) {
    if (s.nCode == FIRMWARE_IDENTIFIED) worker.RequestStop();
  };
  EXPECT_EQ(Run(Image(g_fVersionedImage(600)), FIRMWARE_LINK_TCP, TcpRecord()), (std::vector<int>{9, 16}));
  EXPECT_TRUE(PieceFrames(log).empty());
  // The controller waits in its boot loader for the next try.
  EXPECT_TRUE(server.BootLoader().InBootLoader());
}

// A step answered wrongly ends the run with its status.
TEST_F(FirmwareProtocol, EachStepsWrongAnswerEndsTheRunWithItsStatus) {
  const struct {
    EnumSimBootStep step;
    const char* script;
    std::vector<int> codes;
  } cases[] = {
      {SIM_BOOT_INFO, "I*", {7}},          // no valid identification in 20 attempts
      {SIM_BOOT_INFO, "S*", {7}},
      {SIM_BOOT_ENTER, "I*", {9, 6}},      // the boot loader never answers validly
      {SIM_BOOT_HEADER, "S", {9, 5}},      // the header gets no answer
      {SIM_BOOT_HEADER, "I", {9, 6}},
      {SIM_BOOT_HEADER, "R", {9, 6}},
      {SIM_BOOT_VERIFY, "R", {9, 12, 14}}, // the verification differs
      {SIM_BOOT_VERIFY, "I", {9, 12, 6}},
      {SIM_BOOT_VERIFY, "S", {9, 12, 6}},
      {SIM_BOOT_DIGEST, "R", {9, 12, 13, 15}},
      {SIM_BOOT_DIGEST, "I", {9, 12, 13, 6}},
  };
  tagFirmwareTiming timing = g_fQuickFirmwareTiming();
  timing.nInfoReadMs = timing.nBootReadMs = 20;  // 20 and 100 silent attempts
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.script);
    server.Stop();
    faults.bootLoader.SetScript(c.step, c.script);
    Serve();
    EXPECT_EQ(Codes(RunAlone(signing.Make("step.bin", g_fVersionedImage(300), 2), FIRMWARE_LINK_TCP, TcpRecord(),
                             300, timing)),
              c.codes);
    EXPECT_TRUE(server.BootLoader().InstalledImage().empty());
    faults.bootLoader.SetScript(c.step, "");
  }
}

TEST_F(FirmwareProtocol, ARefusedIdentificationEndsTheRunBeforeTheBootLoader) {
  const struct {
    int state;
    int modelBits;
    int message;
  } cases[] = {
      {1, -1, kFirmwareMsgNotUpdateState},  // the mode switch is not at "TM"
      {-1, 0x01, kFirmwareMsgWrongModel},   // an HX5S controller, an image for HX5E
  };
  Serve();
  const std::string file = Image(g_fVersionedImage(300));
  for (const auto& c : cases) {
    faults.bootLoader.nReportState = c.state;
    faults.bootLoader.nReportModelBits = c.modelBits;
    const std::vector<tagFirmwareStatus> seen = RunAlone(file, FIRMWARE_LINK_TCP, TcpRecord(), 300);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(g_fCheckIdentification(seen[0].reply, 300, 2).nMessageId, c.message);
    EXPECT_FALSE(server.BootLoader().InBootLoader());
  }
}

TEST_F(FirmwareProtocol, TheIdentificationAfterTheUpdatePassesWhateverStateTheNewFirmwareReports) {
  Serve();
  // The new firmware starts in its normal state, not the update state.
  dialog.onStatus = [&](const tagFirmwareStatus& s) {
    if (s.nCode == FIRMWARE_VERIFIED) faults.bootLoader.nReportState = 0;
  };
  EXPECT_EQ(Run(Image(g_fVersionedImage(40)), FIRMWARE_LINK_TCP, TcpRecord()), (std::vector<int>{9, 12, 13, 9, 17}));
  EXPECT_EQ(dialog.Seen()[3].reply[6], kFwUpdateState);
}

TEST_F(FirmwareProtocol, TheUsbStandInSocketAndUdpCarryTheUpdateWithoutProbe) {
  tagSimServerOptions options;
  options.strUsbSocket = wxString::FromUTF8((folder / "plc-usb.sock").string());
  options.nModbusUdpPort = 0;
  Serve(options);
  const std::vector<uint8_t> image = g_fVersionedImage(1100);
  const std::string file = Image(image);

  tagUsbInfo usb;
  const std::string path = kUsbSimPrefix + options.strUsbSocket.utf8_string();
  ASSERT_LT(path.size(), sizeof usb.serialNumber);
  std::copy(path.begin(), path.end(), usb.serialNumber);
  EXPECT_EQ(Run(file, FIRMWARE_LINK_USB, usb), (std::vector<int>{9, 12, 12, 12, 13, 9, 17}));
  EXPECT_EQ(server.BootLoader().InstalledImage(), image);
  ASSERT_FALSE(log.Sent().empty());
  EXPECT_EQ(log.Sent().front(), g_fFwInfoRequest());

  tagSocketInfo udp;
  udp.nPort = server.GetModbusUdpPort();
  EXPECT_EQ(Codes(RunAlone(file, FIRMWARE_LINK_UDP, udp, 1100)), (std::vector<int>{9, 12, 12, 12, 13, 9, 17}));
}

TEST_F(FirmwareProtocol, ALinkThatDoesNotOpenIsReportedByItsKind) {
  // Nobody listens any more on the port a stopped server had.
  Serve();
  tagSocketInfo closedPort;
  closedPort.nPort = server.GetTcpPort();
  server.Stop();
  CResourceCenter::m_pSimpleDatas->Write(wxString("LinkComDevice1"), wxString::FromUTF8((folder / "no-tty").string()));
  const struct {
    EnumFirmwareLink kind;
    FirmwareLinkRecord record;
    int code;
  } cases[] = {
      {FIRMWARE_LINK_TCP, closedPort, FIRMWARE_NET_OPEN_FAILED},
      {FIRMWARE_LINK_USB, tagUsbInfo{}, FIRMWARE_USB_OPEN_FAILED},
      {FIRMWARE_LINK_SERIAL, tagSerialInfo{}, FIRMWARE_SERIAL_OPEN_FAILED},
  };
  const std::string file = Image(g_fVersionedImage(10));
  for (const auto& c : cases) {
    EXPECT_EQ(Codes(RunAlone(file, c.kind, c.record, 10)), std::vector<int>{c.code});
  }
}

TEST_F(FirmwareProtocol, TheNetworkLinkUsesThePortGivenWithTheAddress) {
  Serve();
  tagFirmwareLinkOpeners openers = g_fLoggedFirmwareOpeners(log);
  std::vector<std::pair<uint32_t, int>> asked;
  const auto tcp = openers.tcp;
  openers.tcp = [&asked, tcp](uint32_t address, int port) {
    asked.emplace_back(address, port);
    return tcp(address, port);
  };
  worker.SetLinkOpeners(openers);
  EXPECT_EQ(Run(Image(g_fVersionedImage(10)), FIRMWARE_LINK_TCP, TcpRecord()).back(), FIRMWARE_SUCCEEDED);
  ASSERT_FALSE(asked.empty());
  for (const auto& [address, port] : asked) {
    EXPECT_EQ(address, 0x7F000001u);
    EXPECT_EQ(port, server.GetTcpPort());
  }
}

}  // namespace

// The update over plcsim's serial terminal: the probe finds the controller at
// its speed, the switch frame moves both ends to 115200 baud, and the end of
// the run brings the controller back to the speed it was found at.
#include "online/firmware/tests/FirmwareTestSupport.h"

namespace {

class FirmwareSerial : public FirmwareRunFixture {
 protected:
  void ServeTerminal(int baud) {
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.strPtyLink = wxString::FromUTF8((folder / "plc-tty").string());
    options.nPtyBaud = baud;
    Serve(options);
    CResourceCenter::m_pSimpleDatas->Write(wxString("LinkComDevice3"), options.strPtyLink);
  }
  static tagSerialInfo Com3() {
    tagSerialInfo serial;
    serial.nPort = 3;
    return serial;
  }
  // The speeds the serial line was opened at, in order.
  std::vector<int> OpenedBauds() {
    std::vector<int> bauds;
    for (const tagLinkEvent& e : log.Events())
      if (e.kind == tagLinkEvent::OPEN) bauds.push_back(e.nBaud);
    return bauds;
  }
  int CountSent(const std::vector<uint8_t>& frame) {
    const auto sent = log.Sent();
    return static_cast<int>(std::count(sent.begin(), sent.end(), frame));
  }
};

TEST_F(FirmwareSerial, AControllerAt9600IsFoundUpdatedAt115200AndReturnedTo9600) {
  ServeTerminal(9600);
  const std::vector<uint8_t> image = g_fVersionedImage(1200);
  EXPECT_EQ(Run(Image(image), FIRMWARE_LINK_SERIAL, Com3()), (std::vector<int>{9, 12, 12, 12, 13, 9, 17}));
  EXPECT_EQ(server.BootLoader().InstalledImage(), image);
  // Three silent probes at each faster speed, then the one it answers.
  const std::vector<int> bauds = OpenedBauds();
  ASSERT_GE(bauds.size(), 4u);
  EXPECT_EQ(std::vector<int>(bauds.begin(), bauds.begin() + 3), (std::vector<int>{115200, 19200, 9600}));
  for (std::size_t i = 3; i < bauds.size(); ++i) EXPECT_EQ(bauds[i], 115200);
  EXPECT_EQ(CountSent(g_fFwProbe()), 7);
  EXPECT_EQ(CountSent(g_fFwSwitchFrame()), 1);
  EXPECT_EQ(CountSent(g_fFwReturnFrame(9600)), 1);
  EXPECT_EQ(CountSent(g_fFwClosingFrame()), 1);
  EXPECT_EQ(log.Sent().back(), g_fFwClosingFrame());
  // The terminal follows: the controller serves at 9600 again.
  EXPECT_TRUE(controller.WaitForSpeed(9600));
}

TEST_F(FirmwareSerial, AFailedRunReturnsTheControllerTo19200Too) {
  ServeTerminal(19200);
  faults.bootLoader.nReportState = 1;  // the mode switch is not at "TM"
  EXPECT_EQ(Run(Image(g_fVersionedImage(100)), FIRMWARE_LINK_SERIAL, Com3()), (std::vector<int>{9}));
  EXPECT_EQ(CountSent(g_fFwProbe()), 4);
  EXPECT_EQ(CountSent(g_fFwReturnFrame(19200)), 1);
  EXPECT_EQ(log.Sent().back(), g_fFwClosingFrame());
  EXPECT_TRUE(controller.WaitForSpeed(19200));
}

TEST_F(FirmwareSerial, AProbeFoundAt115200SendsNoReturnFrameButReadsOnce) {
  ServeTerminal(115200);
  EXPECT_EQ(Run(Image(g_fVersionedImage(100)), FIRMWARE_LINK_SERIAL, Com3()), (std::vector<int>{9, 12, 13, 9, 17}));
  EXPECT_EQ(CountSent(g_fFwProbe()), 1);
  const std::vector<tagLinkEvent> events = log.Events();
  ASSERT_GE(events.size(), 3u);
  // After the last identification: one read that finds nothing, and the line closes.
  EXPECT_EQ(events[events.size() - 2].kind, tagLinkEvent::RECEIVE);
  EXPECT_TRUE(events[events.size() - 2].bytes.empty());
  EXPECT_EQ(events.back().kind, tagLinkEvent::CLOSE);
  const auto sent = log.Sent();
  EXPECT_EQ(sent.back(), g_fFwInfoRequest());
  for (const auto& frame : sent) EXPECT_NE(frame[0], 0xF2) << "a return frame";
}

TEST_F(FirmwareSerial, NoAnswerAtAnySpeedIsNoResponse) {
  ServeTerminal(9600);
  faults.bootLoader.SetScript(SIM_BOOT_PROBE, "S*");
  EXPECT_EQ(Run(Image(g_fVersionedImage(100)), FIRMWARE_LINK_SERIAL, Com3()), (std::vector<int>{5}));
  EXPECT_EQ(OpenedBauds(), (std::vector<int>{115200, 19200, 9600}));
  EXPECT_EQ(CountSent(g_fFwProbe()), 9);
}

}  // namespace

// The programming port over a serial line: the simulated controller's
// pseudo-terminal answers only at its own speed.
#include "platform/link/SerialLine.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

// Puts the fake controller behind a pseudo-terminal and opens it as COM port 3. In the results
// checked here 1 means done, 3 that no answer came in time and 4 that the device could not be
// opened.
class SerialLink : public ::testing::Test {
 protected:
  // May be called more than once in a test, so it first stops a server still running. Its ASSERT
  // leaves only this function: after a failed start the calling test goes on.
  void Start(int controllerBaud, bool modem = false, bool modbus = false) {
    server.Stop();
    CResourceCenter::m_pSimpleDatas->LoadFromReg();
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 300);
    // Without retries an unanswered request costs a single time-out, which keeps the tests that
    // expect silence short.
    CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.strPtyLink = wxString::FromUTF8((folder / "plc-tty").string());
    options.nPtyBaud = controllerBaud;
    options.bPtyModem = modem;
    options.bPtyModbus = modbus;
    wxString error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
    CResourceCenter::m_pSimpleDatas->Write(wxString("LinkComDevice3"), options.strPtyLink);
    // Each start gets a new link, so nothing a link remembers from an earlier server carries over.
    link = std::make_shared<CControllerLink>();
    CCommunicater::SetCurrentLink(link);
    CCommunicater::SetProtocal(PROTOCAL_PROGRAM_PORT, LINK_SERIAL_PROGRAM_PORT);
  }
  void TearDown() override {
    CCommunicater::SetCurrentLink(nullptr);
    server.Stop();
  }
  // Opening says nothing about the speed being right: it gives 1 at a wrong speed too, and only
  // the next request shows the mismatch.
  long OpenAt(int baud) {
    tagSerialInfo serial;
    serial.nPort = 3;
    serial.nBaud = baud;
    CCommunicater::SetCommunicatCPPCfg(&serial, nullptr);
    return CCommunicater::OpenCPPCommunicatPort(&serial);
  }

  ScopedSettingsFolder settings;
  TempFolder folder;
  CFakeController controller;
  tagFaultPlan faults;
  CPlcSimServer server{controller, faults};
  std::shared_ptr<CControllerLink> link;
};

TEST_F(SerialLink, TheStableNameLeadsToTheTerminalAndIsListedAsItsPort) {
  Start(9600);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "plc-tty"));
  // The server makes a new terminal at each start, so clients keep to the symbolic link, which
  // must lead to the terminal in use.
  EXPECT_EQ(std::filesystem::read_symlink(folder / "plc-tty").string(), server.GetPtyPath().utf8_string());
  bool listed = false;
  for (const tagComPort& port : g_fListComPorts())
    if (port.nNumber == 3) listed = port.strDevice == wxString::FromUTF8((folder / "plc-tty").string());
  EXPECT_TRUE(listed);
  server.Stop();  // the link goes with the terminal
  // The setting for port 3 is still there, but its device is gone, and that alone takes the port
  // off the list.
  for (const tagComPort& port : g_fListComPorts()) EXPECT_NE(port.nNumber, 3);
}

TEST_F(SerialLink, ProbingTheSpeedsFindsAControllerAt19200) {
  Start(19200);
  const struct {
    int baud;
    long result;
  } probes[] = {{9600, 3}, {115200, 3}, {19200, 1}};
  for (const auto& p : probes) {
    ASSERT_EQ(OpenAt(p.baud), 1) << p.baud;
    // Asks for the very speed the line was opened at, so a success changes nothing. The two wrong
    // speeds run into the time-out, and 19200 gets the answer.
    EXPECT_EQ(CCommunicater::SettingSerialBaud(p.baud, 1, 0), p.result) << p.baud;
  }
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);
}

TEST_F(SerialLink, TheNonStandardSpeed76800IsSetAndServed) {
  Start(76800);
  ASSERT_EQ(OpenAt(76800), 1);
  tagZRDTime time;
  ASSERT_EQ(CCommunicater::GetZRDClock(&time, 1, 0), 1);
  EXPECT_EQ(time.nYear, 2026);
}

TEST_F(SerialLink, ASlowLineTakesAFileInQuarterSecondPieces) {
  Start(9600);
  ASSERT_EQ(OpenAt(9600), 1);
  std::string image(5000, '\0');
  // The pattern repeats every 253 bytes, which shares no factor with the piece size of 240. Each
  // of the 21 pieces therefore starts with a different byte, and a swapped or repeated piece would
  // spoil the comparison at the end.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i % 253);
  const auto file = folder.Write("PLCAPP.UCD", image);
  CMessageCollector collector;
  ASSERT_EQ(CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, &collector, 1, 0), 1);
  // Progress arrives as messages: the queue is emptied first so that all are posted, then the
  // pending events are delivered to the collector.
  link->Flush();
  if (wxTheApp) wxTheApp->ProcessPendingEvents();
  // 960 bytes a second: pieces of 240 bytes, 21 of them.
  std::vector<long> progress;
  for (const auto& m : collector.seen)
    if (m.message == WM_COMM_PROGRESS) progress.push_back(m.lParam);
  // 5000 bytes make 20 pieces of 240, or 4800, and a last one of 200. Progress counts the bytes
  // sent so far, hence 240 first and 5000 last.
  ASSERT_EQ(progress.size(), 21u);
  EXPECT_EQ(progress[0], 240);
  EXPECT_EQ(progress[20], 5000);
  const auto& stored = controller.files[SIM_FILE_UCD];
  EXPECT_EQ(std::string(stored.begin(), stored.end()), image);
}

TEST_F(SerialLink, AControllerBackAfterARestartAnswersTheNextCommand) {
  Start(9600);
  ASSERT_EQ(OpenAt(9600), 1);
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);
  // A new terminal under the same stable name.
  server.Stop();
  // The speed is left at its default, which has to match the 9600 the port was opened at.
  tagSimServerOptions options;
  options.nTcpPort = -1;
  options.strPtyLink = wxString::FromUTF8((folder / "plc-tty").string());
  wxString error;
  ASSERT_TRUE(server.Start(options, &error)) << error;
  // The port is not opened again by the test, so the link itself has to find the new terminal
  // behind the old name.
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0), 1);
}

// The controller at the end of a serial line cannot see the port closed and
// opened again: the computer must not start its sequence numbers anew, or
// its next command would be answered from the last one and never run.
TEST_F(SerialLink, ACommandAfterThePortWasOpenedAgainRunsAgain) {
  Start(9600);
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(OpenAt(9600), 1);
    EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);
    ASSERT_EQ(CCommunicater::CloseCPPCommunicatPort(), 1);
  }
  // The result of 1 in the loop is not proof enough, as a repeated old answer would also read as
  // success. Only the controller's own record shows that both commands ran.
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"Run", "Run"}));
}

TEST_F(SerialLink, AMissingDeviceCannotBeOpened) {
  Start(9600);
  // Written after Start, which sets the same entry to the real terminal.
  CResourceCenter::m_pSimpleDatas->Write(wxString("LinkComDevice3"), wxString::FromUTF8((folder / "none").string()));
  EXPECT_EQ(OpenAt(9600), 4);
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 4);
}

}  // namespace

namespace {

class ModemLink : public SerialLink {
 protected:
  void StartModem() {
    Start(9600, true);
    ASSERT_EQ(OpenAt(9600), 1);
  }
  // Dialling and hanging up finish in the background and report by message, so a test calls this
  // before it looks at `collector.seen` or at the state of the call. The messages add up over a
  // test; they are not cleared between calls.
  void Drain() {
    link->Flush();
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
  }
  CMessageCollector collector;
};

TEST_F(ModemLink, DialCarriesTheProtocolAndHangUpEndsTheCall) {
  StartModem();
  // The modem calls count differently from the other commands: ATCmdSend gives 0 for an accepted
  // command and 1 for a refused one, and ATIsConnected gives 0 during a call and 1 without one.
  EXPECT_EQ(CCommunicater::ATCmdSend("ATE0", 1, 0), 0);
  EXPECT_EQ(CCommunicater::ATCmdSend("ATL0", 1, 0), 0);
  EXPECT_EQ(CCommunicater::ATCmdSend("no command", 1, 0), 1);
  EXPECT_EQ(CCommunicater::ATIsConnected(1, 0), 1);
  // Before a call the modem does not carry the protocol.
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 3);

  // The 1 only says that dialling was taken on. The outcome follows as a message, with 229 for the
  // dial and 230 for the hang-up, and 0 in lParam for success.
  EXPECT_EQ(CCommunicater::ATDial("0123456", &collector, 0, 0), 1);
  Drain();
  ASSERT_EQ(collector.seen.size(), 1u);
  EXPECT_EQ(collector.seen[0].message, WM_MODEM_STATUS);
  EXPECT_EQ(collector.seen[0].wParam, 229);
  EXPECT_EQ(collector.seen[0].lParam, 0);
  EXPECT_EQ(CCommunicater::ATIsConnected(1, 0), 0);
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);

  EXPECT_EQ(CCommunicater::ATHangUp(&collector, 0, 0), 1);
  Drain();
  ASSERT_EQ(collector.seen.size(), 2u);
  EXPECT_EQ(collector.seen[1].wParam, 230);
  EXPECT_EQ(collector.seen[1].lParam, 0);
  EXPECT_EQ(CCommunicater::ATIsConnected(1, 0), 1);
}

// Whoever dials next may be another computer: each call is a session of its
// own on the controller, so no password proven in an earlier call counts.
TEST_F(ModemLink, EachCallStartsASessionOfItsOwn) {
  StartModem();
  for (int call = 0; call < 2; ++call) {
    ASSERT_EQ(CCommunicater::ATDial("0123456", &collector, 0, 0), 1);
    Drain();
    ASSERT_EQ(CCommunicater::ATIsConnected(1, 0), 0) << call;
    EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1) << call;
    ASSERT_EQ(CCommunicater::ATHangUp(&collector, 0, 0), 1);
    Drain();
  }
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"Run", "Run"}));
  ASSERT_EQ(controller.callSessions.size(), 2u);
  // Two commands in two calls must carry two different sessions, and neither may be the
  // controller's own.
  EXPECT_NE(controller.callSessions[0], kSimOwnSession);
  EXPECT_NE(controller.callSessions[1], kSimOwnSession);
  EXPECT_NE(controller.callSessions[0], controller.callSessions[1]);
}

TEST_F(ModemLink, ALineThatGoesAwayInterruptsTheCallThenCannotOpen) {
  StartModem();
  EXPECT_EQ(CCommunicater::ATDial("42", &collector, 0, 0), 1);
  Drain();
  ASSERT_EQ(CCommunicater::ATIsConnected(1, 0), 0);
  // The port is closed without hanging up, so the call still counts as running when the terminal
  // disappears. The first query reports the interrupted call with -2, and from then on the failed
  // opening gives -1.
  CCommunicater::CloseCPPCommunicatPort();
  server.Stop();  // the terminal and its name are gone
  EXPECT_EQ(CCommunicater::ATIsConnected(1, 0), -2);
  EXPECT_EQ(CCommunicater::ATIsConnected(1, 0), -1);
  EXPECT_EQ(CCommunicater::ATCmdSend("AT", 1, 0), -1);
}

TEST_F(ModemLink, ANumberThatIsNoNumberIsNotDialled) {
  StartModem();
  // The refusal shows twice, in the return value 2 and in a message with -4, and the modem stays
  // without a call.
  EXPECT_EQ(CCommunicater::ATDial("12;ATH", &collector, 0, 0), 2);
  Drain();
  ASSERT_EQ(collector.seen.size(), 1u);
  EXPECT_EQ(collector.seen[0].lParam, -4);
  EXPECT_EQ(CCommunicater::ATIsConnected(1, 0), 1);
}

}  // namespace

namespace {

class ModbusSerialLink : public SerialLink {
 protected:
  void StartRtu(int baud) {
    Start(baud, false, true);
    // Has to follow Start, which selects the programming-port protocol.
    CCommunicater::SetProtocal(PROTOCAL_MODBUS, LINK_SERIAL_MODBUS);
  }
  // The default station 1 is the one the simulated controller answers to; the time-out test uses 2
  // as the wrong one.
  long OpenRtuAt(int baud, int station = 1) {
    tagModbusSerialInfo modbus;
    modbus.nPort = 3;
    modbus.nBaud = baud;
    modbus.nStation = station;
    CCommunicater::SetCommunicatModbusCfg(&modbus, nullptr);
    return CCommunicater::OpenModbusCommunicaterPort(&modbus);
  }
};

TEST_F(ModbusSerialLink, RtuAtAStandardSpeedAndAt76800) {
  for (int baud : {19200, 76800}) {
    StartRtu(baud);
    ASSERT_EQ(OpenRtuAt(baud), 1) << baud;
    // Set on the controller after the port is open, so the 11 read back must have come over the
    // line.
    controller.info.typeId = 11;
    tagZRDInfo info;
    ASSERT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1) << baud;
    EXPECT_EQ(info.nType, 11);
    CCommunicater::CloseModbusCommunicatPort();
  }
}

// Nobody answers a wrong station or a wrong speed: the request times out,
// as on the programming port, and the line is not taken for a broken one.
TEST_F(ModbusSerialLink, AControllerThatDoesNotAnswerIsOvertime) {
  // The first two cases have the right speed but the wrong station, the third the right station at
  // the wrong speed. All must end in 3, the time-out, and not in 4.
  const struct {
    int controllerBaud, linkBaud, station;
  } cases[] = {{19200, 19200, 2}, {76800, 76800, 2}, {19200, 9600, 1}};
  for (const auto& c : cases) {
    StartRtu(c.controllerBaud);
    ASSERT_EQ(OpenRtuAt(c.linkBaud, c.station), 1);
    tagZRDInfo info;
    EXPECT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 3) << c.linkBaud << " " << c.station;
    CCommunicater::CloseModbusCommunicatPort();
  }
}

}  // namespace

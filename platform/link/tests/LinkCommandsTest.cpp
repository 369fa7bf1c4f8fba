// Controller commands over the programming-port protocol on loopback TCP.
#include "platform/link/tests/LinkFixture.h"

namespace {

using LinkCommands = LinkFixture;

// The last settings given to an open stay in force even when that open failed: the final command
// gives 12 as well, instead of reaching the server at the port that worked before.
TEST_F(LinkCommands, OpenAndCloseTheProgramPort) {
  tagSocketInfo socket;
  socket.nPort = server.GetTcpPort();
  EXPECT_EQ(CCommunicater::OpenCPPCommunicatPort(&socket), 1);
  EXPECT_EQ(CCommunicater::CloseCPPCommunicatPort(), 1);
  // A command after the close opens the port again by itself.
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);

  socket.nPort = 1;  // nothing listens there: "Connect to server failure"
  EXPECT_EQ(CCommunicater::OpenCPPCommunicatPort(&socket), 12);
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 12);
}

// Two commands succeed and two fail, yet only two messages are expected: the link reports a change
// of state, not the outcome of each command.
TEST_F(LinkCommands, TheLinkReportsWhenTheControllerIsReachedOrLostOnceEach) {
  // This test counts link status messages, so the collector is told to keep them; tests that leave
  // the flag alone count other messages only.
  collector.linkStatus = true;
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0), 1);
  server.Stop();
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 12);
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 12);
  Drain();
  // An assertion, because the lines below index both entries.
  ASSERT_EQ(collector.seen.size(), 2u);
  EXPECT_EQ(collector.seen[0].message, WM_LINK_STATUS);
  EXPECT_EQ(collector.seen[0].wParam, 160);
  EXPECT_EQ(collector.seen[0].lParam, 161);  // "Connected"
  EXPECT_EQ(collector.seen[1].lParam, 162);  // "Unconnected"
}

// Opening returns 1 as soon as the port is open, but "Connected" waits for the first answer. A
// failed open, in contrast, reports "Unconnected" by itself, with no command sent.
TEST_F(LinkCommands, AnOpenedPortIsNotYetConnectedAndOneThatFailsIsUnconnected) {
  collector.linkStatus = true;
  tagSocketInfo socket;
  socket.nPort = server.GetTcpPort();
  EXPECT_EQ(CCommunicater::OpenCPPCommunicatPort(&socket), 1);
  Drain();
  EXPECT_TRUE(collector.seen.empty());  // nothing answered yet
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);
  socket.nPort = 1;  // nothing listens there
  EXPECT_EQ(CCommunicater::OpenCPPCommunicatPort(&socket), 12);
  Drain();
  ASSERT_EQ(collector.seen.size(), 2u);
  EXPECT_EQ(collector.seen[0].lParam, 161);  // "Connected" after the answered command
  EXPECT_EQ(collector.seen[1].lParam, 162);  // "Unconnected"
}

TEST_F(LinkCommands, EverySingleCommandReachesTheControllerOperation) {
  const struct {
    int command;
    const char* operation;
  } cases[] = {
      {CMD_UNFORCE_ALL, "UnforceAll"},
      {CMD_CLEAR_ELEM_VALUES, "ClearElementValues"},
      {CMD_CLEAR_POWEROFF_DATA, "ClearPowerOffData"},
      {CMD_CLEAR_PROGRAM, "ClearProgram"},
      {CMD_RESTORE_DEFAULT_CONFIG, "RestoreDefaultConfig"},
      {CMD_CLEAR_DATABLOCK, "ClearDataBlock"},
      {CMD_FORMAT_PLC, "Format"},
      {CMD_RUN, "Run"},
      {CMD_STOP, "Stop"},
      {CMD_RESET, "Reset"},
      {CMD_ENTER_ONLINE_EDIT, "EnterOnlineEdit"},
      {CMD_SOLIDIFY, "Solidify"},
      {CMD_EXIT_ONLINE_EDIT, "ExitOnlineEdit"},
      {CMD_CLEAR_PLC_ERROR, "ClearPlcError"},
      {CMD_DISABLE_UPLOAD, "DisableUpload"},
      {CMD_ENABLE_UPLOAD, "EnableUpload"},
      {CMD_CLEAR_DRIVE_ERROR, "ClearDriveError"},
      {CMD_FORMAT_CARD, "FormatCard"},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so that the size check below proves the command ran exactly one
    // operation, neither none nor two.
    controller.calls.clear();
    EXPECT_EQ(CCommunicater::SingleCommand(c.command, nullptr, 1, 0), 1) << c.command;
    ASSERT_EQ(controller.calls.size(), 1u) << c.command;
    EXPECT_EQ(controller.calls[0], c.operation);
  }
  // A code the controller does not know is an error, not a silent success.
  EXPECT_EQ(CCommunicater::SingleCommand(99, nullptr, 1, 0), 2);
}

// The refusal has its own result, 7, apart from the 2 of an unknown command, and the refused
// command must leave the controller stopped.
TEST_F(LinkCommands, RunRefusedByTheModeSwitchGivesResultSeven) {
  controller.runSwitch = false;
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 7);
  EXPECT_FALSE(controller.running);
}

// Neighbouring single fields hold different values, so a swapped pair or a record read one field
// too early or late fails at the field concerned.
TEST_F(LinkCommands, InformationRecordArrivesFieldByField) {
  // A reference: the assignments below change the very record the simulated controller answers
  // with.
  tagSimInfo& s = controller.info;
  s.typeId = 12, s.variant = 3, s.version = 0x8105, s.capacity = 16, s.systemError = 4;
  s.executionError = 62, s.batteryVoltage = 36, s.scanCurrent = 2, s.scanMinimum = 1;
  s.scanMaximum = 9, s.runState = 1, s.batteryState = 2, s.reserved1 = 0x1234;
  s.localOutputs = 10, s.localInputs = 14, s.expansionOutputs = 16, s.expansionInputs = 8;
  // The last slot is filled and the ones before it are zero, which shows that all eight words
  // cross and that zeros do not end the list. The four communication modules are tested the same
  // way.
  s.expansionModules = {0x1A13, 0xE123, 0, 0, 0, 0, 0, 0xFFFF};
  s.analogOutputs = 1, s.analogInputs = 2, s.port1 = 0x0125;
  s.commModules = {0x2211, 0, 0, 0xFFFF};
  // The four bytes of the address differ from one another, so a wrong byte or word order cannot go
  // unnoticed.
  s.port2 = 0x0013, s.port3 = 0x0007, s.ipAddress = 0xC0A80164, s.reserved2 = 5;
  // The last character takes more than one byte in UTF-8; a length counted in characters would cut
  // the text short.
  s.uid = wxString::FromUTF8("HX5E-0001-Ω");

  tagZRDInfo info;
  ASSERT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1);
  EXPECT_EQ(info.nType, 12);
  EXPECT_EQ(info.nVariant, 3);
  EXPECT_EQ(info.nVersion, 0x8105);
  EXPECT_EQ(info.nCapacity, 16);
  EXPECT_EQ(info.nSystemError, 4);
  EXPECT_EQ(info.nExecutionError, 62);
  EXPECT_EQ(info.nBatteryVoltage, 36);
  EXPECT_EQ(info.nScanCurrent, 2);
  EXPECT_EQ(info.nScanMinimum, 1);
  EXPECT_EQ(info.nScanMaximum, 9);
  EXPECT_EQ(info.nRunState, 1);
  EXPECT_EQ(info.nBatteryState, 2);
  EXPECT_EQ(info.nReserved, 0x1234);
  EXPECT_EQ(info.nLocalOutputs, 10);
  EXPECT_EQ(info.nLocalInputs, 14);
  EXPECT_EQ(info.nExpansionOutputs, 16);
  EXPECT_EQ(info.nExpansionInputs, 8);
  const uint16_t expansion[8] = {0x1A13, 0xE123, 0, 0, 0, 0, 0, 0xFFFF};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(info.expansionModules[i], expansion[i]) << i;
  EXPECT_EQ(info.nAnalogOutputs, 1);
  EXPECT_EQ(info.nAnalogInputs, 2);
  EXPECT_EQ(info.nPort1, 0x0125);
  const uint16_t comm[4] = {0x2211, 0, 0, 0xFFFF};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(info.commModules[i], comm[i]) << i;
  EXPECT_EQ(info.nPort2, 0x0013);
  EXPECT_EQ(info.nPort3, 0x0007);
  EXPECT_EQ(info.nIpAddress, 0xC0A80164u);
  EXPECT_EQ(info.nReserved2, 5);
  EXPECT_EQ(info.strUid, wxString::FromUTF8("HX5E-0001-Ω"));
}

// Reading and setting are checked separately against the controller's own clock. Setting and then
// reading back could hide the same mistake made in both directions. The six values differ within
// each set, so exchanged fields show.
TEST_F(LinkCommands, ClockIsReadAndSetWordByWord) {
  tagZRDTime time;
  ASSERT_EQ(CCommunicater::GetZRDClock(&time, 1, 0), 1);
  EXPECT_EQ(time.nYear, 2026);
  EXPECT_EQ(time.nMonth, 12);
  EXPECT_EQ(time.nDay, 17);
  EXPECT_EQ(time.nHour, 9);
  EXPECT_EQ(time.nMinute, 30);
  EXPECT_EQ(time.nSecond, 5);

  const tagZRDTime set{2027, 1, 2, 3, 4, 59};
  ASSERT_EQ(CCommunicater::SetZRDClock(set, 1, 0), 1);
  EXPECT_EQ(controller.clock.year, 2027);
  EXPECT_EQ(controller.clock.month, 1);
  EXPECT_EQ(controller.clock.day, 2);
  EXPECT_EQ(controller.clock.hour, 3);
  EXPECT_EQ(controller.clock.minute, 4);
  EXPECT_EQ(controller.clock.second, 59);
}

TEST_F(LinkCommands, StateScanTimeByteOrderChecksumAndRegistersAreRead) {
  controller.running = true;
  // -1 is no state the controller reports, so a call that returned 1 without filling the variable
  // would fail; 0xFF serves the byte order below in the same way.
  int state = -1;
  ASSERT_EQ(CCommunicater::GetZRDState(&state, nullptr, 1, 0), 1);
  EXPECT_EQ(state, 1);

  tagScanTime scan;
  ASSERT_EQ(CCommunicater::GetZRDScanTime(nullptr, 1, 1, &scan), 1);
  EXPECT_EQ(scan.nMicroseconds, 1250u);

  uint8_t order = 0xFF;
  ASSERT_EQ(CCommunicater::GetZRDEndianState(&order, 1, 0), 1);
  EXPECT_EQ(order, 0);  // big-endian words: high word first

  tagProgramCheck check;
  ASSERT_EQ(CCommunicater::ProgramValidate(&check, CMD_PROGRAM_VALIDATE, 1, 0), 1);
  EXPECT_EQ(check.nChecksum, 0xBEEF);

  std::vector<uint16_t> words;
  ASSERT_EQ(CCommunicater::ReadSeriesWordElem("D100", 3, &words, 1, 0), 1);
  // D100, D101 and D102 hold 1100, 1101 and 1102, so a wrong start or step shows in the values.
  EXPECT_EQ(words, (std::vector<uint16_t>{1100, 1101, 1102}));
  // An element name the read does not accept gives 2, an error result, not an empty success.
  EXPECT_EQ(CCommunicater::ReadSeriesWordElem("Q1", 3, &words, 1, 0), 2);
}

// In these overloads the returned 1 says only that the request was taken. The value itself comes
// later in lParam of a message, and the messages come in the order of the requests.
TEST_F(LinkCommands, AskedStateAndScanTimeArriveAsMessages) {
  controller.running = false;
  EXPECT_EQ(CCommunicater::GetZRDState(&collector, 0, 1), 1);
  EXPECT_EQ(CCommunicater::GetZRDScanTime(&collector, 0, 1), 1);
  Drain();
  ASSERT_EQ(collector.seen.size(), 2u);
  EXPECT_EQ(collector.seen[0].message, WM_PLC_STATE_CHANGED);
  EXPECT_EQ(collector.seen[0].lParam, 0);
  EXPECT_EQ(collector.seen[1].message, WM_SCAN_TIME);
  EXPECT_EQ(collector.seen[1].lParam, 1250);
}

TEST_F(LinkCommands, CardTransfersReportTheControllersOutcome) {
  tagTFCardRetVal outcome;
  // The call's result and the card outcome are separate: the exchange succeeds with 1 while
  // nOutcome carries the controller's -3, sign kept. A caller has to look at both.
  controller.cardOutcome = -3;
  ASSERT_EQ(CCommunicater::SendCardDataToPlc(&outcome, 1, 0), 1);
  EXPECT_EQ(outcome.nOutcome, -3);
  // A different outcome for the second direction, so that the -3 left in the same record cannot
  // pass for a new answer.
  controller.cardOutcome = 1;
  ASSERT_EQ(CCommunicater::SendPlcDataToCard(&outcome, 1, 0), 1);
  EXPECT_EQ(outcome.nOutcome, 1);
}

}  // namespace

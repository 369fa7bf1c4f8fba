// The programming-port link setting against the simulated controller on a
// pseudo-terminal.
#include "linksettings/logic/ProgramPortSetting.h"
#include "linksettings/tests/SerialLinkFixture.h"

namespace {

// The question Apply asks before anything else, and only when both ports are to be set.
const wxString kConfirm = "The baud rate of the PLC serial port will be changed too. Continue?";

// Makes a new setting for each Apply, while the record belongs to the fixture and shows what was
// written. `statusLine` logs each showing and hiding of the status line.
class ProgramPortSetting : public SerialLinkFixture {
 protected:
  bool Apply(const wxString& entry, int radio, bool bothPorts) {
    CProgramPortSetting setting(&status, [this](bool shown) { statusLine.push_back(shown); });
    return setting.Apply(entry, radio, bothPorts, &record);
  }
  tagSerialInfo record;
  std::vector<bool> statusLine;
};

// Radio 0 makes 9600 the target. TryLink posts a state only when the controller does not take the
// baud, so the single 162 belongs to the first attempt.
TEST_F(ProgramPortSetting, SwitchesAControllerAt19200To9600OnTheSecondAttempt) {
  StartController(19200);
  const wxString entry = TerminalEntry();
  ASSERT_FALSE(entry.empty());
  ui.QueueAnswer(IDYES);
  ASSERT_TRUE(Apply(entry, 0, true));
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{
                                kConfirm, "The PC serial port and the PLC serial port were set successfully."}));
  // The first attempt (PC at 9600) met silence; the second (PC at 19200) was answered.
  EXPECT_EQ(Drain(), (std::vector<long>{162}));
  EXPECT_EQ(record.nPort, g_fCommPortNumber(entry));
  EXPECT_EQ(record.nBaud, 9600);
  // Shown once and hidden once around the whole search, not for each attempt.
  EXPECT_EQ(statusLine, (std::vector<bool>{true, false}));
  // Asks the controller itself, since the record alone would not prove that its port had switched.
  EXPECT_TRUE(AnswersAt(9600));
  EXPECT_FALSE(AnswersAt(19200));
}

// The attempts run at 9600, 19200 and 115200. The port opens each time but the controller stays
// silent, so there are three 162 messages, and the final text blames the PLC and not the PC port.
TEST_F(ProgramPortSetting, ThreeSilentAttemptsReportThePlcAndKeepTheRecord) {
  StartController(57600);  // a speed none of the attempts uses
  ui.QueueAnswer(IDYES);
  const tagSerialInfo before = record;
  EXPECT_FALSE(Apply(TerminalEntry(), 0, true));
  EXPECT_EQ(MessageTexts().back(), "Setting the PLC serial port failed, please check the connection to the PLC.");
  EXPECT_EQ(Drain(), (std::vector<long>{162, 162, 162}));
  EXPECT_EQ(record.nPort, before.nPort);
  EXPECT_EQ(record.nBaud, before.nBaud);
}

// Opening the port at 9600 is all this needs, so the first attempt succeeds even though the
// controller runs at another speed.
TEST_F(ProgramPortSetting, OnlyThePcPortIsSetWhenThePlcIsLeftAlone) {
  StartController(19200);
  ASSERT_TRUE(Apply(TerminalEntry(), 0, false));
  // No question and no controller traffic: the controller still runs at 19200.
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{"The PC serial port was set successfully."}));
  EXPECT_EQ(record.nBaud, 9600);
  EXPECT_TRUE(AnswersAt(19200));
}

TEST_F(ProgramPortSetting, AVanishedPortCannotBeOpened) {
  StartController(9600);
  const wxString entry = TerminalEntry();
  server.Stop();
  // All three attempts fail to open the port, yet the user sees one message, because Apply reports
  // only after the last of them.
  EXPECT_FALSE(Apply(entry, 0, false));
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{
                                "Setting PC serial port failed, please check if the PC serial port is in use or damaged."}));
}

// Each row is stopped by a different check, before any port is touched. The declined row has a
// valid port and radio, so only the answer can stop it.
TEST_F(ProgramPortSetting, RefusedFormsChangeNothing) {
  StartController(9600);
  const wxString entry = TerminalEntry();
  const struct {
    const char* name;
    wxString entry;
    int radio;
    bool bothPorts;
    int answer;  // to the question, when asked
    std::vector<wxString> messages;
  } cases[] = {
      {"empty port", "", 1, false, 0, {"Select a serial port connected to the PLC"}},
      {"declined question", entry, 1, true, IDNO, {kConfirm}},
      {"no baud", entry, -1, false, 0, {"Please select baud rate"}},
  };
  for (const auto& c : cases) {
    ScriptedUserInteraction script;
    // 0 stands for no question expected, so no answer is queued for that row.
    if (c.answer) script.QueueAnswer(c.answer);
    record = tagSerialInfo{};
    EXPECT_FALSE(Apply(c.entry, c.radio, c.bothPorts)) << c.name;
    std::vector<wxString> texts;
    for (const auto& m : script.Messages()) texts.push_back(m.text);
    EXPECT_EQ(texts, c.messages) << c.name;
    // 1 and 9600 are the values of a fresh record. The rows with a radio ask for 19200, so a baud
    // written too early would show.
    EXPECT_EQ(record.nPort, 1) << c.name;
    EXPECT_EQ(record.nBaud, 9600) << c.name;
  }
  EXPECT_TRUE(Drain().empty());
  EXPECT_TRUE(AnswersAt(9600));  // the controller kept its speed
}

// Ports match by their whole number, not by text. A listed port keeps its place even when its baud
// has no radio; an unlisted one loses its baud too, so port 2 at 9600 starts as the first port at
// 19200.
TEST(ProgramPortStart, FollowsTheRecordOrFallsBackToTheFirstPortAt19200) {
  const std::vector<wxString> ports = {"COM1 (/dev/ttyS0)", "COM4 (/dev/ttyUSB0)", "COM12 (/run/plcsim-tty)"};
  const struct {
    int port;
    int baud;
    int index;
    int radio;
  } cases[] = {
      {4, 9600, 1, 0}, {12, 19200, 2, 1}, {4, 115200, 1, 2},
      {4, 38400, 1, -1},  // a baud without a radio selects none
      {2, 9600, 0, 1},    // not listed: first port, 19200
      {41, 9600, 0, 1},   // "COM4" must not match "COM41"
  };
  for (const auto& c : cases) {
    tagSerialInfo record;
    record.nPort = c.port;
    record.nBaud = c.baud;
    const tagProgramPortStart start = g_fProgramPortStart(ports, record);
    EXPECT_EQ(start.nPortIndex, c.index) << c.port << " " << c.baud;
    EXPECT_EQ(start.nBaudRadio, c.radio) << c.port << " " << c.baud;
  }
  // With no ports there is nothing to fall back to, so the index stays -1 and does not become 0.
  EXPECT_EQ(g_fProgramPortStart({}, tagSerialInfo{}).nPortIndex, -1);
}

}  // namespace

// The protocol choice of the serial link dialog, and the connection state a
// successful programming-port setting reports.
#include "linksettings/logic/CommConfigChoice.h"
#include "linksettings/tests/SerialLinkFixture.h"

namespace {

// The last two rows differ only in port0: without it the programming-port radio is disabled, while
// the buttons and the note stay those of the Modbus choice.
TEST(CommConfigView, RadiosButtonsAndNoteFollowTheChoiceAndTheModel) {
  const struct {
    int choice;
    bool port0;
    bool radioEnabled, modbus, programButton, modbusButton;
    int note;
  } cases[] = {
      {0, true, true, false, true, false, 62861},
      {1, true, true, true, false, true, 62860},
      {1, false, false, true, false, true, 62860},
  };
  for (const auto& c : cases) {
    const tagCommConfigView view = g_fCommConfigView(c.choice, c.port0);
    EXPECT_EQ(view.bProgramPortRadioEnabled, c.radioEnabled) << c.choice << c.port0;
    EXPECT_EQ(view.bModbusChosen, c.modbus) << c.choice << c.port0;
    EXPECT_EQ(view.bProgramPortButtonEnabled, c.programButton) << c.choice << c.port0;
    EXPECT_EQ(view.bModbusButtonEnabled, c.modbusButton) << c.choice << c.port0;
    EXPECT_EQ(view.nNoteId, c.note) << c.choice << c.port0;
  }
}

using OpenSetProgramPort = SerialLinkFixture;

// Drain lists the messages in the order they were posted: 161 for the open that succeeded, then
// 162 for the one tried after the terminal had gone.
TEST_F(OpenSetProgramPort, ReportsConnectedOnlyWhenThePortOpened) {
  StartController(9600);
  tagSerialInfo record;
  record.nPort = g_fCommPortNumber(TerminalEntry());
  CCommunicater::SetProtocal(0, 0);
  EXPECT_TRUE(g_fOpenSetProgramPort(record, &status));
  // Closed before the server stops, so the second call has to open the port anew instead of
  // finding it open.
  CCommunicater::CloseCPPCommunicatPort();
  server.Stop();
  EXPECT_FALSE(g_fOpenSetProgramPort(record, &status));
  EXPECT_EQ(Drain(), (std::vector<long>{161, 162}));
}

}  // namespace

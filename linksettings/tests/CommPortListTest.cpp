// The port lists: every serial device gets a COM name and keeps it.
#include "linksettings/tests/SerialLinkFixture.h"

namespace {

using CommPortList = SerialLinkFixture;

TEST_F(CommPortList, ARestartedSimulatorKeepsItsComName) {
  StartController(9600);
  const wxString first = TerminalEntry();
  ASSERT_TRUE(first.StartsWith("COM")) << first;
  server.Stop();
  EXPECT_EQ(TerminalEntry(), "");  // gone with its terminal
  StartController(9600);
  EXPECT_EQ(TerminalEntry(), first);
}

TEST_F(CommPortList, ANewDeviceTakesTheLowestFreeNumber) {
  // COM1 is taken by a stored device.
  CResourceCenter::m_pSimpleDatas->Write(wxString("LinkComDevice1"), wxString("/dev/null"));
  StartController(9600);
  const int number = g_fCommPortNumber(TerminalEntry());
  ASSERT_GT(number, 1);
  wxString stored;
  ASSERT_TRUE(CResourceCenter::m_pSimpleDatas->Read(wxString::Format("LinkComDevice%d", number), &stored));
  EXPECT_EQ(stored, TerminalLink());
}

TEST(CommPortNumber, IsTheNumberAfterTheFirstThreeCharacters) {
  const struct {
    const char* entry;
    int number;
  } cases[] = {{"COM3 (/dev/ttyS2)", 3}, {"COM12", 12}, {"COM", 0}, {"", 0}, {"COMx (/dev/x)", 0}};
  for (const auto& c : cases) EXPECT_EQ(g_fCommPortNumber(c.entry), c.number) << c.entry;
}

}  // namespace

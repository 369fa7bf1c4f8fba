// The serial Modbus link against a plain Modbus RTU device (pymodbus) behind
// a pseudo-terminal that socat joins to it.
#include "linksettings/logic/ModbusSetting.h"
#include "linksettings/tests/SerialLinkFixture.h"
#include "platform/base/testing/ChildProgram.h"
#include "platform/link/CommandResultLine.h"
#include "platform/link/ModbusRegisterRead.h"

namespace {

bool HavePeerTools() {
  return system("command -v socat >/dev/null && /usr/bin/python3 -c 'import pymodbus.server, serial_asyncio' "
                "2>/dev/null") == 0;
}

using ModbusPeer = SerialLinkFixture;

TEST_F(ModbusPeer, ReadsDRegistersOfAPlainModbusDeviceAndAWrongStationTimesOut) {
  if (!HavePeerTools()) GTEST_SKIP() << "socat or python3-pymodbus missing (scripts/setup.sh installs them)";
  // The device takes RTU frames on a TCP port; socat carries the bytes of a
  // pseudo-terminal there.
  ChildProgram peer({"/usr/bin/python3", VV_MODBUS_PEER_SCRIPT});
  std::string ready;
  ASSERT_TRUE(peer.WaitFor("ready", &ready));
  const std::string port = ready.substr(ready.find(' ') + 1, ready.find_last_not_of("\r\n") - ready.find(' '));
  const std::string master = (folder.path() / "master").string();
  ChildProgram socat({"socat", "-d", "-d", "pty,raw,echo=0,link=" + master, "tcp:127.0.0.1:" + port});
  ASSERT_TRUE(socat.WaitFor("starting data transfer loop"));
  CResourceCenter::m_pSimpleDatas->Write(wxString("LinkComDevice7"), wxString::FromUTF8(master));

  // The defaults: 19200, even parity, 8 data bits, 1 stop bit, station 1.
  std::vector<wxString> ports;
  CCommunicater::GetCommPort(ports);
  tagModbusSerialInfo line;
  line.nPort = 7;
  tagModbusForm form = g_fModbusDefaults(line, ports, true);
  ASSERT_GE(form.nPortIndex, 0);
  form.nTimeout = 300;
  int changed = 0;
  ASSERT_TRUE(g_fApplyModbusForm(form, ports, &line, &changed));
  ASSERT_EQ(changed, 1);
  EXPECT_EQ(line.nBaud, 19200);
  EXPECT_EQ(line.nParity, 2);
  EXPECT_EQ(line.nStation, 1);

  std::vector<uint16_t> words;
  ASSERT_EQ(g_fReadModbusDWords(line, 2, 3, &words), RESULT_OK);
  EXPECT_EQ(words, (std::vector<uint16_t>{1022, 1033, 1044}));

  line.nStation = 2;
  line.nRetries = 0;
  words.clear();
  const long result = g_fReadModbusDWords(line, 0, 1, &words);
  EXPECT_EQ(g_fCommandResultCode(result), "W2003");
  EXPECT_TRUE(words.empty());
}

}  // namespace

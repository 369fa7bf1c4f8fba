// plcsim's command line: values are taken as typed or refused with a message
// naming the option, never turned into another port, speed or fault.
#include <gtest/gtest.h>

#include "platform/base/testing/TempFolder.h"
#include "platform/link/sim/server/PlcSimArguments.h"

namespace {

// Feeds argument lists, without a program name, to plcsim's parser and checks the filled
// tagPlcSimArguments or the exact refusal text. The last test carries the parsed server options on
// into g_fPlcSimPlaceLines, which also takes the search port and terminal actually in use and
// words them for the user. A true result from the parser means the structure can be read; a false
// one means the error text explains why not.
TEST(PlcSimArguments, WellFormedValuesAreTakenAsTyped) {
  tagPlcSimArguments a;
  wxString error;
  // Many values sit on the edge of their range: ports -1, 0 and 65535, variant 12, delay 60000,
  // report type 255. The empty text after --pty counts as a value, unlike a --pty with nothing
  // behind it, which is refused.
  ASSERT_TRUE(g_fParsePlcSimArguments({"--series", "hx5s", "--variant", "12", "--tcp-port", "0", "--modbus-port",
                                       "-1", "--rtu-udp-port", "65535", "--baud", "76800", "--delay", "60000",
                                       "--report-type", "255", "--drop", "3", "--pty", "", "--usb-socket", "/tmp/u"},
                                      &a, &error))
      << error;
  // The series is accepted in lower case and kept in upper case.
  EXPECT_EQ(a.strSeries, "HX5S");
  EXPECT_EQ(a.nVariant, 12);
  EXPECT_EQ(a.server.nTcpPort, 0);
  EXPECT_EQ(a.server.nModbusTcpPort, -1);
  EXPECT_EQ(a.server.nModbusRtuUdpPort, 65535);
  EXPECT_EQ(a.server.nModbusUdpPort, 5022);  // untouched default
  EXPECT_EQ(a.server.nPtyBaud, 76800);
  EXPECT_EQ(a.nDelayMs, 60000);
  EXPECT_EQ(a.nReportType, 255);
  EXPECT_EQ(a.nDropAnswer, 3);
  EXPECT_TRUE(a.server.strPtyLink.empty());
  EXPECT_EQ(a.server.strUsbSocket, "/tmp/u");
  EXPECT_FALSE(a.bHelp);
  EXPECT_FALSE(a.server.bootLoader.bModeSwitchTM);
  EXPECT_EQ(a.server.bootLoader.nModelBits, 0x01);  // the series' bit in the firmware identification
}

TEST(PlcSimArguments, TheModeSwitchStandsAtTMOnlyWhenAsked) {
  tagPlcSimArguments a;
  wxString error;
  ASSERT_TRUE(g_fParsePlcSimArguments({"--switch-tm"}, &a, &error)) << error;
  EXPECT_TRUE(a.server.bootLoader.bModeSwitchTM);
  EXPECT_EQ(a.server.bootLoader.nModelBits, 0x02);  // HX5E, the default series
  // The usage text is kept apart from the parser, so this ties the two together for the option.
  EXPECT_NE(std::string(g_kPlcSimUsage).find("--switch-tm"), std::string::npos);
}

TEST(PlcSimArguments, BadValuesAreRefusedWithTheOptionNamed) {
  // The cases keep three refusals apart: a bad value, a missing value and an unknown option. A
  // number must use up the whole text, so "50x" fails, and 99999999999, too big for 32 bits, must
  // not wrap round into a valid port. Speeds come from a list rather than a range, so 12345 is
  // refused although it lies between two valid ones. "--tcp" is not taken as short for --tcp-port.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--tcp-port", ""}, "--tcp-port takes a whole number from -1 to 65535, not \"\""},
      {{"--tcp-port", "70000"}, "--tcp-port takes a whole number from -1 to 65535, not \"70000\""},
      {{"--modbus-port", "-5"}, "--modbus-port takes a whole number from -1 to 65535, not \"-5\""},
      {{"--search-port", "99999999999"}, "--search-port takes a whole number from -1 to 65535, not \"99999999999\""},
      {{"--rtu-tcp-port", "50x"}, "--rtu-tcp-port takes a whole number from -1 to 65535, not \"50x\""},
      {{"--variant", "0"}, "--variant takes a whole number from 1 to 12, not \"0\""},
      {{"--variant", "13"}, "--variant takes a whole number from 1 to 12, not \"13\""},
      {{"--baud", "abc"},
       "--baud takes a controller speed (1200, 2400, 4800, 9600, 19200, 38400, 57600, 76800 or 115200), not \"abc\""},
      {{"--baud", "-9600"},
       "--baud takes a controller speed (1200, 2400, 4800, 9600, 19200, 38400, 57600, 76800 or 115200), not \"-9600\""},
      {{"--baud", "12345"},
       "--baud takes a controller speed (1200, 2400, 4800, 9600, 19200, 38400, 57600, 76800 or 115200), not \"12345\""},
      {{"--baud"}, "--baud needs a value"},
      {{"--delay", "-1"}, "--delay takes a whole number from 0 to 60000, not \"-1\""},
      {{"--delay", "100000000"}, "--delay takes a whole number from 0 to 60000, not \"100000000\""},
      {{"--drop", "-2"}, "--drop takes a whole number from 0 to 2147483647, not \"-2\""},
      {{"--corrupt", "one"}, "--corrupt takes a whole number from 0 to 2147483647, not \"one\""},
      {{"--report-type", "256"}, "--report-type takes a whole number from 0 to 255, not \"256\""},
      {{"--drop"}, "--drop needs a value"},
      {{"--pty"}, "--pty needs a value"},
      {{"--series"}, "--series needs a value"},
      {{"--tcp"}, "unknown option --tcp"},
      {{"5020"}, "unknown option 5020"},
  };
  for (const auto& c : cases) {
    // Fresh objects for each case, so a message left from the previous one cannot pass for this
    // one's.
    tagPlcSimArguments a;
    wxString error;
    EXPECT_FALSE(g_fParsePlcSimArguments(c.args, &a, &error)) << c.args[0];
    EXPECT_EQ(error, c.error);
  }
}

TEST(PlcSimArguments, HelpIsAskedForByEitherSpelling) {
  for (const char* spelling : {"--help", "-h"}) {
    tagPlcSimArguments a;
    wxString error;
    // Help does not end in a refusal: the parser still returns true with the other options
    // present, so a caller has to look at bHelp itself.
    ASSERT_TRUE(g_fParsePlcSimArguments({"--tcp-port", "0", spelling}, &a, &error));
    EXPECT_TRUE(a.bHelp);
  }
}

// The program finds a search port, socket and terminal at their default
// places by itself; elsewhere plcsim says which setting names them.
TEST(PlcSimArguments, PlacesElsewhereNameTheSettingThatFindsThem) {
  // Has to exist before the first parse and outlive the last check, since the default socket and
  // terminal link are expected inside this folder.
  ScopedRuntimeFolder runtime;
  const wxString folder = wxString::FromUTF8(runtime.folder().str());
  tagPlcSimArguments a;
  wxString error;
  ASSERT_TRUE(g_fParsePlcSimArguments({}, &a, &error));
  // The search port and the terminal are handed in separately from the options. Port 5005 and both
  // paths are the default places, so no line names a setting.
  EXPECT_EQ(g_fPlcSimPlaceLines(a.server, 5005, "/dev/pts/7"),
            (std::vector<wxString>{"device search: UDP 127.255.255.255:5005",
                                   "USB backend socket: " + folder + "/plcsim-usb.sock",
                                   "serial programming port: " + folder + "/plcsim-tty -> /dev/pts/7 at 9600 baud"}));
  // The link has another name here but stays in the runtime folder, and its line still names no
  // setting. The empty socket path and the search port -1 each leave their line out, so one line
  // remains.
  ASSERT_TRUE(g_fParsePlcSimArguments({"--pty", (folder + "/plcsim-second").utf8_string(), "--baud", "19200",
                                       "--usb-socket", ""},
                                      &a, &error));
  EXPECT_EQ(g_fPlcSimPlaceLines(a.server, -1, "/dev/pts/8"),
            (std::vector<wxString>{"serial programming port: " + folder +
                                   "/plcsim-second -> /dev/pts/8 at 19200 baud"}));
  // The same structure still holds 19200 baud from the parse before, yet 9600 is expected below:
  // each parse starts again from the defaults instead of adding to what it finds.
  ASSERT_TRUE(g_fParsePlcSimArguments({"--pty", "/srv/tty-a", "--usb-socket", "/srv/usb.sock"}, &a, &error));
  // With all three places elsewhere, each line names its setting. 27105 differs from the default
  // 5005, and both paths lie outside the runtime folder.
  EXPECT_EQ(g_fPlcSimPlaceLines(a.server, 27105, "/dev/pts/9"),
            (std::vector<wxString>{
                "device search: UDP 127.255.255.255:27105 (name it in the setting LinkSearchPort)",
                "USB backend socket: /srv/usb.sock (name it in the setting LinkUsbSimSocket)",
                "serial programming port: /srv/tty-a -> /dev/pts/9 at 9600 baud (name it in a setting "
                "LinkComDevice<n> for port COMn)"}));
  // No terminal was made: nothing to say about it.
  EXPECT_EQ(g_fPlcSimPlaceLines(a.server, -1, "").size(), 1u);
}

}  // namespace

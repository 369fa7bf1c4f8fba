/*
 * Turns plcsim's argument list into the settings the simulator is started with, and words the
 * lines that tell a user where it can be reached. Parsing starts from a full set of defaults and
 * walks the list once, with two small helpers that fetch an option's value and move the shared
 * index past it. The first bad option ends the walk with one message. The place lines are made
 * separately, from the options and from the port and terminal device given by the caller.
 */
#include "platform/link/sim/server/PlcSimArguments.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "platform/base/WholeNumberText.h"
#include "platform/link/DeviceSearch.h"
#include "platform/link/SimulatorPaths.h"

// The header's extern declaration gives this constant external linkage; a const pointer defined
// without it would be private to this source. The defaults, ranges and speeds quoted here are
// written out again in the parser, so change both together.
const char* const g_kPlcSimUsage =
    "usage: plcsim [options]\n"
    "  --series HX5|HX5E|HX5S   controller series (default HX5E)\n"
    "  --variant N              main-unit variant code 1..12 (default 1)\n"
    "  --tcp-port N             programming port over TCP on 127.0.0.1 (default 5020; 0 any free port;\n"
    "                           -1 none)\n"
    "  --modbus-port N          Modbus TCP on 127.0.0.1 (default 5021; 0 any free port; -1 none)\n"
    "  --modbus-udp-port N      Modbus TCP frames over UDP (default 5022; 0 any free port; -1 none)\n"
    "  --rtu-tcp-port N         Modbus RTU frames over TCP (default 5023; 0 any free port; -1 none)\n"
    "  --rtu-udp-port N         Modbus RTU frames over UDP (default 5024; 0 any free port; -1 none)\n"
    "  --search-port N          device search responder on 127.255.255.255, shared with other\n"
    "                           simulators on this machine (default 5005; 0 any free port; -1 none)\n"
    "  --usb-socket PATH        local socket standing in for the USB device (default\n"
    "                           $XDG_RUNTIME_DIR/plcsim-usb.sock, else /tmp/plcsim-usb.sock; \"\" none);\n"
    "                           removed at exit\n"
    "  --pty PATH               stable name of the serial terminal (default $XDG_RUNTIME_DIR/plcsim-tty,\n"
    "                           else /tmp/plcsim-tty; \"\" none); removed at exit\n"
    "  --pty-modbus             the terminal speaks Modbus RTU (station 1)\n"
    "  --modem                  the terminal is a modem: AT commands, the protocol after ATD connects\n"
    "  --switch-tm              the mode switch stands at TM: the boot loader takes firmware updates\n"
    "                           (without it the identification reports another state)\n"
    "  --baud N                 the controller's serial speed: 1200, 2400, 4800, 9600 (default), 19200,\n"
    "                           38400, 57600, 76800 or 115200\n"
    "  --drop N                 swallow the N-th answer (1 the first; 0 none)\n"
    "  --corrupt N              send the N-th answer with a wrong checksum (1 the first; 0 none)\n"
    "  --delay MS               hold every answer MS milliseconds (0..60000)\n"
    "  --refuse-password        every password proof counts as wrong\n"
    "  --report-type N          report type id N (0..255) in the information record\n"
    "  --shorten N              send the N-th answer one payload byte short (1 the first; 0 none)\n"
    "  --help, -h               this text\n";

namespace {

// Both ends are allowed values: {1, 12} accepts 1 and 12 and refuses 0 and 13.
struct tagRange {
  int low;
  int high;
};

// Reads the argument after the option as a number and leaves `*i` on it, so the caller's loop
// steps on to the next option. `*value` is written only on success, so a refused number leaves the
// default standing.
bool TakeNumber(const std::vector<std::string>& args, std::size_t* i, tagRange range, int* value,
                wxString* error) {
  // Bound before the index moves, so the range message below still names the option and not its
  // value.
  const std::string& option = args[*i];
  if (*i + 1 >= args.size()) {
    *error = wxString::Format("%s needs a value", option);
    return false;
  }
  // The next argument is taken whatever it begins with, which is what lets "--tcp-port -1" work.
  const std::string& text = args[++*i];
  const std::optional<int> number = g_fWholeNumber(text);
  if (!number || *number < range.low || *number > range.high) {
    *error = wxString::Format("%s takes a whole number from %d to %d, not \"%s\"", option, range.low,
                              range.high, wxString::FromUTF8(text));
    return false;
  }
  *value = *number;
  return true;
}

// Checks only that a value is present. An empty argument counts as one, and that is how "--pty"
// and "--usb-socket" are switched off.
bool TakeText(const std::vector<std::string>& args, std::size_t* i, wxString* value, wxString* error) {
  if (*i + 1 >= args.size()) {
    *error = wxString::Format("%s needs a value", args[*i]);
    return false;
  }
  *value = wxString::FromUTF8(args[++*i]);
  return true;
}

}  // namespace

// Options may come in any order, and a repeated one overwrites the earlier value. On failure `out`
// keeps the defaults plus whatever was read before the bad option, so it is no complete result
// then.
bool g_fParsePlcSimArguments(const std::vector<std::string>& args, tagPlcSimArguments* out, wxString* error) {
  tagPlcSimArguments& a = *out;
  // Clears what an earlier parse left in `out`, flags included, since flags are only ever set
  // below.
  a = tagPlcSimArguments();
  a.server.nTcpPort = 5020;
  a.server.nModbusTcpPort = 5021;
  a.server.nModbusUdpPort = 5022;
  a.server.nModbusRtuTcpPort = 5023;
  a.server.nModbusRtuUdpPort = 5024;
  a.server.nSearchPort = kDefaultLinkSearchPort;
  a.server.strUsbSocket = g_fDefaultSimulatorUsbSocket();
  a.server.strPtyLink = g_fDefaultSimulatorTerminal();
  // -1 leaves a port unopened and 0 lets the system choose. The upper end matters because the
  // server narrows the port to 16 bits: 65536 would become 0.
  const tagRange port{-1, 65535};
  const tagRange count{0, INT_MAX};
  // The helpers advance `i` too: for "--tcp-port 6000 --modem" it goes from 0 to 1 inside
  // TakeNumber, then to 2 here.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& o = args[i];
    bool ok = true;
    if (o == "--series") {
      ok = TakeText(args, &i, &a.strSeries, error);
      a.strSeries.MakeUpper();
    } else if (o == "--variant") ok = TakeNumber(args, &i, {1, 12}, &a.nVariant, error);
    else if (o == "--tcp-port") ok = TakeNumber(args, &i, port, &a.server.nTcpPort, error);
    else if (o == "--modbus-port") ok = TakeNumber(args, &i, port, &a.server.nModbusTcpPort, error);
    else if (o == "--modbus-udp-port") ok = TakeNumber(args, &i, port, &a.server.nModbusUdpPort, error);
    else if (o == "--rtu-tcp-port") ok = TakeNumber(args, &i, port, &a.server.nModbusRtuTcpPort, error);
    else if (o == "--rtu-udp-port") ok = TakeNumber(args, &i, port, &a.server.nModbusRtuUdpPort, error);
    else if (o == "--search-port") ok = TakeNumber(args, &i, port, &a.server.nSearchPort, error);
    else if (o == "--usb-socket") ok = TakeText(args, &i, &a.server.strUsbSocket, error);
    else if (o == "--pty") ok = TakeText(args, &i, &a.server.strPtyLink, error);
    else if (o == "--pty-modbus") a.server.bPtyModbus = true;
    else if (o == "--modem") a.server.bPtyModem = true;
    else if (o == "--switch-tm") a.server.bootLoader.bModeSwitchTM = true;
    else if (o == "--baud") {
      // The speeds a controller's port has; the terminal could be set to
      // others, but no controller would answer there.
      static constexpr int kSpeeds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 76800, 115200};
      // Read as text because the allowed speeds are a list, not a range: 14400 lies between two of
      // them and is still refused.
      wxString text;
      ok = TakeText(args, &i, &text, error);
      const std::optional<int> speed = g_fWholeNumber(text.utf8_string());
      // Testing `ok` first keeps the "needs a value" message from being overwritten when the
      // argument is missing.
      if (ok && (!speed || std::find(std::begin(kSpeeds), std::end(kSpeeds), *speed) == std::end(kSpeeds))) {
        *error = wxString::Format("--baud takes a controller speed (1200, 2400, 4800, 9600, 19200, 38400, "
                                  "57600, 76800 or 115200), not \"%s\"", text);
        ok = false;
      }
      // `ok` still being true here means that `speed` holds a number, so it can be dereferenced.
      if (ok) a.server.nPtyBaud = *speed;
    } else if (o == "--drop") ok = TakeNumber(args, &i, count, &a.nDropAnswer, error);
    else if (o == "--corrupt") ok = TakeNumber(args, &i, count, &a.nCorruptAnswer, error);
    else if (o == "--shorten") ok = TakeNumber(args, &i, count, &a.nShortenAnswer, error);
    else if (o == "--delay") ok = TakeNumber(args, &i, {0, 60000}, &a.nDelayMs, error);
    else if (o == "--report-type") ok = TakeNumber(args, &i, {0, 255}, &a.nReportType, error);
    else if (o == "--refuse-password") a.bRefusePassword = true;
    else if (o == "--help" || o == "-h") a.bHelp = true;
    else {
      *error = wxString::Format("unknown option %s", wxString::FromUTF8(o));
      ok = false;
    }
    if (!ok) return false;
  }
  // Worked out after the loop, since "--series" may stand anywhere or be absent.
  a.server.bootLoader.nModelBits = g_fSimModelBits(a.strSeries);
  return true;
}

// The port and device come separately because the options hold only what was asked for: with
// "--search-port 0" they say 0, not the port obtained.
std::vector<wxString> g_fPlcSimPlaceLines(const tagSimServerOptions& options, int searchPort,
                                          const wxString& ptyDevice) {
  std::vector<wxString> lines;
  if (searchPort >= 0)
    lines.push_back(wxString::Format("device search: UDP 127.255.255.255:%d%s", searchPort,
                                     searchPort == kDefaultLinkSearchPort ? "" : " (name it in the setting LinkSearchPort)"));
  if (!options.strUsbSocket.empty())
    lines.push_back(wxString::Format("USB backend socket: %s%s", options.strUsbSocket,
                                     options.strUsbSocket == g_fDefaultSimulatorUsbSocket()
                                         ? ""
                                         : " (name it in the setting LinkUsbSimSocket)"));
  if (!ptyDevice.empty()) {
    // The port lists show terminal links named plcsim* in the runtime folder.
    const wxString folder = g_fUserRuntimeFolder() + "/";
    // The slash ending `folder` keeps a sibling such as "/run/user/10001" from matching
    // "/run/user/1000". A link elsewhere gets an empty name and so counts as unlisted.
    const wxString name = options.strPtyLink.StartsWith(folder) ? options.strPtyLink.Mid(folder.length()) : "";
    // The link must lie directly in the folder: "plcsim-tty" is listed, "plcsim-a/tty" is not.
    const bool listed = name.StartsWith("plcsim") && !name.Contains("/");
    lines.push_back(wxString::Format("serial programming port: %s -> %s at %d baud%s", options.strPtyLink, ptyDevice,
                                     options.nPtyBaud,
                                     listed ? "" : " (name it in a setting LinkComDevice<n> for port COMn)"));
  }
  return lines;
}

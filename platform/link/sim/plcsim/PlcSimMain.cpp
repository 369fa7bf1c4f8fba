// plcsim: the simulated controller as a program of its own. It serves the
// programming-port protocol on a loopback TCP port and on a pseudo-terminal
// with a stable name, prints what it serves and runs until interrupted.
#include <wx/init.h>

#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/base/ProgramPaths.h"
#include "platform/link/SimulatorPaths.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/sim/server/SimControllerTarget.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

const char* const kUsage =
    "usage: plcsim [options]\n"
    "  --series HX5|HX5E|HX5S   controller series (default HX5E)\n"
    "  --variant N              main-unit variant code 1..12 (default 1)\n"
    "  --tcp-port N             programming port over TCP on 127.0.0.1 (default 5020; 0 any free port;\n"
    "                           -1 none)\n"
    "  --modbus-port N          Modbus TCP on 127.0.0.1 (default 5021; 0 any free port; -1 none)\n"
    "  --modbus-udp-port N      Modbus TCP frames over UDP (default 5022; -1 none)\n"
    "  --rtu-tcp-port N         Modbus RTU frames over TCP (default 5023; -1 none)\n"
    "  --rtu-udp-port N         Modbus RTU frames over UDP (default 5024; -1 none)\n"
    "  --search-port N          device search responder on 127.255.255.255, shared with other\n"
    "                           simulators on this machine (default 5005; -1 none)\n"
    "  --usb-socket PATH        local socket standing in for the USB device (default\n"
    "                           $XDG_RUNTIME_DIR/plcsim-usb.sock, else /tmp/plcsim-usb.sock; \"\" none)\n"
    "  --pty PATH               stable name of the serial terminal (default $XDG_RUNTIME_DIR/plcsim-tty,\n"
    "                           else /tmp/plcsim-tty; \"\" none); removed at exit\n"
"  --pty-modbus             the terminal speaks Modbus RTU (station 1)\n"
    "  --modem                  the terminal is a modem: AT commands, the protocol after ATD connects\n"
    "  --baud N                 the controller's serial speed (default 9600)\n"
    "  --drop N                 swallow the N-th answer\n"
    "  --corrupt N              send the N-th answer with a wrong checksum\n"
    "  --delay MS               hold every answer MS milliseconds\n"
    "  --refuse-password        every password proof counts as wrong\n"
    "  --report-type N          report type id N in the information record\n"
    "  --shorten N              send the N-th answer one payload byte short\n";

bool IntArg(int argc, char** argv, int* i, int* value) {
  if (*i + 1 >= argc) return false;
  char* end = nullptr;
  const long v = std::strtol(argv[++*i], &end, 10);
  if (!end || *end != '\0') return false;
  *value = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  wxInitializer toolkit;
  if (!toolkit.IsOk()) return 2;
  wxString series = "HX5E";
  int variant = 1;
  tagSimServerOptions options;
  options.nTcpPort = 5020;
  options.nModbusTcpPort = 5021;
  options.nSearchPort = 5005;
  options.nModbusUdpPort = 5022;
  options.nModbusRtuTcpPort = 5023;
  options.nModbusRtuUdpPort = 5024;
  options.strUsbSocket = g_fDefaultSimulatorUsbSocket();
  options.strPtyLink = g_fDefaultSimulatorTerminal();
  tagFaultPlan faults;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    int v = 0;
    bool ok = true;
    if (a == "--series" && i + 1 < argc) series = wxString::FromUTF8(argv[++i]).Upper();
    else if (a == "--variant") ok = IntArg(argc, argv, &i, &variant);
    else if (a == "--tcp-port") ok = IntArg(argc, argv, &i, &options.nTcpPort);
    else if (a == "--modbus-port") ok = IntArg(argc, argv, &i, &options.nModbusTcpPort);
    else if (a == "--modbus-udp-port") ok = IntArg(argc, argv, &i, &options.nModbusUdpPort);
    else if (a == "--rtu-tcp-port") ok = IntArg(argc, argv, &i, &options.nModbusRtuTcpPort);
    else if (a == "--rtu-udp-port") ok = IntArg(argc, argv, &i, &options.nModbusRtuUdpPort);
    else if (a == "--pty-modbus") options.bPtyModbus = true;
    else if (a == "--search-port") ok = IntArg(argc, argv, &i, &options.nSearchPort);
    else if (a == "--usb-socket" && i + 1 < argc) options.strUsbSocket = wxString::FromUTF8(argv[++i]);
    else if (a == "--pty" && i + 1 < argc) options.strPtyLink = wxString::FromUTF8(argv[++i]);
    else if (a == "--baud") ok = IntArg(argc, argv, &i, &options.nPtyBaud);
    else if (a == "--drop") ok = IntArg(argc, argv, &i, &v), faults.nDropAnswer = v;
    else if (a == "--corrupt") ok = IntArg(argc, argv, &i, &v), faults.nCorruptAnswer = v;
    else if (a == "--delay") ok = IntArg(argc, argv, &i, &v), faults.nDelayMs = v;
    else if (a == "--modem") options.bPtyModem = true;
    else if (a == "--refuse-password") faults.bRefusePassword = true;
    else if (a == "--shorten") ok = IntArg(argc, argv, &i, &v), faults.nShortenAnswer = v;
    else if (a == "--report-type") ok = IntArg(argc, argv, &i, &v), faults.nReportType = v;
    else if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else ok = false;
    if (!ok) {
      std::fprintf(stderr, "plcsim: bad argument %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }

  IQueryerCreater creater;
  std::vector<tagZrdLib> libs;
  creater.SupportedQuery(g_fGetConfigPath(), &libs);
  const tagZrdLib* lib = nullptr;
  for (const tagZrdLib& l : libs)
    if (l.strSeriesName.Upper() == series) lib = &l;
  IHardwareQueryer* hardware = nullptr;
  IInstructionQueryer* instructions = nullptr;
  if (!lib || !creater.CreateZRDQueryer(lib->strModelFile, hardware, instructions)) {
    std::fprintf(stderr, "plcsim: no model library for series %s in %s\n", series.utf8_str().data(),
                 g_fGetConfigPath().utf8_str().data());
    return 1;
  }
  instructions->Release();
  CSimController controller;
  if (!controller.Open(hardware, lib->nSeries, variant, 100)) {
    std::fprintf(stderr, "plcsim: the controller of series %s could not be set up\n", series.utf8_str().data());
    hardware->Release();
    return 1;
  }
  CSimControllerTarget target(controller);
  CPlcSimServer server(target, faults);
  wxString error;
  if (!server.Start(options, &error)) {
    std::fprintf(stderr, "plcsim: %s\n", error.utf8_str().data());
    hardware->Release();
    return 1;
  }
  std::printf("plcsim: series %s (type id %d), variant %d\n", series.utf8_str().data(), lib->nSeries, variant);
  if (server.GetTcpPort() >= 0) std::printf("programming port over TCP: 127.0.0.1:%d\n", server.GetTcpPort());
  if (server.GetModbusTcpPort() >= 0)
    std::printf("Modbus TCP: 127.0.0.1:%d\n", server.GetModbusTcpPort());
  if (server.GetModbusUdpPort() >= 0) std::printf("Modbus over UDP: 127.0.0.1:%d\n", server.GetModbusUdpPort());
  if (server.GetModbusRtuTcpPort() >= 0)
    std::printf("Modbus RTU over TCP: 127.0.0.1:%d\n", server.GetModbusRtuTcpPort());
  if (server.GetModbusRtuUdpPort() >= 0)
    std::printf("Modbus RTU over UDP: 127.0.0.1:%d\n", server.GetModbusRtuUdpPort());
  if (server.GetSearchPort() >= 0) std::printf("device search: UDP 127.255.255.255:%d\n", server.GetSearchPort());
  if (!options.strUsbSocket.empty())
    std::printf("USB backend socket: %s (setting LinkUsbSimSocket)\n", options.strUsbSocket.utf8_str().data());
  if (!server.GetPtyPath().empty())
    std::printf("serial programming port: %s -> %s at %d baud\n", options.strPtyLink.utf8_str().data(),
                server.GetPtyPath().utf8_str().data(), options.nPtyBaud);
  std::fflush(stdout);

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // The controller scans on its own clock while the servers answer.
  auto last = std::chrono::steady_clock::now();
  while (!g_stop) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto now = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
    last = now;
    std::lock_guard<std::mutex> guard(server.ControllerLock());
    controller.Step(static_cast<uint32_t>(elapsed));
  }
  server.Stop();
  controller.Close();
  hardware->Release();
  return 0;
}

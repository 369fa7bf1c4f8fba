// plcsim: the simulated controller as a program of its own. It serves the
// programming-port protocol on a loopback TCP port and on a pseudo-terminal
// with a stable name (and the firmware update protocol beside it), prints
// what it serves and runs until interrupted.
#include <wx/init.h>

#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/ProgramPaths.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/server/PlcSimArguments.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/sim/server/SimControllerTarget.h"
#include "platform/link/sim/server/SimScanThread.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
// A signal handler may do little more than set such a flag; main polls it and does the closing
// itself.
void OnSignal(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
  wxInitializer toolkit;
  if (!toolkit.IsOk()) return 2;
  tagPlcSimArguments arguments;
  wxString argumentError;
  if (!g_fParsePlcSimArguments(std::vector<std::string>(argv + 1, argv + argc), &arguments, &argumentError)) {
    std::fprintf(stderr, "plcsim: %s\n%s", argumentError.utf8_str().data(), g_kPlcSimUsage);
    return 2;
  }
  if (arguments.bHelp) {
    std::fputs(g_kPlcSimUsage, stdout);
    return 0;
  }
  const wxString series = arguments.strSeries;
  const int variant = arguments.nVariant;
  const tagSimServerOptions& options = arguments.server;
  // The plan holds atomics and so cannot be copied as a whole; the fields not set below keep their
  // defaults.
  tagFaultPlan faults;
  faults.nDropAnswer = arguments.nDropAnswer;
  faults.nCorruptAnswer = arguments.nCorruptAnswer;
  faults.nDelayMs = arguments.nDelayMs;
  faults.bRefusePassword = arguments.bRefusePassword;
  faults.nReportType = arguments.nReportType;
  faults.nShortenAnswer = arguments.nShortenAnswer;

  IQueryerCreater creater;
  std::vector<tagZrdLib> libs;
  creater.SupportedQuery(g_fGetConfigPath(), &libs);
  const tagZrdLib* lib = nullptr;
  // The name from the library is raised to upper case for the comparison, the series argument is
  // taken as it is. lib points into libs, which must therefore stay unchanged while lib is in use.
  for (const tagZrdLib& l : libs)
    if (l.strSeriesName.Upper() == series) lib = &l;
  IHardwareQueryer* hardware = nullptr;
  IInstructionQueryer* instructions = nullptr;
  if (!lib || !creater.CreateZRDQueryer(lib->strModelFile, hardware, instructions)) {
    std::fprintf(stderr, "plcsim: no model library for series %s in %s\n", series.utf8_str().data(),
                 g_fGetConfigPath().utf8_str().data());
    return 1;
  }
  // The controller needs just the hardware queryer. It uses it until it is closed, so hardware is
  // released on each failing exit below and, at the end, after Close.
  instructions->Release();
  CSimController controller;
  if (!controller.Open(hardware, lib->nSeries, variant, 100)) {
    std::fprintf(stderr, "plcsim: the controller of series %s could not be set up\n", series.utf8_str().data());
    hardware->Release();
    return 1;
  }
  // From here on an interrupt, a kill or a closed terminal ends the loop
  // below, so the terminal link and the USB socket are removed.
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, OnSignal);
  CSimControllerTarget target(controller);
  CPlcSimServer server(target, faults);
  wxString error;
  if (!server.Start(options, &error)) {
    std::fprintf(stderr, "plcsim: %s\n", error.utf8_str().data());
    hardware->Release();
    return 1;
  }
  std::printf("plcsim: series %s (type id %d), variant %d\n", series.utf8_str().data(), lib->nSeries, variant);
  // A negative port number stands for a service that is not offered, and its line is left out.
  if (server.GetTcpPort() >= 0) std::printf("programming port over TCP: 127.0.0.1:%d\n", server.GetTcpPort());
  if (server.GetModbusTcpPort() >= 0)
    std::printf("Modbus TCP: 127.0.0.1:%d\n", server.GetModbusTcpPort());
  if (server.GetModbusUdpPort() >= 0) std::printf("Modbus over UDP: 127.0.0.1:%d\n", server.GetModbusUdpPort());
  if (server.GetModbusRtuTcpPort() >= 0)
    std::printf("Modbus RTU over TCP: 127.0.0.1:%d\n", server.GetModbusRtuTcpPort());
  if (server.GetModbusRtuUdpPort() >= 0)
    std::printf("Modbus RTU over UDP: 127.0.0.1:%d\n", server.GetModbusRtuUdpPort());
  for (const wxString& line : g_fPlcSimPlaceLines(options, server.GetSearchPort(), server.GetPtyPath()))
    std::printf("%s\n", line.utf8_str().data());
  std::printf(options.bootLoader.bModeSwitchTM ? "mode switch at TM: the boot loader takes firmware updates\n"
                                                : "mode switch not at TM: no firmware updates (--switch-tm)\n");
  // Output to a pipe or file is buffered in blocks, so without the flush a program reading these
  // lines could wait for them until the exit.
  std::fflush(stdout);

  // The controller scans on its own clock while the servers answer.
  {
    // The braces end the scanning object before the server stops and the controller closes, as it
    // works with the controller and the server's lock. The loop looks at g_stop about every 50 ms,
    // so a signal takes effect within roughly that time.
    CSimScanThread scanning(controller, server.ControllerLock());
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  server.Stop();
  controller.Close();
  hardware->Release();
  return 0;
}

// Code images into the simulated controller: a program file that is taken
// runs a few scans (the watchdog ends any that would not end).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CSimController& plc = g_fFuzzController();
  plc.Stop();
  if (plc.DownloadFile(SIM_FILE_UCD, std::vector<uint8_t>(data, data + size)) != SIM_OK) return 0;
  if (plc.Run() != SIM_OK) return 0;
  for (int scan = 0; scan < 3; ++scan) plc.Step(1000);
  plc.Stop();
  return 0;
}

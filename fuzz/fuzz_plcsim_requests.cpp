// The controller's side of the programming port: whatever a computer sends
// is cut into request frames and answered by the simulated controller, as
// plcsim's server does (downloads, passwords, element lists included).
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "fuzz/FuzzController.h"
#include "platform/link/ProgramPortFrame.h"
#include "platform/link/sim/server/FaultPlan.h"
#include "platform/link/sim/server/ProgramPortService.h"
#include "platform/link/sim/server/SimControllerTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static CSimControllerTarget target(g_fFuzzController());
  static std::mutex lock;
  static tagFaultPlan faults;
  CProgramPortService service(target, lock, faults);
  std::size_t at = 0;
  while (at < size) {
    tagPortFrameView request;
    std::size_t used = 0;
    const EnumFrameScan scan = g_fScanFrameView(data + at, size - at, false, &request, &used);
    if (scan == FRAME_INCOMPLETE) break;
    at += used;
    if (scan == FRAME_COMPLETE) service.Answer(request);
  }
  return 0;
}

// plcsim's Modbus service: the first byte chooses Modbus TCP or RTU
// framing, the rest is what a master sends.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "fuzz/FuzzController.h"
#include "platform/link/sim/server/FaultPlan.h"
#include "platform/link/sim/server/ModbusService.h"
#include "platform/link/sim/server/SimControllerTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static CSimControllerTarget target(g_fFuzzController());
  static std::mutex lock;
  static tagFaultPlan faults;
  if (size == 0) return 0;
  CModbusService service(target, lock, faults);
  std::vector<uint8_t> pending(data + 1, data + size), out;
  if (data[0] & 1) service.HandleRtu(&pending, &out);
  else service.HandleMbap(&pending, &out);
  return 0;
}

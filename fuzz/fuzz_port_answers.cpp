// The computer's side of the programming port: whatever the controller
// sends is cut into answer frames, and each payload goes through every
// answer decoder the link has.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/link/ElementWire.h"
#include "platform/link/LinkTypes.h"
#include "platform/link/ProgramPortFrame.h"
#include "platform/link/WireRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::size_t at = 0;
  while (at < size) {
    tagPortFrame frame;
    std::size_t used = 0;
    const EnumFrameScan scan = g_fScanFrame(data + at, size - at, true, &frame, &used);
    if (scan == FRAME_INCOMPLETE) break;
    at += used;
    if (scan != FRAME_COMPLETE) continue;
    tagZRDInfo info;
    g_fDecodeZRDInfo(frame.payload, &info);
    tagZRDTime time;
    g_fDecodeZRDTime(frame.payload, &time);
    for (const bool withValues : {false, true}) {
      std::vector<tagWireElement> elements;
      g_fDecodeWireElements(frame.payload, withValues, &elements);
    }
    std::vector<uint16_t> indexes;
    g_fDecodeIndexList(frame.payload, 64, &indexes);
  }
  return 0;
}

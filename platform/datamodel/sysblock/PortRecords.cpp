#include "platform/datamodel/sysblock/PortRecords.h"

tagProtocolBlock g_fDefaultFreePortBlock() {
  tagProtocolBlock block{};
  block.byLine = 0x02;                // 9600 baud, 1 stop bit, no parity, 8 data bits
  block.byFlags = kFreePortMark | 0x04;  // inter-frame time-out on
  block.wValues[6] = 200;             // inter-frame time-out, ms (offset 16)
  return block;
}

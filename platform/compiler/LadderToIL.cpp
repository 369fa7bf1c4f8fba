// Placeholder until the ladder reader lands: every ladder is refused.
#include "platform/compiler/LadderToIL.h"

tagLadderToIL g_fLadderToIL(const CLDData&) {
  tagLadderToIL result;
  result.faults.push_back({"E1017", {"ladder"}, 0, 0});
  return result;
}

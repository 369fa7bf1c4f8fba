// Ladder programs: a file image and a clip ("LD Clip Format") as they may
// arrive; the first byte chooses which.
#include <cstdint>
#include <vector>

#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/ladder/LDData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::vector<uint8_t> bytes(data + 1, data + size);
  if (data[0] & 1) {
    CLDData ladder;
    ladder.LoadFromBytes(bytes);
    return 0;
  }
  try {
    CDataArchive ar(bytes);
    tagLDClip clip;
    CLDData::GetFromBuffer(ar, clip);
  } catch (const std::exception&) {
  }
  return 0;
}

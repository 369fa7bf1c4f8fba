// The monitoring table's clip ("ElemMon Clip Format") as any program on
// the display may put it there: a clip read whole writes back to the same
// bytes' meaning.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tables/GridCellClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::vector<tagGridCellData> cells;
  if (!g_fReadCellClip(std::vector<uint8_t>(data, data + size), &cells)) return 0;
  std::vector<tagGridCellData> back;
  if (!g_fReadCellClip(g_fWriteCellClip(cells), &back) || back != cells) std::abort();
  return 0;
}

// The cell clip stream may come from any program on the display, so its
// reader keeps only what a copy could have written.
#include <gtest/gtest.h>

#include <climits>

#include "platform/datamodel/DataArchive.h"
#include "tables/GridCellClip.h"

namespace {
using Cells = std::vector<tagGridCellData>;

// The stream of cells given as (row, column, new text).
std::vector<uint8_t> Stream(const std::vector<std::tuple<int, int, const char*>>& records) {
  // The layout is a count, then for each cell its row, column, old text and new text. Writing it
  // by hand allows records that the clip writer is not asked for here.
  CDataArchive ar;
  ar.WriteCount(static_cast<uint32_t>(records.size()));
  for (const auto& [row, column, text] : records) {
    ar.WriteInt32(row);
    ar.WriteInt32(column);
    ar.WriteString("");
    ar.WriteString(text);
  }
  return ar.TakeBuffer();
}

TEST(GridCellClip, CopiedCellsReadBackAsWritten) {
  // Several cells may share a row, columns may be skipped, and the next row follows directly.
  const Cells copied = {{.column = 1, .row = 3, .newText = "D0", .oldText = ""},
                        {.column = 4, .row = 3, .newText = "5", .oldText = ""},
                        {.column = 1, .row = 4, .newText = "M1", .oldText = ""}};
  Cells read;
  ASSERT_TRUE(g_fReadCellClip(g_fWriteCellClip(copied), &read));
  EXPECT_EQ(read, copied);
}

TEST(GridCellClip, RowsOutOfOrderOrOutsideTheTableEndTheClip) {
  const struct {
    const char* what;
    std::vector<std::tuple<int, int, const char*>> records;
    std::size_t kept;
  } cases[] = {
      {"a jump of two billion rows", {{1, 1, "D0"}, {2000000000, 1, "D1"}}, 1},
      {"a row left out", {{5, 1, "D0"}, {6, 1, "D1"}, {8, 1, "D2"}}, 2},
      {"a row going back", {{5, 1, "D0"}, {4, 1, "D1"}}, 1},
      {"the header row", {{0, 1, "D0"}, {1, 1, "D1"}}, 0},
      {"the lowest row number", {{INT_MIN, 1, "D0"}, {INT_MIN + 1, 1, "D1"}}, 0},
      {"the highest row number twice", {{INT_MAX, 1, "D0"}, {INT_MAX, 2, "D1"}}, 0},
      {"the highest row number after the one before", {{INT_MAX - 1, 1, "D0"}, {INT_MAX, 1, "D1"}}, 0},
      {"a row past the limit after the last one allowed", {{1000000, 1, "D0"}, {1000001, 1, "D1"}}, 1},
  };
  for (const auto& c : cases) {
    Cells read;
    // A bad record makes the read return false, but the cells before it stay in the result: rows
    // 5, 6, 8 keep two. Rows start at 1 and end at 1000000. The cases at INT_MIN and INT_MAX
    // matter because stepping to the next or previous row there would overflow an int.
    EXPECT_FALSE(g_fReadCellClip(Stream(c.records), &read)) << c.what;
    ASSERT_EQ(read.size(), c.kept) << c.what;
    for (std::size_t i = 0; i < c.kept; ++i) EXPECT_EQ(read[i].newText, std::get<2>(c.records[i])) << c.what;
  }
}
}  // namespace

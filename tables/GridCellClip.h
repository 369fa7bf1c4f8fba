// Cells on the clipboard between table grids: a record count, then per cell
// its source row and column, old text and new text.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

struct tagGridCellData {
  int column = 0;
  int row = 0;
  wxString newText;
  wxString oldText;
  bool operator==(const tagGridCellData&) const = default;
};

extern const char* const kElemMonClipFormat;  // "ElemMon Clip Format"
// The highest row a clip may name: far beyond any table a person keeps,
// far below where row arithmetic could overflow.
constexpr int kMostCellClipRow = 1'000'000;

std::vector<uint8_t> g_fWriteCellClip(const std::vector<tagGridCellData>& cells);
// False for damaged data; records read before the damage are kept. Rows
// start at 1 and come in order without a gap, as a copy writes them, up
// to kMostCellClipRow.
bool g_fReadCellClip(const std::vector<uint8_t>& bytes, std::vector<tagGridCellData>* cells);

#include "tables/GridCellClip.h"

#include "platform/datamodel/DataArchive.h"

const char* const kElemMonClipFormat = "ElemMon Clip Format";

std::vector<uint8_t> g_fWriteCellClip(const std::vector<tagGridCellData>& cells) {
  CDataArchive ar;
  ar.WriteCount(static_cast<uint32_t>(cells.size()));
  for (const tagGridCellData& cell : cells) {
    ar.WriteInt32(cell.row);
    ar.WriteInt32(cell.column);
    ar.WriteString(cell.oldText);
    ar.WriteString(cell.newText);
  }
  return ar.TakeBuffer();
}

bool g_fReadCellClip(const std::vector<uint8_t>& bytes, std::vector<tagGridCellData>* cells) {
  try {
    CDataArchive ar(bytes);
    // A record holds at least two numbers and two length bytes.
    const uint32_t count = ar.ReadCount(10);
    for (uint32_t i = 0; i < count; ++i) {
      tagGridCellData cell;
      cell.row = ar.ReadInt32();
      cell.column = ar.ReadInt32();
      cell.oldText = ar.ReadString();
      cell.newText = ar.ReadString();
      // A copy holds rows from 1 in order and leaves none out; a paste adds
      // rows up to the last one, so a jump would add rows without bound.
      // Rows no table holds are refused before any arithmetic on them.
      if (cell.row < 1 || cell.row > kMostCellClipRow) return false;
      const bool inOrder = cells->empty() || cell.row == cells->back().row || cell.row == cells->back().row + 1;
      if (!inOrder) return false;
      cells->push_back(cell);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

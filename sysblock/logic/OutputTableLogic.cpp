/*
 * Moves the output mode and its table of marks between the record and the page, and stores a
 * zeroed bitmap with freeze or disable.
 */
#include "sysblock/logic/OutputTableLogic.h"

#include <algorithm>

void COutputTableLogic::Load(const tagSysBlockInfo& info) {
  const uint16_t stored = info.bytes.wOutputMode;
  mode = stored <= OUTPUT_TABLE ? stored : kNoMode;
  // Freeze and disable show every box cleared; an unknown mode shows them as
  // the empty table.
  for (int r = 0; r < kRows; ++r)
    for (int d = 0; d < 8; ++d) marks[r][d] = mode == OUTPUT_TABLE && g_fIsOutputMarked(info.bytes, r, d);
}

int COutputTableLogic::VisibleRows() const {
  switch (m_caps.SaveGroupNum) {
    case 1: return 8;
    case 3: return 4;
    default: return kRows;
  }
}

void COutputTableLogic::Commit(tagSysBlockInfo& info) const {
  tagSysBlockBytes& b = info.bytes;
  if (mode == OUTPUT_DISABLE || mode == OUTPUT_FREEZE) {
    b.wOutputMode = static_cast<uint16_t>(mode);
    std::fill(std::begin(b.byOutputBitmap), std::end(b.byOutputBitmap), 0);
    return;
  }
  // An unknown stored mode (kNoMode) lands here too and is written as the table mode with the
  // marks held by the page.
  b.wOutputMode = OUTPUT_TABLE;
  // Rows hidden by VisibleRows are written as well.
  for (int r = 0; r < kRows; ++r)
    for (int d = 0; d < 8; ++d) g_fMarkOutput(b, r, d, marks[r][d]);
}

/*
 * Keeps a drawing's segments as rows of text cells, so that an unfinished entry can stay in the
 * table until it is checked. Fill turns segments into rows, the row methods edit them, and
 * CheckTable has to pass before Path or Accept turns the text back into numbers. A row counts as
 * filled while its number cell has text. Questions and warnings go through m_user, and failedRow
 * and failedColumn tell the caller which cell to select.
 */
#include "wizards/pos/DXFImport.h"

#include <wx/defs.h>

#include <cstdlib>

#include "wizards/pos/POSGeometry.h"
#include "wizards/pos/POSNumberField.h"
#include "wizards/pos/POSTexts.h"

namespace {
constexpr int kMaxRows = 256;
wxString Number(long v) { return wxString::Format("%ld", v); }
// An empty cell reads as 0, so the blank centre of a line becomes 0, 0 in Path and Accept.
int Cell(const wxString& text) { return static_cast<int>(std::strtol(text.utf8_str(), nullptr, 10)); }
wxString Piece(int textId, int index) {
  const wxArrayString pieces = wxSplit(g_fPOSText(textId), '|', 0);
  return index < static_cast<int>(pieces.size()) ? pieces[index] : wxString();
}
wxString TypeName(int type) { return Piece(23, type - 1); }
// Compares with the displayed names, so it gives 1 to 3, or 0 for an empty or unknown name.
int TypeOf(const tagImportRow& r) {
  for (int t = 1; t <= 3; ++t)
    if (r[IC_TYPE] == TypeName(t)) return t;
  return 0;
}
// The import dialog's column headings (row 0 and row 1).
wxString ColumnName(int row, int column) {
  const wxString top = Piece(36, column), below = Piece(10042, column);
  return wxString::Format(g_fPOSText(10020), row + 1) + top + (below != top ? below : wxString());
}
}  // namespace

void CDXFImport::Fill(const tagPOSConfigData& drawing) {
  rows.clear();
  for (const auto& [key, s] : drawing.m_mapStep) {
    // Tested before a row is added: exactly 256 segments pass without a warning, and the 257th
    // triggers it.
    if (static_cast<int>(rows.size()) == kMaxRows) {
      m_user->Warn(wxString::Format(g_fPOSText(10043), kMaxRows), 0);
      break;
    }
    tagImportRow r;
    const bool line = s->m_nType == 1;
    r[IC_NUMBER] = Number(rows.size() + 1);
    // Any segment that is not type 1 enters the table as type 3.
    r[IC_TYPE] = TypeName(line ? 1 : 3);
    r[IC_START_X] = Number(s->m_nStartX);
    r[IC_START_Y] = Number(s->m_nStartY);
    r[IC_END_X] = Number(s->m_nEndX);
    r[IC_END_Y] = Number(s->m_nEndY);
    // A line's centre cells stay empty, which CheckTable accepts for lines.
    if (!line) {
      const bool through = s->m_nCenterMode == 1;
      r[IC_CENTRE_X] = Number(through ? s->m_nCenterX : s->m_nPointX);
      r[IC_CENTRE_Y] = Number(through ? s->m_nCenterY : s->m_nPointY);
    }
    rows.push_back(r);
  }
}

void CDXFImport::Renumber() {
  for (size_t r = 0; r < rows.size() && !rows[r][IC_TYPE].empty(); ++r) rows[r][IC_NUMBER] = Number(r + 1);
}

void CDXFImport::DeleteRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  if (m_user->AskYesNoCancel(g_fPOSText(10012)) != wxID_YES) return;
  rows.erase(rows.begin() + row);
  Renumber();
}

void CDXFImport::MoveRow(int row, int dx, int dy) {
  if (row < 0 || row >= static_cast<int>(rows.size()) || rows[row][IC_NUMBER].empty()) return;
  tagImportRow& r = rows[row];
  const bool arc = TypeOf(r) == 2 || TypeOf(r) == 3;
  for (int c : {IC_START_X, IC_END_X}) r[c] = Number(Cell(r[c]) + static_cast<long>(dx));
  for (int c : {IC_START_Y, IC_END_Y}) r[c] = Number(Cell(r[c]) + static_cast<long>(dy));
  // Only arcs move their centre. On a line the blank cells would read as 0 and be filled with dx
  // and dy.
  if (arc) {
    r[IC_CENTRE_X] = Number(Cell(r[IC_CENTRE_X]) + static_cast<long>(dx));
    r[IC_CENTRE_Y] = Number(Cell(r[IC_CENTRE_Y]) + static_cast<long>(dy));
  }
}

void CDXFImport::ReverseRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  tagImportRow& r = rows[row];
  std::swap(r[IC_START_X], r[IC_END_X]);
  std::swap(r[IC_START_Y], r[IC_END_Y]);
  // Swapping the ends turns the direction of travel round, so types 2 and 3 change places while
  // the centre stays.
  if (TypeOf(r) == 2) r[IC_TYPE] = TypeName(3);
  else if (TypeOf(r) == 3) r[IC_TYPE] = TypeName(2);
}

bool CDXFImport::MoveUp(int row) {
  if (row <= 0 || row >= static_cast<int>(rows.size()) || rows[row][IC_NUMBER].empty() ||
      rows[row - 1][IC_NUMBER].empty())
    return false;
  // The number cell is left out of the swap, so the numbers keep following the row order.
  for (int c = IC_TYPE; c < IC_COUNT; ++c) std::swap(rows[row][c], rows[row - 1][c]);
  return true;
}

// Moving a row down is the same swap as moving its lower neighbour up.
bool CDXFImport::MoveDown(int row) { return MoveUp(row + 1); }

// Counts the leading rows that have a number, up to and including lastRow; a negative lastRow
// means the whole table. With lastRow 4 the result is at most 5.
int CDXFImport::FilledCount(int lastRow) const {
  const int last = lastRow < 0 ? static_cast<int>(rows.size()) - 1 : lastRow;
  int n = 0;
  while (n <= last && n < static_cast<int>(rows.size()) && !rows[n][IC_NUMBER].empty()) ++n;
  return n;
}

void CDXFImport::Fail(int row, int column, const wxString& text) {
  failedRow = row;
  failedColumn = column;
  m_user->Warn(text, 0);
}

// Stops at the first problem, records its cell and returns false. An arc is tested from the end of
// the row above, not from its own start cells.
bool CDXFImport::CheckTable(int lastRow) {
  const int count = FilledCount(lastRow);
  if (count == 0) {
    Fail(0, IC_TYPE, g_fPOSText(10031));
    return false;
  }
  for (int row = 0; row < count; ++row) {
    tagImportRow& r = rows[row];
    const bool line = TypeOf(r) == 1;
    for (int c = IC_START_X; c < IC_COUNT; ++c) {
      if (line && (c == IC_CENTRE_X || c == IC_CENTRE_Y) && r[c].empty()) continue;
      int value = 0;
      // A non-zero refusal is the id of the message to show; its %s is replaced by the row and
      // column heading.
      if (const int refusal = g_fPOSNumberRefusal(r[c], true, &value)) {
        wxString text = g_fPOSText(refusal);
        text.Replace("%s", ColumnName(row, c));
        Fail(row, c, text);
        return false;
      }
    }
    if (line || row == 0) continue;  // the first row is not tested as an arc
    const int sx = Cell(rows[row - 1][IC_END_X]), sy = Cell(rows[row - 1][IC_END_Y]);
    const int cx = Cell(r[IC_CENTRE_X]), cy = Cell(r[IC_CENTRE_Y]);
    // Both slots begin with the entered end, because g_fCheckArcEnd compares the first candidate
    // with slot 0 and the second with slot 1.
    int ex[2] = {Cell(r[IC_END_X]), Cell(r[IC_END_X])}, ey[2] = {Cell(r[IC_END_Y]), Cell(r[IC_END_Y])};
    const wxString prefix = wxString::Format(g_fPOSText(10020), row + 1);
    switch (g_fCheckArcEnd(sx, sy, ex, ey, cx, cy)) {
      case ARC_END_NO_ARC:
        Fail(row, IC_CENTRE_X, prefix + " " + g_fPOSText(10027));
        return false;
      case ARC_END_CORRECTED: {
        failedRow = row;
        failedColumn = IC_END_X;
        const int choice = m_user->ChooseCorrection(
            prefix + "\n" + wxString::Format(g_fPOSText(10025), cx, cy, sx, sy, Cell(r[IC_END_X]),
                                             Cell(r[IC_END_Y]), ex[0], ey[0], ex[1], ey[1]));
        if (choice == 0 || choice == 1) {
          r[IC_END_X] = Number(ex[choice]);
          r[IC_END_Y] = Number(ey[choice]);
        }
        // False even after a correction was written: the action has to be started again, which
        // checks the changed table anew.
        return false;
      }
      default:
        break;
    }
  }
  return true;
}

bool CDXFImport::Path(int lastRow, std::vector<int> arrays[7], int* count) {
  if (!CheckTable(lastRow)) return false;
  *count = FilledCount(lastRow);
  // Arrays 2 and 3, the start points, keep these zeros; the loop fills the other five.
  for (int i = 0; i < 7; ++i) arrays[i].assign(*count, 0);
  for (int row = 0; row < *count; ++row) {
    arrays[0][row] = Cell(rows[row][IC_CENTRE_X]);
    arrays[1][row] = Cell(rows[row][IC_CENTRE_Y]);
    arrays[4][row] = Cell(rows[row][IC_END_X]);
    arrays[5][row] = Cell(rows[row][IC_END_Y]);
    arrays[6][row] = TypeOf(rows[row]);
  }
  return true;
}

bool CDXFImport::Accept(tagPOSConfigData& config) {
  if (!m_user->AskOkCancel(g_fPOSText(10044))) return false;
  // The check comes before ClearSteps, so a refused table leaves config's segments as they were.
  if (!CheckTable(-1)) return false;
  config.ClearSteps();
  const int count = FilledCount();
  for (int row = 0; row < count; ++row) {
    const tagImportRow& r = rows[row];
    auto* s = new tagPOSStepData;
    // The number cell becomes the map key, so two rows with the same number would overwrite each
    // other; Fill and Renumber number the rows from 1 up.
    s->m_nSegNo = Cell(r[IC_NUMBER]);
    // A row whose type name is unknown is stored as a line.
    s->m_nType = TypeOf(r) ? TypeOf(r) : 1;
    s->m_nAccTime = 100;
    s->m_nInitSpeed = 1000;
    s->m_nMaxSpeed = 150000;
    s->m_nEndX = Cell(r[IC_END_X]);
    s->m_nEndY = Cell(r[IC_END_Y]);
    s->m_nPointX = s->m_nCenterX = Cell(r[IC_CENTRE_X]);
    s->m_nPointY = s->m_nCenterY = Cell(r[IC_CENTRE_Y]);
    config.m_mapStep[s->m_nSegNo] = s;
  }
  return true;
}

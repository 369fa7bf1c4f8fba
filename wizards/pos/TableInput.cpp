/*
 * Keeps the path as rows of cell texts and turns them into configuration segments or drawing
 * arrays. A row counts as filled once its number cell has text, and only the unbroken run of
 * filled rows from the top is checked, saved or drawn. Types and centre modes are recognised by
 * comparing a cell with the displayed text, so the texts serve as keys too. SaveTable and Path
 * both run CheckTable before they convert cells to numbers. An arc starts where the row above
 * ends, so a change to one row's end point also affects the check of the next.
 */
#include "wizards/pos/TableInput.h"

#include <wx/defs.h>
#include <wx/tokenzr.h>

#include <cstdlib>

#include "wizards/pos/POSGeometry.h"
#include "wizards/pos/POSNumberField.h"
#include "wizards/pos/POSTexts.h"

namespace {
// InsertSection and AddEmptyRow test this limit before they add a row.
constexpr int kMaxRows = 256;
wxString Piece(int textId, int index) {
  // Empty pieces are counted too, so the positions do not shift: in "a||c" index 2 is "c". An
  // index past the end gives an empty string.
  wxStringTokenizer pieces(g_fPOSText(textId), "|", wxTOKEN_RET_EMPTY_ALL);
  for (int i = 0; pieces.HasMoreTokens(); ++i) {
    const wxString piece = pieces.GetNextToken();
    if (i == index) return piece;
  }
  return wxString();
}
wxString TableNumberText(long v) { return wxString::Format("%ld", v); }
// Reads leading decimal digits with an optional sign: "-20" gives -20, and an empty cell gives 0.
// It reports no error, so wrong text has to be refused by CheckRows beforehand.
int Cell(const wxString& text) { return static_cast<int>(std::strtol(text.utf8_str(), nullptr, 10)); }
wxString TypeName(int type) { return Piece(23, type - 1); }
}  // namespace

CTableInput::CTableInput(tagPOSConfigData* config, IStepInputUser* user)
    : rows(4), m_pConfig(config), m_user(user) {}

// Returns 0 for an empty or unknown type text, which the callers treat as "no type chosen yet".
int CTableInput::TypeOf(const tagTableRow& row) {
  for (int type = 1; type <= 3; ++type)
    if (row[TC_TYPE] == TypeName(type)) return type;
  return 0;
}

bool CTableInput::IsPassThrough(const tagTableRow& row) const {
  const int type = TypeOf(row);
  return (type == 2 || type == 3) && row[TC_CENTRE_MODE] == g_fPOSText(34);
}

wxString CTableInput::ColumnName(int row, int column) {
  wxString name = wxString::Format(g_fPOSText(10020), row + 1) + Piece(1, column);
  // The column title has two parts. The second is added only when it differs from the first, so
  // that a title is not doubled.
  if (Piece(10040, column) != Piece(1, column)) name += Piece(10040, column);
  return name;
}

// Segments are counted from 1 up to the first gap: with keys 1, 2 and 4 only two rows are loaded.
// If there is no segment 1, the rows stay as they were.
void CTableInput::LoadFrom(const tagPOSConfigData& config) {
  int count = 0;
  while (config.m_mapStep.count(count + 1)) ++count;
  if (count == 0) return;
  rows.assign(count, tagTableRow{});
  for (int k = 1; k <= count; ++k) {
    const tagPOSStepData& s = *config.m_mapStep.at(k);
    tagTableRow& r = rows[k - 1];
    // A type outside 1 to 3 is loaded as a line.
    const int type = s.m_nType >= 1 && s.m_nType <= 3 ? s.m_nType : 1;
    r[TC_NUMBER] = TableNumberText(k);
    r[TC_TYPE] = TypeName(type);
    r[TC_ACC_TIME] = TableNumberText(s.m_nAccTime);
    r[TC_INIT_SPEED] = TableNumberText(s.m_nInitSpeed);
    r[TC_MAX_SPEED] = TableNumberText(s.m_nMaxSpeed);
    r[TC_END_X] = TableNumberText(s.m_nEndX);
    r[TC_END_Y] = TableNumberText(s.m_nEndY);
    if (type != 1) {
      const bool through = s.m_nCenterMode == 1;
      r[TC_CENTRE_MODE] = g_fPOSText(through ? 34 : 35);
      // SaveTable writes the typed point into both the centre and the point fields, so segments
      // stored by it read back the same from either pair.
      r[TC_POINT_X] = TableNumberText(through ? s.m_nCenterX : s.m_nPointX);
      r[TC_POINT_Y] = TableNumberText(through ? s.m_nCenterY : s.m_nPointY);
    }
  }
}

bool CTableInput::RowsAboveFilled(int row) const {
  for (int r = 0; r < row; ++r)
    if (!Filled(r)) return false;
  return true;
}

bool CTableInput::CanEdit(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(rows.size()) || column == TC_NUMBER) return false;
  // A type can be chosen only when all rows above are filled, which keeps the segments without
  // gaps. The other cells open up once the row has a type.
  if (column == TC_TYPE) return RowsAboveFilled(row);
  const int type = TypeOf(rows[row]);
  if (type == 0) return false;
  if (type == 1 && (column == TC_CENTRE_MODE || column == TC_POINT_X || column == TC_POINT_Y)) return false;
  if (type != 1 && (column == TC_ACC_TIME || column == TC_MAX_SPEED)) return false;
  return true;
}

// Adjusts the row to its new type. Switching between the two arc types keeps the centre mode and
// point, while switching to a line clears them.
void CTableInput::TypeChosen(int row) {
  tagTableRow& r = rows[row];
  const int type = TypeOf(r);
  if (type == 0) return;
  if (type != 1) {
    if (r[TC_CENTRE_MODE].empty()) r[TC_CENTRE_MODE] = g_fPOSText(35);
    if (r[TC_POINT_X].empty()) r[TC_POINT_X] = "0";
    if (r[TC_POINT_Y].empty()) r[TC_POINT_Y] = "0";
  } else {
    r[TC_CENTRE_MODE].clear();
    r[TC_POINT_X].clear();
    r[TC_POINT_Y].clear();
  }
  // An empty number marks a row used for the first time, and only then are the defaults written. A
  // later change of type keeps the typed speeds and end point.
  if (r[TC_NUMBER].empty()) {
    r[TC_NUMBER] = TableNumberText(row + 1);
    Renumber();
    if (type == 1) {
      r[TC_ACC_TIME] = "100";
      r[TC_MAX_SPEED] = "150000";
    }
    r[TC_INIT_SPEED] = "1000";
    r[TC_END_X] = r[TC_END_Y] = "0";
  }
}

void CTableInput::Renumber() {
  // Stops at the first row without a type. After the second of three rows is deleted, the former
  // "3" becomes "2".
  for (size_t r = 0; r < rows.size() && !rows[r][TC_TYPE].empty(); ++r) rows[r][TC_NUMBER] = TableNumberText(r + 1);
}

bool CTableInput::InsertSection(int row) {
  // A row equal to the size is allowed and appends. The rows above must be filled, or the new
  // segment would follow a gap.
  if (row < 0 || row > static_cast<int>(rows.size()) || !RowsAboveFilled(row)) return false;
  if (static_cast<int>(rows.size()) >= kMaxRows) {
    m_user->Warn(wxString::Format(g_fPOSText(10043), kMaxRows), 0);
    return false;
  }
  // The number is left empty here; Renumber fills it in because the type is set.
  tagTableRow fresh;
  fresh[TC_TYPE] = TypeName(1);
  fresh[TC_ACC_TIME] = "100";
  fresh[TC_INIT_SPEED] = "1000";
  fresh[TC_MAX_SPEED] = "150000";
  fresh[TC_END_X] = fresh[TC_END_Y] = "0";
  rows.insert(rows.begin() + row, fresh);
  Renumber();
  return true;
}

bool CTableInput::AddEmptyRow() {
  if (static_cast<int>(rows.size()) >= kMaxRows) {
    m_user->Warn(wxString::Format(g_fPOSText(10043), kMaxRows), 0);
    return false;
  }
  rows.emplace_back();
  return true;
}

void CTableInput::DeleteRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  if (m_user->AskYesNoCancel(g_fPOSText(10012)) != wxID_YES) return;
  rows.erase(rows.begin() + row);
  Renumber();
}

int CTableInput::FilledCount(int lastRow) const {
  // A negative lastRow means the whole table, and one past the end does no harm because Filled
  // checks the range. With rows 0, 1 and 3 filled, the result is 2.
  const int last = lastRow < 0 ? static_cast<int>(rows.size()) - 1 : lastRow;
  int n = 0;
  while (n <= last && Filled(n)) ++n;
  return n;
}

void CTableInput::Fail(int row, int column, const wxString& text) {
  failedRow = row;
  failedColumn = column;
  m_user->Warn(text, 0);
}

// Gives the centre of the row's arc. The arc starts at the end point of the row above, or at 0,0
// for the first row. A typed centre is returned as it is; a pass-through point is replaced by the
// computed centre, and false means none could be found.
bool CTableInput::ArcCentre(int row, int* cx, int* cy) const {
  const tagTableRow& r = rows[row];
  const int sx = row > 0 ? Cell(rows[row - 1][TC_END_X]) : 0;
  const int sy = row > 0 ? Cell(rows[row - 1][TC_END_Y]) : 0;
  *cx = Cell(r[TC_POINT_X]);
  *cy = Cell(r[TC_POINT_Y]);
  if (!IsPassThrough(r)) return true;
  return g_fArcCentre(sx, sy, *cx, *cy, Cell(r[TC_END_X]), Cell(r[TC_END_Y]), cx, cy);
}

// The quiet flag concerns only an empty table, which then passes without a message. Errors in
// filled rows are reported either way.
bool CTableInput::CheckTable(int lastRow, bool quiet) {
  const int count = FilledCount(lastRow);
  if (count == 0) {
    if (!quiet) Fail(0, TC_TYPE, g_fPOSText(10031));
    return quiet;
  }
  return CheckRows(count);
}

bool CTableInput::CheckRows(int count) {
  for (int row = 0; row < count; ++row) {
    tagTableRow& r = rows[row];
    const int type = TypeOf(r);
    for (int column = TC_ACC_TIME; column < TC_COUNT; ++column) {
      // Cells the type does not use may be blank, but any text in them still has to be a valid
      // number.
      const bool optional = (type == 1 && (column == TC_POINT_X || column == TC_POINT_Y)) ||
                            (type != 1 && (column == TC_ACC_TIME || column == TC_MAX_SPEED));
      if (optional && r[column].empty()) continue;
      int value = 0;
      // The columns from TC_END_X on are coordinates and may be negative; times and speeds may
      // not.
      const bool negatives = column >= TC_END_X;
      // The result is the id of the message text, and 0 means the number was accepted.
      if (const int refusal = g_fPOSNumberRefusal(r[column], negatives, &value)) {
        wxString text = g_fPOSText(refusal);
        text.Replace("%s", ColumnName(row, column));
        Fail(row, column, text);
        return false;
      }
    }
    if (type != 2 && type != 3) continue;
    const int sx = row > 0 ? Cell(rows[row - 1][TC_END_X]) : 0;
    const int sy = row > 0 ? Cell(rows[row - 1][TC_END_Y]) : 0;
    int cx = 0, cy = 0;
    const wxString prefix = wxString::Format(g_fPOSText(10020), row + 1);
    if (!ArcCentre(row, &cx, &cy)) {
      Fail(row, TC_POINT_X, prefix + " " + g_fPOSText(10027));
      return false;
    }
    // Both candidates start as the typed end point. For ARC_END_CORRECTED they hold the two
    // proposed points, and the answer 0 or 1 picks one of them.
    int ex[2] = {Cell(r[TC_END_X]), Cell(r[TC_END_X])}, ey[2] = {Cell(r[TC_END_Y]), Cell(r[TC_END_Y])};
    switch (g_fCheckArcEnd(sx, sy, ex, ey, cx, cy)) {
      case ARC_END_NO_ARC:
        Fail(row, TC_POINT_X, prefix + " " + g_fPOSText(10027));
        return false;
      case ARC_END_CORRECTED: {
        failedRow = row;
        failedColumn = TC_END_X;
        const wxString text =
            prefix + "\n" + wxString::Format(g_fPOSText(10025), cx, cy, sx, sy, Cell(r[TC_END_X]),
                                             Cell(r[TC_END_Y]), ex[0], ey[0], ex[1], ey[1]);
        const int choice = m_user->ChooseCorrection(text);
        if (choice == 0 || choice == 1) {
          r[TC_END_X] = TableNumberText(ex[choice]);
          r[TC_END_Y] = TableNumberText(ey[choice]);
        }
        // The check fails even when a correction was accepted. The changed row, and the next one
        // that starts from it, are checked when the user repeats the command.
        return false;
      }
      default:
        break;
    }
  }
  return true;
}

bool CTableInput::CheckElementRange(int count) {
  long words = 0;
  // A line takes 12 D words and an arc 16, so two lines and one arc need 40. With a D start of 100
  // they are refused if the maximum is below 140. M needs one address per segment: a start of 10
  // and three segments end at 12. If both ranges are exceeded, only D is reported.
  for (int row = 0; row < count; ++row) words += rows[row][TC_TYPE] == TypeName(1) ? 12 : 16;
  wxString kind;
  int maximum = 0;
  if (m_pConfig->m_nDStart + words > m_pConfig->m_nDAddrMax) {
    kind = "D";
    maximum = m_pConfig->m_nDAddrMax;
  } else if (m_pConfig->m_nMStart + static_cast<long>(count) - 1 > m_pConfig->m_nMAddrMax) {
    kind = "M";
    maximum = m_pConfig->m_nMAddrMax;
  } else {
    return false;
  }
  wxString text = g_fPOSText(10024);
  text.Replace("%s", kind);
  text.Replace("%d", TableNumberText(maximum));
  m_user->Warn(text, 0);
  return true;
}

bool CTableInput::SaveTable(bool quiet) {
  if (!CheckTable(-1, quiet)) return false;
  const int count = FilledCount();
  if (CheckElementRange(count)) return false;
  // The old segments are dropped only after both checks have passed, so a refused table leaves the
  // configuration unchanged.
  m_pConfig->ClearSteps();
  for (int row = 0; row < count; ++row) {
    const tagTableRow& r = rows[row];
    auto* s = new tagPOSStepData;
    s->m_nSegNo = Cell(r[TC_NUMBER]);
    s->m_nType = TypeOf(r);
    s->m_nCenterMode = IsPassThrough(r) ? 1 : 0;
    s->m_nAccTime = Cell(r[TC_ACC_TIME]);
    s->m_nInitSpeed = Cell(r[TC_INIT_SPEED]);
    s->m_nMaxSpeed = Cell(r[TC_MAX_SPEED]);
    s->m_nEndX = Cell(r[TC_END_X]);
    s->m_nEndY = Cell(r[TC_END_Y]);
    s->m_nPointX = s->m_nCenterX = Cell(r[TC_POINT_X]);
    s->m_nPointY = s->m_nCenterY = Cell(r[TC_POINT_Y]);
    // The map takes the raw pointer under the segment number. The numbers must run from 1 without
    // gaps, or LoadFrom would stop early.
    m_pConfig->m_mapStep[s->m_nSegNo] = s;
  }
  return true;
}

// On failure neither the arrays nor count are touched.
bool CTableInput::Path(int lastRow, std::vector<int> arrays[7], int* count) {
  if (!CheckTable(lastRow, false)) return false;
  *count = FilledCount(lastRow);
  for (int i = 0; i < 7; ++i) arrays[i].assign(*count, 0);
  for (int row = 0; row < *count; ++row) {
    int cx = 0, cy = 0;
    // The result can be ignored, as CheckTable has already found a centre for each arc. For a line
    // the blank point cells give 0,0. Arrays 2 and 3 stay zero.
    ArcCentre(row, &cx, &cy);
    arrays[0][row] = cx;
    arrays[1][row] = cy;
    arrays[4][row] = Cell(rows[row][TC_END_X]);
    arrays[5][row] = Cell(rows[row][TC_END_Y]);
    arrays[6][row] = TypeOf(rows[row]);
  }
  return true;
}


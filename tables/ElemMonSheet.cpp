/*
 * Keeps the monitor grid and the list of watched elements in step. An edited, pasted or filled
 * cell is checked and stored in its row's item, with the outcome written back to the grid; the
 * hidden error column carries the check flags. For monitoring, the visible rows' addresses go into
 * the buffer and the values read back appear in the current-value column. Grid row r belongs to
 * list entry r - 1, as row 0 is the header, so adding or removing rows must change both.
 * m_watchListChanged tells that the watched addresses have to be handed over again.
 */
#include "tables/ElemMonSheet.h"

#include <algorithm>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/SymbolNameParser.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/query/IHardwareQueryer.h"
#include "tables/ElemValueFormat.h"

namespace {
// Reads the flags back from the hidden error column. Only 1 to 3 count: "2" gives 2, while "", "4"
// and other text give 0, no error.
int CheckResult(const wxString& text) {
  long n = 0;
  return text.ToLong(&n) && n >= 1 && n <= 3 ? static_cast<int>(n) : 0;
}
}  // namespace

CElemMonSheet::CElemMonSheet(IElemMonGrid& grid, CElemMonArray& rows) : m_grid(grid), m_rows(rows) {}

// Row 1 is entry 0. The header and rows past the list give null, which callers use to skip them.
CElemMonItem* CElemMonSheet::Item(int row) const {
  return row >= 1 && row <= m_rows.GetSize() ? m_rows.GetAt(row - 1) : nullptr;
}

wxString CElemMonSheet::AddressOf(const wxString& name) const {
  wxString address;
  if (m_context.gvt && m_context.gvt->FindAddressByName(name, &address) && !address.empty())
    return address;
  return name;
}

bool CElemMonSheet::IsWritable(const wxString& address) const {
  return !g_fIsReadOnlyElem(m_context.model, address) &&
         CanForceOrWrite(m_context.model.hardware, address, 0) != 0;
}

void CElemMonSheet::SetMonitorMode(bool on) {
  m_monitorMode = on;
  RenumberFrom(1);
}

void CElemMonSheet::FillGrid() {
  m_grid.SetRowCount(m_rows.GetSize() + 1);
  for (int r = 1; r <= m_rows.GetSize(); ++r) FillRow(r);
  RenumberFrom(1);
}

// Outside monitor mode the force marks are cleared along with the renumbering; in monitor mode
// they stay until ShowMonitorValues sets them anew.
void CElemMonSheet::RenumberFrom(int row) {
  for (int r = std::max(row, 1); r < m_grid.GetRowCount(); ++r) {
    if (!m_monitorMode) m_grid.SetForceState(r, FORCE_NONE);
    m_grid.SetText(r, MON_COL_NUMBER, wxString::Format(" %d ", r));
  }
}

void CElemMonSheet::FillRow(int row) {
  const CElemMonItem* item = Item(row);
  if (!item) return;
  const int c = item->CheckFlags();
  // The error column has to be set first: ReformatCell reads it and leaves a faulty new value as
  // typed.
  m_grid.SetText(row, MON_COL_ERROR, wxString::Format("%d", c));
  m_grid.SetText(row, MON_COL_NAME, item->GetElemName());
  m_grid.SetText(row, MON_COL_NEW, item->GetNewValue());
  m_grid.SetText(row, MON_COL_FORMAT, g_fDisplayFormatText(item->GetDisplayType()));
  m_grid.SetText(row, MON_COL_TYPE, item->GetDataTypeStr());
  ReformatCell(row, MON_COL_NEW, item->GetDisplayType(), item->m_nDataType);
  MarkCellError(row, MON_COL_NAME, c);
  MarkCellError(row, MON_COL_NEW, c);
}

void CElemMonSheet::AddElement(const wxString& name, int dataType) {
  m_rows.AddElem(name, dataType);
  FillGrid();
  m_watchListChanged = true;
}

// A list is offered where the choices are fixed: for types it depends on the address, for formats
// on the row's type, and a writable BOOL takes ON or OFF.
CElemMonSheet::CellEdit CElemMonSheet::PrepareCell(int row, int column) const {
  CellEdit edit;
  if (row < 1) return edit;
  const wxString address = AddressOf(m_grid.GetText(row, MON_COL_NAME));
  const wxString type = m_grid.GetText(row, MON_COL_TYPE);
  switch (column) {
    case MON_COL_NAME:
      edit.editable = true;
      break;
    case MON_COL_TYPE:
      edit.editable = true;
      edit.list = g_fElemDataTypeList(m_context.model, address);
      break;
    case MON_COL_FORMAT:
      edit.editable = true;
      edit.list = g_fDisplayFormatList(type);
      break;
    case MON_COL_NEW:
      edit.editable = IsWritable(address);
      if (edit.editable && type == "BOOL") edit.list = "ON|OFF";
      break;
    default:
      break;
  }
  return edit;
}

wxString CElemMonSheet::DoubleClickRefusal(int row, int column) const {
  if (row < 1 || column != MON_COL_NEW || PrepareCell(row, column).editable) return wxString();
  return wxString::Format(CResString(62641), m_grid.GetText(row, MON_COL_NAME));
}

void CElemMonSheet::OnEditEnded(int row, int column) {
  // Typed texts lose surrounding blanks; list items keep theirs ("Hexadecimal ").
  if (column == MON_COL_NAME || column == MON_COL_NEW) {
    wxString text = m_grid.GetText(row, column);
    m_grid.SetText(row, column, text.Trim().Trim(false));
  }
  OnCellChanged(row, column);
  if (column == MON_COL_NAME) {
    // The commit has left the normalised address in the item, so the way of addressing is applied
    // afterwards and FillRow shows the name the item then gives.
    if (CElemMonItem* item = Item(row)) item->SetAddressingWay(m_context.gvt, m_showSymbol);
    FillRow(row);
  }
  m_watchListChanged = true;
}

void CElemMonSheet::OnCellChanged(int row, int column) {
  const int format = g_fDisplayFormatIndex(m_grid.GetText(row, MON_COL_FORMAT));
  const int code = g_fDataTypeCode(m_grid.GetText(row, MON_COL_TYPE));
  // The edited cell is committed first, because the commit of the new value and its reformatting
  // depend on the row's name, type and error flags.
  CommitCell(row, column);
  switch (column) {
    case MON_COL_NAME:
      CommitCell(row, MON_COL_NEW);
      ReformatCell(row, MON_COL_NEW, format, code);
      break;
    case MON_COL_TYPE:
      CommitCell(row, MON_COL_NEW);
      ReformatCell(row, MON_COL_NEW, format, code);
      if (m_grid.GetText(row, MON_COL_TYPE) == "BOOL") {
        m_grid.SetText(row, MON_COL_FORMAT, g_fDisplayFormatText(0));
        CommitCell(row, MON_COL_FORMAT);
      }
      break;
    case MON_COL_FORMAT:
      CommitCell(row, MON_COL_NEW);
      ReformatCell(row, MON_COL_NEW, format, code);
      ReformatCell(row, MON_COL_CURRENT, format, code);
      break;
    case MON_COL_NEW:
      ReformatCell(row, MON_COL_NEW, format, code);
      break;
    default:
      break;
  }
}

void CElemMonSheet::CommitCell(int row, int column) {
  CElemMonItem* item = Item(row);
  if (!item) return;
  switch (column) {
    case MON_COL_NAME:
      CommitNameCell(row, column);
      break;
    case MON_COL_TYPE:
      item->SetDataTypeStr(m_grid.GetText(row, column));
      break;
    case MON_COL_FORMAT:
      item->SetDisplayType(
          static_cast<EnumDisplayType>(g_fDisplayFormatIndex(m_grid.GetText(row, column))));
      break;
    case MON_COL_CURRENT:
      item->SetCurValue(m_grid.GetText(row, column));
      break;
    case MON_COL_NEW:
      CommitValueCell(row, column);
      break;
    default:
      break;
  }
}

// An address that cannot be normalised sets the bad-element flag and leaves type and format alone.
// A good or empty one clears it, and the type is fitted to the address before the format is fitted
// to the type. Other flag bits are kept. The row must have an item, which CommitCell and
// RecheckRows make sure of.
void CElemMonSheet::CommitNameCell(int row, int column) {
  CElemMonItem* item = Item(row);
  const wxString address = AddressOf(m_grid.GetText(row, column));
  int c = item->CheckFlags();
  wxString type = m_grid.GetText(row, MON_COL_TYPE);
  wxString format = m_grid.GetText(row, MON_COL_FORMAT);
  wxString normal = address;
  if (!address.empty() && !g_fNormalizeElemAddress(address, m_context.model.hardware, &normal)) {
    c |= kElemMonBadElement;
  } else {
    c &= ~kElemMonBadElement;
    g_fFitToList(type, g_fElemDataTypeList(m_context.model, normal));
    g_fFitToList(format, g_fDisplayFormatList(type));
  }
  item->SetElemName(normal);
  item->m_nCheckResult = c;
  item->SetDataTypeStr(type);
  item->SetDisplayType(static_cast<EnumDisplayType>(g_fDisplayFormatIndex(format)));
  m_grid.SetText(row, MON_COL_NAME, normal);
  m_grid.SetText(row, MON_COL_TYPE, type);
  m_grid.SetText(row, MON_COL_FORMAT, format);
  m_grid.SetText(row, MON_COL_ERROR, wxString::Format("%d", c));
  // Only the grid cell is emptied here; the item follows when the new-value cell is committed
  // next, as OnCellChanged and RecheckRows do.
  if (!IsWritable(normal)) m_grid.SetText(row, MON_COL_NEW, wxString());
  MarkCellError(row, column, c);
}

// Judges the text by the address and type stored in the item, so name and type must be committed
// before it. Only the bad-value bit changes: a bad-element flag set earlier survives.
void CElemMonSheet::CommitValueCell(int row, int column) {
  CElemMonItem* item = Item(row);
  const wxString value = m_grid.GetText(row, column);
  const wxString address = item->GetAddress(m_context.gvt);
  const int c = item->CheckFlags();
  int d = c & ~kElemMonBadValue;
  if (!value.empty() && !g_fCheckNewValue(m_context.model, address, item->m_nDataType, value))
    d = c | kElemMonBadValue;
  m_grid.SetText(row, MON_COL_ERROR, wxString::Format("%d", d));
  item->m_nCheckResult = d;
  // Blank, ON, OFF and any text in a row with a flag set are kept as typed; other values are
  // stored in decimal, independent of the display format.
  const bool asTyped = value.empty() || value == "ON" || value == "OFF" || d != 0;
  item->SetNewValue(asTyped ? value : g_fValueToDecimal(value, item->m_nDataType));
  MarkCellError(row, column, d);
}

void CElemMonSheet::ReformatCell(int row, int column, int format, int dataType) {
  if (column == MON_COL_NEW && CheckResult(m_grid.GetText(row, MON_COL_ERROR)) != 0) return;
  m_grid.SetText(row, column, g_fValueForDisplay(m_grid.GetText(row, column), format, dataType));
}

void CElemMonSheet::MarkCellError(int row, int column, int result) {
  if (column == MON_COL_NAME) m_grid.SetErrorMark(row, column, (result & kElemMonBadElement) != 0);
  if (column == MON_COL_NEW) m_grid.SetErrorMark(row, column, (result & kElemMonBadValue) != 0);
}

// Keeps the row between 1 and one past the last: with 4 entries, 0 becomes 1 and 9 becomes 5. List
// and grid are both extended before FillRow, which needs the new row in each.
void CElemMonSheet::InsertRow(int before) {
  const int row = before < 1 ? 1 : std::min(before, m_rows.GetSize() + 1);
  m_rows.AddElemAt(row - 1);
  m_grid.InsertRowAt(row);
  FillRow(row);
  RenumberFrom(row);
}

void CElemMonSheet::AppendRows(int count) {
  // The count includes the header, so it is also the first new row: 5 grid rows and 3 more give
  // new rows 5 to 7.
  const int first = m_grid.GetRowCount();
  m_rows.AddElemtoEnd(count);
  m_grid.SetRowCount(first + count);
  for (int r = first; r < first + count; ++r) FillRow(r);
  RenumberFrom(first);
}

void CElemMonSheet::DeleteRows(int first, int last) {
  if (first > last) std::swap(first, last);
  // From the bottom up, so that removing a row does not shift the ones still to be removed. The
  // last entry is emptied instead of removed, so one row stays; with 3 entries and rows 1 to 3
  // selected, rows 3 and 2 go and row 1 is cleared.
  for (int r = last; r >= std::max(first, 1); --r) {
    if (m_rows.GetSize() <= 1) {
      if (CElemMonItem* item = Item(1)) item->ClearUp();
      FillGrid();
      break;
    }
    if (r > m_rows.GetSize()) continue;
    m_rows.RemoveAt(r - 1);
    m_grid.RemoveRowAt(r);
  }
  RenumberFrom(first);
}

void CElemMonSheet::RemoveRow(int row) {
  if (row < 1 || row > m_rows.GetSize()) return;
  m_rows.RemoveAt(row - 1);
  m_grid.RemoveRowAt(row);
  RenumberFrom(row);
}

// Takes the cells as they stand, without normalising the name or checking the value; the flags
// come from the hidden column. The type is stored before the new value, whose conversion uses it.
void CElemMonSheet::StoreGridRow(int row) {
  CElemMonItem* item = Item(row);
  if (!item) return;
  item->SetElemName(m_grid.GetText(row, MON_COL_NAME));
  item->SetDataTypeStr(m_grid.GetText(row, MON_COL_TYPE));
  item->SetDisplayType(static_cast<EnumDisplayType>(g_fDisplayFormatIndex(m_grid.GetText(row, MON_COL_FORMAT))));
  item->SetCurValue(m_grid.GetText(row, MON_COL_CURRENT));
  const int flags = CheckResult(m_grid.GetText(row, MON_COL_ERROR));
  item->m_nCheckResult = flags;
  const wxString value = m_grid.GetText(row, MON_COL_NEW);
  const bool asShown = flags != 0 || value.empty() || value == "ON" || value == "OFF";
  item->SetNewValue(asShown ? value : g_fValueToDecimal(value, item->m_nDataType));
}

CElemMonSheet::MenuStates CElemMonSheet::GetMenuStates(const tagElemMonSelection& s,
                                                       int cursorRow, int cursorColumn,
                                                       bool clipboardHasCells) const {
  MenuStates states;
  const wxString t = s.row1 < m_grid.GetRowCount() ? m_grid.GetText(s.row1, s.col1) : wxString();
  states.copyFill = s.col1 == s.col2 && s.col1 != MON_COL_CURRENT && s.row2 > s.row1 && !t.empty();
  wxString normal;
  states.sequenceFill = s.col1 == MON_COL_NAME && s.col2 == MON_COL_NAME && s.row2 > s.row1 &&
                        g_fNormalizeElemAddress(t, m_context.model.hardware, &normal);
  states.cut = states.copy = s.row1 > 0 && s.col1 > 0;
  states.paste = clipboardHasCells && cursorRow > 0 && cursorColumn > 0;
  states.selectAll = m_grid.GetRowCount() >= 2;
  return states;
}

std::vector<tagGridCellData> CElemMonSheet::CopyCells(const tagElemMonSelection& s) const {
  std::vector<tagGridCellData> cells;
  if (s.row1 < 1 || s.col1 < 1) return cells;
  // Row by row and left to right: Paste takes its offset and starting column from the first cell
  // and the last row from the last cell. Number, current value and error are left out.
  for (int r = s.row1; r <= s.row2; ++r)
    for (int c = s.col1; c <= s.col2; ++c)
      if (c == MON_COL_NAME || c == MON_COL_TYPE || c == MON_COL_FORMAT || c == MON_COL_NEW)
        cells.push_back({c, r, m_grid.GetText(r, c), wxString()});
  return cells;
}

bool CElemMonSheet::IsCellClearable(int row, int column) const {
  if (column == MON_COL_NAME) return true;
  return column == MON_COL_NEW && IsWritable(AddressOf(m_grid.GetText(row, MON_COL_NAME)));
}

bool CElemMonSheet::HasClearableCells(const tagElemMonSelection& s) const {
  if (s.row1 < 1 || s.col1 < 1) return false;
  for (int r = s.row1; r <= s.row2; ++r)
    for (int c = s.col1; c <= s.col2; ++c)
      if (IsCellClearable(r, c) && !m_grid.GetText(r, c).empty()) return true;
  return false;
}

// Type and format cells are passed over, but committing an emptied name fits them again. An empty
// name is no error, so its flag is cleared.
void CElemMonSheet::ClearSelection(const tagElemMonSelection& s) {
  if (s.row1 < 1 || s.col1 < 1) return;
  for (int r = s.row1; r <= s.row2; ++r)
    for (int c = s.col1; c <= s.col2; ++c)
      if (IsCellClearable(r, c)) {
        m_grid.SetText(r, c, wxString());
        CommitCell(r, c);
      }
}

bool CElemMonSheet::CanPasteCell(int row, int column, const wxString& text) const {
  switch (column) {
    case MON_COL_NAME:
    case MON_COL_NEW:
      return true;
    case MON_COL_TYPE:
      return g_fIsListItem(
          text, g_fElemDataTypeList(m_context.model, AddressOf(m_grid.GetText(row, MON_COL_NAME))));
    case MON_COL_FORMAT:
      return g_fIsListItem(text, g_fDisplayFormatList(m_grid.GetText(row, MON_COL_TYPE)));
    default:
      return false;
  }
}

bool CElemMonSheet::Paste(const std::vector<tagGridCellData>& cells, int cursorRow,
                          int cursorColumn) {
  if (cells.empty()) return false;
  if (cursorColumn != cells.front().column) {
    g_fMessageBox(CResString(62450), MB_ICONWARNING, m_context.owner);
    return false;
  }
  // Copied rows 2 to 4 pasted at row 6 give an offset of 4 and a last row of 8; a grid of 7 rows
  // then gets 8 - 7 + 1 = 2 more.
  const int offset = cursorRow - cells.front().row;
  const int lastRow = cells.back().row + offset;
  if (lastRow >= m_grid.GetRowCount()) AppendRows(lastRow - m_grid.GetRowCount() + 1);
  for (const tagGridCellData& cell : cells) {
    const int row = cell.row + offset;
    // A cell the row cannot take is skipped and the rest go on. Within a row the name comes before
    // the type and the type before the format, so each is checked against what was just pasted.
    if (row < 1 || row >= m_grid.GetRowCount() || !CanPasteCell(row, cell.column, cell.newText))
      continue;
    m_grid.SetText(row, cell.column, cell.newText);
    OnCellChanged(row, cell.column);
  }
  // Pasted elements are watched from the next cycle on; until then their
  // rows would show the values of the elements they replaced.
  m_watchListChanged = true;
  return true;
}

void CElemMonSheet::CopyFill(const tagElemMonSelection& s) {
  if (s.row1 < 1) return;
  const wxString t = m_grid.GetText(s.row1, s.col1);
  for (int r = s.row1 + 1; r <= s.row2; ++r)
    if (CanPasteCell(r, s.col1, t)) {
      m_grid.SetText(r, s.col1, t);
      OnCellChanged(r, s.col1);
    }
}

void CElemMonSheet::SequenceFill(const tagElemMonSelection& s) {
  if (s.row1 < 1) return;
  const CSymbolNameParser parsed(m_grid.GetText(s.row1, s.col1), 0);
  if (parsed.GetSymType() != SYM_ELEMENT) return;
  const wxString reg = parsed.GetRegName().Upper();
  int n = g_fParseElemNumber(reg, parsed.GetNumberText());
  if (n < 0) return;
  // X and Y are numbered in octal: from n = 7 the next is 8, written X10, while D7 is followed by
  // D8.
  const bool octal = reg == "X" || reg == "Y";
  for (int r = s.row1 + 1; r <= s.row2; ++r) {
    // Counted before the check, so an element the hardware lacks uses up its number and leaves its
    // row unchanged.
    ++n;
    if (!m_context.model.hardware || !m_context.model.hardware->IsValidElement(reg, n)) continue;
    m_grid.SetText(r, s.col1, (reg + wxString::Format(octal ? "%o" : "%d", n)).Upper());
    OnCellChanged(r, s.col1);
    m_watchListChanged = true;
  }
}

void CElemMonSheet::RecheckRows(int first, int last) {
  for (int r = std::max(first, 1); r <= last; ++r) {
    if (!Item(r)) continue;
    // Name first: the value check uses the address, type and flags this stores.
    CommitNameCell(r, MON_COL_NAME);
    CommitValueCell(r, MON_COL_NEW);
  }
}

void CElemMonSheet::WriteOrForce(int first, int last, bool force, IElemCommandSender& sender) {
  if (first > last) std::swap(first, last);
  first = std::max(first, 1);
  // Items and flags are brought up to date before the check, which decides for the whole range: if
  // it fails, nothing is sent.
  RecheckRows(first, last);
  if (g_fCheckWriteForce(m_context, m_rows, first, last, force))
    g_fSendWriteForce(m_context, m_rows, first, last, force, sender);
}

void CElemMonSheet::Unforce(int first, int last, IElemCommandSender& sender) {
  if (first > last) std::swap(first, last);
  g_fSendUnforce(m_context, m_rows, std::max(first, 1), last, sender);
}

// False only when the grid has no rows below the header. Rows without a usable element are
// skipped, so the map may be empty even on true.
bool CElemMonSheet::CollectVisibleRows(CSoftAddrMap& map) const {
  if (m_grid.GetRowCount() <= 1) return false;
  int top = 0, bottom = -1;
  m_grid.GetVisibleRows(&top, &bottom);
  for (int r = std::max(top, 1); r <= bottom; ++r) {
    const CElemMonItem* item = Item(r);
    if (!item || (item->CheckFlags() & kElemMonBadElement) || item->GetElemName().empty()) continue;
    item->PutIntoBuffer(&map, m_context.gvt, 0, 1);
  }
  // Done once, after all rows are in: ShowMonitorValues looks values up by addresses changed from
  // base 8 to 10 in the same way.
  map.OctToDec();
  return true;
}

bool CElemMonSheet::AddToMonitBuf(CMonitElemBuffer* buffer) {
  CSoftAddrMap map;
  if (!buffer || !CollectVisibleRows(map)) return false;
  // A watch list the buffer did not take keeps the flag: the next tick retries.
  if (!buffer->AddMap(&map)) return false;
  m_watchListChanged = false;
  return true;
}

// Writes the visible rows to the buffer with mode 0, where AddToMonitBuf adds them through AddMap.
// A failed write leaves the changed flag as it was.
bool CElemMonSheet::WatchVisibleRows(CMonitElemBuffer* buffer) {
  CSoftAddrMap map;
  if (!buffer || !CollectVisibleRows(map)) return false;
  buffer->m_nMode = 0;
  if (!buffer->WriteMonitBuf(&map, 0)) return false;
  m_watchListChanged = false;
  return true;
}

bool CElemMonSheet::ReadMonitBuf(const CMonitElemBuffer* buffer) {
  if (!buffer) return false;
  CSoftAddrMap values;
  buffer->ReadMonitBuf(&values);
  int top = 0, bottom = -1;
  m_grid.GetVisibleRows(&top, &bottom);
  ShowMonitorValues(top, bottom, values);
  return true;
}

void CElemMonSheet::ShowMonitorValues(int top, int bottom, const CSoftAddrMap& values) {
  for (int r = std::max(top, 1); r <= bottom; ++r) {
    CElemMonItem* item = Item(r);
    if (!item) continue;
    wxString address = item->GetAddress(m_context.gvt);
    if ((item->CheckFlags() & kElemMonBadElement) || address.empty()) {
      m_grid.SetForceState(r, FORCE_NONE);
      m_grid.SetText(r, MON_COL_CURRENT, wxString());
      continue;
    }
    g_fChangeAddrBase(address, 8, 10);
    // Values are keyed by type code and upper-case address, so one address watched under two types
    // has two entries.
    const wxString key = wxString(wxUniChar(item->m_nDataType)) + address.Upper();
    wxString forcedValue;
    const EnumForceQueryResult state =
        m_context.forced ? m_context.forced->GetForcedResult(address, item->m_nDataType, &forcedValue)
                         : FORCE_NONE;
    m_grid.SetForceState(r, state);
    int code = item->m_nDataType;
    // A forced value replaces the monitored one, except in the two part states, which look the
    // value up as an unforced row does.
    if (state != FORCE_NONE && state != FORCE_FIRST_PART && state != FORCE_OTHER_PART) {
      m_grid.SetText(r, MON_COL_CURRENT, forcedValue);
    } else {
      const tagSoftAddr* entry = values.Lookup(key);
      // No valid value this time: the cell keeps its last text, though the force mark is already
      // updated.
      if (!entry || !entry->nValueValid) continue;
      m_grid.SetText(r, MON_COL_CURRENT, entry->strValue);
      code = entry->nDataType;
    }
    ReformatCell(r, MON_COL_CURRENT, g_fDisplayFormatIndex(m_grid.GetText(r, MON_COL_FORMAT)), code);
    CommitCell(r, MON_COL_CURRENT);
  }
}

/*
 * Checks the rules of the element monitor sheet without a window: the sheet works on an in-memory
 * grid and a row array, and the tests compare what is shown with what is stored. Row 0 of the grid
 * is the header, so grid row r belongs to array index r - 1. An edit is a text put into the grid
 * followed by a notice that the edit ended, which is when the sheet normalises, checks and stores
 * it. Monitoring has a fixed order: register the visible rows in a buffer, store words there, then
 * read them back into the grid. The clipboard byte stream is tested apart from the sheet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "tables/ElemMonSheet.h"
#include "tables/tests/ElemModelFixture.h"

namespace {
// The grid as plain texts, marks and pictures.
class MemoryGrid : public IElemMonGrid {
 public:
  // Starts with one row, the header, so a row count of 1 means there are no element rows.
  std::vector<std::array<wxString, MON_COL_COUNT>> cells{1};
  std::map<std::pair<int, int>, bool> marks;
  // The lookup with [] adds a false entry for a cell that was never marked, so such a cell reads
  // as unmarked; this is also why the method cannot be const.
  bool Marked(int row, int column) { return marks[{row, column}]; }
  std::map<int, int> forceStates;
  // First and last visible row, both inclusive. A test lowers bottom to push rows out of view.
  int top = 1, bottom = 1000;

  int GetRowCount() const override { return static_cast<int>(cells.size()); }
  void SetRowCount(int rows) override { cells.resize(rows); }
  void InsertRowAt(int row) override {
    cells.insert(cells.begin() + row, std::array<wxString, MON_COL_COUNT>{});
  }
  void RemoveRowAt(int row) override { cells.erase(cells.begin() + row); }
  wxString GetText(int row, int column) const override { return cells[row][column]; }
  void SetText(int row, int column, const wxString& text) override { cells[row][column] = text; }
  void SetErrorMark(int row, int column, bool marked) override { marks[{row, column}] = marked; }
  void SetForceState(int row, int state) override { forceStates[row] = state; }
  // The last row is clamped to the grid: with the default bottom of 1000 and 5 rows including the
  // header, the answer is 1 to 4.
  void GetVisibleRows(int* t, int* b) const override {
    *t = top;
    *b = std::min(bottom, GetRowCount() - 1);
  }
};

// Keeps each Send as one list of "name=value" texts in the order of the element map, so a test can
// tell one batch of many elements from many small batches. The command and the second map are
// dropped.
class RecordingSender : public IElemCommandSender {
 public:
  std::vector<std::vector<std::string>> sent;
  void Send(EnumElemCommand, std::unique_ptr<CSoftAddrMap> elements,
            std::unique_ptr<CSoftAddrMap>) override {
    std::vector<std::string> texts;
    for (const auto& [key, e] : *elements) texts.push_back((e->strElemName + "=" + e->strValue).utf8_string());
    sent.push_back(texts);
  }
};

class ElemMonSheetTest : public ElemModelFixture {
 protected:
  ElemMonSheetTest() : sheet_(grid_, rows_) {
    tagElemBatchContext context;
    context.model = model_;
    // Passed by pointer, so a force that a test adds later is seen without setting the context
    // again.
    context.forced = &forced_;
    sheet_.SetContext(context);
    sheet_.FillGrid();
  }
  // Types a text into a cell and ends the edit, as the user does.
  void Type(int row, int column, const wxString& text) {
    // Missing rows are added first: typing into row 4 of a grid with 2 rows appends 4 - 2 + 1 = 3.
    if (row >= grid_.GetRowCount()) sheet_.AppendRows(row - grid_.GetRowCount() + 1);
    grid_.SetText(row, column, text);
    sheet_.OnEditEnded(row, column);
  }
  std::vector<wxString> Column(int column) const {
    std::vector<wxString> texts;
    for (int r = 1; r < grid_.GetRowCount(); ++r) texts.push_back(grid_.GetText(r, column));
    return texts;
  }
  // Name, type, format, new value and check result of a row.
  std::vector<wxString> RowTexts(int row) const {
    return {grid_.GetText(row, 1), grid_.GetText(row, 2), grid_.GetText(row, 3),
            grid_.GetText(row, 5), grid_.GetText(row, 6)};
  }

  // The grid and the rows are declared before the sheet because the sheet receives both in its
  // constructor; members are built in this order and destroyed in reverse.
  MemoryGrid grid_;
  CElemMonArray rows_;
  CForceTable forced_;
  CElemMonSheet sheet_;
  RecordingSender sender_;
};

using Texts = std::vector<wxString>;

TEST_F(ElemMonSheetTest, CommittedNamesAreNormalisedAndFitTheirTypeAndFormat) {
  // Blanks, lower case and the leading zero all go, giving D100. The last text of the row is the
  // check result, where 0 means no fault.
  Type(1, MON_COL_NAME, " d0100 ");
  EXPECT_EQ(RowTexts(1), (Texts{"D100", "WORD", "Decimal", "", "0"}));
  EXPECT_EQ(rows_.GetAt(0)->GetElemName(), "D100");

  // D ends at 7999 on this model. The name is kept as typed, so the user can correct it, and the
  // row gets result 1 and a mark.
  Type(2, MON_COL_NAME, "D99999");
  EXPECT_EQ(RowTexts(2), (Texts{"D99999", "BOOL", "Decimal", "", "1"}));
  EXPECT_TRUE(grid_.Marked(2, MON_COL_NAME));

  // A type the element does not admit becomes its first admitted one.
  Type(3, MON_COL_NAME, "D10");
  // DINT needs 32 bits, while K4M0 is four groups of four bits from M0, 16 in all, so the type
  // falls back to WORD.
  Type(3, MON_COL_TYPE, "DINT");
  Type(3, MON_COL_NAME, "K4M0");
  EXPECT_EQ(RowTexts(3), (Texts{"K4M0", "WORD", "Decimal", "", "0"}));
  EXPECT_EQ(rows_.GetAt(2)->m_nDataType, 2);

  // BOOL is shown in binary and takes ON or OFF.
  Type(4, MON_COL_NAME, "C5");
  Type(4, MON_COL_TYPE, "WORD");
  // The trailing blank is part of this format's text and must be typed and compared with it.
  Type(4, MON_COL_FORMAT, "Hexadecimal ");
  EXPECT_EQ(RowTexts(4), (Texts{"C5", "WORD", "Hexadecimal ", "", "0"}));
  // An empty list means the cell offers no choices and the value is typed freely, as for the WORD
  // in the next line.
  EXPECT_EQ(sheet_.PrepareCell(4, MON_COL_TYPE).list, "BOOL|WORD|INT");
  EXPECT_EQ(sheet_.PrepareCell(4, MON_COL_NEW).list, "");
  // The hexadecimal format chosen above does not survive the change to BOOL, for which Binary is
  // the one format offered.
  Type(4, MON_COL_TYPE, "BOOL");
  EXPECT_EQ(RowTexts(4), (Texts{"C5", "BOOL", "Binary", "", "0"}));
  EXPECT_EQ(sheet_.PrepareCell(4, MON_COL_NEW).list, "ON|OFF");
  EXPECT_EQ(sheet_.PrepareCell(4, MON_COL_FORMAT).list, "Binary");
  EXPECT_EQ(Column(MON_COL_NUMBER), (Texts{" 1 ", " 2 ", " 3 ", " 4 "}));
}

TEST_F(ElemMonSheetTest, NewValuesAreCheckedAndStoredInDecimal) {
  Type(1, MON_COL_NAME, "D0");
  // A WORD ends at 65535, so 70000 is refused with result 2, apart from the 1 that a bad name
  // gets. The text stays in the cell.
  Type(1, MON_COL_NEW, "70000");
  EXPECT_EQ(RowTexts(1), (Texts{"D0", "WORD", "Decimal", "70000", "2"}));
  EXPECT_TRUE(grid_.Marked(1, MON_COL_NEW));

  Type(1, MON_COL_FORMAT, "Hexadecimal ");
  Type(1, MON_COL_NEW, "16#FFFF");
  EXPECT_EQ(RowTexts(1), (Texts{"D0", "WORD", "Hexadecimal ", "16#FFFF", "0"}));
  EXPECT_FALSE(grid_.Marked(1, MON_COL_NEW));
  EXPECT_EQ(rows_.GetAt(0)->GetNewValue(), "65535");

  // Changing the format writes the new value again in the new notation: 16#FFFF becomes 65535, the
  // decimal text the row already stored.
  Type(1, MON_COL_FORMAT, "Decimal");
  EXPECT_EQ(grid_.GetText(1, MON_COL_NEW), "65535");

  // Read-only elements and inputs take no new value.
  Type(2, MON_COL_NAME, "SM0");
  EXPECT_FALSE(sheet_.PrepareCell(2, MON_COL_NEW).editable);
  Type(3, MON_COL_NAME, "X0");
  EXPECT_FALSE(sheet_.PrepareCell(3, MON_COL_NEW).editable);
  EXPECT_FALSE(sheet_.PrepareCell(1, MON_COL_CURRENT).editable);
  // An empty text means no refusal. X0 is refused in the new value column only, since its name may
  // still be edited.
  EXPECT_EQ(sheet_.DoubleClickRefusal(3, MON_COL_NEW), "X0 cannot be written in or forced");
  EXPECT_EQ(sheet_.DoubleClickRefusal(1, MON_COL_NEW), "");
  EXPECT_EQ(sheet_.DoubleClickRefusal(3, MON_COL_NAME), "");
}

TEST_F(ElemMonSheetTest, SequenceFillCountsOnInTheRegistersBaseUpToItsLastElement) {
  // X is numbered in octal, so X7 is followed by X10 and not by X8.
  Type(1, MON_COL_NAME, "X6");
  sheet_.AppendRows(4);
  sheet_.SequenceFill({1, 5, MON_COL_NAME, MON_COL_NAME});
  EXPECT_EQ(Column(MON_COL_NAME), (Texts{"X6", "X7", "X10", "X11", "X12"}));
  EXPECT_EQ(rows_.GetAt(2)->GetElemName(), "X10");

  // D7999 is the last D element: the fill reaches it in row 7 and leaves row 8 empty instead of
  // writing a name that does not exist.
  Type(6, MON_COL_NAME, "D7998");
  sheet_.AppendRows(2);
  sheet_.SequenceFill({6, 8, MON_COL_NAME, MON_COL_NAME});
  EXPECT_EQ(grid_.GetText(7, MON_COL_NAME), "D7999");
  EXPECT_EQ(grid_.GetText(8, MON_COL_NAME), "");
}

TEST_F(ElemMonSheetTest, CopiedCellsPasteOnlyIntoTheirOwnColumnsAddingRows) {
  Type(1, MON_COL_NAME, "D0");
  Type(1, MON_COL_NEW, "5");
  Type(2, MON_COL_NAME, "M1");
  const auto cells = sheet_.CopyCells({1, 2, MON_COL_NAME, MON_COL_NEW});
  EXPECT_EQ(cells.size(), 8u);  // the current value column is not copied

  // The copied block begins in the name column, so a start in the new value column does not match
  // and no row is added.
  EXPECT_FALSE(sheet_.Paste(cells, 1, MON_COL_NEW));
  EXPECT_EQ(Shown(), Texts{"The paste operation is allowed only when the number of rows is the same. "
                           "The operation is cancelled "});
  EXPECT_EQ(grid_.GetRowCount(), 3);

  // The grid ends at row 2, so a paste at row 3 appends both rows it needs. The new value 5
  // arrives in the stored rows as well as in the grid.
  EXPECT_TRUE(sheet_.Paste(cells, 3, MON_COL_NAME));
  EXPECT_EQ(Column(MON_COL_NAME), (Texts{"D0", "M1", "D0", "M1"}));
  EXPECT_EQ(RowTexts(3), (Texts{"D0", "WORD", "Decimal", "5", "0"}));
  EXPECT_EQ(rows_.GetAt(2)->GetNewValue(), "5");

  // The first selected row is the source: M1 from row 2 is copied over rows 3 and 4.
  sheet_.CopyFill({2, 4, MON_COL_NAME, MON_COL_NAME});
  EXPECT_EQ(Column(MON_COL_NAME), (Texts{"D0", "M1", "M1", "M1"}));
}

TEST_F(ElemMonSheetTest, DeletingEveryRowLeavesOneEmptyRow) {
  Type(1, MON_COL_NAME, "D0");
  Type(2, MON_COL_NAME, "D1");
  sheet_.InsertRow(2);
  EXPECT_EQ(Column(MON_COL_NAME), (Texts{"D0", "", "D1"}));
  EXPECT_EQ(Column(MON_COL_NUMBER), (Texts{" 1 ", " 2 ", " 3 "}));
  // Two grid rows remain, the header and one empty row, and the array keeps one item to match it.
  sheet_.DeleteRows(1, 3);
  EXPECT_EQ(grid_.GetRowCount(), 2);
  EXPECT_EQ(rows_.GetSize(), 1);
  EXPECT_EQ(grid_.GetText(1, MON_COL_NAME), "");
}

TEST_F(ElemMonSheetTest, WritingChecksTheRowsAgainAndSendsAtMost255) {
  // Fills rows 1 to 256 with D0 to D255, one row more than a batch may hold.
  for (int i = 0; i < 256; ++i) {
    Type(i + 1, MON_COL_NAME, wxString::Format("D%d", i));
    Type(i + 1, MON_COL_NEW, "16#10");
  }
  sheet_.WriteOrForce(1, sheet_.GetLastRow(), false, sender_);
  EXPECT_EQ(Shown(), Texts{"Upon batch force or write, at most 255 elements can be operated"});
  EXPECT_TRUE(sender_.sent.empty());

  // The bounds come in reverse and still cover 256 - 2 + 1 = 255 rows, exactly the limit. Row 2
  // holds D1, whose 16#10 is sent as decimal 16.
  sheet_.WriteOrForce(256, 2, false, sender_);
  ASSERT_EQ(sender_.sent.size(), 1u);
  EXPECT_EQ(sender_.sent[0].size(), 255u);
  EXPECT_EQ(sender_.sent[0][0], "D1=16");
}

TEST_F(ElemMonSheetTest, OnlyVisibleValidRowsAreWatchedAndShowValuesOrForcedValues) {
  Type(1, MON_COL_NAME, "D0");
  Type(1, MON_COL_FORMAT, "Hexadecimal ");
  Type(2, MON_COL_NAME, "Y10");
  Type(3, MON_COL_NAME, "Q1");  // invalid: not watched
  Type(4, MON_COL_NAME, "D5");  // scrolled out of view
  grid_.bottom = 3;
  CMonitElemBuffer buffer;
  // The list counts as changed until it has been registered; AddToMonitBuf is what clears that
  // state.
  EXPECT_TRUE(sheet_.IsWatchListChanged());
  ASSERT_TRUE(sheet_.AddToMonitBuf(&buffer));
  EXPECT_FALSE(sheet_.IsWatchListChanged());
  std::vector<std::string> watched;
  for (const auto& [key, e] : buffer.GetWatchedElements()) watched.push_back(e->strElemName.utf8_string());
  // Y is numbered in octal, so Y10 is watched under its decimal number as Y8. The order comes from
  // the buffer's keys, not from the rows.
  EXPECT_EQ(watched, (std::vector<std::string>{"Y8", "D0"}));

  ASSERT_TRUE(buffer.StoreWords(wxString(wxUniChar(2)) + "D0", {0x1234}));
  // The force is entered under the decimal name Y8, the same one that is watched. No value was
  // stored for that bit, so the ON shown in row 2 comes from the force table.
  forced_.AddForceAddr("Y8", 1, "ON");
  ASSERT_TRUE(sheet_.ReadMonitBuf(&buffer));
  EXPECT_EQ(Column(MON_COL_CURRENT), (Texts{"16#1234", "ON", "", ""}));
  EXPECT_EQ(grid_.forceStates[2], FORCE_EXACT);
  EXPECT_EQ(grid_.forceStates[1], FORCE_NONE);
  EXPECT_EQ(rows_.GetAt(0)->GetCurValue(), "16#1234");
}

TEST_F(ElemMonSheetTest, ElementsPastedOrFilledWhileMonitoringShowTheirOwnValues) {
  Type(1, MON_COL_NAME, "D0");
  Type(2, MON_COL_NAME, "D1");
  sheet_.AppendRows(2);
  // The controller's words; one monitor cycle registers the watch list when
  // it changed, as the frame does, then shows what the controller answered.
  const std::map<wxString, uint16_t> controller{
      {"D0", 5}, {"D1", 6}, {"D2", 12}, {"D3", 13}, {"D7", 77}};
  CMonitElemBuffer buffer;
  auto cycle = [&] {
    if (sheet_.IsWatchListChanged()) sheet_.AddToMonitBuf(&buffer);
    // All five words are offered in each cycle, though only D0 and D1 are on the list in the first
    // one. A wrong value in a row therefore means that the row was not registered again.
    for (const auto& [name, word] : controller)
      buffer.StoreWords(wxString(wxUniChar(2)) + name, {word});
    sheet_.ReadMonitBuf(&buffer);
  };
  cycle();
  EXPECT_EQ(Column(MON_COL_CURRENT), (Texts{"5", "6", "", ""}));

  // D7 comes from the clipboard over D1: D1's value must not stay beside it.
  ASSERT_TRUE(sheet_.Paste({{MON_COL_NAME, 1, "D7", ""}}, 2, MON_COL_NAME));
  // The pasted cell carries row 1 but landed in row 2: its row counts relative to the start of the
  // block, and the target row decides the place.
  cycle();
  EXPECT_EQ(Column(MON_COL_NAME), (Texts{"D0", "D7", "", ""}));
  EXPECT_EQ(Column(MON_COL_CURRENT), (Texts{"5", "77", "", ""}));

  // The fill from D0 replaces D7 in row 2 with D1 and names two rows that were empty, so three
  // rows need new values from the next cycle.
  sheet_.SequenceFill({1, 4, MON_COL_NAME, MON_COL_NAME});
  cycle();
  EXPECT_EQ(Column(MON_COL_NAME), (Texts{"D0", "D1", "D2", "D3"}));
  EXPECT_EQ(Column(MON_COL_CURRENT), (Texts{"5", "6", "12", "13"}));
}

TEST_F(ElemMonSheetTest, TheContextMenuOffersFillsOnlyForOneColumnAndCellCommandsOffTheHeader) {
  Type(2, MON_COL_NAME, "D10");
  sheet_.AppendRows(3);
  const struct {
    tagElemMonSelection selection;
    bool copyFill, sequenceFill, copy;
  } cases[] = {
      {{2, 5, 1, 1}, true, true, true},
      {{2, 5, 1, 2}, false, false, true},
      {{2, 2, 1, 1}, false, false, true},
      {{0, 3, 1, 1}, false, false, false},
  };
  // A selection is first row, last row, first column, last column. A fill needs several rows in a
  // single column, so two columns or one row rule it out. Row 0 is the header, and a selection
  // that touches it loses copy too.
  for (const auto& c : cases) {
    const auto states = sheet_.GetMenuStates(c.selection, 2, 1, true);
    EXPECT_EQ(states.copyFill, c.copyFill) << c.selection.row1 << c.selection.col2;
    EXPECT_EQ(states.sequenceFill, c.sequenceFill) << c.selection.row1 << c.selection.col2;
    EXPECT_EQ(states.copy, c.copy) << c.selection.row1;
    EXPECT_TRUE(states.paste);
  }
  // Paste follows the last argument: with true it was offered even for the selection on the
  // header, with false it is not.
  EXPECT_FALSE(sheet_.GetMenuStates({2, 2, 1, 1}, 2, 1, false).paste);
}

TEST(GridCellClip, CellsSurviveTheClipboardStreamAndDamageIsRefused) {
  const std::vector<tagGridCellData> cells{{1, 3, "D100", ""}, {5, 4, "16#FF", "old"}};
  const std::vector<uint8_t> bytes = g_fWriteCellClip(cells);
  // The count takes two bytes, low byte first. Each cell then holds row and column in four bytes
  // each, followed by its second text and its first text, each behind a length byte. This is the
  // reverse of the struct, where the column and the first text lead.
  const std::vector<uint8_t> expected{2, 0,                                   // count
                                      3, 0, 0, 0, 1, 0, 0, 0, 0, 4, 'D', '1', '0', '0',
                                      4, 0, 0, 0, 5, 0, 0, 0, 3, 'o', 'l', 'd',
                                      5, '1', '6', '#', 'F', 'F'};
  EXPECT_EQ(bytes, expected);
  std::vector<tagGridCellData> read;
  ASSERT_TRUE(g_fReadCellClip(bytes, &read));
  EXPECT_EQ(read, cells);

  read.clear();
  // Without its last 2 bytes the final text has 3 of its 5 characters, so reading fails. The first
  // cell was complete and stays in the vector, so a caller must go by the result and not by the
  // size.
  EXPECT_FALSE(g_fReadCellClip(std::vector<uint8_t>(bytes.begin(), bytes.end() - 2), &read));
  EXPECT_EQ(read.size(), 1u);
}
}  // namespace

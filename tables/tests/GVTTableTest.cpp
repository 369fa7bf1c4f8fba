/*
 * Drives the global variable table's logic over an in-memory grid, without a window. Edits go
 * through the fixture's Type, which opens the edit, sets the text and ends the edit; the tests
 * then compare the grid, the variable list, the check bits and the marked cells. Faulty names,
 * addresses and comments are stored and flagged, not rejected. The later tests cover row appending
 * by keyboard, undo, and the export and import of a whole table.
 */
#include <wx/filename.h>

#include "platform/base/FileBytes.h"
#include "tables/base/GridCommand.h"
#include "tables/tests/GVTFixture.h"

namespace {
const wxString kChinese8 = wxString::FromUTF8("电机启动停止按钮");  // 8 characters, 16 bytes
const wxString kChinese7 = wxString::FromUTF8("电机启动停止按");    // 14 bytes
}  // namespace

class GVTTableTest : public GVTFixture {};

TEST_F(GVTTableTest, NamesAreFlaggedNeverRefused) {
  struct Case {
    wxString name;
    long bits;  // of 0x02, 0x04, 0x08
  };
  // The length limit is 14 bytes, with a Chinese character counted as two: seven take 14 and pass,
  // eight take 16 and are flagged. Reserved words are matched without regard to case, as "mov"
  // shows.
  const Case cases[] = {
      {"abcdefghijklmn", 0},  // 14 bytes
      {"abcdefghijklmno", GVT_NAME_TOO_LONG},
      {kChinese7, 0},
      {kChinese8, GVT_NAME_TOO_LONG},
      {"1abc", GVT_NAME_BAD_CHAR},
      {"a-b", GVT_NAME_BAD_CHAR},
      {"a b", GVT_NAME_BAD_CHAR},
      {wxString::FromUTF8("caf\xC3\xA9"), GVT_NAME_BAD_CHAR},
      {"_a1", 0},
      {"D100", GVT_NAME_RESERVED},
      {"mov", GVT_NAME_RESERVED},
      {"", 0},
  };
  Load({{"", "", ""}});
  for (const Case& c : cases) {
    // The same cell is typed over in every round, so a flag or mark left from the previous name
    // would fail the next case.
    Type(1, GVT_COL_NAME, c.name);
    EXPECT_EQ(Result(1) & (GVT_NAME_BAD_CHAR | GVT_NAME_TOO_LONG | GVT_NAME_RESERVED), c.bits) << c.name;
    EXPECT_EQ(list_.GetAt(0)->GetName(), c.name);
    EXPECT_EQ(grid_.marks.count({1, GVT_COL_NAME}) == 1, c.bits != 0) << c.name;
    // The check column carries the result bits as a decimal number and has to follow each edit.
    EXPECT_EQ(grid_.GetText(1, GVT_COL_CHECK), wxString::Format("%ld", Result(1)));
  }
}

TEST_F(GVTTableTest, AddressesAreUpperCasedStoredInNormalFormAndFlagged) {
  struct Case {
    const char* typed;
    const char* shown;
    const char* stored;
    bool invalid;
  };
  // The cell and the list may differ: "d0100" is shown as D0100 but stored as D100. An empty
  // address is no error, and an invalid one is still stored in upper case.
  const Case cases[] = {
      {"x17", "X17", "X17", false},   {"d0100", "D0100", "D100", false},
      {"LM0", "LM0", "LM0", true},    {"v10", "V10", "V10", true},
      {"X18", "X18", "X18", true},    {"K9M0", "K9M0", "K9M0", true},
      {"K0M0", "K0M0", "K0M0", true}, {"Motor", "MOTOR", "MOTOR", true},
      {"", "", "", false},
  };
  Load({{"a", "", ""}});
  for (const Case& c : cases) {
    Type(1, GVT_COL_ADDRESS, c.typed);
    EXPECT_EQ(grid_.GetText(1, GVT_COL_ADDRESS), c.shown) << c.typed;
    EXPECT_EQ(list_.GetAt(0)->GetAddress(), c.stored) << c.typed;
    EXPECT_EQ((Result(1) & GVT_ADDR_INVALID) != 0, c.invalid) << c.typed;
    EXPECT_EQ(grid_.marks.count({1, GVT_COL_ADDRESS}) == 1, c.invalid) << c.typed;
  }
  // The group's last bit must exist: K4M10 spans M10..M25.
  hardware_.ranges["M"] = {0, 24, 10};
  // K4 stands for four groups of 4 bits, so the last bit is 10 + 16 - 1 = 25. A range ending at 24
  // is one short. The address is typed again after the range changes, because the edit is what
  // gets it checked.
  Type(1, GVT_COL_ADDRESS, "K4M10");
  EXPECT_TRUE(Result(1) & GVT_ADDR_INVALID);
  hardware_.ranges["M"] = {0, 25, 10};
  Type(1, GVT_COL_ADDRESS, "K4M10");
  EXPECT_FALSE(Result(1) & GVT_ADDR_INVALID);
}

TEST_F(GVTTableTest, CommentsOfMoreThanFortyBytesAreFlagged) {
  Load({{"a", "D0", ""}});
  Type(1, GVT_COL_COMMENT, wxString('c', 40));
  EXPECT_EQ(Result(1) & GVT_COMMENT_TOO_LONG, 0);
  // A comment over the limit is flagged but kept whole, not cut to 40 bytes.
  Type(1, GVT_COL_COMMENT, wxString('c', 41));
  EXPECT_EQ(Result(1) & GVT_COMMENT_TOO_LONG, GVT_COMMENT_TOO_LONG);
  EXPECT_EQ(grid_.marks.count({1, GVT_COL_COMMENT}), 1u);
  EXPECT_EQ(list_.GetAt(0)->GetComment(), wxString('c', 41));
  // Typed text loses its blanks at both ends.
  Type(1, GVT_COL_COMMENT, "  pump  ");
  EXPECT_EQ(list_.GetAt(0)->GetComment(), "pump");
  EXPECT_TRUE(grid_.marks.empty());
}

TEST_F(GVTTableTest, DuplicateMarksFollowEdits) {
  Load({{"a", "D0", ""}, {"b", "D1", ""}, {"c", "D2", ""}});
  Type(2, GVT_COL_NAME, "a");
  Type(3, GVT_COL_ADDRESS, "D0");
  // Bit 1 marks a repeated name and bit 16 a repeated address. Row 1 shares its name with row 2
  // and its address with row 3, hence 1 + 16 = 17; the other two rows carry one bit each.
  EXPECT_EQ(grid_.Column(GVT_COL_CHECK), (Texts{"17", "1", "16"}));
  EXPECT_EQ(grid_.marks, (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {3, 2}}));
  // Row 1 is not touched here, yet its bits and marks must go too: an edit has to update the rows
  // it used to clash with.
  Type(2, GVT_COL_NAME, "b");
  Type(3, GVT_COL_ADDRESS, "D2");
  EXPECT_EQ(grid_.Column(GVT_COL_CHECK), (Texts{"0", "0", "0"}));
  EXPECT_TRUE(grid_.marks.empty());
}

TEST_F(GVTTableTest, DownOnTheLastRowAndEnterInItsCommentAppendARecordedRow) {
  Load({{"a", "D0", ""}, {"b", "D1", ""}});
  grid_.SetCursor(1, GVT_COL_NAME);
  // False means that the table leaves the key to the grid, true that it has dealt with it. Row
  // counts include the header, so 3 stands for two variables.
  EXPECT_FALSE(view_.OnKeyDown(WXK_DOWN));  // not the last row: the grid moves
  EXPECT_EQ(grid_.GetRowCount(), 3);
  grid_.SetCursor(2, GVT_COL_ADDRESS);
  EXPECT_TRUE(view_.OnKeyDown(WXK_DOWN));
  EXPECT_EQ(grid_.GetRowCount(), 4);
  EXPECT_EQ(grid_.cursorRow, 3);
  EXPECT_EQ(grid_.cursorColumn, GVT_COL_ADDRESS);
  grid_.SetCursor(3, GVT_COL_NAME);
  EXPECT_TRUE(view_.OnKeyDown(WXK_RETURN));  // Enter moves right
  EXPECT_EQ(grid_.cursorColumn, GVT_COL_ADDRESS);
  grid_.SetCursor(3, GVT_COL_COMMENT);
  EXPECT_TRUE(view_.OnKeyDown(WXK_RETURN));
  EXPECT_EQ(grid_.GetRowCount(), 5);
  EXPECT_EQ(std::make_pair(grid_.cursorRow, grid_.cursorColumn), std::make_pair(4, 1));
  EXPECT_EQ(list_.GetSize(), 4);
  // Only the two appends are recorded; moving the cursor with Enter leaves no undo step. Undoing
  // both therefore brings back the two loaded variables.
  ASSERT_EQ(view_.GetHistory().GetUndoCount(), 2u);
  EXPECT_EQ(static_cast<CGridCommand*>(view_.GetHistory().m_undo.back().get())->GetKind(),
            GRID_CMD_APPEND_ROWS);
  view_.Undo();
  view_.Undo();
  EXPECT_EQ(grid_.GetRowCount(), 3);
  EXPECT_EQ(list_.GetSize(), 2);
  // While monitoring nothing is appended.
  view_.SetMonitorState(true);
  grid_.SetCursor(2, GVT_COL_COMMENT);
  EXPECT_FALSE(view_.OnKeyDown(WXK_RETURN));
  EXPECT_EQ(grid_.GetRowCount(), 3);
}

TEST_F(GVTTableTest, ExportThenImportRoundTripsTheColumnsAndClearsUndo) {
  Load({{"Start", "X0", "start button"}, {"Motor", "Y0", ""}, {"Dup", "X0", ""}});
  Type(2, GVT_COL_COMMENT, wxString::FromUTF8("电机"));
  Type(3, GVT_COL_NAME, "Start");
  const wxString path = wxFileName::CreateTempFileName("gvt") + ".xls";
  ASSERT_TRUE(view_.ExportFile(path));
  // Other contents and a fresh edit are put in first, so the test can tell that the import
  // replaces the rows and drops the undo steps.
  Load({{"other", "D5", ""}});
  Type(1, GVT_COL_COMMENT, "x");
  ASSERT_TRUE(view_.GetHistory().CanUndo());
  ASSERT_TRUE(view_.ImportFile(path));
  EXPECT_EQ(ListNames(), (Texts{"Start", "Motor", "Start"}));
  EXPECT_EQ(list_.GetAt(1)->GetComment(), wxString::FromUTF8("电机"));
  EXPECT_EQ(grid_.Column(GVT_COL_ADDRESS), (Texts{"X0", "Y0", "X0"}));
  EXPECT_EQ(grid_.Column(GVT_COL_NUMBER), (Texts{" 1 ", " 2 ", " 3 "}));
  // Rows 1 and 3 agree in name and address, so both show 1 + 16 = 17, while "Motor" shows 0.
  EXPECT_EQ(grid_.Column(GVT_COL_CHECK), (Texts{"17", "0", "17"}));
  EXPECT_FALSE(view_.GetHistory().CanUndo());
  EXPECT_FALSE(view_.GetHistory().CanRedo());
  wxRemoveFile(path);
}

TEST_F(GVTTableTest, ABrokenOrForeignFileIsRefusedAndChangesNothing) {
  Load({{"a", "D0", "kept"}});
  const wxString path = wxFileName::CreateTempFileName("gvt");
  // One file is XML that breaks off inside a row, one has a zip signature with no archive behind
  // it, and one is well-formed markup of another kind.
  const char* const files[] = {
      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table><Row>",
      "PK\x03\x04 not a workbook",
      "<html><body>table</body></html>",
  };
  for (const char* content : files) {
    wxString error;
    ASSERT_TRUE(g_fWriteFileAtomic(path, std::vector<uint8_t>(content, content + strlen(content)), &error));
    EXPECT_FALSE(view_.ImportFile(path));
    EXPECT_EQ(ListNames(), (Texts{"a"}));
    EXPECT_EQ(grid_.Column(GVT_COL_COMMENT), (Texts{"kept"}));
  }
  // Each refused file brings up exactly one message, so three files give three equal texts.
  EXPECT_EQ(Shown(), Texts(3, "Fail to import the file. Pls check if the file format is correct or the "
                              "file is used by other programs."));
  wxRemoveFile(path);
}

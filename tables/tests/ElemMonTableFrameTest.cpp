// The element monitor table in the program's frame: its file, its share of
// the monitoring cycle, and elements added from the editors.
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <set>

#include "app/find/FindReplaceDlg.h"
#include "app/find/FindSheetWindow.h"
#include "app/testing/ScopedEnglish.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"
#include "platform/base/FileBytes.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "tables/ElemMonSheet.h"
#include "tables/base/TablePrint.h"
#include "tables/mon/ElemMonDoc.h"
#include "tables/mon/ElemMonExchange.h"
#include "tables/mon/ElemMonTableView.h"

// Opens the monitor table of a newly created project through the application, so the document, its
// view and its file all take part. Cells are reached in two ways: through the sheet, or through
// the events of the real grid.
class ElemMonTableFrameTest : public ProjectWorkspace {
 protected:
  void SetUp() override {
    ProjectWorkspace::SetUp();
    NewProject("Mon");
  }
  // Returns a copy of the first monitor record in the project, or an empty record if there is
  // none.
  tagFileProp TableRecord() {
    for (const tagFileProp& f : *app_.GetFileList())
      if (f.nFileType == FILE_TYPE_MONITOR) return f;
    return tagFileProp{};
  }
  // Gives null when the document does not open or its first view is of another kind, so tests
  // check the result before using it.
  CElemMonTableView* OpenTable() {
    wxDocument* doc = app_.OpenProjectFile(TableRecord().nId);
    return doc ? dynamic_cast<CElemMonTableView*>(doc->GetFirstView()) : nullptr;
  }
  static CElemMonDoc* Doc(CElemMonTableView* view) { return static_cast<CElemMonDoc*>(view->GetDocument()); }
  // Types into a cell as the user does and ends the edit.
  static void Type(CElemMonTableView* view, int row, int column, const wxString& text) {
    // Works in the sheet's numbering, where row 0 is the header, and tells the sheet directly that
    // the edit ended, without BeginCellEdit.
    view->GetWindow()->SetText(row, column, text);
    view->GetSheet()->OnEditEnded(row, column);
  }
  // A set is enough because these tests ask which names are watched, not in what order.
  static std::set<wxString> Watched(const CMonitElemBuffer& buffer) {
    std::set<wxString> names;
    for (const auto& [key, entry] : buffer.GetWatchedElements()) names.insert(entry->strElemName);
    return names;
  }
  // Reads the file into a separate data object, so the result is what was saved and not what the
  // open document holds. A file that cannot be read gives one marker text, to keep it apart from a
  // table without rows.
  static std::vector<wxString> SavedRows(const wxString& path) {
    CElemMonData data;
    std::vector<wxString> rows;
    if (!data.OpenFile(path)) return {"(unreadable)"};
    const CElemMonArray& items = *data.GetElemMonArray();
    for (int i = 0; i < items.GetSize(); ++i)
      rows.push_back(items.GetAt(i)->GetElemName() + "|" + items.GetAt(i)->GetDataTypeStr() + "|" +
                     items.GetAt(i)->GetNewValue());
    return rows;
  }
};

TEST_F(ElemMonTableFrameTest, TheTableFileKeepsItsRowsInOrder) {
  CElemMonTableView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  CElemMonSheet* sheet = view->GetSheet();
  // The second argument is the data type's number: the saved rows below show 4 as INT and 1 as
  // BOOL.
  sheet->AddElement("D10", 4);
  sheet->AddElement("X10", 1);
  sheet->AddElement("M5", 1);
  Type(view, 1, MON_COL_NEW, "123");
  ASSERT_TRUE(Doc(view)->Save());
  const std::vector<wxString> expected = {"D10|INT|123", "X10|BOOL|", "M5|BOOL|"};
  EXPECT_EQ(SavedRows(TableRecord().strPath), expected);

  // The document is taken down so that the next OpenTable has to read the file. In wxWidgets a
  // document goes with its last view, so the old view pointer is dead after DeleteAllViews and is
  // assigned anew.
  ASSERT_TRUE(Doc(view)->Close());
  Doc(view)->DeleteAllViews();
  view = OpenTable();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetWindow()->GetText(1, MON_COL_NAME), "D10");
  EXPECT_EQ(view->GetWindow()->GetText(2, MON_COL_NAME), "X10");
  EXPECT_EQ(view->GetWindow()->GetText(3, MON_COL_NAME), "M5");
  EXPECT_EQ(view->GetWindow()->GetText(1, MON_COL_NEW), "123");
}

TEST_F(ElemMonTableFrameTest, OnlyVisibleWellFormedRowsAreWatchedWithXAndYInDecimal) {
  CElemMonTableView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  CElemMonSheet* sheet = view->GetSheet();
  sheet->AddElement("X10", 1);
  sheet->AddElement("D0", 4);
  sheet->AppendRows(1);  // no element
  sheet->AppendRows(1);
  Type(view, 4, MON_COL_NAME, "QQ9");  // not an element: flagged
  sheet->AppendRows(300);
  Type(view, 300, MON_COL_NAME, "D300");  // far below the window
  CElemMonDoc* doc = Doc(view);
  doc->SetMonitorMode(1);
  CMonitElemBuffer buffer;
  ASSERT_TRUE(doc->FillWatchBuffer(&buffer));
  // X counts in octal, so X10 is watched as X8, while D0 keeps its number. The empty row 3, the
  // flagged row 4 and the distant row 300 are left out.
  EXPECT_EQ(Watched(buffer), (std::set<wxString>{"X8", "D0"}));
  EXPECT_FALSE(doc->IsWatchListDirty());
  // Nothing changed: nothing is registered again.
  EXPECT_FALSE(doc->FillWatchBuffer(&buffer));
}

TEST_F(ElemMonTableFrameTest, ATableWithoutRowsRegistersNothingAndKeepsItsFlag) {
  CElemMonTableView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  CElemMonDoc* doc = Doc(view);
  doc->SetMonitorMode(1);
  CMonitElemBuffer buffer;
  // The answer is false for want of rows, not because the list is up to date; the flag in the next
  // line tells the two cases apart.
  EXPECT_FALSE(doc->FillWatchBuffer(&buffer));
  EXPECT_TRUE(doc->IsWatchListDirty());
  EXPECT_FALSE(doc->FillWatchBuffer(nullptr));
}

TEST_F(ElemMonTableFrameTest, AnOpenTableTakesAnAddedElementAsAnUnsavedRow) {
  CElemMonTableView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  CElemMonDoc* doc = Doc(view);
  doc->SetMonitorMode(1);
  EXPECT_FALSE(doc->CanSave());
  // The command used next stands for the first entry of this menu, so the menu is built before it.
  std::unique_ptr<wxMenu> menu(app_.BuildMonitorTableMenu());
  ASSERT_TRUE(app_.AddToMonitorTable(kMonitorMenuFirstCommand, "D7", 4));
  EXPECT_EQ(view->GetWindow()->GetText(1, MON_COL_NAME), "D7");
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(doc->GetTitle().EndsWith(" *")) << doc->GetTitle();
  // Save stays possible while monitoring; the file has the row only then.
  EXPECT_TRUE(doc->CanSave());
  // The added row is in the open document only. The table is still empty on disk until Save runs.
  EXPECT_TRUE(SavedRows(TableRecord().strPath).empty());
  ASSERT_TRUE(doc->Save());
  EXPECT_EQ(SavedRows(TableRecord().strPath), (std::vector<wxString>{"D7|INT|"}));
}

TEST_F(ElemMonTableFrameTest, TheDebugCommandsWaitForMonitoring) {
  CElemMonTableView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  // Gives the commands a row to act on, so that monitoring is the one thing that differs between
  // the two rounds.
  view->GetSheet()->AddElement("D0", 4);
  for (int monitoring : {0, 1}) {
    Doc(view)->SetMonitorMode(monitoring);
    for (int id : {32966, 33017, 32895, 32896, 32897, 32898}) {
      // Asks the view for the command's state in the way a menu or toolbar does, without running
      // the command.
      wxUpdateUIEvent update(id);
      view->ProcessEvent(update);
      EXPECT_EQ(update.GetEnabled(), monitoring == 1) << id;
    }
  }
}

TEST_F(ElemMonTableFrameTest, AnImportedSpreadsheetKeepsSevenColumnsAndIsChecked) {
  ScopedEnglish english;
  CElemMonTableView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  view->GetSheet()->AddElement("M0", 1);  // replaced by the import
  // The title row and the first data row have nine columns, two more than the table; x and y and
  // the texts under them must be dropped.
  const SpreadsheetRows file = {
      {"", "Element Name", "data type", "display format", "current value", "new value", "error code", "x", "y"},
      {" 1 ", "d5", "INT", "Decimal", "77", "12", "0", "extra", "more"},
      {" 2 ", "QQ", "WORD", "Decimal", "", "", "0"},
  };
  const wxString path = Wx(work_.path()) + "/table.xls";
  wxString error;
  ASSERT_TRUE(g_fWriteFileAtomic(path, g_fWriteSpreadsheet(file), &error));
  CElemMonDoc* doc = Doc(view);
  ASSERT_TRUE(g_fElemMonImportFile(*view->GetSheet(), *view->GetWindow(), *doc->GetData().GetElemMonArray(), path));
  ASSERT_EQ(doc->GetData().GetElemMonArray()->GetSize(), 2);
  const SpreadsheetRows shown = g_fElemMonExportRows(*view->GetWindow());
  // One title row and the two imported rows; the M0 from before is gone.
  ASSERT_EQ(shown.size(), 3u);
  // The name went through the same normalising as a typed one. The 77 from the file is not taken
  // over, because current values come from monitoring, while the new value 12 is kept.
  EXPECT_EQ(shown[1], (std::vector<wxString>{" 1 ", "D5", "INT", "Decimal", "", "12", "0"}));
  EXPECT_EQ(shown[2][MON_COL_NAME], "QQ");
  EXPECT_EQ(shown[2][MON_COL_ERROR], "1");  // no element: flagged, kept
}

TEST_F(ElemMonTableFrameTest, AFileThatIsNoSpreadsheetIsRefusedAndChangesNothing) {
  CElemMonTableView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  view->GetSheet()->AddElement("M0", 1);
  const wxString path = Wx(work_.path()) + "/table.xls";
  wxString error;
  // Two bytes cannot make a spreadsheet, so the import has to fail while reading, before it
  // touches the rows.
  ASSERT_TRUE(g_fWriteFileAtomic(path, {'n', 'o'}, &error));
  EXPECT_FALSE(g_fElemMonImportFile(*view->GetSheet(), *view->GetWindow(),
                                    *Doc(view)->GetData().GetElemMonArray(), path));
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(view->GetWindow()->GetText(1, MON_COL_NAME), "M0");
}

// Types into a cell of the window and ends the edit as the grid reports it.
static void TypeInGrid(CElemMonTableView* view, int row, int column, const wxString& text) {
  CElemMonTableGrid* grid = view->GetWindow();
  // wxGrid counts from 0 and keeps titles and row numbers as labels outside its cells, so sheet
  // row 1 and column MON_COL_NAME are cell 0 and MON_COL_NAME - 1 here.
  grid->SetGridCursor(row - 1, column - 1);
  // Has to run before the text changes, so that the edit can be undone.
  view->GetMonTable()->BeginCellEdit();
  grid->SetCellValue(row - 1, column - 1, text);
  // The grid sends this event after a user's edit but not after SetCellValue, so it is made here.
  wxGridEvent changed(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, row - 1, column - 1);
  grid->ProcessWindowEvent(changed);
}

TEST_F(ElemMonTableFrameTest, EditsAreUndoneFromTheMenuAndTheHeaderSortsByElement) {
  CElemMonTableView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  CElemMonTableGrid* grid = view->GetWindow();
  // The rows are appended by command and not through the sheet, as a user would add them.
  for (int i = 0; i < 3; ++i) view->RunCommand(33013);  // Append Row
  TypeInGrid(view, 1, MON_COL_NAME, " d10 ");
  TypeInGrid(view, 2, MON_COL_NAME, "D2");
  TypeInGrid(view, 3, MON_COL_NAME, "M1");
  EXPECT_EQ(grid->GetCellValue(0, MON_COL_NAME - 1), "D10");
  // The row numbers of the sheet appear as wxGrid row labels, so label 2 belongs to the third row.
  EXPECT_EQ(grid->GetRowLabelValue(2), " 3 ");
  EXPECT_TRUE(Doc(view)->GetTitle().EndsWith(" *")) << Doc(view)->GetTitle();

  // 57643 is the undo command and 57644, used below, is redo.
  wxUpdateUIEvent undoState(57643);
  view->ProcessEvent(undoState);
  EXPECT_TRUE(undoState.GetEnabled());
  // M1 was typed last, so it alone is taken back, in the grid and in the document's rows.
  wxCommandEvent undo(wxEVT_MENU, 57643);
  view->ProcessEvent(undo);
  EXPECT_EQ(grid->GetCellValue(2, MON_COL_NAME - 1), "");
  EXPECT_EQ(Doc(view)->GetData().GetElemMonArray()->GetAt(2)->GetElemName(), "");
  wxCommandEvent redo(wxEVT_MENU, 57644);
  view->ProcessEvent(redo);
  EXPECT_EQ(grid->GetCellValue(2, MON_COL_NAME - 1), "M1");

  // Row -1 is how wxGrid says that a column title was clicked.
  wxGridEvent header(grid->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, grid, -1, MON_COL_NAME - 1);
  grid->ProcessWindowEvent(header);
  EXPECT_EQ(grid->GetCellValue(0, MON_COL_NAME - 1), "D2");
  EXPECT_EQ(grid->GetCellValue(1, MON_COL_NAME - 1), "D10");
  EXPECT_EQ(grid->GetCellValue(2, MON_COL_NAME - 1), "M1");
  EXPECT_EQ(Doc(view)->GetData().GetElemMonArray()->GetAt(0)->GetElemName(), "D2");
  // A sort drops the undo history, so the command has to be disabled although edits were made
  // before it.
  wxUpdateUIEvent afterSort(57643);
  view->ProcessEvent(afterSort);
  EXPECT_FALSE(afterSort.GetEnabled());
}

TEST_F(ElemMonTableFrameTest, WriteAllWithNothingToWriteSaysSoAndSendsNothing) {
  ScopedEnglish english;
  CElemMonTableView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  // Rows without new values (a single row would be named on its own).
  view->GetSheet()->AddElement("D0", 4);
  view->GetSheet()->AddElement("M0", 1);
  // Both the frame and the document are told that monitoring is on; the document's mode is what
  // enables its debug commands.
  frame_->SetMonitoring(true);
  Doc(view)->SetMonitorMode(1);
  view->RunCommand(33017);
  // Switched off before the checks, because a failing ASSERT leaves the test at once and would
  // skip it.
  frame_->SetMonitoring(false);
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].text, "cannot write, please check ");
}

TEST_F(ElemMonTableFrameTest, ThePrintedLinesHoldTheVisibleColumns) {
  ScopedEnglish english;
  CElemMonTableView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  view->GetSheet()->AddElement("D0", 4);
  TypeInGrid(view, 1, MON_COL_NEW, "12");
  // Each text is padded with blanks to its column's width: the row number takes 10 characters and
  // the element name 18. The check result is not printed, and the current value is blank because
  // nothing was monitored.
  const std::vector<wxString> lines = g_fTableRowLines(*view->GetMonTable(), CElemMonTable::PrintWidths());
  const std::vector<wxString> expected = {
      "          Element Name      data type         display format    current value            new value         ",
      " 1        D0                INT               Decimal                                    12                "};
  EXPECT_EQ(lines, expected);
}

TEST_F(ElemMonTableFrameTest, ReplaceAllFromTheFindSheetChangesElementsAndUndoesCellByCell) {
  ScopedEnglish english;
  CElemMonTableView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  view->GetSheet()->AddElement("D1", 2);
  view->GetSheet()->AddElement("D21", 2);
  frame_->ShowFindReplace(FIND_PAGE_REPLACE);
  CFindSheetWindow::Page& page = frame_->GetFindReplaceDlg()->GetWindow()->GetPage(FIND_PAGE_REPLACE);
  // The type text WORD contains a D as well, so this search would show if the type column were
  // replaced. With it left alone the total is 2, one for each name.
  page.find->SetValue("D");
  page.replace->SetValue("M");
  // A real click is not needed: the event carries the button's id and is handed to the button
  // itself.
  wxCommandEvent click(wxEVT_BUTTON, page.replaceAllButton->GetId());
  click.SetEventObject(page.replaceAllButton);
  page.replaceAllButton->ProcessWindowEvent(click);
  CElemMonTableGrid* grid = view->GetWindow();
  EXPECT_EQ(grid->GetCellValue(0, MON_COL_NAME - 1), "M1");
  EXPECT_EQ(grid->GetCellValue(1, MON_COL_NAME - 1), "M21");
  // The element decides its type anew; "WORD" itself was never replaced.
  EXPECT_EQ(grid->GetCellValue(1, MON_COL_TYPE - 1), "BOOL");
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].text, "Replace completed, total 2 items replaced");
  // One undo takes back the cell replaced last, the second row. The first row keeps M1 until
  // another undo.
  view->RunCommand(57643);
  EXPECT_EQ(grid->GetCellValue(1, MON_COL_NAME - 1), "D21");
  EXPECT_EQ(grid->GetCellValue(0, MON_COL_NAME - 1), "M1");
  frame_->GetFindReplaceDlg()->DestroyWindow();
}

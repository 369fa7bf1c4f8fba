// The global variable table in the program's frame: opened from the
// project, what is being typed in a cell reaches the data before the frame
// saves, compiles or closes.
#include <wx/textctrl.h>

#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"
#include "mainframe/tests/StartedCompileJobs.h"
#include "platform/base/FileBytes.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/tables/GVTTable.h"
#include "tables/base/TableGridWindow.h"
#include "tables/gvt/GVTDoc.h"
#include "tables/gvt/GVTWorkspaceView.h"
#include "sysblock/logic/canopen/CanOpenSymbolLogic.h"
#include "sysblock/sheet/commmodules/CanOpenGlobalTable.h"

// The workspace base supplies the application, the frame and the scripted message boxes; this
// class adds a project with its variable table and helpers that look at the table in three places:
// the grid, the project's list and the saved file.
class GVTFrameTest : public ProjectWorkspace {
 protected:
  void SetUp() override {
    ProjectWorkspace::SetUp();
    // The frame must have this job maker before a compile command is sent, so that the test can
    // count the compiles.
    frame_->SetCompileJobMaker(&jobs_);
    NewProject("Gvt");
  }
  tagFileProp TableRecord() {
    for (const tagFileProp& f : *app_.GetFileList())
      if (f.nFileType == FILE_TYPE_GVT) return f;
    // An empty record stands for a project without such a table.
    return tagFileProp{};
  }
  CGVTWorkspaceView* OpenTable() {
    wxDocument* doc = app_.OpenProjectFile(TableRecord().nId);
    if (!doc) return nullptr;
    // The wanted view is found by its type among the document's views. A null result covers both a
    // document that did not open and a missing view, so each caller asserts on it first.
    for (wxView* view : doc->GetViewsVector())
      if (auto* gvt = dynamic_cast<CGVTWorkspaceView*>(view)) return gvt;
    return nullptr;
  }
  // Types into the first name cell's editor and leaves it open.
  void TypeWithoutEnter(CGVTWorkspaceView* view, const wxString& text) {
    CTableGridWindow* grid = view->GetGridWindow();
    // The window counts cells from 0 and leaves out the header row and the number column, so (0,
    // 0) is row 1, GVT_COL_NAME in the table's own counting.
    grid->SetGridCursor(0, 0);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlShown());
    wxGridCellEditor* editor = grid->GetCellEditor(0, 0);
    // The text is put into the editor control only. Until something closes the editor, neither the
    // grid cell nor the variable list has it, which is the state these tests need.
    wxDynamicCast(editor->GetWindow(), wxTextCtrl)->SetValue(text);
    // GetCellEditor hands out a counted reference, which has to be given back.
    editor->DecRef();
  }
  wxString FirstName() {
    CGVTList* list = app_.GetDataManageCenter()->GetGVTList();
    return list && list->GetSize() > 0 ? list->GetAt(0)->GetName() : wxString("(none)");
  }
  // The table as its file holds it.
  void ReadSavedTable(CGVTTable& saved) {
    // Loading the file into a separate table keeps the check independent of what the open table
    // holds in memory.
    std::vector<uint8_t> bytes;
    wxString error;
    ASSERT_TRUE(g_fReadFileBytes(TableRecord().strPath, &bytes, &error)) << error;
    ASSERT_TRUE(saved.LoadFromBytes(bytes));
  }
  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    // The handlers run before this call returns, so results can be checked straight after a
    // command.
    frame_->ProcessWindowEvent(event);
  }
  StartedJobs jobs_;
};

TEST_F(GVTFrameTest, AnOpenCellEditIsCommittedBeforeSaveCompileAndClose) {
  CGVTWorkspaceView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  view->GetGVTTable()->AppendRowCommand();
  // Save: the typed name is in the saved file.
  TypeWithoutEnter(view, "Start");
  Command(ID_FILE_SAVE_DOC);
  EXPECT_EQ(FirstName(), "Start");
  EXPECT_FALSE(view->GetGridWindow()->IsCellEditControlShown());
  CGVTTable saved;
  ReadSavedTable(saved);
  ASSERT_EQ(saved.GetList().GetSize(), 1);
  EXPECT_EQ(saved.GetList().GetAt(0)->GetName(), "Start");
  // Compile.
  TypeWithoutEnter(view, "Motor");
  // The editor is open again with a new text, so the list can hold "Motor" only if the compile
  // command commits the edit first.
  Command(ID_COMPILE_ALL);
  EXPECT_EQ(FirstName(), "Motor");
  EXPECT_EQ(jobs_.compiles, 1);
}

TEST_F(GVTFrameTest, ClosingTheTableCommitsTheOpenEdit) {
  CGVTWorkspaceView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  view->GetGVTTable()->AppendRowCommand();
  TypeWithoutEnter(view, "Pump");
  // The answer has to be queued before the command, because the question comes up while the
  // command runs. Refusing the save concerns the file only: the typed name must still reach the
  // project's list.
  ui_.QueueAnswer(IDNO);  // do not save the table
  Command(ID_CLOSE_ALL);
  EXPECT_EQ(FirstName(), "Pump");
  EXPECT_EQ(frame_->GetActiveDocument(), nullptr);
}

TEST_F(GVTFrameTest, MonitoringAndOnlineEditingLockTheTable) {
  CGVTWorkspaceView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  auto* doc = static_cast<CGVTDoc*>(view->GetDocument());
  // Each lock is tried alone and both are taken off after each round, so one cannot hide a failure
  // of the other.
  for (int mode : {1, 2}) {
    if (mode == 1) doc->SetMonitorMode(1);
    else doc->SetOnlineEditMode(1);
    Command(33013);  // Edit > Append Row
    // GetRowCount includes the header row: 1 means no variable was added, and the 2 after
    // unlocking means one was.
    EXPECT_EQ(view->GetGridWindow()->GetRowCount(), 1) << mode;
    EXPECT_FALSE(view->GetGVTTable()->IsEditable());
    doc->SetMonitorMode(0);
    doc->SetOnlineEditMode(0);
  }
  Command(33013);
  EXPECT_EQ(view->GetGridWindow()->GetRowCount(), 2);
}

TEST_F(GVTFrameTest, TheGridWindowMapsHeaderClicksKeysAndEditsOntoTheTable) {
  CGVTWorkspaceView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  CTableGridWindow* grid = view->GetGridWindow();
  CGVTView* table = view->GetGVTTable();
  for (int i = 0; i < 3; ++i) table->AppendRowCommand();
  const char* const addresses[] = {"D10", "D2", "x7"};
  for (int row = 0; row < 3; ++row) {
    grid->SetGridCursor(row, GVT_COL_ADDRESS - 1);
    table->BeginCellEdit();
    grid->SetCellValue(row, GVT_COL_ADDRESS - 1, addresses[row]);
    // SetCellValue sends no event of its own, so the change event that a user's edit would cause
    // is sent by hand.
    wxGridEvent changed(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, row, GVT_COL_ADDRESS - 1);
    grid->ProcessWindowEvent(changed);
  }
  EXPECT_EQ(grid->GetCellValue(2, GVT_COL_ADDRESS - 1), "X7");  // checked as typed
  EXPECT_EQ(grid->GetRowLabelValue(2), " 3 ");
  EXPECT_FALSE(grid->IsColShown(GVT_COL_CHECK - 1));
  // A click on a column header is reported with row -1. The sort goes by the number in the
  // address: D2 comes before D10, although plain text order would put D10 first.
  wxGridEvent header(grid->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, grid, -1, GVT_COL_ADDRESS - 1);
  grid->ProcessWindowEvent(header);
  EXPECT_EQ(grid->GetCellValue(0, GVT_COL_ADDRESS - 1), "D2");
  EXPECT_EQ(grid->GetCellValue(1, GVT_COL_ADDRESS - 1), "D10");
  EXPECT_EQ(grid->GetCellValue(2, GVT_COL_ADDRESS - 1), "X7");
  // Enter in the last comment appends a row and goes to its name.
  grid->SetGridCursor(2, GVT_COL_COMMENT - 1);
  wxKeyEvent enter(wxEVT_KEY_DOWN);
  enter.m_keyCode = WXK_RETURN;
  grid->ProcessWindowEvent(enter);
  EXPECT_EQ(grid->GetNumberRows(), 4);
  EXPECT_EQ(grid->GetGridCursorRow(), 3);
  EXPECT_EQ(grid->GetGridCursorCol(), GVT_COL_NAME - 1);
  EXPECT_EQ(app_.GetDataManageCenter()->GetGVTList()->GetSize(), 4);
}

// The CANopen symbol page enters its objects through the project's list
// while the table is open: the table shows them, forgets the undo steps
// whose rows moved, and its next save keeps them.
TEST_F(GVTFrameTest, ObjectsEnteredFromTheCanOpenSheetStayThroughTheOpenTablesSave) {
  CGVTWorkspaceView* view = OpenTable();
  ASSERT_NE(view, nullptr);
  view->GetGVTTable()->AppendRowCommand();
  TypeWithoutEnter(view, "Pump");
  // Closing the editor commits "Pump", so the table has steps to undo before the sheet changes the
  // list.
  view->GetGridWindow()->DisableCellEditControl();
  ASSERT_TRUE(view->GetGVTTable()->CanUndo());

  canopen::EdsCatalogue catalogue;
  CCommCanOpen module;
  CCanOpenSheetLogic sheet(module, catalogue);
  auto slave = std::make_unique<tagSLAVEINFO>();
  slave->byTPdoCount = 1;
  // A single mapped object makes the generation add exactly one variable, and the start value 300
  // below gives it the address D300. The addresses have to be assigned before the symbols are
  // generated.
  slave->tpdos[0].byObjectCount = 1;
  slave->tpdos[0].dwMapped[0] = 0x10010008;
  canopen::InsertSlave(sheet.Working(), std::move(slave));
  sheet.Working().m_wBFMStart = 300;
  ASSERT_TRUE(sheet.AssignDAddresses(false));
  CCanOpenSymbolLogic symbols(sheet);
  ICanOpenGlobalTable& table = g_fProjectGlobalTable();
  ASSERT_EQ(table.List(), app_.GetDataManageCenter()->GetGVTList());
  // The second press must find the variable of the first and not add it again: the grid ends with
  // 3 rows, the header, D300 and "Pump".
  for (int press = 0; press < 2; ++press) {
    symbols.GenerateGlobals(*table.List());
    wxString error;
    ASSERT_TRUE(table.Save(&error)) << error;
  }

  CTableGridWindow* grid = view->GetGridWindow();
  ASSERT_EQ(grid->GetRowCount(), 3);
  EXPECT_EQ(grid->GetCellValue(0, GVT_COL_ADDRESS - 1), "D300");
  EXPECT_EQ(grid->GetCellValue(1, GVT_COL_NAME - 1), "Pump");
  EXPECT_FALSE(view->GetGVTTable()->CanUndo()) << "its steps name rows that moved";
  // If the open table wrote back rows it had kept from before, D300 would be missing from the
  // file.
  Command(ID_FILE_SAVE_DOC);
  CGVTTable saved;
  ReadSavedTable(saved);
  ASSERT_EQ(saved.GetList().GetSize(), 2);
  EXPECT_EQ(saved.GetList().GetAt(0)->GetAddress(), "D300");
  EXPECT_EQ(saved.GetList().GetAt(1)->GetName(), "Pump");
}

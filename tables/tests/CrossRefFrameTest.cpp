// The cross-reference and element usage tables in the program's frame:
// Renew, the jump into a program, symbol display and the filter dialog.
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "app/testing/ScopedEnglish.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/tables/GVTList.h"
#include "tables/crossref/CrossRefDoc.h"
#include "tables/crossref/CrossRefWorkspaceView.h"
#include "tables/tests/ShownMessages.h"
#include "tables/usage/UsageWorkspaceView.h"

namespace {
// Indexes of the X and D entries in the filter dialog, used for both the check box and the range
// field.
enum { kCrossRefFilterX = 0, kCrossRefFilterD = 6 };

// Gives each test a new project holding one saved IL subprogram whose uses of elements are known,
// and helpers that drive the views by events.
class CrossRefFrame : public ProjectWorkspace {
 protected:
  void SetUp() override {
    ProjectWorkspace::SetUp();
    NewProject("Xref");
    // An IL subprogram using X0, D5, D10 and D105.
    const int id = app_.GetProjCenter()->NewFileProp(FILE_TYPE_IL, PROG_TYPE_SUB);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(app_.GetFileProp(id, il_));
    CILData data;
    // The third line is a comment: D1 and D2 must not be listed, yet the line still counts, which
    // puts D105 on row 4.
    data.SetText("LD X0\nMOV D10 D5\n// MOV D1 D2\nMOV K1 D105\n");
    ASSERT_TRUE(data.SaveFile(il_.strPath)) << data.GetErrorText();
  }
  // Opens the first file of the type, or returns null if the project lists none.
  wxDocument* OpenRecordOfType(int type) {
    for (const tagFileProp& f : *app_.GetFileList())
      if (f.nFileType == type) return app_.OpenProjectFile(f.nId);
    return nullptr;
  }
  // Joins the cells of each row with "|" so that a record compares as one string. Row 0, the
  // header, is left out.
  static std::vector<wxString> Rows(CTableGridWindow* grid, int firstColumn, int lastColumn) {
    std::vector<wxString> rows;
    for (int r = 1; r < grid->GetRowCount(); ++r) {
      wxString text;
      for (int c = firstColumn; c <= lastColumn; ++c) text += (c > firstColumn ? "|" : "") + grid->GetText(r, c);
      rows.push_back(text);
    }
    return rows;
  }
  // Sends the command straight to the view, so the test doesn't depend on a menu or its enabled
  // state.
  static void Command(wxView* view, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    view->ProcessEvent(event);
  }
  static void DoubleClick(CTableGridWindow* grid, int row, int column) {
    // Tests count rows and columns from 1, the event from 0.
    wxGridEvent event(grid->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, grid, row - 1, column - 1);
    grid->ProcessWindowEvent(event);
  }

  // The expected texts are English; as a member this is in force before SetUp runs and until the
  // fixture goes.
  ScopedEnglish english_;
  tagFileProp il_;
};
}  // namespace

TEST_F(CrossRefFrame, RenewListsEveryUseAndADoubleClickOpensTheProgramThere) {
  auto* view = dynamic_cast<CCrossRefWorkspaceView*>(OpenRecordOfType(FILE_TYPE_CROSSREF)->GetFirstView());
  ASSERT_NE(view, nullptr);
  CTableGridWindow* grid = view->GetGridWindow();
  EXPECT_EQ(grid->GetText(0, CRT_COL_ELEM) + "|" + grid->GetText(0, CRT_COL_POSITION), "Element name|position");
  const wxString file = il_.strPath.AfterLast(wxFILE_SEP_PATH);
  Command(view, 33113);  // Renew
  std::vector<wxString> rows;
  // Only rows of the subprogram count, so uses in other files of the project can't disturb the
  // check.
  for (const wxString& row : Rows(grid, CRT_COL_ELEM, CRT_COL_POSITION))
    if (row.Contains("|" + file + "|")) rows.push_back(row);
  // Rows and columns count from 1. In "MOV D10 D5" the operands begin at characters 5 and 9; in
  // "MOV K1 D105" the constant isn't listed and D105 begins at 8.
  EXPECT_EQ(rows, (std::vector<wxString>{"X0|" + file + "|LD|Row 1, Col 4", "D10|" + file + "|MOV|Row 2, Col 5",
                                         "D5|" + file + "|MOV|Row 2, Col 9", "D105|" + file + "|MOV|Row 4, Col 8"}));
  // A click on the element header sorts by address.
  wxGridEvent click(grid->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, grid, -1, CRT_COL_ELEM - 1);
  // Row -1 marks a click on a column label rather than on a cell.
  grid->ProcessWindowEvent(click);
  std::vector<wxString> sorted;
  for (const wxString& row : Rows(grid, CRT_COL_ELEM, CRT_COL_FILE))
    if (row.EndsWith("|" + file)) sorted.push_back(row.BeforeFirst('|'));
  // Numbers compare as numbers: as plain text D10 and D105 would come before D5.
  EXPECT_EQ(sorted, (std::vector<wxString>{"D5", "D10", "D105", "X0"}));
  // The row is searched for, since entries of other files may stand before it after the sort.
  int row = 1;
  while (row < grid->GetRowCount() && grid->GetText(row, CRT_COL_ELEM) != "D5") ++row;
  DoubleClick(grid, row, CRT_COL_CONTEXT);
  CMDIDocBase* active = frame_->GetActiveDocument();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetFileID(), il_.nId);
}

TEST_F(CrossRefFrame, SymbolAddressingRefillsTheTableInTheOtherForm) {
  app_.RenewCrossRefTable();
  CGVTList* globals = app_.GetDataManageCenter()->GetGVTList();
  globals->AddElemToEnd(1);
  CGVTItem* item = globals->GetAt(globals->GetSize() - 1);
  item->SetName("Start");
  item->SetAddress("X0");
  // Name and address were set directly on the item, so both maps are updated by hand.
  globals->UpdateNameMap(wxString(), item);
  globals->UpdateAddrMap(wxString(), item);
  auto* doc = dynamic_cast<CCrossRefTblDoc*>(OpenRecordOfType(FILE_TYPE_CROSSREF));
  ASSERT_NE(doc, nullptr);
  CTableGridWindow* grid = static_cast<CCrossRefWorkspaceView*>(doc->GetFirstView())->GetGridWindow();
  // View > Symbol Addressing, twice.
  wxCommandEvent toggle(wxEVT_MENU, 32938);
  // The first toggle turns symbols on, and the second brings back the addresses and the former
  // setting.
  frame_->ProcessWindowEvent(toggle);
  EXPECT_EQ(grid->GetText(1, CRT_COL_ELEM), "Start");
  frame_->ProcessWindowEvent(toggle);
  EXPECT_EQ(grid->GetText(1, CRT_COL_ELEM), "X0");
}

TEST_F(CrossRefFrame, UsageFilterDialogFiltersTheTableAndRefusesRangesOutsideTheModel) {
  app_.RenewCrossRefTable();
  auto* view = dynamic_cast<CUsageWorkspaceView*>(OpenRecordOfType(FILE_TYPE_USAGE)->GetFirstView());
  ASSERT_NE(view, nullptr);
  CTableGridWindow* grid = view->GetGridWindow();
  // A row names its first element and the columns after it are offsets from 0: the mark in column
  // 6 of D0 is D5, and that of D100 is D105.
  EXPECT_EQ(Rows(grid, 0, 6), (std::vector<wxString>{"X0|X|||||", "D0||||||X", "D10|X|||||", "D100||||||X"}));

  Command(view, 33087);  // Element Filter
  CFilterDlg* dialog = view->GetFilterDlg();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_EQ(dialog->GetRangeEdit(kCrossRefFilterD)->GetValue(), "*");
  dialog->GetKindCheck(kCrossRefFilterX)->SetValue(false);
  dialog->GetRangeEdit(kCrossRefFilterX)->ChangeValue("garbage");  // not checked: not looked at
  // Unchecking X drops X0, and 0-9 keeps D5 but drops D10 and D105, which makes the three elements
  // of the note. The note's row has an empty first cell and repeats the text in the next two
  // columns.
  dialog->GetRangeEdit(kCrossRefFilterD)->ChangeValue("0-9");
  ASSERT_TRUE(dialog->ApplyAndClose());
  EXPECT_FALSE(dialog->IsShown());
  const wxString left = "3 elements have been filtered";
  EXPECT_EQ(Rows(grid, 0, 2), (std::vector<wxString>{"D0||", "|" + left + "|" + left}));

  // Closing only hid the dialog, so the same pointer serves again.
  Command(view, 33087);
  dialog->GetKindCheck(kCrossRefFilterX)->SetValue(true);
  // X is checked this time, so its range is looked at. A refused range leaves the dialog open and
  // shows exactly one message.
  dialog->GetRangeEdit(kCrossRefFilterX)->ChangeValue("0-400");
  EXPECT_FALSE(dialog->ApplyAndClose());
  EXPECT_TRUE(dialog->IsShown());
  ASSERT_EQ(g_fShownTexts(ui_).size(), 1u);
  EXPECT_TRUE(g_fShownTexts(ui_)[0].StartsWith(
      "The entered filter range of X element is incorrect. The upper and lower limits of X element are 0 and "))
      << g_fShownTexts(ui_)[0];

  // Renew shows every record again.
  Command(view, 33113);
  // The header and the four records: neither the applied filter nor the refused one remains.
  EXPECT_EQ(grid->GetRowCount(), 5);
}

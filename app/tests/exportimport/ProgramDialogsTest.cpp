// The two dialogs move what the grid shows to the export and import logic.
#include <wx/grid.h>

#include "app/exportimport/ExportPrgDlg.h"
#include "app/exportimport/ImportPrgDlg.h"
#include "app/tests/exportimport/ExportImportFixture.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
namespace fs = std::filesystem;

// Adds grid helpers to the shared fixture. In both grids column 0 is the tick, 1 the unit or file,
// 2 its type, 3 the name to use and 4 the description.
struct ProgramDialogs : ExportImportFixture {
  // The dialogs take their folder from this setting, so it must point at the temporary library
  // before one is constructed.
  ProgramDialogs() { CResourceCenter::m_pSimpleDatas->Write("DefaultExportPath", LibFolder()); }

  static std::vector<wxString> Column(const wxGrid* grid, int col) {
    std::vector<wxString> texts;
    for (int row = 0; row < grid->GetNumberRows(); ++row) texts.push_back(grid->GetCellValue(row, col));
    return texts;
  }
  // A marked name is dark red and underlined; both must hold, so a row with half the marking
  // counts as unmarked.
  static bool Marked(wxGrid* grid, int row) {
    return grid->GetCellTextColour(row, 3) == wxColour(125, 0, 0) &&
           grid->GetCellFont(row, 3).GetUnderlined();
  }
  // SetCellValue sends no event by itself. The change event is sent by hand, as the grid does
  // after a user's edit, so that the dialog checks the name.
  static void TypeName(wxGrid* grid, int row, const wxString& text) {
    grid->SetCellValue(row, 3, text);
    wxGridEvent changed(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, row, 3);
    grid->ProcessWindowEvent(changed);
  }
};

// Every column, the last included, lies inside the grid as the dialog opens.
TEST_F(ProgramDialogs, BothDialogsShowTheirLastColumnWhole) {
  NewProject("Fit", 1);
  // Puts one file into the library, so the import grid opens with a row.
  Export({"SBR_1"});
  CExportPrgdlg exportDialog(app, nullptr);
  CImportPrgDlg importDialog(app, nullptr);
  for (wxGrid* grid : {exportDialog.GetGrid(), importDialog.GetGrid()}) {
    // The column widths are added up and compared with the client width, which leaves out borders
    // and scroll bars.
    int right = 0;
    for (int col = 0; col < grid->GetNumberCols(); ++col) right += grid->GetColSize(col);
    EXPECT_LE(right, grid->GetClientSize().GetWidth()) << grid->GetColLabelValue(4);
  }
}

TEST_F(ProgramDialogs, ExportDialogListsUnitsAndExportsTheCheckedOnes) {
  NewProject("Ex", 1);
  CExportPrgdlg dialog(app, nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Program Export");
  EXPECT_EQ(dialog.GetFolder(), LibFolder());
  wxGrid* grid = dialog.GetGrid();
  EXPECT_EQ(grid->GetColLabelValue(3), "Export program name");
  EXPECT_EQ(Column(grid, 1), (std::vector<wxString>{"SBR_1", "INT_1"}));
  EXPECT_EQ(Column(grid, 2), (std::vector<wxString>{"User subprogram", "Interrupt subprogram"}));
  // Row 1 is INT_1; it gets a tick, a new name and a description, while SBR_1 stays unticked and
  // must not be exported.
  grid->SetCellValue(1, 0, "1");
  grid->SetCellValue(1, 3, "Alarm");
  grid->SetCellValue(1, 4, "Stops the mixer");
  dialog.RunAction();
  EXPECT_EQ(Texts(), std::vector<wxString>{"Export finished, 1 succeeded, 0 failed"});
  // The tick is cleared after a successful export, so running the action again would not repeat
  // it.
  EXPECT_EQ(Column(grid, 0), (std::vector<wxString>{"", ""}));
  const auto rows = g_fListLibraryPrograms(LibFolder());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].strFileTitle, "Alarm");
  EXPECT_EQ(rows[0].strDescription, "Stops the mixer");
}

TEST_F(ProgramDialogs, ImportDialogMarksIllegalNamesAndImportsTheCheckedRows) {
  NewProject("Im", 1);
  Export({"SBR_1"});
  // A copy under a name that starts with a digit gives a sound file whose suggested import name is
  // illegal.
  fs::copy_file(lib / "SBR_1.EXP", lib / "1abc.EXP");
  // The export above has already shown a message; counting from here leaves it out.
  const std::size_t shown = ui.Messages().size();
  CImportPrgDlg dialog(app, nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Program Import");
  wxGrid* grid = dialog.GetGrid();
  // Headed as the export dialog is.
  const std::vector<wxString> headers{"Select", "Program name", "Program type", "Import program name",
                                      "Program description"};
  for (int col = 0; col < 5; ++col) EXPECT_EQ(grid->GetColLabelValue(col), headers[col]) << col;
  EXPECT_EQ(Column(grid, 1), (std::vector<wxString>{"1abc", "SBR_1"}));
  // The mark is there as the dialog opens, before anything is typed.
  EXPECT_TRUE(Marked(grid, 0));
  EXPECT_FALSE(Marked(grid, 1));

  TypeName(grid, 0, "Pump");
  EXPECT_FALSE(Marked(grid, 0));
  TypeName(grid, 0, "9Pump");
  EXPECT_TRUE(Marked(grid, 0));
  // One message in all: opening the dialog with an illegal name and typing the legal "Pump" were
  // both silent.
  EXPECT_EQ(Texts(shown), std::vector<wxString>{
                              "Import program name 9Pump illegal, overlength, containing illegal "
                              "character or starting with digits"});
  TypeName(grid, 0, "Pump");

  grid->SetCellValue(0, 0, "1");
  dialog.RunAction();
  EXPECT_EQ(Texts(shown).back(), "Import finished, 1 succeeded, 0 failed ");
  // The unit takes the typed name, not the file title 1abc, and its file goes into the project's
  // POUS folder.
  EXPECT_EQ(Record("Pump").strPath, Wx(work / "Im" / "POUS" / "Pump.IL"));
  EXPECT_EQ(grid->GetCellValue(0, 0), "");

  // Choosing a folder takes effect in the dialog and in the stored setting at once, with the
  // separator added.
  dialog.ChooseFolder(Wx(work.path()));
  EXPECT_EQ(dialog.GetFolder(), Wx(work.path()) + "/");
  wxString stored;
  CResourceCenter::m_pSimpleDatas->Read("DefaultExportPath", &stored);
  EXPECT_EQ(stored, Wx(work.path()) + "/");
}

}  // namespace

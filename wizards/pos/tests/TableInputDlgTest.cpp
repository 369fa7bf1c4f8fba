// The path table inside the wizard's frame, driven through its grid.
#include <gtest/gtest.h>
#include <wx/grid.h>

#include "app/testing/WindowScreenshot.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/testing/TempFolder.h"
#include "wizards/pos/POSGuide.h"
#include "wizards/pos/DXFImportDlg.h"
#include "wizards/pos/DXFReader.h"
#include "wizards/pos/TableInputDlg.h"

namespace {

// Starts each test on the table page with four empty rows. okAnswers is a queue for OK/Cancel
// questions: each question takes the front entry, and an empty queue answers Cancel, so an
// unexpected question is never agreed to.
struct TablePage : ::testing::Test {
  std::vector<wxString> warnings;
  std::vector<bool> okAnswers;
  tagGuideInputData input;
  tagPOSConfigData config;
  CPOSWizardBase* frame = nullptr;

  void SetUp() override {
    g_fSetInterfaceLanguage(1033);
    g_fSetPOSMessageSink([this](const wxString& t, wxWindow*) { warnings.push_back(t); });
    g_fSetPOSAskSink([this](const wxString&, long, wxWindow*) {
      const bool ok = !okAnswers.empty() && okAnswers.front();
      if (!okAnswers.empty()) okAnswers.erase(okAnswers.begin());
      return ok ? wxOK : wxCANCEL;
    });
    input.m_nDAddrMax = config.m_nDAddrMax = 7999;
    input.m_nMAddrMax = config.m_nMAddrMax = 7999;
    frame = new CPOSWizardBase(&config, false, nullptr, &input);
    frame->Show();
    // The choice on the first page decides where OnNext leads, so it must be made before the move.
    First()->m_table->SetValue(true);
    frame->OnNext();
  }
  void TearDown() override {
    frame->Destroy();
    // The two sinks capture this fixture and must not stay set after it is destroyed.
    g_fSetPOSMessageSink(nullptr);
    g_fSetPOSAskSink(nullptr);
    g_fSetPOSModalRunner(nullptr);
    g_fSetInterfaceLanguage(2052);
  }
  CInputItemDlg* First() { return static_cast<CInputItemDlg*>(frame->GetPage(CPOSWizardBase::PAGE_INPUT)); }
  wxGrid* Grid() { return frame->GetTablePage()->GetGrid(); }
  // SetCellValue sends no event in wxWidgets, so the change event is sent by hand; without it the
  // page would not fill or lock the row's other cells.
  void Type(int row, int column, const char* text) {
    Grid()->SetCellValue(row, column, text);
    wxGridEvent changed(Grid()->GetId(), wxEVT_GRID_CELL_CHANGED, Grid(), row, column);
    Grid()->ProcessWindowEvent(changed);
  }
};

}  // namespace

TEST_F(TablePage, APathTypedIntoTheGridIsSaved) {
  ASSERT_EQ(frame->GetCurrentPage(), CPOSWizardBase::PAGE_TABLE);
  EXPECT_EQ(Grid()->GetNumberRows(), 4);
  // With no row filled the move is refused, and the rest of the test goes on from the same page.
  frame->OnNext();
  EXPECT_EQ(warnings, (std::vector<wxString>{"No data in the table, Please input again"}));
  Type(0, TC_TYPE, "Straight line");
  EXPECT_EQ(Grid()->GetCellValue(0, TC_NUMBER), "1");
  EXPECT_EQ(Grid()->GetCellValue(0, TC_MAX_SPEED), "150000");
  EXPECT_TRUE(Grid()->IsReadOnly(0, TC_POINT_X));
  Type(0, TC_END_X, "100");
  Type(1, TC_TYPE, "Counterclockwise arc");
  EXPECT_TRUE(Grid()->IsReadOnly(1, TC_ACC_TIME));
  // The arc's centre keeps its default (0, 0). From the line's end (100, 0) to (0, 100) both
  // distances are 100, so the arc is valid without typing a centre.
  Type(1, TC_END_X, "0");
  Type(1, TC_END_Y, "100");
  frame->OnNext();
  EXPECT_EQ(frame->GetCurrentPage(), CPOSWizardBase::PAGE_NAME) << warnings.back();
  ASSERT_EQ(config.m_mapStep.size(), 2u);
  EXPECT_EQ(config.m_mapStep[2]->m_nType, 3);
  frame->OnPrevious();
  EXPECT_EQ(frame->GetCurrentPage(), CPOSWizardBase::PAGE_TABLE);
}

TEST_F(TablePage, ADrawingFillsTheTableOnlyThroughTheImportDialogsOk) {
  // A line to (100, 0), then a counter-clockwise arc around (100, 100) to (200, 100).
  TempFolder folder;
  // The arc has radius 100 and runs from 270 to 0 degrees, so it begins at (100, 0), exactly where
  // the line ends, and the two entities join into one path.
  const wxString drawing = folder.Write("path.dxf",
      "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n0\n 20\n0\n 11\n100\n 21\n0\n"
      "  0\nARC\n 10\n100\n 20\n100\n 40\n100\n 50\n270\n 51\n0\n  0\nENDSEC\n  0\nEOF\n").string();
  int shown = 0;
  // Stands in for showing a dialog modally. Dialogs other than the import are cancelled, and shown
  // tells the first import, which is cancelled, from the second, which is accepted.
  g_fSetPOSModalRunner([&](wxDialog& d) {
    auto* import = dynamic_cast<CLoadDXFDlg*>(&d);
    if (!import) return static_cast<int>(wxID_CANCEL);
    ++shown;
    EXPECT_EQ(import->GetGrid()->GetNumberRows(), 2);
    if (shown == 1) return static_cast<int>(wxID_CANCEL);  // cancelled: the table stays
    okAnswers = {false};                                    // Cancel at 10044 keeps the dialog
    EXPECT_FALSE(import->TryOk());
    // The refusal used up the queue's only entry, so a new answer is needed for the second try.
    okAnswers = {true};
    return static_cast<int>(import->TryOk() ? wxID_OK : wxID_CANCEL);
  });
  frame->GetTablePage()->LoadDrawing(drawing);
  EXPECT_EQ(Grid()->GetNumberRows(), 4);
  EXPECT_TRUE(Grid()->GetCellValue(0, TC_TYPE).empty());
  frame->GetTablePage()->LoadDrawing(drawing);
  // The runner refers to this test's local variables, so it is removed as soon as the imports are
  // done.
  g_fSetPOSModalRunner(nullptr);
  // An accepted import replaces the table: the four empty rows give way to the drawing's two
  // segments.
  ASSERT_EQ(Grid()->GetNumberRows(), 2) << (warnings.empty() ? wxString() : warnings.back());
  EXPECT_EQ(Grid()->GetCellValue(1, TC_TYPE), "Counterclockwise arc");
  // The drawing carries no speeds; the rows show the same defaults as typed ones.
  EXPECT_EQ(Grid()->GetCellValue(0, TC_INIT_SPEED), "1000");
  EXPECT_EQ(Grid()->GetCellValue(0, TC_MAX_SPEED), "150000");
  // A file that cannot be read only adds a warning, and the rows of the last import stay.
  frame->GetTablePage()->LoadDrawing(wxString(VV_POS_TEST_DATA) + "/missing.dxf");
  EXPECT_TRUE(warnings.back().StartsWith("Reading of ")) << warnings.back();
  EXPECT_EQ(Grid()->GetNumberRows(), 2);
}

// Builds the dialog directly, without the wizard frame. The language is set before construction so
// that the column labels come out in it.
TEST(DrawingImportDialog, ShowsARealDrawingInBothLanguages) {
  for (int language : {2052, 1033}) {
    g_fSetInterfaceLanguage(language);
    tagDXFReadResult read = CReadDXF::ReadFile(wxString(VV_POS_TEST_DATA) + "/1_polylines.dxf");
    ASSERT_TRUE(read.config);
    // The dialog gets a plain pointer; read keeps ownership of the configuration.
    auto* dialog = new CLoadDXFDlg(read.config.get(), nullptr);
    dialog->Show();
    EXPECT_EQ(dialog->GetGrid()->GetNumberRows(), 74);
    EXPECT_EQ(dialog->GetGrid()->GetColLabelValue(0), language == 1033 ? wxString("Segment No.")
                                                                       : wxString::FromUTF8("段号"));
    if (language == 1033) {  // one picture: the test display keeps the first window's pixels
      const tagWindowScreenshot shot = g_fShootWindow(dialog, "pos_dxf_import.png");
      EXPECT_GT(shot.nColours, 3u);
    }
    dialog->Destroy();
  }
  g_fSetInterfaceLanguage(2052);
}

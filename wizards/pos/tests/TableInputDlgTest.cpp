// The path table inside the wizard's frame, driven through its grid.
#include <gtest/gtest.h>
#include <wx/grid.h>

#include "platform/base/InterfaceLanguage.h"
#include "platform/base/testing/TempFolder.h"
#include "wizards/pos/POSGuide.h"
#include "wizards/pos/TableInputDlg.h"

namespace {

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
    First()->m_table->SetValue(true);
    frame->OnNext();
  }
  void TearDown() override {
    frame->Destroy();
    g_fSetPOSMessageSink(nullptr);
    g_fSetPOSAskSink(nullptr);
    g_fSetInterfaceLanguage(2052);
  }
  CInputItemDlg* First() { return static_cast<CInputItemDlg*>(frame->GetPage(CPOSWizardBase::PAGE_INPUT)); }
  wxGrid* Grid() { return frame->GetTablePage()->GetGrid(); }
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
  frame->OnNext();
  EXPECT_EQ(warnings, (std::vector<wxString>{"No data in the table, Please input again"}));
  Type(0, TC_TYPE, "Straight line");
  EXPECT_EQ(Grid()->GetCellValue(0, TC_NUMBER), "1");
  EXPECT_EQ(Grid()->GetCellValue(0, TC_MAX_SPEED), "150000");
  EXPECT_TRUE(Grid()->IsReadOnly(0, TC_POINT_X));
  Type(0, TC_END_X, "100");
  Type(1, TC_TYPE, "Counterclockwise arc");
  EXPECT_TRUE(Grid()->IsReadOnly(1, TC_ACC_TIME));
  Type(1, TC_END_X, "0");
  Type(1, TC_END_Y, "100");
  frame->OnNext();
  EXPECT_EQ(frame->GetCurrentPage(), CPOSWizardBase::PAGE_NAME) << warnings.back();
  ASSERT_EQ(config.m_mapStep.size(), 2u);
  EXPECT_EQ(config.m_mapStep[2]->m_nType, 3);
  frame->OnPrevious();
  EXPECT_EQ(frame->GetCurrentPage(), CPOSWizardBase::PAGE_TABLE);
}

TEST_F(TablePage, ADrawingFillsTheTableOnlyWhenConfirmed) {
  const wxString drawing = wxString(VV_POS_TEST_DATA) + "/AC1003_LINE_Example.dxf";
  okAnswers = {false};  // Cancel at the question: the grid stays
  frame->GetTablePage()->LoadDrawing(drawing);
  EXPECT_EQ(Grid()->GetNumberRows(), 4);
  EXPECT_TRUE(Grid()->GetCellValue(0, TC_TYPE).empty());
  okAnswers = {true};
  frame->GetTablePage()->LoadDrawing(drawing);
  EXPECT_EQ(Grid()->GetNumberRows(), 22);
  EXPECT_EQ(Grid()->GetCellValue(0, TC_INIT_SPEED), "1000");
  frame->GetTablePage()->LoadDrawing(wxString(VV_POS_TEST_DATA) + "/missing.dxf");
  EXPECT_TRUE(warnings.back().StartsWith("Reading of ")) << warnings.back();
  EXPECT_EQ(Grid()->GetNumberRows(), 22);
}

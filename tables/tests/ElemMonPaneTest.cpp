#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/notebook.h>

#include "app/output/OutputBar.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "tables/ElemMonPane.h"
#include "tables/tests/ElemModelFixture.h"

namespace {
class NoSender : public IElemCommandSender {
 public:
  void Send(EnumElemCommand, std::unique_ptr<CSoftAddrMap>, std::unique_ptr<CSoftAddrMap>) override {}
};

class ElemMonPaneTest : public ElemModelFixture {
 protected:
  ElemMonPaneTest() : frame_(new wxFrame(nullptr, wxID_ANY, "pane")) {
    bar_ = new COutputBar(frame_, wxID_ANY);
    CElemMonWindow::Hooks hooks;
    hooks.context = [this] {
      tagElemBatchContext context;
      context.model = model_;
      context.forced = &forced_;
      return context;
    };
    auto pane = std::make_unique<CElemMonPane>(std::make_unique<NoSender>(), hooks);
    pane_ = pane.get();
    bar_->SetElemMonPane(std::move(pane));
    frame_->SetSize(800, 400);
  }
  ~ElemMonPaneTest() override { frame_->Destroy(); }

  wxFrame* frame_;
  COutputBar* bar_;
  CElemMonPane* pane_;
  CForceTable forced_;
};

TEST_F(ElemMonPaneTest, TheMonitorTabHoldsThePaneWhoseRowsOutliveIt) {
  bar_->AddElemMonElement("D0", 2);  // before the tab opens
  ASSERT_TRUE(bar_->ShowElemMonPage());
  ASSERT_NE(pane_->GetWindow(), nullptr);
  EXPECT_EQ(bar_->GetTabs()->GetCurrentPage(), pane_->GetWindow());
  wxGrid* grid = pane_->GetWindow()->GetGrid();
  ASSERT_EQ(grid->GetNumberRows(), 1);
  EXPECT_EQ(grid->GetCellValue(0, MON_COL_NAME), "D0");
  EXPECT_EQ(grid->GetCellValue(0, MON_COL_TYPE), "WORD");

  bar_->AddElemMonElement("M1", 1);
  EXPECT_EQ(grid->GetCellValue(1, MON_COL_NAME), "M1");
  EXPECT_TRUE(bar_->IsElemMonDirty());
  frame_->Show();
  frame_->Layout();
  CMonitElemBuffer buffer;
  EXPECT_TRUE(bar_->FillElemMonWatch(&buffer));
  EXPECT_FALSE(bar_->IsElemMonDirty());
  EXPECT_EQ(buffer.GetCount(), 2);
  ASSERT_TRUE(buffer.StoreWords(wxString(wxUniChar(2)) + "D0", {7}));
  EXPECT_TRUE(bar_->ReadElemMonValues(&buffer));
  EXPECT_EQ(grid->GetCellValue(0, MON_COL_CURRENT), "7");

  ASSERT_TRUE(bar_->HideElemMonPage());
  EXPECT_EQ(pane_->GetWindow(), nullptr);
  EXPECT_FALSE(bar_->FillElemMonWatch(&buffer));
  ASSERT_TRUE(bar_->ShowElemMonPage());
  EXPECT_EQ(pane_->GetWindow()->GetGrid()->GetNumberRows(), 2);
  EXPECT_EQ(pane_->GetRows().GetAt(1)->GetElemName(), "M1");
}
}  // namespace

/*
 * Runs the element monitor pane inside a real output bar on a wxWidgets frame, with the modal
 * popup menu replaced by a hook. Elements go in through the bar, typed names through a
 * cell-changed event and right clicks through mouse events, and the tests then compare the visible
 * grid with the rows the pane keeps. The model, forced values and symbol list reach the pane
 * through a context hook that builds a fresh context on each call, so a test may set the symbol
 * list after construction.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/notebook.h>

#include "app/output/OutputBar.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/datamodel/tables/GVTList.h"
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
      context.gvt = gvt_;
      return context;
    };
    // Answers in place of the user: chosen_ is the command picked, and wxID_NONE means the menu
    // was closed without a choice.
    hooks.popup = [this](wxMenu& menu, const wxPoint&) {
      ++popups_;
      appendOffered_ = menu.FindItem(kAppendRow) && menu.IsEnabled(kAppendRow);
      return chosen_;
    };
    // The raw pointer is taken before the move; from then on the bar owns the pane and pane_ only
    // borrows it.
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
  const CGVTList* gvt_ = nullptr;
  static constexpr int kAppendRow = 33013;
  int popups_ = 0;
  bool appendOffered_ = false;
  int chosen_ = wxID_NONE;
};

void RightDown(wxWindow* window, const wxPoint& at) {
  wxMouseEvent event(wxEVT_RIGHT_DOWN);
  event.SetPosition(at);
  event.m_rightDown = true;
  event.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(event);
}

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
  // Rows are watched by visibility, so the grid needs a real size before the watch list is filled.
  frame_->Show();
  frame_->Layout();
  CMonitElemBuffer buffer;
  EXPECT_TRUE(bar_->FillElemMonWatch(&buffer));
  EXPECT_FALSE(bar_->IsElemMonDirty());
  EXPECT_EQ(buffer.GetCount(), 2);
  // The buffer key is the character with code 2 followed by the element name.
  ASSERT_TRUE(buffer.StoreWords(wxString(wxUniChar(2)) + "D0", {7}));
  EXPECT_TRUE(bar_->ReadElemMonValues(&buffer));
  EXPECT_EQ(grid->GetCellValue(0, MON_COL_CURRENT), "7");

  ASSERT_TRUE(bar_->HideElemMonPage());
  EXPECT_EQ(pane_->GetWindow(), nullptr);
  // With the tab closed there is no grid to watch, yet both rows stay in the pane and fill the new
  // grid on reopening.
  EXPECT_FALSE(bar_->FillElemMonWatch(&buffer));
  ASSERT_TRUE(bar_->ShowElemMonPage());
  EXPECT_EQ(pane_->GetWindow()->GetGrid()->GetNumberRows(), 2);
  EXPECT_EQ(pane_->GetRows().GetAt(1)->GetElemName(), "M1");
}
TEST_F(ElemMonPaneTest, ATypedNameIsShownAsSymbolOrAddressAsSymbolAddressingSays) {
  CGVTList gvt;
  gvt.InsertAt(0, std::make_unique<CGVTItem>("Lamp", "Y10"), false);
  gvt_ = &gvt;
  bar_->AddElemMonElement("D0", 2);
  ASSERT_TRUE(bar_->ShowElemMonPage());
  wxGrid* grid = pane_->GetWindow()->GetGrid();
  // The symbol setting lives in a store shared beyond this test, so its old value is kept and
  // written back at the end.
  int saved = 0;
  CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &saved);
  const struct {
    int showSymbol;
    const char* typed;
    const char* shown;
  } cases[] = {{1, "Lamp", "Lamp"}, {1, "y10", "Lamp"}, {0, "Lamp", "Y10"}, {0, "y10", "Y10"}};
  // Lamp and Y10 are the same bit: either spelling must show the symbol at setting 1 and the
  // address at 0. The row began as a WORD, so BOOL shows that the type follows the new element.
  for (const auto& c : cases) {
    CResourceCenter::m_pSimpleDatas->Write("bShowSymbol", c.showSymbol);
    grid->SetCellValue(0, MON_COL_NAME, c.typed);
    // SetCellValue raises no change event, so the one a user's edit would cause is sent by hand.
    wxGridEvent changed(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, 0, MON_COL_NAME);
    grid->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(grid->GetCellValue(0, MON_COL_NAME), c.shown) << c.typed << " " << c.showSymbol;
    EXPECT_EQ(pane_->GetRows().GetAt(0)->GetElemName(), c.shown);
    EXPECT_EQ(grid->GetCellValue(0, MON_COL_TYPE), "BOOL");
  }
  CResourceCenter::m_pSimpleDatas->Write("bShowSymbol", saved);
}

TEST_F(ElemMonPaneTest, ARightClickAnywhereInThePaneOffersItsMenuOnceSoAnEmptyPaneGetsRows) {
  ASSERT_TRUE(bar_->ShowElemMonPage());
  frame_->Show();
  frame_->Layout();
  wxGrid* grid = pane_->GetWindow()->GetGrid();
  ASSERT_EQ(grid->GetNumberRows(), 0);
  chosen_ = kAppendRow;

  RightDown(grid->GetGridWindow(), {20, 20});  // an empty pane
  EXPECT_EQ(popups_, 1);
  EXPECT_TRUE(appendOffered_);
  EXPECT_EQ(grid->GetNumberRows(), 1);
  EXPECT_EQ(pane_->GetRows().GetSize(), 1);

  // The column titles are a separate window from the cell area, so they need their own route to
  // the menu.
  RightDown(grid->GetGridColLabelWindow(), {20, 5});  // a column title
  EXPECT_EQ(popups_, 2);
  EXPECT_EQ(grid->GetNumberRows(), 2);

  const wxRect cell = grid->CellToRect(0, MON_COL_NAME);
  RightDown(grid->GetGridWindow(), cell.GetPosition() + wxPoint(3, 3));  // a cell: one menu
  EXPECT_EQ(popups_, 3);
  EXPECT_EQ(grid->GetNumberRows(), 3);

  // With nothing chosen the menu count still grows from 3 to 4, but the rows stay at 3.
  chosen_ = wxID_NONE;
  RightDown(grid->GetGridWindow(), {20, grid->CellToRect(2, 0).GetBottom() + 10});  // below the rows
  EXPECT_EQ(popups_, 4);
  EXPECT_EQ(grid->GetNumberRows(), 3);
}
}  // namespace

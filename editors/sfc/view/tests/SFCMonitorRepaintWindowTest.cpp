// A monitoring tick repaints only the steps that changed (past a few dozen,
// one rectangle around them); what the window then shows must be what a
// whole repaint of the same chart shows.
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "editors/sfc/view/SFCCanvas.h"
#include "editors/sfc/view/SFCPaintParts.h"
#include "editors/sfc/view/tests/SFCWindowFixture.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/MainFrame.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"

namespace {

// Column 0: S0 - a transition whose comment runs on over column 1 and under
// S22's box in column 2 - S20 - a comment in Chinese - S21. Column 2: S22 -
// "c" - a step whose name is longer than its box and runs on under S24's box
// in column 3 and past it.
class SFCMonitorRepaintTest : public SFCWindowTest {
 protected:
  void SetUp() override {
    SFCWindowTest::SetUp();
    if (HasFatalFailure()) return;
    Add(SFC_ELEM_INITIAL_STEP, 0, 0, "S0");
    Add(SFC_ELEM_TRANSITION, 1, 0, "the comment of this transition runs on");
    Add(SFC_ELEM_STEP, 2, 0, "S20");
    Add(SFC_ELEM_TRANSITION, 3, 0, L"启动条件 b");
    Add(SFC_ELEM_STEP, 4, 0, "S21");
    Add(SFC_ELEM_STEP, 1, 2, "S22");
    Add(SFC_ELEM_TRANSITION, 2, 2, "c");
    Add(SFC_ELEM_STEP, 3, 2, "S23_FILLING_THE_TANK_SLOWLY");
    Add(SFC_ELEM_STEP, 3, 3, "S24");
    view_->GetLogic()->SetCursorCell(8, 5);  // nothing selected, and in view at every zoom
    frame_->SetMonitoring(true);
    frame_->BroadcastMonitorMode(1);
    canvas_ = view_->GetCanvas();
    canvas_->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      repainted_.Union(canvas_->GetUpdateRegion());
      event.Skip();
    });
    Shown();  // the first paint, whole
  }
  void TearDown() override {
    if (frame_) {
      frame_->SetMonitoring(false);
      frame_->BroadcastMonitorMode(0);
    }
    SFCWindowTest::TearDown();
  }
  // One monitoring tick with the controller's answers for the listed steps,
  // and the paint it causes.
  void Tick(const std::vector<std::pair<wxString, uint16_t>>& values) {
    CMonitElemBuffer* buffer = frame_->GetMonitorBuffer();
    doc_->FillWatchBuffer(buffer);
    for (const auto& [address, bit] : values)
      ASSERT_TRUE(buffer->StoreWords(wxString(wxUniChar(1)) + address, {bit})) << address;
    repainted_.Clear();
    doc_->ReadWatchBuffer(buffer);
    doc_->RedrawMonitorValues();
    canvas_->Update();  // the toolkit would paint on its own clock
  }
  // What the canvas shows, read back from its window.
  wxImage Shown() {
    for (int i = 0; i < 20; ++i) {
      canvas_->Update();
      wxTheApp->Yield(true);
    }
    const wxSize size = canvas_->GetClientSize();
    wxBitmap shot(size);
    {
      wxMemoryDC memory(shot);
      wxClientDC window(canvas_);
      memory.Blit(0, 0, size.x, size.y, &window, 0, 0);
    }
    return shot.ConvertToImage();
  }
  // Empty when the tick's paint left the window as a whole repaint shows
  // it; otherwise where it differs (and both pictures are kept to look at).
  std::string DifferenceFromAWholeRepaint(const wxString& name) {
    const wxImage partial = Shown();
    canvas_->Refresh(false);
    const wxImage whole = Shown();
    const unsigned char *a = partial.GetData(), *b = whole.GetData();
    for (int i = 0; i < whole.GetWidth() * whole.GetHeight(); ++i)
      if (memcmp(a + 3 * i, b + 3 * i, 3) != 0) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        partial.SaveFile(name + "_partial.png", wxBITMAP_TYPE_PNG);
        whole.SaveFile(name + "_whole.png", wxBITMAP_TYPE_PNG);
        return wxString::Format("pixel (%d, %d): rgb(%d, %d, %d) after the tick, rgb(%d, %d, %d) repainted whole",
                                i % whole.GetWidth(), i / whole.GetWidth(), a[3 * i], a[3 * i + 1], a[3 * i + 2],
                                b[3 * i], b[3 * i + 1], b[3 * i + 2])
            .ToStdString();
      }
    return std::string();
  }

  CSFCCanvas* canvas_ = nullptr;
  wxRegion repainted_;
};

TEST_F(SFCMonitorRepaintTest, AfterEachTickThePartlyRepaintedChartLooksAsIfRepaintedWhole) {
  const wxString S23 = "S23_FILLING_THE_TANK_SLOWLY";
  const struct {
    const char* name;
    std::function<void()> change;  // a forced step, beside the controller's answers
    std::vector<std::pair<wxString, uint16_t>> values;
  } ticks[] = {
      {"sfc_ticks_first", [] {}, {{"S0", 1}, {"S20", 0}, {"S21", 0}, {"S22", 0}, {S23, 0}, {"S24", 0}}},
      // One step at a time, so that nothing else is drawn around it: S22
      // over the comment from two cells to its left, then the name that
      // runs on under S24 and past it.
      {"sfc_ticks_over_comment", [] {}, {{"S22", 1}}},
      {"sfc_ticks_long_name", [] {}, {{S23, 1}}},
      {"sfc_ticks_forced", [this] { ASSERT_TRUE(frame_->GetForceTable()->AddForceAddr("S21", 1, "ON")); }, {}},
      {"sfc_ticks_beside_long_name", [] {}, {{"S24", 1}, {"S0", 0}, {"S20", 1}}},
      {"sfc_ticks_all_off", [] {}, {{"S20", 0}, {"S22", 0}, {S23, 0}, {"S24", 0}}},
  };
  // Lines and letters fall between pixels at other zooms.
  for (const int zoom : {100, 75, 150}) {
    SCOPED_TRACE(zoom);
    wxCommandEvent command(wxEVT_MENU, ID_ZOOM_FIRST + (zoom - 50) / 25);
    frame_->ProcessWindowEvent(command);
    ASSERT_EQ(view_->GetZoomPercent(), zoom);
    frame_->GetForceTable()->ClearAll();
    Shown();
    for (const auto& tick : ticks) {
      SCOPED_TRACE(tick.name);
      tick.change();
      Tick(tick.values);
      // Only part of the window was drawn again.
      const wxRect box = repainted_.GetBox();
      EXPECT_FALSE(repainted_.IsEmpty());
      EXPECT_LT(box.width * box.height, canvas_->GetClientSize().x * canvas_->GetClientSize().y / 2);
      EXPECT_EQ(DifferenceFromAWholeRepaint(wxString::Format("%s_%d", tick.name, zoom)), "");
    }
  }
  EXPECT_TRUE(doc_->GetSFCMap()->At(4, 0)->IsForced());
  EXPECT_EQ(doc_->GetSFCMap()->At(3, 2)->GetDebugValue(), "OFF");
  EXPECT_EQ(doc_->GetSFCMap()->At(0, 0)->GetDebugValue(), "OFF");
}

TEST_F(SFCMonitorRepaintTest, ATickWhereManyStepsChangeLooksAsIfRepaintedWhole) {
  // Sixty steps beside the others, all lit in one tick: repainted through
  // one rectangle around them, and then a few again one by one.
  std::vector<std::pair<wxString, uint16_t>> lit;
  for (int row = 0; row < 12; ++row)
    for (int col = 5; col < 10; ++col) {
      const wxString name = wxString::Format("S%d", 100 + row * 10 + col);
      Add(SFC_ELEM_STEP, row, col, name);
      lit.emplace_back(name, 1);
    }
  Shown();
  Tick({});  // the new steps join the watch list, with no value yet
  Tick(lit);
  EXPECT_EQ(doc_->GetSFCMap()->At(11, 9)->GetDebugValue(), "ON");
  EXPECT_EQ(DifferenceFromAWholeRepaint("sfc_ticks_many"), "");
  Tick({{"S105", 0}, {"S219", 0}, {"S0", 1}});
  EXPECT_EQ(doc_->GetSFCMap()->At(0, 5)->GetDebugValue(), "OFF");
  EXPECT_EQ(DifferenceFromAWholeRepaint("sfc_ticks_few_after_many"), "");
}

TEST(SFCRepaintRects, AFewChangedPartsStayApartAndManyBecomeOneRectangleAroundThem) {
  const std::vector<wxRect> few = {{10, 10, 50, 20}, {300, 200, 40, 20}};
  EXPECT_EQ(g_fSFCRepaintRects(few, 2), few);
  EXPECT_EQ(g_fSFCRepaintRects({}, 2), std::vector<wxRect>{});
  const std::vector<wxRect> three = {{10, 10, 50, 20}, {300, 200, 40, 20}, {100, 5, 10, 10}};
  // From (10, 5) to (339, 219).
  EXPECT_EQ(g_fSFCRepaintRects(three, 2), std::vector<wxRect>{wxRect(10, 5, 330, 215)});
}
}  // namespace

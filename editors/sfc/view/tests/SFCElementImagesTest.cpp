// Elements copied from the images a chart window keeps must show as the
// same elements drawn directly: every look, at whole zooms and between.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cstdlib>

#include "app/testing/ScopedEnglish.h"
#include "editors/sfc/view/SFCElementImages.h"
#include "editors/sfc/view/SFCViewPaint.h"
#include "editors/sfc/view/tests/SFCChartBuilder.h"

namespace {
class SFCElementImagesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Steps in every monitored look, a name longer than its box, a comment
    // running on over the cells to its right, and every other kind.
    Put(Make(SFC_ELEM_INITIAL_STEP, 0, 0, "S0"));
    Put(Make(SFC_ELEM_TRANSITION, 1, 0, "the comment of this transition runs on"));
    Put(Make(SFC_ELEM_STEP, 2, 0, "S20"));
    Put(Make(SFC_ELEM_TRANSITION, 3, 0, L"启动条件 b"));
    Put(Make(SFC_ELEM_STEP, 4, 0, "S21"));
    Put(Make(SFC_ELEM_JUMP, 5, 0, "S0"));
    Put(Make(SFC_ELEM_STEP, 1, 2, "S22"));
    Put(Make(SFC_ELEM_STEP, 3, 2, "S23_FILLING_THE_TANK_SLOWLY"));
    Put(Make(SFC_ELEM_LADDER_BLOCK, 5, 2, "LB"));
    Put(Make(SFC_ELEM_RESET, 6, 2, "S22"));
    Put(Make(SFC_ELEM_STEP, 1, 4, "S24"));
    Put(Make(SFC_ELEM_CONNECTOR, 2, 4));
    Put(std::make_shared<CSFCLine>(tagSFCCoordinate{3, 4}, true, true, false, true, true));
    Put(std::make_shared<CSFCLine>(tagSFCCoordinate{3, 5}, false, true, true, false, false));
    Put(Make(SFC_ELEM_STEP, 4, 5, "S25"));
    chart.At(2, 0)->Select(true);
    chart.At(1, 0)->Select(true);
    chart.At(5, 0)->Select(true);
    chart.At(3, 5)->Select(true);
    frame.state = [](const CSFCElemBase& element) {
      tagSFCElemState state;
      state.monitored = element.IsStep();
      const wxString name = element.GetSoftAddr(false, nullptr);
      state.active = name == "S0" || name == "S20" || name == "S23_FILLING_THE_TANK_SLOWLY" || name == "S25";
      state.forced = name == "S21" || name == "S25";
      return state;
    };
  }
  void Put(const SmartPtr<CSFCElemBase>& element) { g_fPutSFCTestElem(chart, element); }
  static SmartPtr<CSFCElemBase> Make(int type, int row, int col, const wxString& text = wxString()) {
    return g_fMakeSFCTestElem(type, row, col, text);
  }
  wxImage Render(int zoom, CSFCElementImages* images) {
    const wxSize size(8 * 72 * zoom / 100, 8 * 22 * zoom / 100);
    frame.areas = {{0, 0, 8 * 72, 8 * 22}};
    wxBitmap bitmap(size);
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      g_fPrepareChartDC(dc, zoom, wxPoint(0, 0));
      g_fPaintChartFrame(dc, chart, frame, g_fSFCPaintStyle(nullptr), nullptr, &extents, images);
    }
    return bitmap.ConvertToImage();
  }
  // The largest difference of one colour of one pixel.
  static int Difference(const wxImage& a, const wxImage& b) {
    int most = 0;
    for (int i = 0; i < a.GetWidth() * a.GetHeight() * 3; ++i)
      most = std::max(most, std::abs(int(a.GetData()[i]) - int(b.GetData()[i])));
    return most;
  }

  ScopedEnglish english;
  CSFCElemMap chart;
  tagSFCViewFrame frame;
  CSFCTextExtents extents;
};

TEST_F(SFCElementImagesTest, ElementsCopiedFromImagesShowAsDrawnDirectly) {
  // A softened edge copied over another (a jump's head over its line, a
  // box's edge between pixels) may round one step apart from drawing it
  // there; a letter or line a pixel off differs by far more.
  const int most = 1;
  for (const int zoom : {100, 200, 50, 75, 150}) {
    SCOPED_TRACE(zoom);
    CSFCElementImages images;
    const wxImage drawn = Render(zoom, nullptr);
    const wxImage made = Render(zoom, &images);  // the images made as they are first copied
    ASSERT_GT(images.Count(), 0u);
    const size_t count = images.Count();
    const wxImage copied = Render(zoom, &images);  // all of them copied again
    EXPECT_EQ(images.Count(), count);
    EXPECT_LE(Difference(drawn, made), most);
    EXPECT_LE(Difference(drawn, copied), most);
  }
}

TEST_F(SFCElementImagesTest, ImagesPastTheirBudgetAreFreedAndTheChartStillShowsRight) {
  CSFCElementImages roomForOne(1);
  const wxImage drawn = Render(100, nullptr);
  EXPECT_LE(Difference(drawn, Render(100, &roomForOne)), 1);
  EXPECT_EQ(roomForOne.Count(), 1u);
  EXPECT_LE(Difference(drawn, Render(100, &roomForOne)), 1);
}

TEST_F(SFCElementImagesTest, AnotherStyleOrZoomForgetsTheImages) {
  CSFCElementImages images;
  Render(100, &images);
  const size_t atWholeZoom = images.Count();
  // Between whole zooms the steps of one look share one image: their names
  // are drawn over it.
  Render(150, &images);
  EXPECT_LT(images.Count(), atWholeZoom);
  const wxImage drawn = Render(100, nullptr);
  EXPECT_LE(Difference(drawn, Render(100, &images)), 1);
  EXPECT_EQ(images.Count(), atWholeZoom);
}
}  // namespace

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cstdlib>

#include "app/testing/ScopedEnglish.h"
#include "editors/sfc/view/SFCViewPaint.h"
#include "editors/sfc/view/tests/SFCChartBuilder.h"

namespace {
// The whole default grid (16 × 32 cells of 72 × 22) at zoom 100.
const wxSize kCanvas(16 * 72 + 20, 32 * 22 + 20);

class SFCRenderTest : public testing::Test {
 protected:
  void Put(const SmartPtr<CSFCElemBase>& element) { g_fPutSFCTestElem(chart, element); }
  static SmartPtr<CSFCElemBase> Make(int type, int row, int col, const wxString& text = wxString()) {
    return g_fMakeSFCTestElem(type, row, col, text);
  }
  wxImage Render(const tagSFCViewFrame& frame) {
    wxBitmap bitmap(kCanvas);
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      g_fPrepareChartDC(dc, 100, wxPoint(0, 0));
      g_fPaintChartFrame(dc, chart, frame, g_fSFCPaintStyle(nullptr), &drawn);
    }
    return bitmap.ConvertToImage();
  }
  tagSFCViewFrame WholeGrid() const {
    tagSFCViewFrame frame;
    frame.areas = {{0, 0, kCanvas.x, kCanvas.y}};
    return frame;
  }
  static int Count(const wxImage& image, const wxRect& area, bool (*test)(const unsigned char*)) {
    int n = 0;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
      for (int x = area.x; x < area.GetRight() + 1; ++x) n += test(image.GetData() + 3 * (y * image.GetWidth() + x));
    return n;
  }
  static bool Black(const unsigned char* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }
  static bool NotWhite(const unsigned char* p) { return p[0] != 255 || p[1] != 255 || p[2] != 255; }

  CSFCElemMap chart;
  CSFCElemMap drawn;
};

TEST_F(SFCRenderTest, AnEmptyChartShowsOneDotAtEveryCellCorner) {
  const wxImage image = Render(WholeGrid());
  const wxRect all(kCanvas);
  EXPECT_EQ(Count(image, all, Black), 33 * 17);
  EXPECT_EQ(Count(image, all, NotWhite), 33 * 17);
  EXPECT_TRUE(Black(image.GetData() + 3 * (5 * image.GetWidth() + 5)));                  // (5, 5)
  EXPECT_TRUE(Black(image.GetData() + 3 * ((32 * 22 + 5) * image.GetWidth() + 16 * 72 + 5)));  // last corner
}

TEST_F(SFCRenderTest, EveryElementKindDrawsInsideItsCellAndIsRemembered) {
  ScopedEnglish english;
  Put(Make(SFC_ELEM_INITIAL_STEP, 0, 0, "S0"));
  Put(Make(SFC_ELEM_TRANSITION, 1, 0, "start"));
  Put(Make(SFC_ELEM_STEP, 2, 0, "S20"));
  Put(Make(SFC_ELEM_LADDER_BLOCK, 3, 0, "LAD0"));
  Put(Make(SFC_ELEM_JUMP, 4, 0, "S0"));
  Put(Make(SFC_ELEM_RESET, 4, 2, "S20"));
  Put(std::make_shared<CSFCLine>(tagSFCCoordinate{2, 1}, true, true, true, true, false));
  Put(std::make_shared<CSFCLine>(tagSFCCoordinate{2, 2}, false, true, true, false, true));
  tagSFCViewFrame frame = WholeGrid();
  const wxImage image = Render(frame);
  EXPECT_EQ(drawn.GetCount(), 8);
  for (const auto& [key, element] : chart) {
    const tagSFCRect r = element->GetRect();
    // More than the corner dots: the element's own look.
    EXPECT_GT(Count(image, wxRect(r.left + 1, r.top + 1, r.right - r.left - 2, r.bottom - r.top - 2), NotWhite), 10)
        << "type " << element->GetType();
  }
  // Nothing far from the elements but dots.
  EXPECT_EQ(Count(image, wxRect(5 + 8 * 72 + 1, 5 + 10 * 22 + 1, 70, 20), NotWhite), 0);

  // Selected and monitored looks differ from the normal one.
  const SmartPtr<CSFCElemBase> step = chart.At(2, 0);
  const wxRect cell(5 + 1, 5 + 2 * 22 + 1, 70, 20);
  const wxImage plain = image.GetSubImage(cell);
  step->Select(true);
  const wxImage selected = Render(frame).GetSubImage(cell);
  step->Select(false);
  frame.state = [](const CSFCElemBase& e) { return tagSFCElemState{true, e.GetType() == SFC_ELEM_STEP, false}; };
  const wxImage active = Render(frame).GetSubImage(cell);
  auto same = [](const wxImage& a, const wxImage& b) {
    return memcmp(a.GetData(), b.GetData(), 3 * a.GetWidth() * a.GetHeight()) == 0;
  };
  EXPECT_FALSE(same(plain, selected));
  EXPECT_FALSE(same(plain, active));
  EXPECT_FALSE(same(selected, active));
}

TEST_F(SFCRenderTest, AProtectedChartShowsOnlyItsNotice) {
  ScopedEnglish english;
  Put(Make(SFC_ELEM_STEP, 5, 5, "S20"));
  tagSFCViewFrame frame = WholeGrid();
  frame.encrypted = true;
  frame.selection = {5, 5, 77, 27};
  const wxImage image = Render(frame);
  const int inside = Count(image, wxRect(5, 5, 300, 50), NotWhite);
  EXPECT_GT(inside, 0);
  EXPECT_EQ(Count(image, wxRect(kCanvas), NotWhite), inside) << "dots, outline or elements were drawn";
  EXPECT_EQ(drawn.GetCount(), 0);
}

TEST_F(SFCRenderTest, ZoomedAndScrolledDotsStayOnTheGrid) {
  // At 200 % scrolled by (144, 44): corner (2, 2) is at device (2*(5+144)-144, 2*(5+44)-44).
  wxBitmap bitmap(400, 200);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    g_fPrepareChartDC(dc, 200, wxPoint(144, 44));
    tagSFCViewFrame frame;
    frame.areas = {{0, 0, 600, 400}};
    g_fPaintChartFrame(dc, chart, frame, g_fSFCPaintStyle(nullptr));
  }
  const wxImage image = bitmap.ConvertToImage();
  EXPECT_TRUE(Black(image.GetData() + 3 * (54 * image.GetWidth() + 154)));
  EXPECT_FALSE(NotWhite(image.GetData() + 3 * (60 * image.GetWidth() + 160)));
}

TEST_F(SFCRenderTest, GridDotsAreTheToolkitsOwnPointsAtEveryZoomAndEachIsDrawnOnce) {
  // Two overlapping areas cover the whole grid, so that many corners lie
  // in both.
  for (const int zoom : {50, 75, 90, 100, 125, 133, 150, 200}) {
    const wxPoint scroll(zoom % 3 * 7, zoom % 2 * 5);
    auto render = [&](bool painter) {
      wxBitmap bitmap(kCanvas.x * 2, kCanvas.y * 2);
      {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        g_fPrepareChartDC(dc, zoom, scroll);
        if (painter) {
          tagSFCViewFrame frame;
          frame.areas = {{0, 0, 700, kCanvas.y}, {500, 0, kCanvas.x, kCanvas.y}};
          g_fPaintChartFrame(dc, chart, frame, g_fSFCPaintStyle(nullptr));
        } else {
          dc.SetPen(*wxBLACK_PEN);
          for (int row = 0; row <= 32; ++row)
            for (int col = 0; col <= 16; ++col) dc.DrawPoint(5 + col * 72, 5 + row * 22);
        }
      }
      return bitmap.ConvertToImage();
    };
    const wxImage painted = render(true), points = render(false);
    ASSERT_EQ(painted.GetSize(), points.GetSize());
    // One fill of all dots rounds a softened edge up to two steps of 255
    // apart from a fill per dot; where dots fall on whole pixels, not at all.
    // A corner put twice into the one fill would cancel out: the ink stays.
    int most = 0;
    long inkPainted = 0, inkPoints = 0;
    const std::size_t bytes = 3u * static_cast<std::size_t>(points.GetWidth() * points.GetHeight());
    for (std::size_t b = 0; b < bytes; ++b) {
      most = std::max(most, std::abs(painted.GetData()[b] - points.GetData()[b]));
      inkPainted += 255 - painted.GetData()[b];
      inkPoints += 255 - points.GetData()[b];
    }
    EXPECT_LE(most, zoom % 100 == 0 ? 0 : 2) << "zoom " << zoom;
    EXPECT_NEAR(static_cast<double>(inkPainted) / inkPoints, 1.0, 0.01) << "zoom " << zoom;
    EXPECT_GT(Count(points, wxRect(points.GetSize()), NotWhite), 33 * 17 / 2) << "zoom " << zoom;
  }
}
}  // namespace

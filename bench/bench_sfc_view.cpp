// The chart view's drawing: one visible screen (1280 × 900) of a 1,000-step
// chart holding every element kind, at several scroll positions and at 50,
// 100 and 200 %, drawn the way the canvas paints (visible elements kept,
// zoom and scroll applied) into an off-screen bitmap, against the same
// screen of a 10-step chart. A frame must not grow with the chart's length.
// Run under a display: xvfb-run -a build/bin/bench_sfc_view.
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "editors/sfc/view/SFCViewPaint.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kFramesPerPosition = 20;
constexpr int kRowsPerStep = 9;
const wxSize kScreen(1280, 900);

void Put(CSFCElemMap& chart, const SmartPtr<CSFCElemBase>& element) {
  chart.SetAt(element->GetItemKey(CSFCElemBase::m_lMaxCols), element);
}
void Put(CSFCElemMap& chart, int type, int row, int col, const wxString& text) {
  const tagSFCCoordinate cell{row, col};
  Put(chart, CSFCElemBase::CreateElem(type, &cell, &text));
}
void Line(CSFCElemMap& chart, int row, int col, bool up, bool down, bool left, bool right, bool parallel) {
  Put(chart, std::make_shared<CSFCLine>(tagSFCCoordinate{row, col}, up, down, left, right, parallel));
}

// One step a block of nine rows (enough for a full screen at 50 % with ten
// steps): the step, a ladder block, a reset, transitions, a parallel branch,
// lines and a jump.
void BuildChart(CSFCElemMap& chart, int steps) {
  for (int s = 0; s < steps; ++s) {
    const int b = s * kRowsPerStep;
    Put(chart, s == 0 ? SFC_ELEM_INITIAL_STEP : SFC_ELEM_STEP, b, 0, wxString::Format("S%d", s == 0 ? 0 : 19 + s));
    Put(chart, SFC_ELEM_LADDER_BLOCK, b, 2, wxString::Format("LAD%d", s));
    Put(chart, SFC_ELEM_RESET, b, 4, "S20");
    Put(chart, SFC_ELEM_TRANSITION, b + 1, 0, "start conveyor");
    Put(chart, SFC_ELEM_TRANSITION, b + 1, 2, "part present");
    Line(chart, b + 2, 0, true, true, false, true, true);
    Line(chart, b + 2, 1, false, false, true, true, true);
    Line(chart, b + 2, 2, true, true, true, false, true);
    for (int r = 3; r <= 6; ++r) Line(chart, b + r, 0, true, true, false, false, false);
    Put(chart, SFC_ELEM_LADDER_BLOCK, b + 3, 2, "LADX");
    Put(chart, SFC_ELEM_TRANSITION, b + 4, 2, "done");
    Put(chart, SFC_ELEM_JUMP, b + 5, 2, "S20");
    Put(chart, SFC_ELEM_TRANSITION, b + 7, 0, "next");
    Line(chart, b + 8, 0, true, true, false, false, false);
  }
}

// Milliseconds per frame over the scroll positions (fractions of the height).
double TimeFrames(const CSFCElemMap& chart, int zoomPercent) {
  tagSFCGrid grid;
  g_fSFCGrowGrid(grid, chart.GetLastRow(), chart.GetLastCol());
  const wxSize total = g_fSFCTotalSize(grid, zoomPercent);
  wxBitmap bitmap(kScreen);
  wxMemoryDC dc(bitmap);
  CSFCElemMap visible;
  const double positions[] = {0.0, 0.25, 0.5, 0.75, 1.0};
  int frames = 0;
  const auto start = Clock::now();
  for (double where : positions) {
    tagSFCViewport viewport{kScreen, wxPoint(0, static_cast<int>(std::max(0, total.y - kScreen.y) * where)),
                            zoomPercent};
    const tagSFCCoordinate cell = g_fSFCPointToCell(grid, g_fSFCClientToChart(viewport, wxPoint(10, 10)));
    const tagSFCRect selection = g_fSFCCellToRect(grid, cell.nRow + 1, 0);
    for (int i = 0; i < kFramesPerPosition; ++i, ++frames) {
      dc.SetDeviceOrigin(0, 0);
      dc.SetUserScale(1, 1);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      g_fPaintChartView(dc, chart, viewport, grid, selection, false, wxRect(), g_fSFCPaintStyle(nullptr), visible);
    }
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}
}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp());
  wxInitializer init(argc, argv);
  if (!init.IsOk()) {
    std::fprintf(stderr, "the toolkit did not start (no display?)\n");
    return 1;
  }
  CSFCElemMap shortChart, longChart;
  BuildChart(shortChart, 10);
  BuildChart(longChart, 1000);
  std::printf("chart: %d elements on %d rows (10 steps: %d elements)\n", longChart.GetCount(),
              longChart.GetLastRow() + 1, shortChart.GetCount());
  TimeFrames(shortChart, 100);  // warm-up: fonts and glyph caches
  double worst = 0, worstRatio = 0;
  for (int zoom : {50, 100, 200}) {
    // The best of several interleaved rounds: the machine's other work only
    // ever adds time.
    double small = 1e9, large = 1e9;
    for (int round = 0; round < 5; ++round) {
      small = std::min(small, TimeFrames(shortChart, zoom));
      large = std::min(large, TimeFrames(longChart, zoom));
    }
    std::printf("zoom %3d %%: frame, 10 steps %.3f ms; 1,000 steps %.3f ms (limit 16 ms); ratio %.2f (limit 1.20)\n",
                zoom, small, large, large / small);
    worst = std::max(worst, large);
    worstRatio = std::max(worstRatio, large / small);
  }
  std::printf("worst frame, 1,000 steps:  %.3f ms (limit 16 ms)\n", worst);
  std::printf("worst ratio long / short:  %.2f (limit 1.20)\n", worstRatio);
  return 0;
}

// The ladder view's drawing: one visible screen (1280 × 900) of the
// 10,000-network program at several scroll positions, drawn into an
// off-screen bitmap, against the same screen of a 10-network program. A
// frame must not grow with the program's length. Run under a display:
// xvfb-run -a build/bin/bench_ld_view.
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "LDBenchProgram.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/view/LDViewPaint.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kFramesPerPosition = 40;
const wxSize kScreen(1280, 900);

// Milliseconds per frame over the scroll positions (fractions of the height).
double TimeFrames(CLDDoc& doc, const tagLDPaintStyle& style) {
  wxBitmap bitmap(kScreen);
  wxMemoryDC dc(bitmap);
  const tagLDGrid grid = g_fCurrentLDGrid();
  // Positions where the screen is full of elements, in either program.
  const int height = (doc.GetModel()->GetMaxElemRow() + 1) * grid.nHeight;
  const double positions[] = {0.0, 0.25, 0.5, 0.75, 1.0};
  int frames = 0;
  const auto start = Clock::now();
  for (double where : positions) {
    tagLDViewFrame frame;
    frame.visible =
        wxRect(0, static_cast<int>(std::max(0, height - kScreen.y) * where), kScreen.x, kScreen.y);
    frame.selection = g_fLDCellRect(grid, frame.visible.y / grid.nHeight + 1, 2);
    for (int i = 0; i < kFramesPerPosition; ++i, ++frames) {
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      g_fPaintLadderFrame(dc, doc, frame, style);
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
  const tagLDPaintStyle style = g_fLDPaintStyle(nullptr);
  CLDDoc shortDoc, longDoc;
  BuildBenchLadder(*shortDoc.GetModel(), 10);
  BuildBenchLadder(*longDoc.GetModel(), 10000);
  {
    wxBitmap probe(16, 16);
    wxMemoryDC dc(probe);
    dc.SetFont(style.font);
    g_fStoreLDGridMetrics(g_fComputeLDGridMetrics(dc.GetCharWidth(), dc.GetCharHeight(), false, 2));
    for (CLDDoc* doc : {&shortDoc, &longDoc}) {
      // The margin as the view sets it: wide enough for the highest label.
      const wxString label = wxString::Format("N%d", static_cast<int>(doc->GetNetworks()->size()));
      doc->SetLeftMargin(g_fLDMarginForLabelWidth(dc.GetTextExtent(label).x));
      doc->MarkSaved();
    }
  }
  TimeFrames(shortDoc, style);  // warm-up: fonts and glyph caches
  // The best of several interleaved rounds: the machine's other work only
  // ever adds time.
  double small = 1e9, large = 1e9;
  for (int round = 0; round < 5; ++round) {
    small = std::min(small, TimeFrames(shortDoc, style));
    large = std::min(large, TimeFrames(longDoc, style));
  }
  std::printf("frame, 10 networks:      %.3f ms\n", small);
  std::printf("frame, 10,000 networks:  %.3f ms (limit 16 ms)\n", large);
  std::printf("ratio long / short:      %.2f (limit 1.20)\n", large / small);
  return 0;
}

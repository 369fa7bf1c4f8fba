// Redraws a positioning path of 10,000 segments (lines and arcs) in the path
// graph, at the positioning wizard's size and at 1920 x 1080, into an
// off-screen bitmap as a paint does. Best of 20 frames each, printed beside
// the aim. Run under a display: xvfb-run -a build/bin/bench_path_graph.
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "controls/pathgraph/PathGraphCtrl.h"

namespace {

bool g_aimsMet = false;

double FrameMs(CPathGraphCtrl& graph, const wxSize& size) {
  wxBitmap bitmap(size);
  double best = 1e9;
  for (int round = 0; round < 20; ++round) {
    const auto t0 = std::chrono::steady_clock::now();
    {
      wxMemoryDC dc(bitmap);
      graph.GetView()->Render(dc, size);
    }
    best = std::min(best, std::chrono::duration<double, std::milli>(
                              std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

class BenchApp : public wxApp {
 public:
  bool OnInit() override {
    constexpr int kSegments = 10000;
    std::vector<int> a[7];
    for (auto& v : a) v.resize(kSegments);
    for (int i = 0; i < kSegments; ++i) {
      const int type = 1 + i % 3;
      a[6][i] = type;
      a[4][i] = (i % 200) * 10;
      a[5][i] = (i / 200) * 10;
      a[0][i] = a[4][i] - 5;
      a[1][i] = a[5][i];
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* graph = new CPathGraphCtrl(frame, wxID_ANY, wxSize(360, 300));
    graph->DrawGraph(a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(),
                     a[5].data(), a[6].data(), kSegments, kSegments / 2, true);
    const double wizard = FrameMs(*graph, {360, 300});
    const double full = FrameMs(*graph, {1920, 1080});
    std::printf("path graph, 10,000 segments, best of 20 frames:\n");
    std::printf("  wizard size 360 x 300   %7.2f ms   aim < 16 ms\n", wizard);
    std::printf("  1920 x 1080             %7.2f ms   aim < 16 ms\n", full);
    g_aimsMet = wizard < 16 && full < 16;
    frame->Destroy();
    return false;  // done: no event loop
  }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) {
  wxEntry(argc, argv);
  return g_aimsMet ? 0 : 1;
}

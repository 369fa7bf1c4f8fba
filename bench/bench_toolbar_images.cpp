// What the toolbar and tree images cost: making every image (paid at start-up)
// and drawing each once at 16 and 24 pixels (paid when a bar is first shown).
// Needs a display (run under xvfb-run).
#include <wx/app.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "app/tree/NodeImages.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameBars.h"
#include "mainframe/ToolbarArt.h"

namespace {
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}
}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "no display (run under xvfb-run)\n");
    return 1;
  }
  auto start = Clock::now();
  std::vector<wxBitmapBundle> images;
  for (const tagToolbarInfo& bar : g_fToolbarTable())
    for (int command : bar.buttons)
      if (command != ID_ZOOM_BOX) images.push_back(g_fToolbarBitmap(command));
  for (const wxBitmapBundle& node : CreateNodeImages()) images.push_back(node);
  std::printf("making %zu images (start-up): %.3f ms\n", images.size(), Milliseconds(start));

  // The tree's images are all own drawings; the standard toolbar's first
  // eleven come from the desktop theme.
  start = Clock::now();
  for (const wxBitmapBundle& node : CreateNodeImages()) node.GetBitmap(wxSize(16, 16));
  std::printf("drawing the 17 tree images at 16 px: %.3f ms\n", Milliseconds(start));

  for (int side : {16, 24}) {
    start = Clock::now();
    for (const wxBitmapBundle& image : images) image.GetBitmap(wxSize(side, side));
    std::printf("drawing each at %d px (first show): %.3f ms\n", side, Milliseconds(start));
  }
  start = Clock::now();
  for (const wxBitmapBundle& image : images) image.GetBitmap(wxSize(16, 16));
  std::printf("drawing again at 16 px (kept): %.3f ms\n", Milliseconds(start));
  images.clear();
  wxEntryCleanup();
  return 0;
}

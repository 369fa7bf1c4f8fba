// The path graph rendered off-screen and driven as the user drives it.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "controls/pathgraph/PathGraphCtrl.h"
#include "controls/pathgraph/PathGraphDialogs.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"

namespace {

// Places a graph control in a real frame and renders its view into a bitmap, so that tests can
// read both the pixels and the range text. The message sink captures this fixture, so TearDown has
// to remove it before the fixture goes away.
struct PathGraph : ::testing::Test {
  ScopedSettingsFolder settings;
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "graph");
  CPathGraphCtrl* graph = new CPathGraphCtrl(frame, wxID_ANY, wxSize(400, 250));
  std::vector<wxString> messages;
  wxBitmap bitmap;

  void SetUp() override {
    frame->Show();  // a drag captures the mouse, which needs a shown window
    g_fSetInterfaceLanguage(1033);
    g_fSetPathGraphMessageSink([this](const wxString& t, wxWindow*) { messages.push_back(t); });
  }
  void TearDown() override {
    g_fSetPathGraphMessageSink(nullptr);
    g_fSetPathGraphModalRunner(nullptr);
    frame->Destroy();
    g_fSetInterfaceLanguage(2052);
  }
  wxString Render(const wxSize& size) {
    bitmap = wxBitmap(size);
    wxMemoryDC dc(bitmap);
    return graph->GetView()->Render(dc, size);
  }
  // The colour found in the 5x5 pixels around `p` that is least like white.
  wxColour Around(const wxPoint& p) {
    wxImage image = bitmap.ConvertToImage();
    wxColour darkest(255, 255, 255);
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) {
        const int x = p.x + dx, y = p.y + dy;
        if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) continue;
        const wxColour c(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        if (c.Red() + c.Green() + c.Blue() < darkest.Red() + darkest.Green() + darkest.Blue())
          darkest = c;
      }
    return darkest;
  }
  static bool IsBlue(const wxColour& c) { return c.Blue() > 150 && c.Red() < 120 && c.Green() < 120; }
  static bool IsBlack(const wxColour& c) { return c.Blue() < 100 && c.Red() < 100 && c.Green() < 100; }
  // White sums to 765 over the three channels; a sum below 600 near the point counts as a line, so
  // a faint tint does not.
  bool Drawn(const wxPoint& p) {
    const wxColour c = Around(p);
    return c.Red() + c.Green() + c.Blue() < 3 * 200;
  }
  // Drags the origin through the same three calls a mouse drag makes. Pressing exactly on the
  // origin is sure to take hold of it.
  void MoveOrigin(const wxPoint& to) {
    const wxPoint from(graph->GetView()->Mapping().x0, graph->GetView()->Mapping().y0);
    graph->GetView()->PressAt(from);
    graph->GetView()->MoveTo(to);
    graph->GetView()->Release();
  }
};

}  // namespace

TEST_F(PathGraph, TheFirstPaintPlacesTheOriginAndTheRangeFollowsTheSize) {
  // The first origin is (400 / 10, 200 / 2) = (40, 100). The last column is then 399 - 40 = 359
  // and the last row 100 + 1 - 200 = -99.
  EXPECT_EQ(Render({400, 200}), "X: -40~359    Y:-99~100");
  EXPECT_EQ(graph->GetView()->Mapping().x0, 40);
  EXPECT_EQ(graph->GetView()->Mapping().y0, 100);
  // A larger view keeps the origin but shows more.
  EXPECT_EQ(Render({800, 200}), "X: -40~759    Y:-99~100");
  CRegistry::WriteDword(kRegistrySettingsKey, "ZoomScale", 200);
  // A stored 200 is scale 2 and halves the range: -40 / 2 = -20, 359 / 2 = 179, -99 / 2 = -49 and
  // 100 / 2 = 50.
  EXPECT_EQ(Render({400, 200}), "X: -20~179    Y:-49~50");
  // Outside 1..10000 the stored scale counts as absent.
  CRegistry::WriteDword(kRegistrySettingsKey, "ZoomScale", 0);
  EXPECT_EQ(Render({400, 200}), "X: -40~359    Y:-99~100");
}

TEST_F(PathGraph, ArcsRunTheirWayAndOnlyTheCurrentSegmentIsBlue) {
  Render({400, 400});
  MoveOrigin({200, 200});
  // The start arrays hold zeros; the arc begins at the stored start (100, 0) and ends at (0, 100),
  // so its radius is 100.
  const int cx[] = {0}, cy[] = {0}, sx[] = {0}, sy[] = {0}, ex[] = {0}, ey[] = {100};
  CRegistry::WriteDword(kRegistrySettingsKey, "GraphStartX", 100);  // the chained start
  // Points at 45 degrees on that circle: 100 * 0.707 is about 71 pixels to each side of the origin
  // at (200, 200).
  const wxPoint upperRight(271, 129), upperLeft(129, 129), lowerRight(271, 271);
  const int ccw[] = {3}, cw[] = {2};
  // Counter-clockwise from 0 to 90 degrees the arc crosses the upper right quarter alone.
  graph->DrawGraph(cx, cy, sx, sy, ex, ey, ccw, 1, 0, true);
  Render({400, 400});
  EXPECT_TRUE(Drawn(upperRight));
  EXPECT_FALSE(Drawn(upperLeft));
  EXPECT_FALSE(Drawn(lowerRight));
  // Clockwise between the same ends it takes the other three quarters.
  graph->DrawGraph(cx, cy, sx, sy, ex, ey, cw, 1, 1, true);
  Render({400, 400});
  EXPECT_FALSE(Drawn(upperRight));
  EXPECT_TRUE(Drawn(upperLeft));
  EXPECT_TRUE(Drawn(lowerRight));
  EXPECT_TRUE(IsBlue(Around(upperLeft))) << "the current segment";
  // An end off the circle (on the 45 degree ray): the arc ends on that ray.
  const int farX[] = {300}, farY[] = {300};
  // The end (300, 300) lies 424 units from the centre, but the radius stays 100 and the arc covers
  // 0 to 45 degrees.
  graph->DrawGraph(cx, cy, sx, sy, farX, farY, ccw, 1, 0, true);
  Render({400, 400});
  EXPECT_TRUE(Drawn({292, 162}));   // 22.5 degrees
  EXPECT_FALSE(Drawn({238, 108}));  // 67.5 degrees
}

TEST_F(PathGraph, LinesChainAndTheZoomScalesThem) {
  Render({400, 200});
  CRegistry::WriteDword(kRegistrySettingsKey, "ZoomScale", 200);
  const int z[] = {0, 0}, ex[] = {10, 10}, ey[] = {10, -10}, type[] = {1, 1};
  graph->DrawGraph(z, z, z, z, ex, ey, type, 2, 2, true);
  Render({400, 200});
  // Scale 2 on the origin (40, 100): 40 + 2 * 10 = 60 and 100 - 2 * 10 = 80.
  EXPECT_EQ(graph->GetView()->Mapping().Map(10, 10), wxPoint(60, 80));
  EXPECT_TRUE(IsBlack(Around({50, 90}))) << "segment 1 from the origin";
  // Chained, segment 2 is the vertical from (60, 80) to (60, 120). Started at the origin instead,
  // it would miss this point.
  EXPECT_TRUE(IsBlue(Around({60, 90}))) << "segment 2 from segment 1's end";
}

TEST_F(PathGraph, ANewPathIsReadInsteadOfTheOldArrays) {
  Render({400, 200});
  // One heap block serves as seven arrays of one element, describing a line to (50, 0). It is
  // freed before the next render, which therefore has to read the second path.
  auto* first = new int[7]{0, 0, 0, 0, 50, 0, 1};
  graph->DrawGraph(first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, 1, 1,
                   true);
  const int z[] = {0}, ex[] = {0}, ey[] = {50}, type[] = {1};
  graph->DrawGraph(z, z, z, z, ex, ey, type, 1, 1, true);
  delete[] first;  // the host frees its old arrays after the new call
  Render({400, 200});
  EXPECT_TRUE(Drawn({40, 60}));
  EXPECT_FALSE(Drawn({80, 115}));
}

TEST_F(PathGraph, TheOriginIsTakenWithinTwoPixels) {
  Render({400, 200});
  // Three pixels beside the origin at x 40 is one too many; the press at (42, 98) below is off by
  // exactly two both ways.
  graph->GetView()->PressAt({43, 100});
  EXPECT_FALSE(graph->GetView()->IsDragging());
  graph->SetOriginMove(false);  // greys the start point, dragging stays
  graph->GetView()->PressAt({42, 98});
  EXPECT_TRUE(graph->GetView()->IsDragging());
  graph->GetView()->MoveTo({100, 50});
  graph->GetView()->Release();
  // The press was two pixels beside the origin, yet the origin lands on the pointer itself: 100,
  // not 98.
  EXPECT_EQ(graph->GetView()->Mapping().x0, 100);
  EXPECT_EQ(graph->GetStatusBar()->GetStatusText(1).BeforeFirst(' '), "X:");
  EXPECT_FALSE(graph->GetView()->IsStartPointEnabled());
  bool ran = false;
  // Records whether a dialog was run at all; with the start point disabled, EditStartPoint must
  // return without one.
  g_fSetPathGraphModalRunner([&](wxDialog&) { return ran = true, wxID_OK; });
  graph->GetView()->EditStartPoint();
  EXPECT_FALSE(ran);
}

TEST_F(PathGraph, TheZoomDialog) {
  std::vector<std::function<int(CCoordinateSet&)>> steps;
  // Plays the user inside the modal call: fills the field, tries Ok and hands back the return code
  // TryOk left in the dialog.
  g_fSetPathGraphModalRunner([&](wxDialog& d) {
    auto& dialog = static_cast<CCoordinateSet&>(d);
    EXPECT_EQ(dialog.Field()->GetValue(), "1.00");
    dialog.Field()->SetValue("-5");
    EXPECT_FALSE(dialog.IsOkEnabled());
    // Digits and a point are enough to enable Ok; the range is checked later by TryOk, and 0.005
    // is below 0.01.
    dialog.Field()->SetValue(" 0.005 ");
    EXPECT_TRUE(dialog.IsOkEnabled());
    EXPECT_FALSE(dialog.TryOk());
    dialog.Field()->SetValue("100");
    EXPECT_TRUE(dialog.TryOk());
    return dialog.GetReturnCode();
  });
  graph->GetView()->EditZoomScale();
  EXPECT_EQ(messages, (std::vector<wxString>{"Scaling Range 0.01 ~ 100"}));
  long stored = 0;
  ASSERT_TRUE(CRegistry::ReadDword(kRegistrySettingsKey, "ZoomScale", &stored));
  // The upper limit 100 is accepted and stored in hundredths, the largest value g_fGraphScale
  // takes.
  EXPECT_EQ(stored, 10000);
}

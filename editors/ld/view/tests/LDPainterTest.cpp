#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <functional>

#include "editors/ld/view/LDPainter.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"

namespace {
const wxColour kWatch(0, 128, 255);

// A contact on X0 at (0, 0) whose operand the monitor read as `value`.
CLDElement WatchedContact(const wxString& value, const CForceTable* forced) {
  CLDElement contact(CLDElement::ELEM_NO_CONTACT);
  contact.SetText("X0");
  tagLDCheckRecord record;
  record.strName = "LD";
  record.nKind = 0;
  record.operands = {"X0"};
  record.symbols = {""};
  record.operandKinds = {0};
  record.dataTypes = {1};
  contact.RecreateAddrList(record);
  CSoftAddrMap map;
  contact.AppendToMap(&map);
  for (tagLDWatchedOperand operand : contact.GetAddrList()) {
    tagSoftAddr entry;
    entry.strElemName = operand.strAddress;
    entry.strValue = value;
    entry.nValueValid = 1;
    map.SetAt(wxString(wxUniChar(operand.nDataType)) + "X0", entry);
  }
  contact.GetFromBuffer(&map, forced);
  return contact;
}

// Pixels of the watch colour in the drawn cell.
int WatchPixels(const CLDElement& element, int viewMode) {
  tagLDGridMetrics metrics = g_fComputeLDGridMetrics(8, 16, false, 0);
  g_fStoreLDGridMetrics(metrics);
  const tagLDGrid grid{metrics.nWidth, metrics.nHeight, 20};
  wxBitmap bitmap(grid.nMargin + grid.nWidth, grid.nHeight);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    tagLDPaintStyle style;
    style.font = wxFontInfo(wxSize(0, 12));
    style.watch = kWatch;
    CLDPainter(dc, grid, style).DrawElement(element, viewMode, wxPoint(0, 0));
  }
  const wxImage image = bitmap.ConvertToImage();
  int count = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == kWatch) ++count;
  return count;
}
}  // namespace

TEST(LDPainterMonitoring, AnEnergisedContactShowsTheWatchColourOnlyWhenMonitored) {
  const CLDElement on = WatchedContact("1", nullptr);
  const CLDElement off = WatchedContact("0", nullptr);
  EXPECT_GT(WatchPixels(on, 1), 0);
  EXPECT_EQ(WatchPixels(on, 0), 0);
  EXPECT_EQ(WatchPixels(off, 1), 0);
}

TEST(LDPainterMonitoring, AForcedOperandCarriesAMark) {
  CForceTable forced;
  ASSERT_TRUE(forced.AddForceAddr("X0", 1, "0"));
  EXPECT_GT(WatchPixels(WatchedContact("0", &forced), 1), 0);
  EXPECT_EQ(WatchPixels(WatchedContact("0", &forced), 0), 0);
}

namespace {
// What the painter draws on white, text black and the focus red.
wxImage Draw(const wxSize& size, const std::function<void(CLDPainter&)>& draw) {
  wxBitmap bitmap(size);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    tagLDPaintStyle style;
    style.font = wxFontInfo(wxSize(0, 12));
    style.text = *wxBLACK;
    style.focus = wxColour(255, 0, 0);
    style.marginFill = wxColour(239, 235, 231);
    CLDPainter painter(dc, tagLDGrid{100, 60, 40}, style);
    draw(painter);
  }
  return bitmap.ConvertToImage();
}
wxColour At(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}
}  // namespace

TEST(LDPainterMargin, TwoRailLinesFromZoom100AndAFilledMargin) {
  const struct {
    int zoom;
    bool second;
  } cases[] = {{50, false}, {100, true}, {200, true}};
  for (const auto& c : cases) {
    const wxImage image =
        Draw(wxSize(80, 50), [&](CLDPainter& p) { p.DrawMarginBar(39, 50, c.zoom, false, false); });
    EXPECT_EQ(At(image, 38, 20), *wxBLACK) << c.zoom;
    EXPECT_EQ(At(image, 39, 20) == *wxBLACK, c.second) << c.zoom;
    EXPECT_EQ(At(image, 10, 20), wxColour(239, 235, 231)) << c.zoom;
    EXPECT_EQ(At(image, 45, 20), *wxWHITE) << c.zoom;
  }
  // Printing: no fill.
  const wxImage printed =
      Draw(wxSize(80, 50), [](CLDPainter& p) { p.DrawMarginBar(39, 50, 100, false, true); });
  EXPECT_EQ(At(printed, 10, 20), *wxWHITE);
}

TEST(LDPainterSelection, ASideBeyondTheClientDrawsNoLine) {
  // Cell (0, 0) is x 40..140, y 0..60; the client is 200 × 100 from x 60.
  const wxImage image = Draw(wxSize(200, 100), [](CLDPainter& p) {
    p.DrawSelection(wxRect(40, 10, 100, 60), false, wxPoint(60, 0), wxSize(200, 100));
  });
  const wxColour red(255, 0, 0);
  EXPECT_EQ(At(image, 79, 40), red);    // the right side, at 140 - 60 - 1
  EXPECT_EQ(At(image, 40, 10), red);    // the top side
  EXPECT_NE(At(image, 0, 40), red);     // the left side lies beyond the client
  EXPECT_NE(At(image, 1, 40), red);
}

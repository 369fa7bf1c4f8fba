/*
 * Draws ladder elements, the margin bar and the selection into bitmaps and checks the resulting
 * pixels, and checks power flow on a small element map. Contacts are built with a monitored value
 * already read in, so no controller is needed. The monitoring tests count pixels of one watch
 * colour, while the margin and selection tests look at single points whose colour follows from the
 * grid.
 */
#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <functional>

#include "editors/ld/view/LDPainter.h"
#include "editors/ld/view/LDPowerFlow.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"

namespace {
const wxColour kWatch(0, 128, 255);

// A contact on X0 at (0, 0) whose operand the monitor read as `value`.
CLDElement WatchedContact(const wxString& value, const CForceTable* forced,
                          CLDElement::EnumElemType kind = CLDElement::ELEM_NO_CONTACT) {
  // The contact takes the path of a monitored element: the record gives it its operand list, the
  // operand is registered in an address map, the value is put into that map, and the contact reads
  // it back together with the force table.
  CLDElement contact(kind);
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
    // The key is the data type as a single character followed by the address, here character 1 and
    // X0. It has to match the key the contact looks up, or the value would not reach it.
    map.SetAt(wxString(wxUniChar(operand.nDataType)) + "X0", entry);
  }
  contact.GetFromBuffer(&map, forced);
  return contact;
}

// Pixels of the watch colour in the drawn cell.
int WatchPixels(const CLDElement& element, int viewMode) {
  tagLDGridMetrics metrics = g_fComputeLDGridMetrics(8, 16, false, 0);
  // The same metrics go into the shared store and into the local grid, so code reading either one
  // sees the same cell size.
  g_fStoreLDGridMetrics(metrics);
  const tagLDGrid grid{metrics.nWidth, metrics.nHeight, 20};
  wxBitmap bitmap(grid.nMargin + grid.nWidth, grid.nHeight);
  {
    // The inner block ends the memory DC's hold on the bitmap before the image is taken from it.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    tagLDPaintStyle style;
    style.font = wxFontInfo(wxSize(0, 12));
    style.watch = kWatch;
    CLDPainter(dc, grid, style).DrawElement(element, viewMode, wxPoint(0, 0));
  }
  const wxImage image = bitmap.ConvertToImage();
  // Only exact matches count, so pixels blended with the white background at the edge of a glyph
  // add nothing.
  int count = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == kWatch) ++count;
  return count;
}
}  // namespace

// The watch colour needs both conditions: the value 1 drawn without monitoring and the value 0
// drawn with it each leave no such pixel.
TEST(LDPainterMonitoring, AnEnergisedContactShowsTheWatchColourOnlyWhenMonitored) {
  const CLDElement on = WatchedContact("1", nullptr);
  const CLDElement off = WatchedContact("0", nullptr);
  EXPECT_GT(WatchPixels(on, 1), 0);
  EXPECT_EQ(WatchPixels(on, 0), 0);
  EXPECT_EQ(WatchPixels(off, 1), 0);
}

TEST(LDPainterMonitoring, AContactIsDrawnEnergisedWhileItConducts) {
  const struct {
    CLDElement::EnumElemType kind;
    const char* value;
    bool energised;
  } cases[] = {
      {CLDElement::ELEM_NO_CONTACT, "1", true},
      {CLDElement::ELEM_NO_CONTACT, "0", false},
      {CLDElement::ELEM_NC_CONTACT, "0", true},  // a normally closed contact conducts while its bit is off
      {CLDElement::ELEM_NC_CONTACT, "1", false},
  };
  for (const auto& c : cases) {
    const CLDElement contact = WatchedContact(c.value, nullptr, c.kind);
    // Without monitoring the value must not matter, so even a conducting contact shows no watch
    // colour.
    EXPECT_EQ(WatchPixels(contact, 1) > 0, c.energised) << c.kind << " " << c.value;
    EXPECT_EQ(WatchPixels(contact, 0), 0) << c.kind << " " << c.value;
  }
}

TEST(LDPowerFlow, PowerReachesABoxThroughConductingContactsSeriesAndParallel) {
  // Row 0: X0 | line | box (columns 2-4); row 1: X1, its right point joined
  // up to row 0's column 1 (the line at (0,1) links down).
  const auto place = [](CLDElemMap& map, CLDElement element, int row, int column, int width = 1) {
    // Position and width are set before the shared copy is made, so the key is taken from the
    // placed element. The returned pointer is the one in the map, which lets the caller set the
    // down link on the stored line.
    element.SetCoor(row, column);
    element.SetWidth(static_cast<uint16_t>(width));
    auto shared = std::make_shared<CLDElement>(element);
    map[shared->GetKey()] = shared;
    return shared;
  };
  const struct {
    CLDElement::EnumElemType first;
    const char* x0;
    const char* x1;
    bool boxPowered;
  } cases[] = {
      {CLDElement::ELEM_NO_CONTACT, "1", "0", true},
      {CLDElement::ELEM_NO_CONTACT, "0", "0", false},
      {CLDElement::ELEM_NO_CONTACT, "0", "1", true},  // through the parallel branch
      {CLDElement::ELEM_NC_CONTACT, "0", "0", true},
      {CLDElement::ELEM_NC_CONTACT, "1", "0", false},
  };
  for (const auto& c : cases) {
    CLDElemMap map;
    place(map, WatchedContact(c.x0, nullptr, c.first), 0, 0);
    place(map, CLDElement(CLDElement::ELEM_HLINE), 0, 1)->SetDownLink(true);
    place(map, CLDElement(CLDElement::ELEM_BOX), 0, 2, 3);
    place(map, WatchedContact(c.x1, nullptr), 1, 0);
    const CLDPowerFlow flow(map, 0, 1);
    // With X0 off and X1 on, power leaves row 1 at the right of column 0, joins row 0 through the
    // line's down link and reaches the box at column 2.
    EXPECT_EQ(flow.IsPowered(0, 2), c.boxPowered) << c.first << c.x0 << c.x1;
    // Column 0 touches the rail, so its cell counts as powered in every case, even when X1 itself
    // is off.
    EXPECT_TRUE(flow.IsPowered(1, 0));  // the rail
  }
}

TEST(LDPainterMonitoring, AForcedOperandCarriesAMark) {
  CForceTable forced;
  ASSERT_TRUE(forced.AddForceAddr("X0", 1, "0"));
  // The value 0 alone colours nothing on this contact, so any watch pixel found here must come
  // from the mark.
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
    // Cells are 100 × 60 behind a margin of 40, which the coordinates in the tests below rely on.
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
    // For bar position 39 the first rail line is at x 38 at every zoom, and the second, at 39,
    // appears only from 100 percent. Points 10 and 45 sample the fill to the left and the
    // untouched background to the right.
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
  // Document coordinates lose the client's 60: the rectangle from 40 to 139 lands at -20 to 79, so
  // its right side is visible and its left side is not.
  EXPECT_EQ(At(image, 79, 40), red);    // the right side, at 140 - 60 - 1
  EXPECT_EQ(At(image, 40, 10), red);    // the top side
  // Two columns are sampled, so a left side wrongly pulled onto the client's edge would show up.
  EXPECT_NE(At(image, 0, 40), red);     // the left side lies beyond the client
  EXPECT_NE(At(image, 1, 40), red);
}

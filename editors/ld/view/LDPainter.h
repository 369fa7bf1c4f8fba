// Draws a ladder on a wxDC: elements in their cells (editing and monitoring
// looks), element comments, vertical links, block comment rows, network
// labels, the power rail with its margin, the selection frame and the notice
// of an encrypted program. Coordinates are document units moved by an
// offset (the visible top-left corner, or the printed page's origin).
#pragma once
#include <wx/dc.h>

#include <vector>

#include "editors/ld/view/LDGridGeometry.h"

class CLDData;
class CLDElement;
class CGDIItems;
class CGVTList;

struct tagLDPaintStyle {
  wxFont font;
  wxColour text{0, 0, 0};
  wxColour comment{0, 128, 0};
  wxColour watch{0, 128, 255};
  wxColour focus{0, 0, 0};
  wxColour marginFill{239, 235, 231};
  wxColour window{255, 255, 255};
};

// The style from the shared GDI items (font 5, pens 0 to 2) and the
// "clrLDCommText" setting; defaults where they are not set.
tagLDPaintStyle g_fLDPaintStyle(const CGDIItems* items, double fontScale = 1.0);

// Measures the grid with the DC and font 5 ("bShowSymbol",
// "nElemCommentLine") into the shared statics; false while the font gives
// no size.
bool g_fCalcLDGridMetrics(wxDC& dc, const CGDIItems* items);

class CLDPainter {
 public:
  CLDPainter(wxDC& dc, const tagLDGrid& grid, const tagLDPaintStyle& style);

  // Every element of the cells in `area` (document units), in view mode 0
  // (editing) or 1 (values, forced marks and the watch colour).
  void DrawVisible(const CLDData& model, const wxRect& area, int viewMode, const wxPoint& offset);
  void DrawElement(const CLDElement& element, int viewMode, const wxPoint& offset);
  // Only the vertical part of an element (a continued printed page).
  void DrawVLine(const CLDElement& element, const wxPoint& offset);
  // "N<n>" at the first row of each network in `rows` (first, last).
  void DrawNetworkLabels(const std::vector<int>& networkRows, int firstRow, int lastRow,
                         const wxPoint& offset);
  // The power rail at x (client units) over `height`; two lines from zoom
  // 100 up; the margin left of it filled unless printing.
  void DrawMarginBar(int x, int height, int zoomPercent, bool monitoring, bool printing);
  // The selection frame; sides past the client edges are pushed out of sight.
  void DrawSelection(const wxRect& selection, bool range, const wxPoint& offset, const wxSize& client);
  void DrawEncryptedNotice(const wxString& notice, const wxPoint& offset);

  // True when the element's instruction does not show whole in its cells.
  bool NeedToolTip(const CLDElement& element) const;
  // Where element comments come from (the global variable table); none
  // without it.
  void SetComments(const CGVTList* globals) { m_globals = globals; }

 private:
  int WireY(int top) const;
  void DrawText(const wxString& text, const wxRect& box, int alignment, const wxColour& colour);
  void DrawContactShape(const CLDElement& element, int x, int top, bool active);
  void DrawBox(const CLDElement& element, int x, int top, bool active);
  void DrawValues(const CLDElement& element, int x, int top);
  void DrawComment(const CLDElement& element, int x, int top);
  // While monitoring: a contact that conducts, a coil whose bit is on, a box
  // or line that power reaches.
  bool IsEnergised(const CLDElement& element) const;
  wxString Fit(const wxString& text, int width) const;

  wxDC& m_dc;
  tagLDGrid m_grid;
  tagLDPaintStyle m_style;
  int m_charHeight = 0;
  const CGVTList* m_globals = nullptr;
  const class CLDPowerFlow* m_flow = nullptr;  // while DrawVisible monitors
};

// Draws a chart on a wxDC in chart units (the caller sets scale and origin):
// the grid dots, the selection outline, every element look (initial step,
// step, ladder block, transition, jump, reset, lines, connector) in its
// normal, selected, forced and monitored form, and the notice of a
// protected chart.
#pragma once
#include <wx/dc.h>

#include <vector>

#include "editors/sfc/view/SFCTextExtents.h"
#include "editors/sfc/view/SFCViewGeometry.h"

class CGDIItems;
class CSFCElementImages;

struct tagSFCPaintStyle {
  wxFont font;
  wxPen line{wxColour(0, 128, 128)};         // element outlines and lines
  wxPen thickLine{wxColour(0, 128, 128), 3}; // transition bars
  wxPen focusLine{wxColour(25, 10, 1)};      // selected outlines
  wxPen thickFocusLine{wxColour(25, 10, 1), 3};
  wxPen watchLine{wxColour(0, 128, 255)};    // "clrLDWatchElem": monitored outlines
  wxBrush solid{wxColour(220, 240, 254)};
  wxBrush focusSolid{wxColour(0, 120, 215)};
  wxBrush shadow{wxColour(128, 128, 128)};
  wxBrush watchSolid{wxColour(0, 128, 255)};
  wxBrush arrow{wxColour(0, 128, 128)};
  wxColour text{0, 0, 0};
  wxColour focusText{255, 255, 255};
  wxColour watchText{0, 128, 255};
  wxColour notice{0, 0, 0};  // "clrLDCommText"
  bool operator==(const tagSFCPaintStyle&) const = default;
};

// From the chart slots of the shared GDI items (pens 6-12, brushes 13-19,
// font 20), "clrLDWatchElem" and "clrLDCommText"; defaults where unset.
// `fontScale` multiplies the font (printing).
tagSFCPaintStyle g_fSFCPaintStyle(const CGDIItems* items, double fontScale = 1.0);

// The window's style: made again only when the drawing settings, the
// comment colour or the desktop's font changed since the last call, since
// making it makes pens, brushes and a font.
class CSFCPaintStyleMemo {
 public:
  const tagSFCPaintStyle& Get(const CGDIItems* items);

 private:
  struct tagInputs {
    bool items = false;
    uint32_t pens[3 * 25] = {};  // set, colour and width of every slot
    uint32_t brushes[2 * 25] = {};
    bool hasFont = false;
    char font[60] = {};
    bool commentColour = false;
    unsigned long colour = 0;
    bool operator==(const tagInputs&) const = default;
  };
  tagInputs m_inputs;
  wxFont m_desktopFont;
  tagSFCPaintStyle m_style;
  bool m_made = false;
};

// How one element shows while monitored.
struct tagSFCElemState {
  bool monitored = false;  // draw the value
  bool active = false;     // the step is on
  bool forced = false;
};

// What drawing `element` can change, in chart units: its cell and its text
// (which runs on over the cells to its right when it is longer), widened by
// what lines and letters cover past their edges at `zoomPercent`. The
// text's size comes from `extents`; a text they lack is taken to run to
// the chart's end.
tagSFCRect g_fSFCPaintedBounds(const CSFCElemBase& element, const tagSFCGrid& grid, int zoomPercent,
                               const CSFCTextExtents* extents);

class CSFCPainter {
 public:
  // `extents` (kept by the window) spares measuring texts again; without
  // them the painter keeps its own.
  CSFCPainter(wxDC& dc, const tagSFCGrid& grid, const tagSFCPaintStyle& style, CSFCTextExtents* extents = nullptr);

  // Drawing shows only inside these areas (chart units), as in a paint of
  // part of a window: texts that reach none of them are left out. None (the
  // start): everywhere.
  void SetPaintAreas(const std::vector<tagSFCRect>& areas) { m_areas = areas; }
  // Whether drawing the element changes anything inside the areas.
  bool Reaches(const CSFCElemBase& element);
  // One black pixel at every cell corner of the shown grid inside the areas
  // (each corner once, however many areas it lies in).
  void DrawGridDots();
  void DrawSelection(const tagSFCRect& selection);
  void DrawElement(const CSFCElemBase& element, const tagSFCElemState& state = {});
  void DrawEncryptedNotice(const wxString& notice);
  // Printing: every element in its normal look.
  void SetPlain() { m_bPlain = true; }
  // Elements are copied from `images` (kept by the window) where the DC
  // can take them.
  void SetImages(CSFCElementImages* images);

 private:
  // Everything but the element's text, and its text over that.
  void DrawShapes(const CSFCElemBase& element, const tagSFCRect& cell, const tagSFCElemState& state);
  void DrawText(const CSFCElemBase& element, const tagSFCRect& cell, const tagSFCElemState& state);
  // The element copied from the images; false when the DC cannot take them.
  bool CopyImage(const CSFCElemBase& element, const tagSFCRect& cell, const tagSFCElemState& state);
  void DrawBoxShapes(const CSFCElemBase& element, const tagSFCRect& cell, const tagSFCElemState& state, int kind);
  void DrawTransitionShapes(const tagSFCRect& cell, bool selected);
  void DrawArrowShapes(const tagSFCRect& cell, bool selected, bool reset);
  void DrawLine(const CSFCLine& line, const tagSFCRect& cell, bool selected);
  // The text where it starts in `box`; nothing when it reaches no area.
  void DrawTextIn(const wxString& text, const wxRect& box, const wxColour& colour, bool centred);
  bool InAreas(const tagSFCRect& rect) const;
  // Whether a shape within these chart units (far edges included) shows in
  // the areas: a neighbour drawn for the line it shares with a changed step
  // draws no more than that line.
  bool Shows(int left, int top, int right, int bottom) const;

  wxDC& m_dc;
  tagSFCGrid m_grid;
  const tagSFCPaintStyle& m_style;
  CSFCTextExtents m_ownExtents;
  CSFCTextExtents& m_extents;
  int m_nZoomPercent = 100;
  std::vector<tagSFCRect> m_areas;
  bool m_bPlain = false;
  CSFCElementImages* m_images = nullptr;
};

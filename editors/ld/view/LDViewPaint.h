// One frame of the ladder view: the margin and power rail, the selection,
// the visible elements and the network labels, or only the notice of an
// encrypted program; what the canvas paints and the benchmark times.
#pragma once
#include <wx/dc.h>

#include "editors/ld/view/LDPainter.h"

class CLDDoc;

struct tagLDViewFrame {
  wxRect visible;      // the client area in document units
  int zoomPercent = 100;
  int viewMode = 0;    // 1 while monitoring
  wxRect selection;
  bool range = false;  // the selection is drawn dotted
};

void g_fPaintLadderFrame(wxDC& dc, CLDDoc& doc, const tagLDViewFrame& frame, const tagLDPaintStyle& style);

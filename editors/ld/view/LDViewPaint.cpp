/*
 * Paints one frame of the ladder from back to front: margin bar, selection, elements, then network
 * labels. An encrypted program gets the bar and a notice, nothing more. Positions are in document
 * units, with the visible rectangle's corner passed along as the offset.
 */
#include "editors/ld/view/LDViewPaint.h"

#include <algorithm>

#include "app/common/ResString.h"
#include "editors/ld/LDDoc.h"

namespace {
constexpr int IDS_ENCRYPTED_NOTICE = 62841;
}

void g_fPaintLadderFrame(wxDC& dc, CLDDoc& doc, const tagLDViewFrame& f, const tagLDPaintStyle& style) {
  if (!doc.GetModel()) return;
  tagLDGrid grid = g_fCurrentLDGrid();
  grid.nMargin = doc.GetLeftMargin();
  CLDPainter painter(dc, grid, style);
  painter.SetComments(doc.GetGlobalVariables());
  const wxRect& visible = f.visible;
  painter.DrawMarginBar(grid.nMargin - visible.x - 1, visible.height, f.zoomPercent, f.viewMode == 1, false);
  const wxPoint offset = visible.GetTopLeft();
  if (doc.IsEncrypted()) {
    painter.DrawEncryptedNotice(CResString(IDS_ENCRYPTED_NOTICE), offset);
    return;
  }
  if (f.selection.Intersects(visible)) painter.DrawSelection(f.selection, f.range, offset, visible.GetSize());
  if (visible.IsEmpty() || !grid.IsMeasured()) return;
  // Cutting the left side back to the margin must keep the right edge: margin 40 and a 500 wide
  // view from 0 give x 40 and width 460.
  wxRect area = visible;
  area.x = std::max(area.x, grid.nMargin);
  area.width = visible.GetRight() - area.x + 1;
  painter.DrawVisible(*doc.GetModel(), area, f.viewMode, offset);
  if (visible.x < grid.nMargin && !doc.HasUnsavedChanges() && doc.GetNetworks())
    painter.DrawNetworkLabels(*doc.GetNetworks(), visible.y / grid.nHeight,
                              (visible.y + visible.height) / grid.nHeight, offset);
}

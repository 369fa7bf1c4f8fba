/*
 * Turns a paint's clip into device rectangles, and limits how many rectangles a repaint asks for.
 * An empty result from g_fSFCPaintParts means the parts are unknown or too many, not that nothing
 * needs painting.
 */
#include "editors/sfc/view/SFCPaintParts.h"

#include <cmath>

#include "editors/sfc/view/SFCCairoCalls.h"

std::vector<wxRect> g_fSFCPaintParts(wxDC& dc, size_t limit) {
  void* const cr = g_fSFCCairoContextOf(dc);
  if (!cr) return {};
  const tagSFCCairoCalls* cairo = g_fSFCCairoCalls();
  tagSFCCairoClipList* list = cairo->copy_clip_rectangle_list(cr);
  std::vector<wxRect> parts;
  if (list && list->status == 0 && list->count > 0 && static_cast<size_t>(list->count) <= limit) {
    double sx = 1, sy = 1;
    dc.GetUserScale(&sx, &sy);
    for (int i = 0; i < list->count; ++i) {
      const tagSFCCairoClipRect& r = list->rectangles[i];
      // Rounds outwards so that partly covered pixels count: at scale 1.5, x 3 and width 5 become
      // 4 to 12.
      const int left = static_cast<int>(std::floor(r.x * sx)), top = static_cast<int>(std::floor(r.y * sy));
      const int right = static_cast<int>(std::ceil((r.x + r.width) * sx));
      const int bottom = static_cast<int>(std::ceil((r.y + r.height) * sy));
      if (right > left && bottom > top) parts.emplace_back(left, top, right - left, bottom - top);
    }
  }
  // The list is the caller's to free, even when its status reports failure.
  if (list) cairo->rectangle_list_destroy(list);
  return parts;
}

std::vector<wxRect> g_fSFCRepaintRects(const std::vector<wxRect>& parts, size_t most) {
  if (parts.size() <= most) return parts;
  // More than `most` parts means at least one, so front() exists.
  wxRect all = parts.front();
  for (const wxRect& part : parts) all.Union(part);
  return {all};
}

#include "editors/sfc/view/SFCPaintParts.h"

#include <dlfcn.h>
#include <wx/graphics.h>

#include <cmath>

namespace {
// The drawing library's clip rectangle list (unchanged since its 1.4). The
// toolkit has loaded the library; its two calls are looked up there rather
// than linked, as the start-up does with the text layout library.
struct tagSFCClipRect {
  double x, y, width, height;
};
struct tagSFCClipList {
  int status;  // 0: success
  tagSFCClipRect* rectangles;
  int count;
};
using SFCClipListCopy = tagSFCClipList* (*)(void*);
using SFCClipListFree = void (*)(tagSFCClipList*);
}  // namespace

std::vector<wxRect> g_fSFCPaintParts(wxDC& dc, size_t limit) {
  wxGraphicsContext* context = dc.GetGraphicsContext();
  if (!context || context->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer()) return {};
  static const auto copy = reinterpret_cast<SFCClipListCopy>(dlsym(RTLD_DEFAULT, "cairo_copy_clip_rectangle_list"));
  static const auto release = reinterpret_cast<SFCClipListFree>(dlsym(RTLD_DEFAULT, "cairo_rectangle_list_destroy"));
  if (!copy || !release || !context->GetNativeContext()) return {};
  tagSFCClipList* list = copy(context->GetNativeContext());
  std::vector<wxRect> parts;
  if (list && list->status == 0 && list->count > 0 && static_cast<size_t>(list->count) <= limit) {
    double sx = 1, sy = 1;
    dc.GetUserScale(&sx, &sy);
    for (int i = 0; i < list->count; ++i) {
      const tagSFCClipRect& r = list->rectangles[i];
      const int left = static_cast<int>(std::floor(r.x * sx)), top = static_cast<int>(std::floor(r.y * sy));
      const int right = static_cast<int>(std::ceil((r.x + r.width) * sx));
      const int bottom = static_cast<int>(std::ceil((r.y + r.height) * sy));
      if (right > left && bottom > top) parts.emplace_back(left, top, right - left, bottom - top);
    }
  }
  if (list) release(list);
  return parts;
}

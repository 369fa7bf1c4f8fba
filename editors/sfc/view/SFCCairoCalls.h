// The few calls of the toolkit's drawing library (cairo) that the chart's
// paint makes beyond the toolkit's own: its headers are not installed, and
// the toolkit has loaded the library, so the calls are looked up there
// rather than linked, as the start-up does with the text layout library.
// The types and the calls are those of its stable interface (1.4 on).
#pragma once

class wxDC;

struct tagSFCCairoMatrix {
  double xx, yx, xy, yy, x0, y0;
};
struct tagSFCCairoClipRect {
  double x, y, width, height;
};
struct tagSFCCairoClipList {
  int status;  // 0: success
  tagSFCCairoClipRect* rectangles;
  int count;
};

struct tagSFCCairoCalls {
  static constexpr int kContentColourAlpha = 0x3000;
  static constexpr int kOperatorOver = 2;
  static constexpr int kFillRuleEvenOdd = 1;

  tagSFCCairoClipList* (*copy_clip_rectangle_list)(void* cr);
  void (*rectangle_list_destroy)(tagSFCCairoClipList* list);
  void (*get_matrix)(void* cr, tagSFCCairoMatrix* matrix);
  void (*set_matrix)(void* cr, const tagSFCCairoMatrix* matrix);
  void* (*get_target)(void* cr);
  void* (*surface_create_similar)(void* surface, int content, int width, int height);
  int (*surface_status)(void* surface);
  void (*surface_destroy)(void* surface);
  void* (*create)(void* surface);
  void (*destroy)(void* cr);
  void (*save)(void* cr);
  void (*restore)(void* cr);
  void (*set_operator)(void* cr, int op);
  void (*set_source_surface)(void* cr, void* surface, double x, double y);
  void (*paint)(void* cr);
  void (*set_source_rgba)(void* cr, double red, double green, double blue, double alpha);
  void (*rectangle)(void* cr, double x, double y, double width, double height);
  void (*set_fill_rule)(void* cr, int rule);
  void (*fill)(void* cr);
};

// The calls, looked up once; null when any is missing.
const tagSFCCairoCalls* g_fSFCCairoCalls();

// The drawing library's context behind `dc`, when `dc` draws through it and
// the calls were found; else null.
void* g_fSFCCairoContextOf(wxDC& dc);

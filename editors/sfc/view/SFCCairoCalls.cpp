/*
 * Finds cairo's functions by name in the running process and hands out the cairo context behind a
 * wxDC. The table is all or nothing: one missing name makes g_fSFCCairoCalls return null, and
 * g_fSFCCairoContextOf then returns null as well. A caller that holds a context can therefore rely
 * on the table being there.
 */
#include "editors/sfc/view/SFCCairoCalls.h"

#include <dlfcn.h>
#include <wx/dc.h>
#include <wx/graphics.h>

namespace {
// F comes from the table's member, so the compiler cannot check it against the real function: the
// signatures in the table must match cairo's own.
template <typename F>
bool SFCCairoLookUp(F& call, const char* name) {
  call = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
  return call != nullptr;
}

bool SFCCairoLookUpAll(tagSFCCairoCalls& c) {
  return SFCCairoLookUp(c.copy_clip_rectangle_list, "cairo_copy_clip_rectangle_list") &&
         SFCCairoLookUp(c.rectangle_list_destroy, "cairo_rectangle_list_destroy") &&
         SFCCairoLookUp(c.get_matrix, "cairo_get_matrix") && SFCCairoLookUp(c.set_matrix, "cairo_set_matrix") &&
         SFCCairoLookUp(c.get_target, "cairo_get_target") &&
         SFCCairoLookUp(c.surface_create_similar, "cairo_surface_create_similar") &&
         SFCCairoLookUp(c.surface_status, "cairo_surface_status") &&
         SFCCairoLookUp(c.surface_destroy, "cairo_surface_destroy") && SFCCairoLookUp(c.create, "cairo_create") &&
         SFCCairoLookUp(c.destroy, "cairo_destroy") && SFCCairoLookUp(c.save, "cairo_save") &&
         SFCCairoLookUp(c.restore, "cairo_restore") && SFCCairoLookUp(c.set_operator, "cairo_set_operator") &&
         SFCCairoLookUp(c.set_source_surface, "cairo_set_source_surface") && SFCCairoLookUp(c.paint, "cairo_paint") &&
         SFCCairoLookUp(c.set_source_rgba, "cairo_set_source_rgba") && SFCCairoLookUp(c.rectangle, "cairo_rectangle") &&
         SFCCairoLookUp(c.set_fill_rule, "cairo_set_fill_rule") && SFCCairoLookUp(c.fill, "cairo_fill");
}
}  // namespace

const tagSFCCairoCalls* g_fSFCCairoCalls() {
  static tagSFCCairoCalls calls{};
  static const bool found = SFCCairoLookUpAll(calls);
  return found ? &calls : nullptr;
}

void* g_fSFCCairoContextOf(wxDC& dc) {
  wxGraphicsContext* const context = dc.GetGraphicsContext();
  // The native context is a cairo context only under the cairo renderer; another renderer would
  // return a pointer of a different kind.
  if (!context || context->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() || !g_fSFCCairoCalls())
    return nullptr;
  return context->GetNativeContext();
}

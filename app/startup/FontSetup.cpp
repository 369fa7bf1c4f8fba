#include "app/startup/FontSetup.h"

#include <dlfcn.h>

void g_fStartFontSetup() {
  // The toolkit has already loaded the text layout library; the one call
  // wanted is looked up there rather than linked.
  using FontMapGetter = void* (*)();
  auto get =
      reinterpret_cast<FontMapGetter>(dlsym(RTLD_DEFAULT, "pango_cairo_font_map_get_default"));
  if (get) get();
}

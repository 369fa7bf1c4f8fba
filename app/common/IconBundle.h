// Images for toolbars and trees as bitmap bundles that draw nothing until a
// size is first asked for: building the bars and the tree costs next to
// nothing at start-up, and each image is drawn crisply at the scale shown.
#pragma once
#include <wx/artprov.h>
#include <wx/bmpbndl.h>

// One of the program's own SVG icons (resources/icons), `name` without ".svg".
wxBitmapBundle g_fIconBundle(const char* name, const wxSize& size = wxSize(16, 16));

// The desktop theme's image for `art`; the own icon `fallback` when the theme
// has none.
wxBitmapBundle g_fThemeIconBundle(const wxArtID& art, const char* fallback,
                                  const wxSize& size = wxSize(16, 16));

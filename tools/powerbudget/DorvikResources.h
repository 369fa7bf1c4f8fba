// Files built into the checker: the module data "AMP_DEFINE" in both
// languages and its bitmaps (128 the window icon, 132 budget holds, 133
// budget exceeded), drawn as SVG.
#pragma once
#include <wx/bmpbndl.h>
#include <wx/string.h>

constexpr int IDB_DORVIK_ICON = 128;
constexpr int IDB_DORVIK_HOLDS = 132;
constexpr int IDB_DORVIK_EXCEEDED = 133;

// The module data text for the interface language; empty when it is not
// built in or not well-formed UTF-8.
wxString g_fLoadModuleData();
// Bitmap `id` at `size`; an empty bundle for an unknown id.
wxBitmapBundle g_fDorvikBitmap(int id, const wxSize& size);

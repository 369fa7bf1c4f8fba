// Toolkit drawing objects from the shared descriptions of the GDI items
// (pens, brushes and fonts by slot), for the ladder and chart views.
#pragma once
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>

#include "platform/datamodel/link/GDIItems.h"

wxColour g_fMakeColour(COLORREF colour);
// An unset description gives black, one pixel wide.
wxPen g_fMakePen(const tagGDIPen& pen, wxPenStyle style = wxPENSTYLE_SOLID);
wxBrush g_fMakeBrush(const tagGDIBrush& brush);
// lfHeight below 0 is the character height in pixels, above 0 the cell
// height; 0 (or an empty face) takes the toolkit's normal font size/face.
// `scale` multiplies the height (printing).
wxFont g_fMakeFont(const tagLOGFONTA& font, double scale = 1.0);
// The font of a slot of the GDI items; 12 pixels of the normal face when the
// slot (or the items) gives no size.
wxFont g_fMakeSlotFont(const CGDIItems* items, int slot, double scale = 1.0);

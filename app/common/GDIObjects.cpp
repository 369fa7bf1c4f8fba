#include "app/common/GDIObjects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <wx/settings.h>

wxColour g_fMakeColour(COLORREF colour) {
  return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

wxPen g_fMakePen(const tagGDIPen& pen, wxPenStyle style) {
  return wxPen(g_fMakeColour(pen.color), pen.width > 0 ? pen.width : 1, style);
}

wxBrush g_fMakeBrush(const tagGDIBrush& brush) { return wxBrush(g_fMakeColour(brush.color)); }

wxFont g_fMakeFont(const tagLOGFONTA& font, double scale) {
  const wxFont normal = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  int pixels = normal.GetPixelSize().y;
  if (font.lfHeight != 0) {
    // A positive height includes the internal leading; about a fifth of it.
    pixels = static_cast<int>(std::lround(font.lfHeight < 0 ? -font.lfHeight : font.lfHeight * 0.8));
  }
  pixels = std::max(1, static_cast<int>(std::lround(std::max(1, pixels) * scale)));
  wxFontInfo info{wxSize(0, pixels)};
  const std::size_t length = strnlen(font.lfFaceName, sizeof(font.lfFaceName));
  if (length > 0 && length < sizeof(font.lfFaceName))
    info.FaceName(wxString::FromUTF8(font.lfFaceName, length));
  info.Bold(font.lfWeight >= 600).Italic(font.lfItalic != 0).Underlined(font.lfUnderline != 0)
      .Strikethrough(font.lfStrikeOut != 0);
  wxFont made(info);
  if (made.IsOk()) return made;
  // A face the system does not know: the normal face at that size.
  wxFont fallback = normal;
  fallback.SetPixelSize(wxSize(0, pixels));
  return fallback;
}

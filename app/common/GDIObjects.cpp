#include "app/common/GDIObjects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include <wx/fontenum.h>
#include <wx/settings.h>

wxColour g_fMakeColour(COLORREF colour) {
  return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

wxPen g_fMakePen(const tagGDIPen& pen, wxPenStyle style) {
  return wxPen(g_fMakeColour(pen.color), pen.width > 0 ? pen.width : 1, style);
}

wxBrush g_fMakeBrush(const tagGDIBrush& brush) { return wxBrush(g_fMakeColour(brush.color)); }

namespace {
// The toolkit finds a font of a given pixel height by trying point sizes
// and measuring each, which costs several text layouts per font; the views
// ask for the same few fonts on every paint, so each is made once.
struct tagFontKey {
  wxString normal;  // the toolkit's normal font, which sizes and faces fall back to
  wxString face;
  int pixels;
  bool bold, italic, underlined, struckOut;
  bool operator<(const tagFontKey& o) const {
    return std::tie(normal, face, pixels, bold, italic, underlined, struckOut) <
           std::tie(o.normal, o.face, o.pixels, o.bold, o.italic, o.underlined, o.struckOut);
  }
};

wxFont MakeFont(const tagFontKey& key, const wxFont& normal) {
  // A face the system does not know takes the normal face. Left to the
  // toolkit, each drawing surface would pick its own stand-in: a chart's
  // names came out in a serif face where they were drawn into images and
  // in a sans face where they were drawn on the window.
  const bool known = !key.face.empty() && wxFontEnumerator::IsValidFacename(key.face);
  wxFontInfo info{wxSize(0, key.pixels)};
  info.FaceName(known ? key.face : normal.GetFaceName());
  info.Bold(key.bold).Italic(key.italic).Underlined(key.underlined).Strikethrough(key.struckOut);
  wxFont made(info);
  if (made.IsOk()) return made;
  wxFont fallback = normal;
  fallback.SetPixelSize(wxSize(0, key.pixels));
  return fallback;
}
}  // namespace

wxFont g_fMakeSlotFont(const CGDIItems* items, int slot, double scale) {
  tagLOGFONTA font;
  font.lfHeight = -12;
  if (items && items->HasFont(slot) && items->GetFont(slot).lfHeight != 0) font = items->GetFont(slot);
  return g_fMakeFont(font, scale);
}

wxFont g_fMakeFont(const tagLOGFONTA& font, double scale) {
  const wxFont normal = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  int pixels = 0;
  if (font.lfHeight != 0) {
    // A positive height includes the internal leading; about a fifth of it.
    pixels = static_cast<int>(std::lround(font.lfHeight < 0 ? -font.lfHeight : font.lfHeight * 0.8));
  } else {
    pixels = normal.GetPixelSize().y;
  }
  pixels = std::max(1, static_cast<int>(std::lround(std::max(1, pixels) * scale)));
  tagFontKey key{normal.GetNativeFontInfoDesc(), wxString(), pixels, font.lfWeight >= 600,
                 font.lfItalic != 0, font.lfUnderline != 0, font.lfStrikeOut != 0};
  const std::size_t length = strnlen(font.lfFaceName, sizeof(font.lfFaceName));
  if (length > 0 && length < sizeof(font.lfFaceName)) key.face = wxString::FromUTF8(font.lfFaceName, length);

  static std::map<tagFontKey, wxFont> made;
  const auto found = made.find(key);
  if (found != made.end()) return found->second;
  // Printing scales give new sizes; a long session keeps only a handful.
  if (made.size() >= 32) made.clear();
  return made.emplace(key, MakeFont(key, normal)).first->second;
}

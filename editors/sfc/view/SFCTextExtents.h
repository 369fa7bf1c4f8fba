// The sizes of a chart's texts as the window's DC measures them, kept from
// one paint to the next: measuring is the costliest part of drawing a short
// text, and a monitoring tick draws the same names again and again. Valid
// for one font and zoom; a paint with another empties it.
#pragma once
#include <wx/dc.h>
#include <wx/font.h>

#include <unordered_map>

class CSFCTextExtents {
 public:
  // Starts a paint on `dc` (its font set): forgets every size if the font
  // or the zoom differs from the last paint's.
  void BeginPaint(const wxDC& dc);
  // The size of `text` in the DC's logical units, measured on first use.
  wxSize Get(const wxDC& dc, const wxString& text);
  // A size measured before, without a DC; false when there is none.
  bool Find(const wxString& text, wxSize* extent) const;

 private:
  static constexpr size_t kMaxTexts = 4096;  // a chart's names and comments
  wxFont m_font;
  double m_scale = 0;
  std::unordered_map<wxString, wxSize, wxStringHash, wxStringEqual> m_sizes;
};

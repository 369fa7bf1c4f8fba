/*
 * Caches text sizes by string: BeginPaint must run before Get in a paint, as it drops sizes
 * measured under another font or zoom.
 */
#include "editors/sfc/view/SFCTextExtents.h"

void CSFCTextExtents::BeginPaint(const wxDC& dc) {
  double scale = 0, unused = 0;
  dc.GetUserScale(&scale, &unused);
  if (scale == m_scale && dc.GetFont() == m_font) return;
  m_sizes.clear();
  m_font = dc.GetFont();
  m_scale = scale;
}

wxSize CSFCTextExtents::Get(const wxDC& dc, const wxString& text) {
  if (const auto it = m_sizes.find(text); it != m_sizes.end()) return it->second;
  // A full cache is emptied whole; texts still in use are simply measured again.
  if (m_sizes.size() >= kMaxTexts) m_sizes.clear();
  const wxSize extent = dc.GetTextExtent(text);
  m_sizes.emplace(text, extent);
  return extent;
}

bool CSFCTextExtents::Find(const wxString& text, wxSize* extent) const {
  const auto it = m_sizes.find(text);
  if (it == m_sizes.end()) return false;
  *extent = it->second;
  return true;
}

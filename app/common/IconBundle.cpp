#include "app/common/IconBundle.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "resources/IconResources.h"

namespace {

// Renders on first use and keeps each size it was asked for.
class CLazyBundleImpl : public wxBitmapBundleImpl {
 public:
  using Render = std::function<wxBitmap(const wxSize&)>;
  CLazyBundleImpl(const wxSize& size, Render render) : m_size(size), m_render(std::move(render)) {}

  wxSize GetDefaultSize() const override { return m_size; }
  wxSize GetPreferredBitmapSizeAtScale(double scale) const override {
    return wxSize(wxRound(m_size.x * scale), wxRound(m_size.y * scale));
  }
  wxBitmap GetBitmap(const wxSize& size) override {
    for (const auto& [drawn, bitmap] : m_drawn)
      if (drawn == size) return bitmap;
    wxBitmap bitmap = m_render(size);
    m_drawn.emplace_back(size, bitmap);
    return bitmap;
  }

 private:
  wxSize m_size;
  Render m_render;
  std::vector<std::pair<wxSize, wxBitmap>> m_drawn;
};

wxBitmapBundle Lazy(const wxSize& size, CLazyBundleImpl::Render render) {
  return wxBitmapBundle::FromImpl(new CLazyBundleImpl(size, std::move(render)));
}

// Parses the SVG once, at the first size asked for.
CLazyBundleImpl::Render SvgRenderer(const char* name, const wxSize& size) {
  return [name = std::string(name), size, svg = wxBitmapBundle()](const wxSize& wanted) mutable {
    if (!svg.IsOk()) {
      const char* text = nullptr;
      std::size_t length = 0;
      if (!g_fGetIconResource(name.c_str(), &text, &length)) return wxBitmap();
      svg = wxBitmapBundle::FromSVG(text, size);  // copies the text
    }
    return svg.GetBitmap(wanted);
  };
}

}  // namespace

wxBitmapBundle g_fIconBundle(const char* name, const wxSize& size) {
  return Lazy(size, SvgRenderer(name, size));
}

wxBitmapBundle g_fThemeIconBundle(const wxArtID& art, const char* fallback, const wxSize& size) {
  return Lazy(size, [art, own = SvgRenderer(fallback, size)](const wxSize& wanted) mutable {
    wxBitmap bitmap = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wanted);
    if (!bitmap.IsOk()) return own(wanted);
    // A theme may only have a near size; the caller expects the one it asked for.
    if (bitmap.GetSize() != wanted)
      bitmap = wxBitmap(bitmap.ConvertToImage().Rescale(wanted.x, wanted.y, wxIMAGE_QUALITY_HIGH));
    return bitmap;
  });
}

/*
 * Keeps drawn chart elements as surfaces of the cairo library and paints them back at whole device
 * pixels. BeginPaint has to run before the Draw calls of a paint, because the keys hold neither
 * zoom, cell size nor style; it empties the store when one of them differs. Draw then looks up the
 * look together with the corner's place inside a pixel, makes the image on a miss, and copies it.
 * The list owns the surfaces in order of use, and the index points into that list, so both change
 * together.
 */
#include "editors/sfc/view/SFCElementImages.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <cmath>

#include "editors/sfc/view/SFCCairoCalls.h"

namespace {
// A position in device pixels split into the whole pixel before it and the
// part of a pixel past that, in the drawing library's steps (1/256).
void SFCImageSplit(double position, int* whole, int* phase) {
  *whole = static_cast<int>(std::floor(position));
  *phase = static_cast<int>(std::lround((position - *whole) * 256));
  // Rounding can reach a full pixel: 4.999 splits into 4 and 255.7, which rounds to 256, and is
  // stored as pixel 5 with phase 0. Without the carry one place would have two different keys.
  if (*phase == 256) {
    ++*whole;
    *phase = 0;
  }
}
}  // namespace

size_t CSFCElementImages::tagKeyHash::operator()(const tagKey& key) const {
  size_t hash = wxStringHash()(key.look.text);
  // Packs the small fields side by side into one number, with the phases (0 to 255) from bits 12
  // and 22. An overlap would only cost collisions, since equality compares the whole key.
  const size_t rest = static_cast<size_t>(key.look.type) | static_cast<size_t>(key.look.shape) << 4 |
                      size_t{key.look.selected} << 9 | size_t{key.look.lit} << 10 |
                      size_t{key.look.forced} << 11 | static_cast<size_t>(key.phaseX) << 12 |
                      static_cast<size_t>(key.phaseY) << 22;
  return hash ^ (rest + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
}

CSFCElementImages::~CSFCElementImages() { Forget(); }

void CSFCElementImages::Forget() {
  if (const tagSFCCairoCalls* cairo = g_fSFCCairoCalls())
    for (const tagImage& image : m_images) cairo->surface_destroy(image.surface);
  m_images.clear();
  m_index.clear();
  m_pixels = 0;
}

void CSFCElementImages::BeginPaint(const wxDC& dc, const tagSFCPaintStyle& style, const tagSFCGrid& grid) {
  double sx = 1, sy = 1;
  dc.GetUserScale(&sx, &sy);
  // The stored scales start at 0, so the first paint takes the path below and sets the members.
  if (sx == m_scaleX && sy == m_scaleY && grid.nWidth == m_cellWidth && grid.nHeight == m_cellHeight &&
      style == m_style)
    return;
  Forget();
  m_scaleX = sx;
  m_scaleY = sy;
  m_cellWidth = grid.nWidth;
  m_cellHeight = grid.nHeight;
  m_style = style;
  m_bHoldsTexts = sx == std::floor(sx) && sy == std::floor(sy);
}

bool CSFCElementImages::Draw(wxDC& dc, const tagLook& look, const tagSFCRect& bounds,
                             const std::function<void(wxDC&)>& draw) {
  void* const cr = g_fSFCCairoContextOf(dc);
  if (!cr) return false;
  wxGraphicsContext* context = dc.GetGraphicsContext();
  const tagSFCCairoCalls* cairo = g_fSFCCairoCalls();
  // The image is drawn through a DC set as `dc`, moved by whole pixels: only
  // the DC's own scale and a shift by whole pixels can be drawn alike.
  tagSFCCairoMatrix m{};
  cairo->get_matrix(cr, &m);
  double sx = 1, sy = 1;
  dc.GetUserScale(&sx, &sy);
  const auto whole = [](double v) { return v == std::floor(v); };
  if (m.yx != 0 || m.xy != 0 || std::abs(m.xx - sx) > 1e-9 || std::abs(m.yy - sy) > 1e-9 || !whole(m.x0) ||
      !whole(m.y0) || dc.GetLogicalOrigin() != wxPoint() || context->GetContentScaleFactor() != 1)
    return false;
  tagKey key{look, 0, 0};
  int left = 0, top = 0;
  SFCImageSplit(bounds.left * m.xx + m.x0, &left, &key.phaseX);
  SFCImageSplit(bounds.top * m.yy + m.y0, &top, &key.phaseY);
  auto found = m_index.find(key);
  if (found != m_index.end()) {
    // Moving the node to the front keeps its iterator valid, so the index needs no update, and the
    // copy below can take the front image on both paths.
    m_images.splice(m_images.begin(), m_images, found->second);
  } else {
    // The far edge rounds up and the near one down, so that partly covered pixels fit: 10.5 to
    // 20.25 gives 21 - 10 = 11 pixels.
    const int width = static_cast<int>(std::ceil(bounds.right * m.xx + m.x0)) - left;
    const int height = static_cast<int>(std::ceil(bounds.bottom * m.yy + m.y0)) - top;
    if (width <= 0 || height <= 0) return false;
    void* surface = cairo->surface_create_similar(cairo->get_target(cr), tagSFCCairoCalls::kContentColourAlpha, width,
                                                  height);
    if (cairo->surface_status(surface) != 0) {
      cairo->surface_destroy(surface);
      return false;
    }
    void* imageCr = cairo->create(surface);
    wxGraphicsContext* imageContext = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(imageCr);
    cairo->destroy(imageCr);  // the context holds it
    imageContext->EnableOffset(context->OffsetEnabled());
    imageContext->SetAntialiasMode(context->GetAntialiasMode());
    {
      // The DC takes over the context and ends with this block, so the drawing is finished before
      // the surface is copied.
      wxGCDC imageDC(imageContext);
      imageDC.SetUserScale(sx, sy);
      // Shifts the element's corner into the image's first pixel: with scale 1.5, bounds.left 10
      // and x0 30, left is 45 and the origin -15, so the corner falls at 15 - 15 = 0.
      imageDC.SetDeviceOrigin(static_cast<int>(m.x0) - left, static_cast<int>(m.y0) - top);
      draw(imageDC);
    }
    m_images.push_front({key, surface, long{width} * height});
    m_index.emplace(key, m_images.begin());
    m_pixels += long{width} * height;
    // Drops images from the least recently used end. The newest stays even if it alone exceeds the
    // limit, because it is copied next.
    while (m_pixels > m_mostPixels && m_images.size() > 1) {
      m_pixels -= m_images.back().pixels;
      cairo->surface_destroy(m_images.back().surface);
      m_index.erase(m_images.back().key);
      m_images.pop_back();
    }
  }
  cairo->save(cr);
  // left and top are already device pixels, so the DC's own scale must not apply again; restore
  // brings it back.
  const tagSFCCairoMatrix identity{1, 0, 0, 1, 0, 0};
  cairo->set_matrix(cr, &identity);
  cairo->set_operator(cr, tagSFCCairoCalls::kOperatorOver);
  cairo->set_source_surface(cr, m_images.front().surface, left, top);
  cairo->paint(cr);
  cairo->restore(cr);
  return true;
}

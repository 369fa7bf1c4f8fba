// Elements drawn once into images the display keeps, then copied where they
// show. Drawing a step's lines, shadow, box and name costs many times a
// copy, and a monitoring tick draws the same few looks of the same steps
// again and again. An image holds everything the element draws and leaves
// the pixels around it clear, so that copying it over what lies below shows
// what drawing the element there shows. Images are valid for one style,
// cell size and zoom; a paint with another forgets them all.
#pragma once
#include <wx/dc.h>

#include <functional>
#include <list>
#include <unordered_map>

#include "editors/sfc/view/SFCPainter.h"

class CSFCElementImages {
 public:
  // What sets one element's image apart from another's, besides where the
  // element falls between pixels.
  struct tagLook {
    int type = 0;
    int shape = 0;  // a line's connections
    bool selected = false;
    bool lit = false;
    bool forced = false;
    wxString text;
    bool operator==(const tagLook&) const = default;
  };

  // The display's memory the images may take, in pixels (four bytes each):
  // the steps of a few screens in both their looks. Past it the images
  // used least lately are freed.
  static constexpr long kMostPixels = 3'000'000;

  explicit CSFCElementImages(long mostPixels = kMostPixels) : m_mostPixels(mostPixels) {}
  ~CSFCElementImages();
  CSFCElementImages(const CSFCElementImages&) = delete;
  CSFCElementImages& operator=(const CSFCElementImages&) = delete;

  // Starts a paint on `dc` (zoom set) with `style` on `grid`'s cells.
  void BeginPaint(const wxDC& dc, const tagSFCPaintStyle& style, const tagSFCGrid& grid);
  // Copies the image of `look` onto `dc` where the element covering
  // `bounds` (chart units) stands; the image is made on first use with
  // `draw`, which draws that element onto the DC it is given as onto `dc`.
  // False, with nothing drawn, when `dc` cannot take images: the caller
  // draws the element itself.
  bool Draw(wxDC& dc, const tagLook& look, const tagSFCRect& bounds, const std::function<void(wxDC&)>& draw);
  // Whether an image may hold the element's text as well: only at whole
  // zooms, where letters start on whole pixels. Between pixels, where a
  // letter falls depends on where the drawing starts, and an image drawn
  // apart from the window would place it a pixel off.
  bool HoldsTexts() const { return m_bHoldsTexts; }
  size_t Count() const { return m_images.size(); }

 private:
  struct tagKey {
    tagLook look;
    int phaseX = 0, phaseY = 0;  // where the image's corner falls inside a pixel (1/256)
    bool operator==(const tagKey&) const = default;
  };
  struct tagKeyHash {
    size_t operator()(const tagKey& key) const;
  };
  struct tagImage {
    tagKey key;
    void* surface = nullptr;
    long pixels = 0;
  };
  void Forget();

  const long m_mostPixels;
  std::list<tagImage> m_images;  // the last used first
  std::unordered_map<tagKey, std::list<tagImage>::iterator, tagKeyHash> m_index;
  long m_pixels = 0;
  tagSFCPaintStyle m_style;
  int m_cellWidth = 0, m_cellHeight = 0;
  double m_scaleX = 0, m_scaleY = 0;
  bool m_bHoldsTexts = false;
};

#include "editors/sfc/view/SFCPainter.h"

#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "app/common/GDIObjects.h"
#include "editors/sfc/view/SFCCairoCalls.h"
#include "editors/sfc/view/SFCElementImages.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
constexpr int kFocusLinePen = 6, kLinePen = 8, kThickLinePen = 9, kThickFocusPen = 10;
constexpr int kFocusTextPen = 11, kTextPen = 12;
constexpr int kFocusSolid = 14, kSolid = 15, kShadow = 16, kWatchSolid = 18, kLineBrush = 19;
constexpr int kFontSlot = 20;
constexpr int kWatchPen = 2;  // "clrLDWatchElem"

// The box of a step, initial step or ladder block inside its cell.
wxRect SFCPaintBoxOf(const tagSFCRect& cell) {
  const int inset = std::max(2, (cell.right - cell.left) / 10);
  return wxRect(cell.left + inset, cell.top + 3, cell.right - cell.left - 2 * inset, cell.bottom - cell.top - 6);
}
int SFCPaintBarHalf(const tagSFCRect& cell) { return std::max(4, (cell.right - cell.left) / 6); }
int SFCPaintArrowHead(const tagSFCRect& cell) { return std::max(3, (cell.bottom - cell.top) / 5); }

// An element's text and the box it starts in: centred in a step's box, or
// from the left after a transition's bar or an arrow, running on as far as
// it is long.
struct tagSFCPaintText {
  wxString text;
  wxRect box;
  bool centred = false;
};

tagSFCPaintText SFCPaintTextOf(const CSFCElemBase& element, const tagSFCRect& cell) {
  const int cx = (cell.left + cell.right) / 2, height = cell.bottom - cell.top;
  switch (element.GetType()) {
    case SFC_ELEM_INITIAL_STEP:
    case SFC_ELEM_STEP:
    case SFC_ELEM_LADDER_BLOCK: return {element.GetSoftAddr(false, nullptr), SFCPaintBoxOf(cell), true};
    case SFC_ELEM_TRANSITION: {
      const int start = cx + SFCPaintBarHalf(cell) + 4;
      return {element.GetSoftAddr(false, nullptr), wxRect(start, cell.top, cell.right - start, height), false};
    }
    case SFC_ELEM_JUMP:
    case SFC_ELEM_RESET: {
      const wxString target = element.GetSoftAddr(false, nullptr);
      const int start = cx + SFCPaintArrowHead(cell) + 3;
      return {element.GetType() == SFC_ELEM_RESET ? "R " + target : target,
              wxRect(start, cell.top, cell.right - start, height), false};
    }
    default: return {};
  }
}

wxRect SFCPaintTextRect(const wxRect& box, const wxSize& extent, bool centred) {
  const int x = centred ? box.x + (box.width - extent.x) / 2 : box.x;
  return wxRect(std::max(box.x, x), box.y + (box.height - extent.y) / 2, extent.x, extent.y);
}

// One device pixel in chart units, rounded up: how far anti-aliasing reaches.
int SFCPaintPixel(int zoomPercent) { return (100 + std::max(1, zoomPercent) - 1) / std::max(1, zoomPercent); }

// What an element's lines and boxes cover, its text aside. Round line ends
// reach one unit past a line's end, anti-aliasing a pixel more. A step's or
// a transition's shapes keep clear of the cell's corners and sides, so a
// changed step's repaint leaves the grid dots and the cells beside alone.
tagSFCRect SFCPaintShapesInk(const CSFCElemBase& element, const tagSFCRect& cell, int zoomPercent) {
  const int m = 1 + SFCPaintPixel(zoomPercent);
  const int cx = (cell.left + cell.right) / 2;
  tagSFCRect shapes = cell;
  switch (element.GetType()) {
    case SFC_ELEM_INITIAL_STEP:
    case SFC_ELEM_STEP:
    case SFC_ELEM_LADDER_BLOCK: {
      const wxRect box = SFCPaintBoxOf(cell);
      shapes = {box.x, box.y, box.GetRight() + 3, box.GetBottom() + 3};  // the shadow included
      if (element.GetType() != SFC_ELEM_LADDER_BLOCK) {
        // The lines to the branch above and below.
        shapes = {std::min(shapes.left, cx), cell.top, std::max(shapes.right, cx + 1), cell.bottom + 1};
      }
      break;
    }
    case SFC_ELEM_TRANSITION: {
      const int half = SFCPaintBarHalf(cell);
      shapes = {cx - half, cell.top, cx + half + 2, cell.bottom + 1};
      break;
    }
    default: break;
  }
  return {shapes.left - m, shapes.top - m, shapes.right + m, shapes.bottom + m};
}

// A selected comment's highlight is a unit wider than its text each side.
tagSFCRect SFCPaintTextInk(const wxRect& text, int zoomPercent) {
  const int px = SFCPaintPixel(zoomPercent);
  return {text.x - 1 - px, text.y - px, text.x + text.width + 1 + px, text.y + text.height + px};
}

tagSFCRect SFCPaintUnion(const tagSFCRect& a, const tagSFCRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

int SFCPaintZoomOf(const wxDC& dc) {
  double x = 1, y = 1;
  dc.GetUserScale(&x, &y);
  return std::max(1, static_cast<int>(std::lround(x * 100)));
}
}  // namespace

tagSFCRect g_fSFCPaintedBounds(const CSFCElemBase& element, const tagSFCGrid& grid, int zoomPercent,
                               const CSFCTextExtents* extents) {
  const tagSFCRect cell = g_fSFCCellToRect(grid, element.GetRow(), element.GetCol());
  tagSFCRect bounds = SFCPaintShapesInk(element, cell, zoomPercent);
  const tagSFCPaintText text = SFCPaintTextOf(element, cell);
  if (text.text.empty()) return bounds;
  wxSize extent;
  if (!extents || !extents->Find(text.text, &extent)) {
    // Not measured yet: as far as it may run.
    bounds.right = std::max(bounds.right, CSFCElemBase::GetMaxCols() * grid.nWidth + 2 * CSFCElemBase::kGridOrigin);
    return bounds;
  }
  return SFCPaintUnion(bounds, SFCPaintTextInk(SFCPaintTextRect(text.box, extent, text.centred), zoomPercent));
}

tagSFCPaintStyle g_fSFCPaintStyle(const CGDIItems* items, double fontScale) {
  tagSFCPaintStyle style;
  style.font = g_fMakeSlotFont(items, kFontSlot, fontScale);
  if (items) {
    auto pen = [items](int slot, wxPen& out) {
      if (items->GetPen(slot).set) out = g_fMakePen(items->GetPen(slot));
    };
    auto brush = [items](int slot, wxBrush& out) {
      if (items->GetBrush(slot).set) out = g_fMakeBrush(items->GetBrush(slot));
    };
    pen(kLinePen, style.line);
    pen(kThickLinePen, style.thickLine);
    pen(kFocusLinePen, style.focusLine);
    pen(kThickFocusPen, style.thickFocusLine);
    pen(kWatchPen, style.watchLine);
    brush(kSolid, style.solid);
    brush(kFocusSolid, style.focusSolid);
    brush(kShadow, style.shadow);
    brush(kWatchSolid, style.watchSolid);
    brush(kLineBrush, style.arrow);
    if (items->GetPen(kTextPen).set) style.text = g_fMakeColour(items->GetPen(kTextPen).color);
    if (items->GetPen(kFocusTextPen).set) style.focusText = g_fMakeColour(items->GetPen(kFocusTextPen).color);
    if (items->GetPen(kWatchPen).set) style.watchText = g_fMakeColour(items->GetPen(kWatchPen).color);
  }
  unsigned long colour = 0;
  if (CResourceCenter::m_pSimpleDatas && CResourceCenter::m_pSimpleDatas->Read("clrLDCommText", &colour))
    style.notice = g_fMakeColour(static_cast<COLORREF>(colour));
  return style;
}

const tagSFCPaintStyle& CSFCPaintStyleMemo::Get(const CGDIItems* items) {
  static_assert(sizeof(tagInputs::pens) / sizeof(uint32_t) == 3 * CGDIItems::kSlotCount &&
                sizeof(tagInputs::font) == sizeof(tagLOGFONTA));
  tagInputs inputs;
  inputs.items = items != nullptr;
  if (items) {
    for (int slot = 0; slot < CGDIItems::kSlotCount; ++slot) {
      const tagGDIPen pen = items->GetPen(slot);
      const tagGDIBrush brush = items->GetBrush(slot);
      inputs.pens[3 * slot] = pen.set;
      inputs.pens[3 * slot + 1] = pen.color;
      inputs.pens[3 * slot + 2] = static_cast<uint32_t>(pen.width);
      inputs.brushes[2 * slot] = brush.set;
      inputs.brushes[2 * slot + 1] = brush.color;
    }
    inputs.hasFont = items->HasFont(kFontSlot);
    const tagLOGFONTA font = items->GetFont(kFontSlot);
    std::memcpy(inputs.font, &font, sizeof(font));
  }
  inputs.commentColour =
      CResourceCenter::m_pSimpleDatas && CResourceCenter::m_pSimpleDatas->Read("clrLDCommText", &inputs.colour);
  const wxFont desktopFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  if (!m_made || !(inputs == m_inputs) || !(desktopFont == m_desktopFont)) {
    m_style = g_fSFCPaintStyle(items);
    m_inputs = inputs;
    m_desktopFont = desktopFont;
    m_made = true;
  }
  return m_style;
}

CSFCPainter::CSFCPainter(wxDC& dc, const tagSFCGrid& grid, const tagSFCPaintStyle& style, CSFCTextExtents* extents)
    : m_dc(dc), m_grid(grid), m_style(style), m_extents(extents ? *extents : m_ownExtents) {
  m_dc.SetFont(m_style.font);
  m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  m_extents.BeginPaint(m_dc);
  m_nZoomPercent = SFCPaintZoomOf(m_dc);
}

bool CSFCPainter::Shows(int left, int top, int right, int bottom) const {
  // Round line ends and thick pens reach past a shape's corners.
  const int m = 1 + SFCPaintPixel(m_nZoomPercent);
  return InAreas({left - m, top - m, right + 1 + m, bottom + 1 + m});
}

bool CSFCPainter::InAreas(const tagSFCRect& rect) const {
  if (m_areas.empty()) return true;
  return std::any_of(m_areas.begin(), m_areas.end(), [&rect](const tagSFCRect& area) { return area.Overlaps(rect); });
}

bool CSFCPainter::Reaches(const CSFCElemBase& element) {
  if (m_areas.empty()) return true;
  const tagSFCRect cell = g_fSFCCellToRect(m_grid, element.GetRow(), element.GetCol());
  if (InAreas(SFCPaintShapesInk(element, cell, m_nZoomPercent))) return true;
  const tagSFCPaintText text = SFCPaintTextOf(element, cell);
  return !text.text.empty() &&
         InAreas(SFCPaintTextInk(SFCPaintTextRect(text.box, m_extents.Get(m_dc, text.text), text.centred), m_nZoomPercent));
}

void CSFCPainter::DrawGridDots() {
  const int W = m_grid.nWidth, H = m_grid.nHeight, o = CSFCElemBase::kGridOrigin;
  // A dot covers a pixel or two beside its corner.
  const int m = 1 + SFCPaintPixel(m_nZoomPercent);
  std::vector<tagSFCRect> reach;
  for (const tagSFCRect& a : m_areas) reach.push_back({a.left - m, a.top - m, a.right + m, a.bottom + m});
  if (reach.empty()) reach.push_back({o, o, m_grid.nCols * W + o + 1, m_grid.nRows * H + o + 1});
  // Each corner once, however many areas it lies in: put twice into the
  // one fill below, it would cancel out.
  std::vector<std::pair<int, int>> corners;  // row, column
  for (const tagSFCRect& area : reach) {
    const int firstCol = std::max(0, (area.left - o + W - 1) / W), lastCol = std::min(m_grid.nCols, (area.right - o - 1) / W);
    const int firstRow = std::max(0, (area.top - o + H - 1) / H), lastRow = std::min(m_grid.nRows, (area.bottom - o - 1) / H);
    for (int i = firstRow; i <= lastRow; ++i)
      for (int j = firstCol; j <= lastCol; ++j) corners.emplace_back(i, j);
  }
  std::sort(corners.begin(), corners.end());
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  m_dc.SetPen(*wxBLACK_PEN);
  void* const cr = g_fSFCCairoContextOf(m_dc);
  if (!cr) {
    for (const auto& [i, j] : corners) m_dc.DrawPoint(j * W + o, i * H + o);
    return;
  }
  // One fill for all dots instead of a fill per dot (a tick that repaints
  // the whole screen spent a third of its time on dots), each dot the
  // one-pixel square the toolkit's own point is, filled with the pen's
  // colour and no outline, in the drawing library's own calls (the
  // toolkit's path costs several times as much per rectangle). The dots
  // never touch: at whole pixels they come out as before, between them a
  // softened edge rounds up to two steps of 255 apart.
  double userX = 1, userY = 1, logicalX = 1, logicalY = 1;
  m_dc.GetUserScale(&userX, &userY);
  m_dc.GetLogicalScale(&logicalX, &logicalY);
  const double pixelX = 1 / (userX * logicalX), pixelY = 1 / (userY * logicalY);
  const tagSFCCairoCalls* const cairo = g_fSFCCairoCalls();
  cairo->save(cr);
  for (const auto& [i, j] : corners) cairo->rectangle(cr, j * W + o, i * H + o, pixelX, pixelY);
  cairo->set_source_rgba(cr, 0, 0, 0, 1);
  cairo->set_fill_rule(cr, tagSFCCairoCalls::kFillRuleEvenOdd);
  cairo->fill(cr);
  cairo->restore(cr);
}

void CSFCPainter::DrawSelection(const tagSFCRect& s) {
  if (s.IsEmpty()) return;
  // Only the outline shows: nothing to draw when no side reaches the areas.
  if (!Shows(s.left, s.top, s.right, s.top) && !Shows(s.left, s.bottom, s.right, s.bottom) &&
      !Shows(s.left, s.top, s.left, s.bottom) && !Shows(s.right, s.top, s.right, s.bottom))
    return;
  m_dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
  const wxPoint corners[] = {{s.left, s.top}, {s.right, s.top}, {s.right, s.bottom}, {s.left, s.bottom},
                             {s.left, s.top}};
  m_dc.DrawLines(5, corners);
}

void CSFCPainter::DrawEncryptedNotice(const wxString& notice) {
  m_dc.SetTextForeground(m_style.notice);
  const wxRect box(5, 5, 300, 50);
  wxDCClipper clip(m_dc, box);
  m_dc.DrawLabel(notice, box, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

void CSFCPainter::DrawTextIn(const wxString& text, const wxRect& box, const wxColour& colour, bool centred) {
  if (text.empty()) return;
  const wxRect place = SFCPaintTextRect(box, m_extents.Get(m_dc, text), centred);
  // Laying a text out costs more than all the lines of a cell.
  if (!InAreas(SFCPaintTextInk(place, m_nZoomPercent))) return;
  m_dc.SetTextForeground(colour);
  // The DC would measure the text once more for a bounding box no one reads.
  if (wxGraphicsContext* context = m_dc.GetGraphicsContext(); context && text.find('\n') == wxString::npos)
    context->DrawText(text, place.x, place.y);
  else
    m_dc.DrawText(text, place.x, place.y);
}

void CSFCPainter::DrawElement(const CSFCElemBase& element, const tagSFCElemState& state) {
  const tagSFCRect cell = g_fSFCCellToRect(m_grid, element.GetRow(), element.GetCol());
  if (m_images && CopyImage(element, cell, state)) return;
  DrawShapes(element, cell, state);
  DrawText(element, cell, state);
}

void CSFCPainter::SetImages(CSFCElementImages* images) {
  m_images = images;
  if (m_images) m_images->BeginPaint(m_dc, m_style, m_grid);
}

bool CSFCPainter::CopyImage(const CSFCElemBase& element, const tagSFCRect& cell, const tagSFCElemState& state) {
  const bool withText = m_images->HoldsTexts();
  CSFCElementImages::tagLook look;
  look.type = element.GetType();
  if (look.type == SFC_ELEM_LINE) {
    const auto& line = static_cast<const CSFCLine&>(element);
    look.shape = line.IsUpConnect() | line.IsDownConnect() << 1 | line.IsLeftConnect() << 2 |
                 line.IsRightConnect() << 3 | line.IsParallel() << 4;
  }
  look.selected = !m_bPlain && element.IsSelected();
  look.lit = state.monitored && state.active;
  look.forced = state.forced;
  tagSFCRect bounds = SFCPaintShapesInk(element, cell, m_nZoomPercent);
  if (withText) {
    look.text = SFCPaintTextOf(element, cell).text;
    if (!look.text.empty()) m_extents.Get(m_dc, look.text);  // the image's width follows the text's
    bounds = g_fSFCPaintedBounds(element, m_grid, m_nZoomPercent, &m_extents);
  }
  // A unit to spare around what the element covers.
  bounds = {bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1};
  const bool copied = m_images->Draw(m_dc, look, bounds, [&](wxDC& dc) {
    CSFCPainter painter(dc, m_grid, m_style, &m_extents);
    painter.m_bPlain = m_bPlain;
    painter.DrawShapes(element, cell, state);
    if (withText) painter.DrawText(element, cell, state);
  });
  if (copied && !withText) DrawText(element, cell, state);
  return copied;
}

void CSFCPainter::DrawShapes(const CSFCElemBase& element, const tagSFCRect& cell, const tagSFCElemState& state) {
  const bool selected = !m_bPlain && element.IsSelected();
  switch (element.GetType()) {
    case SFC_ELEM_INITIAL_STEP:
    case SFC_ELEM_STEP:
    case SFC_ELEM_LADDER_BLOCK: DrawBoxShapes(element, cell, state, element.GetType()); break;
    case SFC_ELEM_TRANSITION: DrawTransitionShapes(cell, selected); break;
    case SFC_ELEM_JUMP:
    case SFC_ELEM_RESET: DrawArrowShapes(cell, selected, element.GetType() == SFC_ELEM_RESET); break;
    case SFC_ELEM_LINE: DrawLine(static_cast<const CSFCLine&>(element), cell, selected); break;
    case SFC_ELEM_CONNECTOR: {
      m_dc.SetPen(selected ? m_style.focusLine : m_style.line);
      m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
      const int cx = (cell.left + cell.right) / 2, cy = (cell.top + cell.bottom) / 2;
      m_dc.DrawLine(cx, cell.top, cx, cy - 3);
      m_dc.DrawCircle(cx, cy, 3);
      break;
    }
  }
}

void CSFCPainter::DrawText(const CSFCElemBase& element, const tagSFCRect& cell, const tagSFCElemState& state) {
  const tagSFCPaintText text = SFCPaintTextOf(element, cell);
  if (text.text.empty()) return;
  const bool selected = !m_bPlain && element.IsSelected();
  switch (element.GetType()) {
    case SFC_ELEM_INITIAL_STEP:
    case SFC_ELEM_STEP:
    case SFC_ELEM_LADDER_BLOCK:
      DrawTextIn(text.text, text.box, (state.monitored && state.active) || selected ? m_style.focusText : m_style.text,
                 true);
      break;
    case SFC_ELEM_TRANSITION:
      // The comment follows the bar and may run on over empty cells.
      if (selected) {
        const wxRect place = SFCPaintTextRect(text.box, m_extents.Get(m_dc, text.text), false);
        m_dc.SetPen(*wxTRANSPARENT_PEN);
        m_dc.SetBrush(m_style.focusSolid);
        m_dc.DrawRectangle(place.x - 1, place.y, place.width + 2, place.height);
      }
      DrawTextIn(text.text, text.box, selected ? m_style.focusText : m_style.text, false);
      break;
    case SFC_ELEM_JUMP:
    case SFC_ELEM_RESET: DrawTextIn(text.text, text.box, selected ? m_style.watchText : m_style.text, false); break;
    default: break;
  }
}

void CSFCPainter::DrawBoxShapes(const CSFCElemBase& element, const tagSFCRect& cell, const tagSFCElemState& state,
                                int kind) {
  const bool selected = !m_bPlain && element.IsSelected();
  const bool lit = state.monitored && state.active;
  const int cx = (cell.left + cell.right) / 2;
  wxRect box = SFCPaintBoxOf(cell);
  // Steps join the branch above and below.
  const wxPen& outline = lit ? m_style.watchLine : selected ? m_style.focusLine : m_style.line;
  if (kind != SFC_ELEM_LADDER_BLOCK) {
    for (const auto& [from, to] : {std::pair{cell.top, box.y}, std::pair{box.GetBottom(), cell.bottom}})
      if (Shows(cx, from, cx, to)) {
        m_dc.SetPen(outline);
        m_dc.DrawLine(cx, from, cx, to);
      }
  }
  if (Shows(box.x, box.y, box.GetRight() + 2, box.GetBottom() + 2)) {
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(m_style.shadow);
    m_dc.DrawRectangle(box.x + 2, box.y + 2, box.width, box.height);
    m_dc.SetPen(outline);
    m_dc.SetBrush(lit ? m_style.watchSolid : selected ? m_style.focusSolid : m_style.solid);
    m_dc.DrawRectangle(box);
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (kind == SFC_ELEM_INITIAL_STEP) m_dc.DrawRectangle(box.Deflate(2));
    if (kind == SFC_ELEM_LADDER_BLOCK) {
      // A named ladder: bars inside both ends.
      m_dc.DrawLine(box.x + 4, box.y, box.x + 4, box.GetBottom());
      m_dc.DrawLine(box.GetRight() - 4, box.y, box.GetRight() - 4, box.GetBottom());
    }
    if (state.forced) {
      // The mark must stand out on a lit box as well.
      m_dc.SetPen(*wxTRANSPARENT_PEN);
      m_dc.SetBrush(lit ? wxBrush(m_style.focusText) : m_style.watchSolid);
      const wxPoint mark[] = {{box.x + 1, box.y + 1}, {box.x + 8, box.y + 1}, {box.x + 1, box.y + 8}};
      m_dc.DrawPolygon(3, mark);
    }
  }
}

void CSFCPainter::DrawTransitionShapes(const tagSFCRect& cell, bool selected) {
  const int cx = (cell.left + cell.right) / 2, cy = (cell.top + cell.bottom) / 2;
  const int half = SFCPaintBarHalf(cell);
  if (Shows(cx, cell.top, cx, cell.bottom)) {
    m_dc.SetPen(selected ? m_style.focusLine : m_style.line);
    m_dc.DrawLine(cx, cell.top, cx, cell.bottom);
  }
  if (Shows(cx - half, cy, cx + half + 1, cy)) {
    m_dc.SetPen(selected ? m_style.thickFocusLine : m_style.thickLine);
    m_dc.DrawLine(cx - half, cy, cx + half + 1, cy);
  }
}

void CSFCPainter::DrawArrowShapes(const tagSFCRect& cell, bool selected, bool reset) {
  const int cx = (cell.left + cell.right) / 2, cy = (cell.top + cell.bottom) / 2;
  const int head = SFCPaintArrowHead(cell);
  const wxPen& pen = selected ? m_style.focusLine : m_style.line;
  m_dc.SetPen(pen);
  m_dc.DrawLine(cx, cell.top, cx, cy);
  const wxPoint triangle[] = {{cx - head, cy - head}, {cx + head, cy - head}, {cx, cy + head}};
  // A jump's head is filled; a reset's is open with a bar across its point.
  m_dc.SetBrush(reset ? *wxTRANSPARENT_BRUSH : selected ? m_style.focusSolid : m_style.arrow);
  m_dc.DrawPolygon(3, triangle);
  if (reset) m_dc.DrawLine(cx - head, cy + head + 1, cx + head + 1, cy + head + 1);
}

void CSFCPainter::DrawLine(const CSFCLine& line, const tagSFCRect& cell, bool selected) {
  const int cx = (cell.left + cell.right) / 2, cy = (cell.top + cell.bottom) / 2;
  m_dc.SetPen(selected ? m_style.focusLine : m_style.line);
  if (line.IsUpConnect()) m_dc.DrawLine(cx, cell.top, cx, cy + 1);
  if (line.IsDownConnect()) m_dc.DrawLine(cx, cy, cx, cell.bottom);
  // A parallel branch is a double line.
  const int offsets[] = {-1, 1};
  const int count = line.IsParallel() ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    const int y = count == 2 ? cy + 2 * offsets[i] : cy;
    if (line.IsLeftConnect()) m_dc.DrawLine(cell.left, y, cx + 1, y);
    if (line.IsRightConnect()) m_dc.DrawLine(cx, y, cell.right, y);
  }
}

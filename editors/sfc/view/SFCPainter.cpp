#include "editors/sfc/view/SFCPainter.h"

#include <algorithm>

#include "app/common/GDIObjects.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
constexpr int kFocusLinePen = 6, kLinePen = 8, kThickLinePen = 9, kThickFocusPen = 10;
constexpr int kFocusTextPen = 11, kTextPen = 12;
constexpr int kFocusSolid = 14, kSolid = 15, kShadow = 16, kWatchSolid = 18, kLineBrush = 19;
constexpr int kFontSlot = 20;
constexpr int kWatchPen = 2;  // "clrLDWatchElem"

}  // namespace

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

CSFCPainter::CSFCPainter(wxDC& dc, const tagSFCGrid& grid, const tagSFCPaintStyle& style)
    : m_dc(dc), m_grid(grid), m_style(style) {
  m_dc.SetFont(m_style.font);
  m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void CSFCPainter::DrawGridDots(const tagSFCRect& area) {
  const int W = m_grid.nWidth, H = m_grid.nHeight, o = CSFCElemBase::kGridOrigin;
  const int firstCol = std::max(0, (area.left - o) / W), lastCol = std::min(m_grid.nCols, (area.right - o) / W + 1);
  const int firstRow = std::max(0, (area.top - o) / H), lastRow = std::min(m_grid.nRows, (area.bottom - o) / H + 1);
  m_dc.SetPen(*wxBLACK_PEN);
  for (int i = firstRow; i <= lastRow; ++i)
    for (int j = firstCol; j <= lastCol; ++j) m_dc.DrawPoint(j * W + o, i * H + o);
}

void CSFCPainter::DrawSelection(const tagSFCRect& s) {
  if (s.IsEmpty()) return;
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

void CSFCPainter::DrawTextIn(const wxString& text, const wxRect& box, const wxColour& colour, int align) {
  if (text.empty()) return;
  m_dc.SetTextForeground(colour);
  const wxSize extent = m_dc.GetTextExtent(text);
  int x = box.x;
  if (align & wxALIGN_CENTER_HORIZONTAL) x = box.x + (box.width - extent.x) / 2;
  m_dc.DrawText(text, std::max(box.x, x), box.y + (box.height - extent.y) / 2);
}

void CSFCPainter::DrawElement(const CSFCElemBase& element, const tagSFCElemState& state) {
  const tagSFCRect cell = g_fSFCCellToRect(m_grid, element.GetRow(), element.GetCol());
  const bool selected = !m_bPlain && element.IsSelected();
  switch (element.GetType()) {
    case SFC_ELEM_INITIAL_STEP:
    case SFC_ELEM_STEP:
    case SFC_ELEM_LADDER_BLOCK: DrawBox(element, cell, state, element.GetType()); break;
    case SFC_ELEM_TRANSITION: DrawTransition(element, cell, selected); break;
    case SFC_ELEM_JUMP:
    case SFC_ELEM_RESET: DrawArrow(element, cell, selected, element.GetType() == SFC_ELEM_RESET); break;
    case SFC_ELEM_LINE: DrawLine(element, cell, selected); break;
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

void CSFCPainter::DrawBox(const CSFCElemBase& element, const tagSFCRect& cell, const tagSFCElemState& state,
                          int kind) {
  const bool selected = !m_bPlain && element.IsSelected();
  const int cx = (cell.left + cell.right) / 2;
  const int inset = std::max(2, (cell.right - cell.left) / 10);
  wxRect box(cell.left + inset, cell.top + 3, cell.right - cell.left - 2 * inset, cell.bottom - cell.top - 6);
  // Steps join the branch above and below.
  const wxPen& outline = state.monitored && state.active ? m_style.watchLine : selected ? m_style.focusLine
                                                                                        : m_style.line;
  m_dc.SetPen(outline);
  if (kind != SFC_ELEM_LADDER_BLOCK) {
    m_dc.DrawLine(cx, cell.top, cx, box.y);
    m_dc.DrawLine(cx, box.GetBottom(), cx, cell.bottom);
  }
  m_dc.SetPen(*wxTRANSPARENT_PEN);
  m_dc.SetBrush(m_style.shadow);
  m_dc.DrawRectangle(box.x + 2, box.y + 2, box.width, box.height);
  m_dc.SetPen(outline);
  m_dc.SetBrush(state.monitored && state.active ? m_style.watchSolid : selected ? m_style.focusSolid
                                                                                 : m_style.solid);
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
    m_dc.SetBrush(state.monitored && state.active ? wxBrush(m_style.focusText) : m_style.watchSolid);
    const wxPoint mark[] = {{box.x + 1, box.y + 1}, {box.x + 8, box.y + 1}, {box.x + 1, box.y + 8}};
    m_dc.DrawPolygon(3, mark);
  }
  const wxColour& colour = state.monitored && state.active ? m_style.focusText
                           : selected                      ? m_style.focusText
                                                           : m_style.text;
  DrawTextIn(element.GetSoftAddr(false, nullptr), box, colour, wxALIGN_CENTER_HORIZONTAL);
}

void CSFCPainter::DrawTransition(const CSFCElemBase& element, const tagSFCRect& cell, bool selected) {
  const int cx = (cell.left + cell.right) / 2, cy = (cell.top + cell.bottom) / 2;
  const int half = std::max(4, (cell.right - cell.left) / 6);
  m_dc.SetPen(selected ? m_style.focusLine : m_style.line);
  m_dc.DrawLine(cx, cell.top, cx, cell.bottom);
  m_dc.SetPen(selected ? m_style.thickFocusLine : m_style.thickLine);
  m_dc.DrawLine(cx - half, cy, cx + half + 1, cy);
  // The comment follows the bar and may run on over empty cells.
  const wxString text = element.GetSoftAddr(false, nullptr);
  if (text.empty()) return;
  const wxRect box(cx + half + 4, cell.top, cell.right - cx - half - 4, cell.bottom - cell.top);
  if (selected) {
    const wxSize extent = m_dc.GetTextExtent(text);
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(m_style.focusSolid);
    m_dc.DrawRectangle(box.x - 1, box.y + (box.height - extent.y) / 2, extent.x + 2, extent.y);
  }
  DrawTextIn(text, box, selected ? m_style.focusText : m_style.text, wxALIGN_LEFT);
}

void CSFCPainter::DrawArrow(const CSFCElemBase& element, const tagSFCRect& cell, bool selected, bool reset) {
  const int cx = (cell.left + cell.right) / 2, cy = (cell.top + cell.bottom) / 2;
  const int head = std::max(3, (cell.bottom - cell.top) / 5);
  const wxPen& pen = selected ? m_style.focusLine : m_style.line;
  m_dc.SetPen(pen);
  m_dc.DrawLine(cx, cell.top, cx, cy);
  const wxPoint triangle[] = {{cx - head, cy - head}, {cx + head, cy - head}, {cx, cy + head}};
  // A jump's head is filled; a reset's is open with a bar across its point.
  m_dc.SetBrush(reset ? *wxTRANSPARENT_BRUSH : selected ? m_style.focusSolid : m_style.arrow);
  m_dc.DrawPolygon(3, triangle);
  if (reset) m_dc.DrawLine(cx - head, cy + head + 1, cx + head + 1, cy + head + 1);
  const wxString target = element.GetSoftAddr(false, nullptr);
  const wxRect box(cx + head + 3, cell.top, cell.right - cx - head - 3, cell.bottom - cell.top);
  DrawTextIn(reset ? "R " + target : target, box, selected ? m_style.watchText : m_style.text, wxALIGN_LEFT);
}

void CSFCPainter::DrawLine(const CSFCElemBase& element, const tagSFCRect& cell, bool selected) {
  const auto& line = static_cast<const CSFCLine&>(element);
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

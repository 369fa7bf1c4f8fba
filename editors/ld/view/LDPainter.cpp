/*
 * Draws the part of a ladder that lies in a given area, along with network labels, margin bar,
 * selection and notices. DrawVisible walks the element map row by row and hands each element to
 * DrawElement, which draws the shape, then the downward link, the comment and, in view mode 1, the
 * live values. In that mode a CLDPowerFlow exists for the length of the DrawVisible call and
 * decides which lines and boxes appear energised. Band heights come from CLDElement's statics
 * while cell sizes come from the grid passed in, so both must stem from the same measurement.
 */
#include "editors/ld/view/LDPainter.h"

#include <wx/graphics.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "app/common/GDIObjects.h"
#include "editors/ld/view/LDElementComment.h"
#include "editors/ld/view/LDPowerFlow.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/ladder/LDData.h"

namespace {
constexpr int kFontSlot = 5;
constexpr int kFocusPen = 0;
constexpr int kTextPen = 1;
constexpr int kWatchPen = 2;

// Extents of the texts drawn in the ladder font, each measured once: asking
// the text layout engine for every element of every frame was most of the
// time a frame took. Another font or scale starts the table afresh.
class CTextExtents {
 public:
  // Call this after the font and user scale are set on the DC: Get looks texts up by their
  // characters alone and would otherwise return sizes of the earlier font. The size limit is
  // checked only here, so the table may grow past kMaxTexts until the next call.
  void Prepare(const wxDC& dc) {
    double sx = 1, sy = 1;
    dc.GetUserScale(&sx, &sy);
    const wxFont& font = dc.GetFont();
    if (m_sized.size() > kMaxTexts || sx != m_scaleX || sy != m_scaleY || !(font == m_font)) {
      m_sized.clear();
      m_font = font;
      m_scaleX = sx;
      m_scaleY = sy;
    }
  }
  wxSize Get(const wxDC& dc, const wxString& text) {
    const auto it = m_sized.find(text);
    if (it != m_sized.end()) return it->second;
    const wxSize size = dc.GetTextExtent(text);
    m_sized.emplace(text, size);
    return size;
  }

 private:
  static constexpr std::size_t kMaxTexts = 50000;
  std::unordered_map<wxString, wxSize> m_sized;
  wxFont m_font;
  double m_scaleX = 0, m_scaleY = 0;
};

// One table shared by all painters, so a repaint with the same font and scale reuses the sizes
// measured by the painter before it.
CTextExtents& TextExtents() {
  static CTextExtents extents;
  return extents;
}

// Any other text, the empty one included, counts as off.
bool IsOn(const wxString& value) {
  return value == "1" || value.CmpNoCase("ON") == 0 || value.CmpNoCase("TRUE") == 0;
}
}  // namespace

// Later sources win: a pen that is set replaces the style's default, and the clrLDFocusRect
// setting in turn replaces the focus pen's colour.
tagLDPaintStyle g_fLDPaintStyle(const CGDIItems* items, double fontScale) {
  tagLDPaintStyle style;
  style.font = g_fMakeSlotFont(items, kFontSlot, fontScale);
  if (items) {
    if (items->GetPen(kFocusPen).set) style.focus = g_fMakeColour(items->GetPen(kFocusPen).color);
    if (items->GetPen(kTextPen).set) style.text = g_fMakeColour(items->GetPen(kTextPen).color);
    if (items->GetPen(kWatchPen).set) style.watch = g_fMakeColour(items->GetPen(kWatchPen).color);
  }
  unsigned long colour = 0;
  if (CResourceCenter::m_pSimpleDatas->Read("clrLDCommText", &colour))
    style.comment = g_fMakeColour(static_cast<COLORREF>(colour));
  if (CResourceCenter::m_pSimpleDatas->Read("clrLDFocusRect", &colour))
    style.focus = g_fMakeColour(static_cast<COLORREF>(colour));
  return style;
}

// Measures with the style's own font, so that cells are sized for the text later drawn in them.
// The DC keeps that font selected afterwards.
bool g_fCalcLDGridMetrics(wxDC& dc, const CGDIItems* items) {
  dc.SetFont(g_fLDPaintStyle(items).font);
  int showSymbol = 0;
  long lines = 0;
  CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &showSymbol);
  CResourceCenter::m_pSimpleDatas->Read("nElemCommentLine", &lines);
  return g_fStoreLDGridMetrics(g_fComputeLDGridMetrics(dc.GetCharWidth(), dc.GetCharHeight(), showSymbol != 0,
                                                       static_cast<int>(lines)));
}

CLDPainter::CLDPainter(wxDC& dc, const tagLDGrid& grid, const tagLDPaintStyle& style)
    : m_dc(dc), m_grid(grid), m_style(style) {
  m_dc.SetFont(m_style.font);
  m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  // Must follow SetFont, because Prepare reads the font from the DC.
  TextExtents().Prepare(m_dc);
  // The stored graph height takes precedence over the DC's font height. The floor of 1 matters
  // because DrawComment divides by this value.
  m_charHeight = std::max(1, CLDElement::m_nGridGraph > 0 ? CLDElement::m_nGridGraph : m_dc.GetCharHeight());
}

// Height of the wire in a row, shared by all shapes so that neighbouring cells connect: with a
// text band of 16 and a character height of 16 it lies 24 below the top.
int CLDPainter::WireY(int top) const { return top + CLDElement::m_nGridText + m_charHeight / 2; }

// Drops characters from the end until the rest fits together with "..". If not even one character
// fits, ".." alone is returned, which may be wider than asked.
wxString CLDPainter::Fit(const wxString& text, int width) const {
  if (width <= 0) return wxString();
  if (TextExtents().Get(m_dc, text).x <= width) return text;
  wxString shown = text;
  while (!shown.empty() && TextExtents().Get(m_dc, shown + "..").x > width) shown.RemoveLast();
  return shown + "..";
}

// One line placed in the box as the alignment asks (horizontally centred
// or left, vertically centred or top).
void CLDPainter::DrawText(const wxString& text, const wxRect& box, int alignment, const wxColour& colour) {
  if (text.empty() || box.width <= 0) return;
  const wxString shown = Fit(text, box.width);
  const wxSize size = TextExtents().Get(m_dc, shown);
  const int x = alignment & wxALIGN_CENTER_HORIZONTAL ? box.x + (box.width - size.x) / 2 : box.x;
  const int y = alignment & wxALIGN_CENTER_VERTICAL ? box.y + (box.height - size.y) / 2 : box.y;
  m_dc.SetTextForeground(colour);
  // The DC's own DrawText measures the text again for its bounding box,
  // which nothing here reads.
  if (wxGraphicsContext* gc = m_dc.GetGraphicsContext())
    gc->DrawText(shown, x, y);
  else
    m_dc.DrawText(shown, x, y);
}

// The area is in document units; the offset is subtracted only when drawing. Unmeasured grids are
// turned away first, since the row and column arithmetic divides by the cell size.
void CLDPainter::DrawVisible(const CLDData& model, const wxRect& area, int viewMode, const wxPoint& offset) {
  if (!m_grid.IsMeasured() || area.IsEmpty()) return;
  const int firstRow = std::max(CLDData::nMinRow, area.y / m_grid.nHeight);
  const int lastRow = (area.y + area.height) / m_grid.nHeight;
  // An area that begins in the margin gives a negative difference, which the clamp turns into the
  // first column.
  const int firstCol =
      std::clamp((area.x - m_grid.nMargin) / m_grid.nWidth, CLDData::nMinCol, CLDData::nMaxCol);
  const int lastCol = std::clamp((area.x + area.width - m_grid.nMargin) / m_grid.nWidth, CLDData::nMinCol,
                                 CLDData::nMaxCol);
  const CLDElemMap& elements = model.GetElemMap();
  // Power reaches the visible rows through whole rungs, from the first row
  // of the first one to the row before the rung after the last.
  std::unique_ptr<CLDPowerFlow> flow;
  if (viewMode == 1) {
    const std::vector<int>& networks = model.GetNetworks();
    // Networks holds the first rows of the rungs in ascending order. With 0, 4 and 9 and rows 5 to
    // 7 visible, the search finds 9, steps back to 4 as the start, and ends at row 8.
    const auto after = std::upper_bound(networks.begin(), networks.end(), firstRow);
    const int from = after == networks.begin() ? firstRow : *(after - 1);
    const auto next = std::upper_bound(networks.begin(), networks.end(), lastRow);
    // The last rung has no successor to end it, so it runs to the row of the last element in the
    // map, or to the last visible row if that is lower down.
    const int to = next == networks.end() ? (elements.empty() ? lastRow : std::max(lastRow, elements.rbegin()->second->GetRow()))
                                          : *next - 1;
    flow = std::make_unique<CLDPowerFlow>(elements, from, to);
  }
  // The flow stays owned by the local pointer; m_flow only borrows it for IsEnergised and is
  // cleared below before the flow is destroyed.
  m_flow = flow.get();
  for (int row = firstRow; row <= lastRow; ++row) {
    // Wide elements starting left of the visible columns still reach in.
    auto it = elements.lower_bound(CLDElement::MakeKey(row, CLDData::nMinCol));
    const auto end = elements.lower_bound(CLDElement::MakeKey(row, lastCol + 1));
    for (; it != end; ++it) {
      const CLDElement& element = *it->second;
      // An element wholly to the left is skipped unless it has a downward link, which is drawn
      // from within DrawElement.
      if (element.GetLastCol() < firstCol && !element.HasDownLink()) continue;
      DrawElement(element, viewMode, offset);
    }
  }
  m_flow = nullptr;
}

// Joins the wire of this row to that of the next along the cell's left edge. It sets its own pen,
// so a link keeps the text colour even when its element is energised.
void CLDPainter::DrawVLine(const CLDElement& element, const wxPoint& offset) {
  if (element.GetType() != CLDElement::ELEM_VLINE && !element.HasDownLink()) return;
  const int x = m_grid.nMargin + element.GetCol() * m_grid.nWidth - offset.x;
  const int top = element.GetRow() * m_grid.nHeight - offset.y;
  m_dc.SetPen(wxPen(m_style.text));
  // The extra 1 is there because wxDC::DrawLine leaves out its end point.
  m_dc.DrawLine(x, WireY(top), x, WireY(top + m_grid.nHeight) + 1);
}

// Draws with the pen DrawElement has set. The symbol takes the middle fifth of the cell: at a
// width of 50 the wires run from 0 to 20 and from 30 to 50, with the gap of 10 between them.
void CLDPainter::DrawContactShape(const CLDElement& element, int x, int top, bool active) {
  const int w = m_grid.nWidth;
  const int y = WireY(top);
  const int left = x + w * 2 / 5;
  const int right = x + w * 3 / 5;
  const int half = std::max(3, m_charHeight / 2);
  m_dc.DrawLine(x, y, left, y);
  m_dc.DrawLine(right, y, x + w, y);
  const int kind = element.GetType();
  if (kind == CLDElement::ELEM_COIL) {
    // "( )": two arcs of an ellipse as wide as the gap between the wires.
    const int arc = std::max(6, (right - left) / 2);
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Angles are degrees counter-clockwise from three o'clock: 100 to 260 is the left bow, and 280
    // to 80 passes through 0 to form the right one.
    m_dc.DrawEllipticArc(left, y - half, arc, 2 * half + 1, 100, 260);
    m_dc.DrawEllipticArc(right - arc, y - half, arc, 2 * half + 1, 280, 80);
    if (active) {
      m_dc.SetBrush(wxBrush(m_style.watch));
      m_dc.DrawEllipse(left + arc / 3, y - half / 2, right - left - 2 * arc / 3, half);
    }
    return;
  }
  // The fill comes before the strokes, which would otherwise be covered by it.
  if (active) {
    m_dc.SetBrush(wxBrush(m_style.watch));
    m_dc.DrawRectangle(left, y - half, right - left, 2 * half);
  }
  if (kind == CLDElement::ELEM_STEP) {
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    m_dc.DrawRectangle(left, y - half, right - left, 2 * half);
    return;
  }
  // Kinds that are neither coil nor step get the two bars; a slash or an arrow is then added for
  // the closed and edge contacts.
  m_dc.DrawLine(left, y - half, left, y + half + 1);
  m_dc.DrawLine(right, y - half, right, y + half + 1);
  const int mid = (left + right) / 2;
  if (kind == CLDElement::ELEM_NC_CONTACT) m_dc.DrawLine(left + 1, y + half, right - 1, y - half);
  if (kind == CLDElement::ELEM_RISING_CONTACT) {
    m_dc.DrawLine(mid, y + half - 1, mid, y - half + 1);
    m_dc.DrawLine(mid - 2, y - half + 3, mid, y - half + 1);
    m_dc.DrawLine(mid + 2, y - half + 3, mid, y - half + 1);
  }
  if (kind == CLDElement::ELEM_FALLING_CONTACT) {
    m_dc.DrawLine(mid, y - half + 1, mid, y + half - 1);
    m_dc.DrawLine(mid - 2, y + half - 3, mid, y + half - 1);
    m_dc.DrawLine(mid + 2, y + half - 3, mid, y + half - 1);
  }
}

// Centres the frame on the wire and insets it by an eighth of a cell, at most 6: a cell width of
// 40 gives 5, one of 80 gives 6.
void CLDPainter::DrawBox(const CLDElement& element, int x, int top, bool active) {
  const int width = element.GetWidth() * m_grid.nWidth;
  const int y = WireY(top);
  const int half = std::max(4, m_charHeight * 2 / 3);
  const int inset = std::min(6, m_grid.nWidth / 8);
  const wxRect box(x + inset, y - half, width - 2 * inset, 2 * half);
  m_dc.DrawLine(x, y, box.x, y);
  // A comparison passes power on and so gets a wire on its right; a plain box ends the line.
  if (element.GetType() == CLDElement::ELEM_COMPARE) m_dc.DrawLine(box.GetRight(), y, x + width, y);
  m_dc.SetBrush(active ? wxBrush(m_style.watch) : *wxTRANSPARENT_BRUSH);
  m_dc.DrawRectangle(box);
  DrawText(element.GetText(), box.Deflate(2, 0), wxALIGN_CENTER, m_style.text);
}

// Writes the operands' values below the symbol, separated by blanks, and marks the upper right
// corner if at least one operand is forced.
void CLDPainter::DrawValues(const CLDElement& element, int x, int top) {
  const std::vector<tagLDWatchedOperand>& operands = element.GetAddrList();
  wxString values;
  bool forced = false;
  for (const tagLDWatchedOperand& operand : operands) {
    // Collected before the skip below, so that a forced bit or an operand without a valid value
    // still shows the mark.
    forced = forced || operand.bForced;
    // Data type 1 is the one IsEnergised reads as on or off; its state shows in the element's
    // colour instead of as text.
    if (!operand.bValid || operand.nDataType == 1) continue;
    if (!values.empty()) values += " ";
    values += operand.strValue;
  }
  const int width = element.GetWidth() * m_grid.nWidth;
  const int blankTop = top + CLDElement::m_nGridText + m_charHeight;
  if (!values.empty())
    DrawText(values, wxRect(x + 2, blankTop, width - 4, m_charHeight), wxALIGN_CENTER, m_style.watch);
  if (forced) {
    m_dc.SetBrush(wxBrush(m_style.watch));
    m_dc.SetPen(wxPen(m_style.watch));
    const int size = std::max(4, m_charHeight / 3);
    m_dc.DrawRectangle(x + width - size - 2, top + 2, size, size);
  }
}

// Coils and comparisons follow their first operand's bit, whereas boxes and horizontal lines carry
// no such state and ask the power flow. Without a flow, as outside DrawVisible, those two count as
// not energised.
bool CLDPainter::IsEnergised(const CLDElement& element) const {
  const auto& operands = element.GetAddrList();
  const bool bitOn = !operands.empty() && operands.front().bValid && operands.front().nDataType == 1 &&
                     IsOn(operands.front().strValue);
  switch (element.GetType()) {
    case CLDElement::ELEM_BOX:
    case CLDElement::ELEM_HLINE:
      return m_flow && m_flow->IsPowered(element.GetRow(), element.GetCol());
    case CLDElement::ELEM_COIL:
    case CLDElement::ELEM_COMPARE:
      return bitOn;
    default:
      return g_fLDElementConducts(element);  // a normally closed contact conducts while its bit is off
  }
}

void CLDPainter::DrawElement(const CLDElement& element, int viewMode, const wxPoint& offset) {
  const int x = m_grid.nMargin + element.GetCol() * m_grid.nWidth - offset.x;
  const int top = element.GetRow() * m_grid.nHeight - offset.y;
  const int width = element.GetWidth() * m_grid.nWidth;
  const int kind = element.GetType();
  const bool active = viewMode == 1 && IsEnergised(element);
  const wxPen pen(active ? m_style.watch : m_style.text);
  m_dc.SetPen(pen);
  const int y = WireY(top);
  switch (kind) {
    case CLDElement::ELEM_HLINE:
      m_dc.DrawLine(x, y, x + width, y);
      break;
    // Nothing to draw yet: the DrawVLine call after the switch handles it, as it does for downward
    // links of other kinds.
    case CLDElement::ELEM_VLINE:
      break;
    case CLDElement::ELEM_RISING_FLOW:
    case CLDElement::ELEM_FALLING_FLOW: {
      m_dc.DrawLine(x, y, x + width, y);
      const int mid = x + width / 2;
      const int half = std::max(3, m_charHeight / 2);
      const int tip = kind == CLDElement::ELEM_RISING_FLOW ? y - half : y + half;
      const int dir = kind == CLDElement::ELEM_RISING_FLOW ? 1 : -1;
      m_dc.DrawLine(mid, y - dir * half, mid, tip);
      m_dc.DrawLine(mid - 3, tip + 3 * dir, mid, tip);
      m_dc.DrawLine(mid + 3, tip + 3 * dir, mid, tip);
      break;
    }
    case CLDElement::ELEM_INVERT: {
      m_dc.DrawLine(x, y, x + width, y);
      const int mid = x + width / 2;
      const int half = std::max(3, m_charHeight / 2);
      m_dc.DrawLine(mid - half / 2, y + half, mid + half / 2, y - half);
      break;
    }
    case CLDElement::ELEM_BLOCK_COMMENT:
      // Placed from the margin whatever the element's column, with 4 units left free on either
      // side.
      DrawText("/* " + element.GetText() + " */",
               wxRect(m_grid.nMargin - offset.x + 4, top, width - 8, m_grid.nHeight),
               wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, m_style.comment);
      break;
    case CLDElement::ELEM_BOX:
    case CLDElement::ELEM_COMPARE:
      DrawBox(element, x, top, active);
      break;
    default:
      DrawContactShape(element, x, top, active);
      // The operand text gets only the band above the symbol and is shortened by DrawText to the
      // cell width less 4.
      DrawText(element.GetText(), wxRect(x + 2, top, width - 4, CLDElement::m_nGridText),
               wxALIGN_CENTER, m_style.text);
      break;
  }
  if (element.HasDownLink() || kind == CLDElement::ELEM_VLINE) DrawVLine(element, offset);
  if (kind != CLDElement::ELEM_BLOCK_COMMENT) DrawComment(element, x, top);
  if (viewMode == 1) DrawValues(element, x, top);
}

// Uses what the cell has left under the text, graph and blank bands: a height of 97 with three
// bands of 16 leaves 48, which is three lines at a character height of 16. The element's own
// comment takes precedence over the one built from the global table.
void CLDPainter::DrawComment(const CLDElement& element, int x, int top) {
  const int commentTop = top + CLDElement::m_nGridText + CLDElement::m_nGridGraph + CLDElement::m_nGridBlank;
  const int commentHeight = top + m_grid.nHeight - 1 - commentTop;
  if (m_charHeight <= 0 || commentHeight < m_charHeight) return;  // comment lines hidden
  wxString comment = element.GetComment();
  if (comment.empty() && m_globals) comment = g_fLDElementComment(element, *m_globals);
  if (comment.empty()) return;
  // Over as many lines as the cell has, the last one cut with "..".
  const int width = element.GetWidth() * m_grid.nWidth - 4;
  const int lines = commentHeight / m_charHeight;
  for (int line = 0; line < lines && !comment.empty(); ++line) {
    std::size_t take = comment.length();
    // Breaks between characters, not words, and takes at least one so that the text gets shorter
    // with each line. The last line receives the whole remainder, which DrawText then cuts.
    if (line + 1 < lines)
      while (take > 1 && m_dc.GetTextExtent(comment.Left(take)).x > width) --take;
    DrawText(comment.Left(take), wxRect(x + 2, commentTop + line * m_charHeight, width, m_charHeight),
             wxALIGN_CENTER, m_style.comment);
    comment = comment.Mid(take);
  }
}

// Expects the rows in ascending order. The number is the position in the whole list, so networks
// scrolled out of sight still count: with rows 0, 4 and 9 and firstRow 4, the first label is N2.
void CLDPainter::DrawNetworkLabels(const std::vector<int>& networkRows, int firstRow, int lastRow,
                                   const wxPoint& offset) {
  const auto begin = std::lower_bound(networkRows.begin(), networkRows.end(), firstRow);
  for (auto it = begin; it != networkRows.end() && *it <= lastRow; ++it) {
    const int number = static_cast<int>(it - networkRows.begin()) + 1;
    const int top = *it * m_grid.nHeight - offset.y;
    const int bandHeight = CLDElement::m_nGridText + CLDElement::m_nGridGraph + CLDElement::m_nGridBlank;
    DrawText(wxString::Format("N%d", number), wxRect(1 - offset.x, top, m_grid.nMargin - 1, bandHeight),
             wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, m_style.text);
  }
}

// The x is the margin's right edge on the DC; a negative one means the margin is scrolled out of
// view. Printing omits the fill, and from 100% zoom a second line doubles the bar's thickness.
void CLDPainter::DrawMarginBar(int x, int height, int zoomPercent, bool monitoring, bool printing) {
  if (x < 0) return;
  if (!printing) {
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(m_style.marginFill));
    m_dc.DrawRectangle(0, 0, x - 1, height);
  }
  m_dc.SetPen(wxPen(monitoring ? m_style.watch : m_style.text));
  m_dc.DrawLine(x - 1, 0, x - 1, height);
  if (zoomPercent >= 100) m_dc.DrawLine(x, 0, x, height);
}

void CLDPainter::DrawSelection(const wxRect& selection, bool range, const wxPoint& offset,
                               const wxSize& client) {
  wxRect r(selection.x - offset.x, selection.y - offset.y, selection.width, selection.height);
  // Sides beyond the client are pushed out so that they draw no line.
  int left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
  // In a client 400 wide, a right side at 450 moves to 405, just far enough for its border to fall
  // outside.
  if (left < 0) left = -5;
  if (top < 0) top = -5;
  if (right > client.x) right = client.x + 5;
  if (bottom > client.y) bottom = client.y + 5;
  // A selection well outside the client ends up with its sides crossed here and draws nothing.
  if (right <= left || bottom <= top) return;
  // The rectangle is filled with the window colour and covers what lies beneath it, so elements
  // have to be drawn after the selection.
  m_dc.SetBrush(wxBrush(m_style.window));
  m_dc.SetPen(wxPen(m_style.focus, 1, range ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID));
  m_dc.DrawRectangle(left, top, right - left, bottom - top);
}

void CLDPainter::DrawEncryptedNotice(const wxString& notice, const wxPoint& offset) {
  const wxRect box(m_grid.nMargin + 2 - offset.x, 5 - offset.y, 298, 45);
  m_dc.SetTextForeground(m_style.comment);
  // DrawLabel can lay out a notice of several lines, unlike this class's DrawText, which places a
  // single one.
  m_dc.DrawLabel(notice, box, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

bool CLDPainter::NeedToolTip(const CLDElement& element) const {
  const int kind = element.GetType();
  if (kind == CLDElement::ELEM_HLINE || kind == CLDElement::ELEM_VLINE ||
      kind == CLDElement::ELEM_BLOCK_COMMENT || element.GetWholeInstruction().empty())
    return false;
  // The same width DrawElement gives an operand text, so a tip is offered when that text had to be
  // cut; wide kinds get one regardless.
  const int available = element.GetWidth() * m_grid.nWidth - 4;
  return TextExtents().Get(m_dc, element.GetText()).x > available || CLDElement::IsWideKind(kind);
}

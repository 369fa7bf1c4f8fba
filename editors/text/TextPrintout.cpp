/*
 * Lays out and draws program text page by page. OnPreparePrinting measures the text and sets the
 * page count, which GetPageInfo and HasPage then report, and OnPrintPage draws from that stored
 * layout. PrepareArea runs at the start of both, since scale, font and text area must be set on
 * the DC in use. The data block cuts everything into equal lines, while the IL printout lets the
 * editor control format its own text after the extra lines.
 */
#include "editors/text/TextPrintout.h"

#include <wx/dc.h>
#include <wx/stc/stc.h>

#include "app/common/PageSetup.h"
#include "app/common/ResString.h"

namespace {
constexpr int IDS_PAGE = 62290;      // "Page %d"
constexpr int IDS_LINE_SAMPLE = 62811;  // the text whose height is a line's
// Footer space below the text area: the rule, then the page number.
constexpr int kRuleGap = 3;
constexpr int kFooterGap = 10;
}  // namespace

CTextPrintout::CTextPrintout(const wxString& title, std::vector<wxString> extraLines,
                             const wxPageSetupDialogData& setup)
    : wxPrintout(title), m_lines(std::move(extraLines)),
      m_marginTopLeftMM(setup.GetMarginTopLeft()), m_marginBottomRightMM(setup.GetMarginBottomRight()) {}

bool CTextPrintout::PrepareArea() {
  wxDC* dc = GetDC();
  if (!dc) return false;
  // Printer pixels on paper and in a preview alike.
  int width = 0, height = 0, dcWidth = 0, dcHeight = 0;
  GetPageSizePixels(&width, &height);
  dc->GetSize(&dcWidth, &dcHeight);
  // A preview DC is smaller than the page, so drawing is scaled down to it: a page 2400 pixels
  // wide on a DC of 600 gives 0.25. All later coordinates can then stay in printer pixels.
  const double device = width > 0 && dcWidth > 0 ? static_cast<double>(dcWidth) / width : 1.0;
  dc->SetUserScale(device, device);
  dc->SetDeviceOrigin(0, 0);
  int ppiX = 0, ppiY = 0;
  GetPPIPrinter(&ppiX, &ppiY);
  int screenX = 0, screenY = 0;
  GetPPIScreen(&screenX, &screenY);
  wxFont font(wxFontInfo(9).Family(wxFONTFAMILY_TELETYPE));
  // The font grows with the ratio of printer to screen resolution, as the drawing units are
  // printer pixels: 600 over 96 dpi turns 9 points into 56.25.
  font.SetFractionalPointSize(9.0 * (screenY > 0 && ppiY > 0 ? static_cast<double>(ppiY) / screenY : 1.0));
  dc->SetFont(font);
  m_lineHeight = std::max(1, dc->GetTextExtent(CResString(IDS_LINE_SAMPLE)).y);
  const tagPageMargins margins = g_fPageMarginsPixels(m_marginTopLeftMM, m_marginBottomRightMM, ppiX, ppiY);
  // The footer takes two lines below the text area.
  const int footer = kFooterGap + 2 * m_lineHeight;
  // Large margins could leave nothing of the page, so width and height are kept at 1 or more.
  m_area = wxRect(margins.left, margins.top, std::max(1, width - margins.left - margins.right),
                  std::max(1, height - margins.top - margins.bottom - footer));
  return true;
}

void CTextPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = 1;
  *maxPage = m_pageCount;
  *pageFrom = 1;
  *pageTo = m_pageCount;
}

void CTextPrintout::DrawFooter(int page) {
  wxDC* dc = GetDC();
  dc->SetPen(*wxBLACK_PEN);
  const int ruleY = m_area.GetBottom() + kRuleGap;
  dc->DrawLine(m_area.GetLeft(), ruleY, m_area.GetRight(), ruleY);
  const wxRect number(m_area.x, m_area.GetBottom() + kFooterGap, m_area.width, m_lineHeight);
  dc->DrawLabel(wxString::Format(CResString(IDS_PAGE), page), number, wxALIGN_CENTER);
}

// Draws the lines from `first` up to but not including `end`, stopping early at the end of the
// list, so a last page that is only partly filled needs no special case. Clipping keeps long lines
// out of the margins.
void CTextPrintout::DrawLines(int first, int end, int top) {
  wxDC* dc = GetDC();
  dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc->SetTextForeground(*wxBLACK);
  dc->SetClippingRegion(m_area);
  int y = top;
  for (int i = first; i < end && i < static_cast<int>(m_lines.size()); ++i, y += m_lineHeight)
    dc->DrawText(m_lines[i], m_area.x, y);
  dc->DestroyClippingRegion();
}

// The base class is built first and has already taken the header, so its size is read from
// m_lines; `header` has been moved from by then.
CDBPrintout::CDBPrintout(const wxString& title, std::vector<wxString> header, wxString text,
                         const wxPageSetupDialogData& setup)
    : CTextPrintout(title, std::move(header), setup), m_headerCount(m_lines.size()), m_text(std::move(text)) {}

void CDBPrintout::OnPreparePrinting() {
  if (!PrepareArea()) return;
  wxDC* dc = GetDC();
  // Cuts the list back to the header before the text is wrapped, so preparing a second time does
  // not append the text twice.
  m_lines.resize(m_headerCount);
  for (wxString& line : g_fWrapPrintText(m_text, m_area.width, [dc](const wxString& s) { return dc->GetTextExtent(s).x; }))
    m_lines.push_back(std::move(line));
  m_linesPerPage = g_fPrintLinesPerPage(m_area.height, m_lineHeight);
  m_pageCount = g_fPrintPageCount(static_cast<int>(m_lines.size()), m_linesPerPage);
}

bool CDBPrintout::OnPrintPage(int page) {
  if (!PrepareArea()) return false;
  DrawLines((page - 1) * m_linesPerPage, page * m_linesPerPage, m_area.y);
  DrawFooter(page);
  return true;
}

CILPrintout::CILPrintout(const wxString& title, std::vector<wxString> extraLines, wxStyledTextCtrl* editor,
                         const wxPageSetupDialogData& setup)
    : CTextPrintout(title, std::move(extraLines), setup), m_editor(editor) {}

void CILPrintout::OnPreparePrinting() {
  if (!PrepareArea()) return;
  m_extra = g_fLayoutExtraLines(static_cast<int>(m_lines.size()), m_area.height, m_lineHeight, 0);
  m_textLength = m_editor ? m_editor->GetLength() : 0;
  m_textStarts = g_fPaginateText(m_textLength, [this](int page, int start) { return FormatPage(page, start, false); });
  // The last page of extra lines is also the first text page, hence the minus one: 2 extra pages
  // and 3 text pages make 4.
  m_pageCount = m_extra.pageCount - 1 + static_cast<int>(m_textStarts.size());
}

// Returns the position where the following page starts. With `draw` false the control only
// measures, which is how the page starts are found. Without an editor or text it returns the text
// length, so nothing is left to lay out.
int CILPrintout::FormatPage(int textPage, int start, bool draw) {
  if (!m_editor || m_textLength == 0) return m_textLength;
  wxRect area = m_area;
  if (textPage == 1) {
    area.y += m_extra.lastPageOffset;
    area.height -= m_extra.lastPageOffset;
    // Returning `start` unchanged leaves this page without text, and the text begins on the next
    // one.
    if (area.height < m_lineHeight) return start;  // the extra lines fill the page
  }
  wxDC* dc = GetDC();
  int pageWidth = 0, pageHeight = 0;
  GetPageSizePixels(&pageWidth, &pageHeight);
  return m_editor->FormatRange(draw, start, m_textLength, dc, dc, area, wxRect(0, 0, pageWidth, pageHeight));
}

bool CILPrintout::OnPrintPage(int page) {
  if (!PrepareArea()) return false;
  if (page <= m_extra.pageCount) {
    const int first = m_extra.pageStarts[page - 1];
    DrawLines(first, first + m_extra.linesPerPage, m_area.y);
  }
  // With 2 extra pages, page 1 gives text page 0 and draws no text, page 2 gives text page 1 below
  // the extra lines, and page 3 gives text page 2.
  const int textPage = page - m_extra.pageCount + 1;
  if (textPage >= 1 && textPage <= static_cast<int>(m_textStarts.size()))
    FormatPage(textPage, m_textStarts[textPage - 1], true);
  DrawFooter(page);
  return true;
}

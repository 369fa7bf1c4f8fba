/*
 * Prints a chart in two stages. OnPreparePrinting measures the page, turns the margins into
 * printer pixels, builds the header lines and paginates header and chart into m_pages; OnPrintPage
 * then draws one page from those stored results, so it depends on the preparation having run. Both
 * work in chart units, set up on the DC by ScaleToChartUnits, and take the font from the same
 * paint style, so that what was measured is also what is drawn.
 */
#include "editors/sfc/view/SFCPrintout.h"

#include <wx/dc.h>

#include <algorithm>

#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "app/services/AppServices.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCPainter.h"

namespace {
constexpr int IDS_PROJECT_NAME = 62285;
constexpr int IDS_PROGRAM_NAME = 62286;
constexpr int IDS_AUTHOR = 62287;
constexpr int IDS_VARIABLE_TABLE = 62743;
constexpr int IDS_PAGE = 62290;
constexpr int kUnitsPerInch = 100;
}  // namespace

wxArrayString g_fSFCPrintHeader(const wxString& project, const wxString& program, const wxString& author,
                                const wxArrayString& variableLines) {
  wxArrayString lines;
  lines.Add(wxString::Format(CResString(IDS_PROJECT_NAME), project));
  lines.Add(wxString::Format(CResString(IDS_PROGRAM_NAME), program));
  lines.Add(wxString::Format(CResString(IDS_AUTHOR), author));
  lines.Add(wxString());
  lines.Add(CResString(IDS_VARIABLE_TABLE));
  lines.Add(wxString());
  // Without variables the header ends here at six lines, and index 0 below stays valid. Three
  // variable lines make twelve: the six, two rules, the three lines and a closing blank.
  if (variableLines.empty()) return lines;
  const wxString rule(wxS('-'), variableLines[0].length());
  lines.Add(rule);
  for (const wxString& line : variableLines) lines.Add(line);
  lines.Add(rule);
  lines.Add(wxString());
  return lines;
}

// The grid is copied but the document is only referenced. The margins stay in millimetres until
// OnPreparePrinting knows the printer's resolution.
CSFCPrintout::CSFCPrintout(CSFCDoc& doc, const tagSFCGrid& grid, const wxPageSetupDialogData& setup)
    : wxPrintout(doc.GetTitle()), m_doc(doc), m_grid(grid), m_marginTopLeftMM(setup.GetMarginTopLeft()),
      m_marginBottomRightMM(setup.GetMarginBottomRight()) {}

void CSFCPrintout::ScaleToChartUnits() {
  // A preview draws the page into a smaller bitmap: printer pixels are
  // scaled to the DC the same way on paper and on screen.
  int width = 0, height = 0, dcWidth = 0, dcHeight = 0;
  GetPageSizePixels(&width, &height);
  GetDC()->GetSize(&dcWidth, &dcHeight);
  const double device = width > 0 && dcWidth > 0 ? static_cast<double>(dcWidth) / width : 1.0;
  // With 300 printer pixels per inch m_dScale is 3; a preview bitmap a quarter of the page's width
  // gives a device factor of 0.25, so one chart unit covers 0.75 bitmap pixels.
  GetDC()->SetUserScale(device * m_dScale, device * m_dScale);
  GetDC()->SetLogicalOrigin(0, 0);
  // The margins are already in printer pixels and the device origin in DC pixels, so they take the
  // device factor alone, without m_dScale.
  GetDC()->SetDeviceOrigin(static_cast<wxCoord>(m_margins.left * device),
                           static_cast<wxCoord>(m_margins.top * device));
}

void CSFCPrintout::OnPreparePrinting() {
  wxDC* dc = GetDC();
  if (!dc) return;
  int ppiX = 0, ppiY = 0, width = 0, height = 0;
  GetPPIPrinter(&ppiX, &ppiY);
  GetPageSizePixels(&width, &height);
  m_margins = g_fPageMarginsPixels(m_marginTopLeftMM, m_marginBottomRightMM, ppiX, ppiY);
  m_dScale = std::max(1, ppiX) / static_cast<double>(kUnitsPerInch);
  ScaleToChartUnits();
  dc->SetFont(g_fSFCPaintStyle(g_fDocumentHost().GetGDIItems()).font);
  tagSFCPageMetrics metrics;
  // The printable width in chart units: 2400 pixels less two margins of 300 leave 1800, which at a
  // scale of 3 are 600 units. The lower bound of 1 keeps margins wider than the page from giving a
  // negative size.
  metrics.page.right = static_cast<int>(std::max(1, width - m_margins.left - m_margins.right) / m_dScale);
  metrics.page.bottom = static_cast<int>(std::max(1, height - m_margins.top - m_margins.bottom) / m_dScale);
  // Measured only after the scale and the font are set, since the extent depends on both.
  metrics.nLineHeight = dc->GetTextExtent("H").y;

  CAppServices* services = g_fDocumentHost().GetServices();
  tagFileProp record;
  const bool known = services && services->GetFileProp(m_doc.GetFileID(), record);
  wxArrayString variables;
  if (CLVTList* locals = m_doc.GetLVTList()) locals->GetPrintStrArray(variables);
  m_header = g_fSFCPrintHeader(services ? services->GetProjectFileName() : wxString(),
                               known ? record.strName : m_doc.GetTitle(), known ? record.strAuthor : wxString(),
                               variables);
  // Comes last, as it needs the line height and the final number of header lines; OnPrintPage
  // indexes m_header with the ranges computed from that number.
  m_pages = g_fSFCPaginate(metrics, static_cast<int>(m_header.size()), m_grid, *m_doc.GetSFCMap());
}

void CSFCPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = 1;
  *maxPage = std::max(1, m_pages.nLastPage);
  *pageFrom = 1;
  *pageTo = *maxPage;
}

bool CSFCPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  if (!dc) return false;
  // Scale, origins and font are set again for each page, so that drawing doesn't rely on what
  // OnPreparePrinting left in the DC.
  ScaleToChartUnits();
  const tagSFCPaintStyle style = g_fSFCPaintStyle(g_fDocumentHost().GetGDIItems());
  dc->SetFont(style.font);
  dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc->SetTextForeground(style.text);
  const tagSFCRect& body = m_pages.body;
  const int lh = m_pages.nLineHeight;
  const tagSFCPageContent content = g_fSFCPageContent(m_pages, page);
  int y = body.top;
  for (int i = content.nFirstLine; i < content.nLastLine; ++i, y += lh) dc->DrawText(m_header[i], body.left, y);
  if (content.bChart) {
    CSFCElemList elements;
    m_doc.GetSFCMap()->GetElemInArea(content.rect, elements);
    // Moves the page's part of the chart to the body's corner: with an origin of 600 and a body
    // starting at 10 the logical origin is 590, and chart x 600 lands on 10. It is reset after the
    // elements because the footer is placed in page coordinates.
    dc->SetLogicalOrigin(content.origin.x - body.left, content.origin.y - body.top);
    CSFCPainter painter(*dc, m_grid, style);
    painter.SetPlain();
    for (const SmartPtr<CSFCElemBase>& element : elements) painter.DrawElement(*element);
    dc->SetLogicalOrigin(0, 0);
  }
  const int footer = m_pages.body.bottom + 5;
  dc->SetTextForeground(style.text);
  dc->DrawLabel(wxString::Format(CResString(IDS_PAGE), page),
                wxRect(body.left, footer, body.right - body.left, lh), wxALIGN_CENTER);
  return true;
}

void g_fPrintChart(CSFCDoc& doc, const tagSFCGrid& grid, wxWindow* parent, bool preview) {
  // The grid is captured by value, but the document by reference, so it must outlive every
  // printout made here.
  g_fRunPrintout([&doc, grid] { return new CSFCPrintout(doc, grid); }, parent, doc.GetTitle(), preview);
}

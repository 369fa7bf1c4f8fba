/*
 * Prints a ladder in two steps: OnPreparePrinting measures everything in printer pixels and stores
 * margins, metrics, header lines and pagination, and OnPrintPage places one page from these stored
 * results, so preparation has to run first. The page number and header text are drawn at printer
 * pixel scale, the ladder itself in document units under a larger scale. Rows are first reduced to
 * the few figures pagination needs.
 */
#include "editors/ld/view/LDPrintout.h"

#include <wx/dc.h>

#include <algorithm>

#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "app/services/AppServices.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/view/LDPainter.h"

namespace {
constexpr int IDS_PROJECT_NAME = 63104;
constexpr int IDS_PROGRAM_NAME = 63105;
constexpr int IDS_AUTHOR = 63106;
constexpr int IDS_PAGE = 63107;
constexpr int kBandInset = 200;  // printer pixels kept free at top and bottom
}  // namespace

std::vector<tagLDPrintRow> g_fLDPrintRows(const CLDData& model,
                                          const std::function<int(const wxString&)>& commentWidth) {
  // One entry per row up to the last used one, indexed by row number; a highest row of -1 gives an
  // empty vector.
  std::vector<tagLDPrintRow> rows(static_cast<std::size_t>(std::max(0, model.GetMaxElemRow() + 1)));
  for (const auto& [key, element] : model.GetElemMap()) {
    tagLDPrintRow& row = rows[element->GetRow()];
    if (element->GetType() == CLDElement::ELEM_BLOCK_COMMENT) {
      // A block comment adds only its width: the row's column and link fields keep their defaults.
      row.nCommentWidth = std::max(row.nCommentWidth, commentWidth("/*" + element->GetText() + "*/"));
      continue;
    }
    // Strictly greater: of two elements ending in the same column, the first in map order decides
    // bRightmostIsVLine.
    if (element->GetLastCol() > row.nRightmostCol) {
      row.nRightmostCol = element->GetLastCol();
      row.bRightmostIsVLine = element->GetType() == CLDElement::ELEM_VLINE;
    }
    if (element->GetType() == CLDElement::ELEM_VLINE || element->HasDownLink()) row.bLinksDown = true;
  }
  return rows;
}

CLDPrintout::CLDPrintout(CLDDoc& doc, const wxPageSetupDialogData& setup)
    : wxPrintout(doc.GetTitle()), m_doc(doc), m_marginTopLeftMM(setup.GetMarginTopLeft()),
      m_marginBottomRightMM(setup.GetMarginBottomRight()) {}

void CLDPrintout::ScaleToPrinterPixels(double factor) {
  // A preview draws the page into a smaller bitmap: printer pixels are
  // scaled to the DC the same way on paper and on screen.
  int width = 0, height = 0, dcWidth = 0, dcHeight = 0;
  GetPageSizePixels(&width, &height);
  GetDC()->GetSize(&dcWidth, &dcHeight);
  // A page 5000 pixels wide previewed on a DC of 1000 gives 0.2; with factor 6 the user scale is
  // 1.2. The origin is set in device pixels, so a margin of 250 becomes 50 whatever the factor.
  const double device = width > 0 && dcWidth > 0 ? static_cast<double>(dcWidth) / width : 1.0;
  GetDC()->SetUserScale(device * factor, device * factor);
  GetDC()->SetDeviceOrigin(static_cast<wxCoord>(m_margins.left * device),
                           static_cast<wxCoord>(m_margins.top * device));
}

wxSize CLDPrintout::AreaSize() {
  int width = 0, height = 0;
  GetPageSizePixels(&width, &height);
  return wxSize(std::max(1, width - m_margins.left - m_margins.right),
                std::max(1, height - m_margins.top - m_margins.bottom));
}

void CLDPrintout::OnPreparePrinting() {
  wxDC* dc = GetDC();
  if (!dc || !m_doc.GetModel()) return;
  int ppiX = 0, ppiY = 0;
  GetPPIPrinter(&ppiX, &ppiY);
  m_margins = g_fPageMarginsPixels(m_marginTopLeftMM, m_marginBottomRightMM, ppiX, ppiY);
  const wxSize area = AreaSize();
  const int width = area.x, height = area.y;
  // Document units are hundredths of an inch: at 600 dpi the scale is 6, and a row 40 units high
  // takes 240 printer pixels. The lower bound of 1 keeps later divisions by dScale valid.
  m_metrics.dScale = std::max(1, ppiX) / 100.0;
  m_metrics.nAreaTop = kBandInset;
  m_metrics.nAreaBottom = height - kBandInset;
  m_metrics.nAreaWidth = width;
  // Scale and font must be set before any text is measured: the line height here and the comment
  // widths below come from this DC state.
  ScaleToPrinterPixels(1.0);
  dc->SetFont(g_fLDPaintStyle(g_fDocumentHost().GetGDIItems(), m_metrics.dScale).font);
  m_metrics.nLineHeight = dc->GetTextExtent("A").y;
  m_metrics.grid = g_fCurrentLDGrid();
  m_metrics.grid.nMargin = m_doc.GetLeftMargin();
  m_headerLines.clear();
  if (CLVTList* locals = m_doc.GetLVTList()) locals->GetPrintStrArray(m_headerLines);
  const auto rows =
      g_fLDPrintRows(*m_doc.GetModel(), [dc](const wxString& t) { return dc->GetTextExtent(t).x; });
  m_pages = g_fLDPaginate(m_metrics, static_cast<int>(m_headerLines.size()), rows);
  // With three header pages the ladder starts at index 3, or at index 2 when it shares the last of
  // them.
  m_nFirstLadderPage = m_pages.HeaderPageCount() - (m_pages.bSharesLastHeader ? 1 : 0);
}

// The toolkit asks after OnPreparePrinting, so the page count is known; without any pages the
// range is still 1 to 1.
void CLDPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = 1;
  *maxPage = std::max(1, m_pages.nLastPage);
  *pageFrom = 1;
  *pageTo = *maxPage;
}

bool CLDPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  // Returning false makes the toolkit cancel the whole job, not just this page.
  if (!dc || !m_doc.GetModel()) return false;
  const wxSize area = AreaSize();
  const int width = area.x, height = area.y;
  const tagLDPaintStyle style = g_fLDPaintStyle(g_fDocumentHost().GetGDIItems(), m_metrics.dScale);
  ScaleToPrinterPixels(1.0);
  dc->SetFont(style.font);
  dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc->SetTextForeground(style.text);
  const int line = m_metrics.nLineHeight;
  const int bottom = height - kBandInset;
  dc->DrawLabel(wxString::Format(CResString(IDS_PAGE), page), wxRect(0, bottom - line, width, line),
                wxALIGN_CENTER);

  int y = kBandInset;
  const int index = page - 1;
  if (index < m_pages.HeaderPageCount()) {
    wxArrayString lines;
    if (index == 0) {
      CAppServices* services = g_fDocumentHost().GetServices();
      tagFileProp record;
      const bool known = services && services->GetFileProp(m_doc.GetFileID(), record);
      lines.Add(CResString(IDS_PROJECT_NAME) + (services ? services->GetProjectFileName() : wxString()));
      lines.Add(CResString(IDS_PROGRAM_NAME) + (known ? record.strName : m_doc.GetTitle()));
      lines.Add(CResString(IDS_AUTHOR) + (known ? record.strAuthor : wxString()));
      lines.Add(" ");
    }
    // Each start is an index into m_headerLines; a page runs up to the next page's start, the last
    // one to the end of the list.
    const int from = m_pages.headerStarts[index];
    const int to = index + 1 < m_pages.HeaderPageCount() ? m_pages.headerStarts[index + 1]
                                                         : static_cast<int>(m_headerLines.size());
    for (int i = from; i < to; ++i) lines.Add(m_headerLines[i]);
    lines.Add(" ");
    for (const wxString& text : lines) {
      dc->DrawText(text, 0, y);
      y += line;
    }
  }
  // Pages before the first ladder page are finished here; a shared page goes on and gets its
  // ladder below the header.
  if (index < m_nFirstLadderPage) return true;
  const std::size_t entry = static_cast<std::size_t>(index - m_nFirstLadderPage);
  if (entry >= m_pages.pages.size()) return true;
  const tagPageInfo& info = m_pages.pages[entry];
  // A band that began on the shared header page keeps its top for all parts.
  int top = kBandInset;
  // The parts of a band are consecutive entries, so going back nPart entries finds its first:
  // entry 2 with part 2 belongs to the band that starts at 0.
  const std::size_t bandStart = entry - static_cast<std::size_t>(info.nPart);
  if (bandStart == 0 && m_pages.bSharesLastHeader) top = m_pages.nSharedTop;
  const int rowCount = g_fLDRowsOnPage(m_pages, entry, m_doc.GetModel()->GetMaxElemRow() + 1);

  // Document units from here on: the printer scale does the rest.
  ScaleToPrinterPixels(m_metrics.dScale);
  const tagLDGrid grid = m_metrics.grid;
  const int areaWidth = static_cast<int>(width / m_metrics.dScale);
  const int topUnits = static_cast<int>(top / m_metrics.dScale);
  // Start row 10 at height 40 with a top of 33 units gives y 367, so the row at 400 lands on 33.
  // Each further part moves one area width to the right.
  const wxPoint offset(areaWidth * info.nPart, info.nStartRow * grid.nHeight - topUnits);
  const tagLDPaintStyle docStyle = g_fLDPaintStyle(g_fDocumentHost().GetGDIItems());
  CLDPainter painter(*dc, grid, docStyle);
  painter.SetComments(m_doc.GetGlobalVariables());
  const int bandHeight = rowCount * grid.nHeight;
  if (info.nPart == 0) {
    // DrawMarginBar takes no vertical position, so the origin is moved to the band's top for it
    // and put back before anything is drawn with `offset`.
    dc->SetLogicalOrigin(0, -topUnits);
    painter.DrawMarginBar(grid.nMargin - 1, bandHeight, 100, false, true);
    dc->SetLogicalOrigin(0, 0);
    // The first row of a continued page repeats the last row of the page before, so its label is
    // left out here.
    if (!m_doc.HasUnsavedChanges() && m_doc.GetNetworks())
      painter.DrawNetworkLabels(*m_doc.GetNetworks(), info.nStartRow + (info.bContinued ? 1 : 0),
                                info.nStartRow + rowCount - 1, offset);
  }
  const CLDData& model = *m_doc.GetModel();
  for (int i = 0; i < rowCount; ++i) {
    const int row = info.nStartRow + i;
    for (int column = CLDData::nMinCol; column <= CLDData::nMaxCol; ++column) {
      const SmartPtr<CLDElement> element = model.GetElemByCoor(row, column);
      if (!element) continue;
      if (i == 0 && info.bContinued) painter.DrawVLine(*element, offset);
      else painter.DrawElement(*element, 0, offset);
    }
  }
  ScaleToPrinterPixels(1.0);
  return true;
}

void g_fPrintLadder(CLDDoc& doc, wxWindow* parent, bool preview) {
  // The printout keeps a reference to the document, which must outlive it, also while a preview is
  // open.
  g_fRunPrintout([&doc] { return new CLDPrintout(doc); }, parent, doc.GetTitle(), preview);
}

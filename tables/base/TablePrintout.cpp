/*
 * Draws a table's text lines on a printer or preview DC. The constructor turns the table into
 * lines, OnPreparePrinting measures the page and splits the lines, and OnPrintPage draws one page
 * from the result. Page counts and positions are valid after OnPreparePrinting, which the print
 * framework calls before it asks for pages. PrepareDC sets scale and font both for measuring and
 * for drawing, so the two agree.
 */
#include "tables/base/TablePrintout.h"

#include <wx/dc.h>

#include "app/common/GDIObjects.h"
#include "app/common/PageSetup.h"
#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "platform/datamodel/link/GDIItems.h"
#include "tables/base/TableView.h"

namespace {
constexpr int IDS_PAGE = 63107;  // "Page: %d"
constexpr int kTableFontSlot = 5;

wxFont TableFont(double scale) {
  CGDIItems* items = g_fDocumentHost().GetGDIItems();
  if (items && items->HasFont(kTableFontSlot)) return g_fMakeFont(items->GetFont(kTableFontSlot), scale);
  wxFont font = *wxNORMAL_FONT;
  // Columns are lined up with blanks, which works when all characters have the same width.
  font.SetFamily(wxFONTFAMILY_TELETYPE);
  font.SetPointSize(10);
  return font;
}
}  // namespace

CTablePrintout::CTablePrintout(const CTableView& table, const wxString& title, const std::vector<int>& widths,
                               wxString projectLine, wxString programLine,
                               const wxPageSetupDialogData& setup)
    : wxPrintout(title), m_rowLines(g_fTableRowLines(table, widths)),
      m_projectLine(std::move(projectLine)), m_programLine(std::move(programLine)),
      m_marginTopLeftMM(setup.GetMarginTopLeft()), m_marginBottomRightMM(setup.GetMarginBottomRight()) {}

// Printer pixels on paper and in a preview alike, the font at the printer's
// resolution.
void CTablePrintout::PrepareDC() {
  wxDC* dc = GetDC();
  int width = 0, height = 0, dcWidth = 0, dcHeight = 0;
  GetPageSizePixels(&width, &height);
  dc->GetSize(&dcWidth, &dcHeight);
  // A preview bitmap is smaller than the page: for a page 5000 pixels wide on a DC of 500 the
  // scale is 0.1, and the drawing code can go on using printer pixels.
  const double device = width > 0 && dcWidth > 0 ? static_cast<double>(dcWidth) / width : 1.0;
  dc->SetUserScale(device, device);
  dc->SetDeviceOrigin(0, 0);
  int ppiX = 0, ppiY = 0;
  GetPPIPrinter(&ppiX, &ppiY);
  int screenX = 0, screenY = 0;
  GetPPIScreen(&screenX, &screenY);
  // At 600 printer and 96 screen dots per inch the factor passed on is 6.25.
  dc->SetFont(TableFont(screenY > 0 ? static_cast<double>(std::max(1, ppiY)) / screenY : 1.0));
}

void CTablePrintout::OnPreparePrinting() {
  if (!GetDC()) return;
  int ppiX = 0, ppiY = 0;
  GetPPIPrinter(&ppiX, &ppiY);
  const tagPageMargins margins = g_fPageMarginsPixels(m_marginTopLeftMM, m_marginBottomRightMM, ppiX, ppiY);
  int width = 0, height = 0;
  GetPageSizePixels(&width, &height);
  m_area = wxRect(margins.left, margins.top, std::max(1, width - margins.left - margins.right),
                  std::max(1, height - margins.top - margins.bottom));
  // The text height depends on the font and scale, so they are set before measuring, and the page
  // split needs the measured height.
  PrepareDC();
  m_lineHeight = std::max(1, GetDC()->GetTextExtent("A").y);
  // The column titles are one of the row lines but no data row.
  m_pages = g_fSplitTablePages(m_area.height, m_lineHeight, static_cast<int>(m_rowLines.size()) - 1);
}

void CTablePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = 1;
  *maxPage = m_pages.pageCount;
  *pageFrom = 1;
  *pageTo = m_pages.pageCount;
}

bool CTablePrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  if (!dc) return false;
  // A preview draws pages on DCs other than the one measured, so the scale and font are set again.
  PrepareDC();
  dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc->SetTextForeground(*wxBLACK);
  // The split leaves this line free: with 50 lines to the page, at most 46 are drawn from the top,
  // on the first page as on later ones.
  const wxRect footer(m_area.x, m_area.GetBottom() - m_lineHeight, m_area.width, m_lineHeight);
  dc->DrawLabel(wxString::Format(CResString(IDS_PAGE), page), footer, wxALIGN_CENTER);
  int y = m_area.y;
  for (const wxString& line :
       g_fTablePageLines(m_rowLines, m_pages, page, m_projectLine, m_programLine)) {
    dc->DrawText(line, m_area.x, y);
    y += m_lineHeight;
  }
  return true;
}

void g_fPrintTable(const CTableView& table, wxWindow* parent, bool preview, const wxString& title,
                   const std::vector<int>& widths, const wxString& projectLine,
                   const wxString& programLine) {
  // The function captures its arguments by reference and has to be called while they still exist.
  // Each call makes a printout with its own copy of the table's lines.
  g_fRunPrintout(
      [&] { return new CTablePrintout(table, title, widths, projectLine, programLine, g_fPageSetupData()); },
      parent, title, preview);
}

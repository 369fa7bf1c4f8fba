// Printing and print preview of a chart: header pages with the project,
// program and local-variable lines, then the pages of the chart that hold
// elements, each numbered at its foot, inside the margins of the page setup.
// 100 chart units print as one inch.
#pragma once
#include <wx/print.h>

#include "app/common/PageSetup.h"
#include "editors/sfc/view/SFCPagination.h"

class CSFCDoc;

// The header lines: project, program and author, a blank line, the variable
// table's title and a blank line, then the table's lines framed by rules of
// "-" (nothing more without variables).
wxArrayString g_fSFCPrintHeader(const wxString& project, const wxString& program, const wxString& author,
                                const wxArrayString& variableLines);

class CSFCPrintout : public wxPrintout {
 public:
  CSFCPrintout(CSFCDoc& doc, const tagSFCGrid& grid, const wxPageSetupDialogData& setup = g_fPageSetupData());

  void OnPreparePrinting() override;
  bool HasPage(int page) override { return page >= 1 && page <= m_pages.nLastPage; }
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool OnPrintPage(int page) override;
  const tagSFCPagination& GetPagination() const { return m_pages; }
  const wxArrayString& GetHeader() const { return m_header; }

 private:
  // Chart units from the top left corner inside the margins.
  void ScaleToChartUnits();

  CSFCDoc& m_doc;
  tagSFCGrid m_grid;
  wxPoint m_marginTopLeftMM, m_marginBottomRightMM;
  tagPageMargins m_margins;
  double m_dScale = 1.0;  // printer pixels per chart unit
  tagSFCPagination m_pages;
  wxArrayString m_header;
};

// Prints, or opens the preview of, the chart as `grid` shows it.
void g_fPrintChart(CSFCDoc& doc, const tagSFCGrid& grid, wxWindow* parent, bool preview);

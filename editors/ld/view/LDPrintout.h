// Printing and print preview of a ladder program: header pages with the
// project lines and the local variables, then the ladder in bands of rows
// and horizontal parts, each page numbered at the bottom. Everything stays
// inside the margins of the page setup.
#pragma once
#include <wx/print.h>

#include "app/common/PageSetup.h"

#include <functional>
#include <vector>

#include "editors/ld/view/LDPagination.h"

class CLDDoc;

// What pagination needs of each row of the program; `commentWidth` measures
// a block comment's "/*" + text + "*/" in printer pixels.
std::vector<tagLDPrintRow> g_fLDPrintRows(const CLDData& model,
                                          const std::function<int(const wxString&)>& commentWidth);

class CLDPrintout : public wxPrintout {
 public:
  // `setup` gives the margins (the program's page setup unless a caller says otherwise).
  explicit CLDPrintout(CLDDoc& doc, const wxPageSetupDialogData& setup = g_fPageSetupData());

  void OnPreparePrinting() override;
  bool HasPage(int page) override { return page >= 1 && page <= m_pages.nLastPage; }
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool OnPrintPage(int page) override;
  const tagLDPagination& GetPagination() const { return m_pages; }

 private:
  // The DC's scale for printer pixels times `factor`, its origin at the
  // top left corner inside the margins.
  void ScaleToPrinterPixels(double factor);
  // The printer pixels inside the margins.
  wxSize AreaSize();

  CLDDoc& m_doc;
  wxPoint m_marginTopLeftMM, m_marginBottomRightMM;
  tagPageMargins m_margins;
  tagLDPagination m_pages;
  tagLDPageMetrics m_metrics;
  wxArrayString m_headerLines;
  int m_nFirstLadderPage = 0;  // 0-based page index of the first ladder entry
};

// Prints, or opens the preview of, the document's ladder.
void g_fPrintLadder(CLDDoc& doc, wxWindow* parent, bool preview);

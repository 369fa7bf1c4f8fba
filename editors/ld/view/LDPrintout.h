// Printing and print preview of a ladder program: header pages with the
// project lines and the local variables, then the ladder in bands of rows
// and horizontal parts, each page numbered at the bottom.
#pragma once
#include <wx/print.h>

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
  explicit CLDPrintout(CLDDoc& doc);

  void OnPreparePrinting() override;
  bool HasPage(int page) override { return page >= 1 && page <= m_pages.nLastPage; }
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool OnPrintPage(int page) override;
  const tagLDPagination& GetPagination() const { return m_pages; }

 private:
  // The DC's scale for printer pixels times `factor`.
  void ScaleToPrinterPixels(double factor);

  CLDDoc& m_doc;
  tagLDPagination m_pages;
  tagLDPageMetrics m_metrics;
  wxArrayString m_headerLines;
  int m_nFirstLadderPage = 0;  // 0-based page index of the first ladder entry
};

// Prints, or opens the preview of, the document's ladder.
void g_fPrintLadder(CLDDoc& doc, wxWindow* parent, bool preview);

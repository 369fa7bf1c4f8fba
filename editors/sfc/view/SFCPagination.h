// How a chart is spread over printed pages, as a pure function of page
// metrics: header pages with the project, program and local-variable lines
// first, then the chart cut into pages of whole cells below the header's
// end. Only pages that hold elements get a number. Units are printer chart
// units (100 to the inch).
#pragma once
#include <map>

#include "editors/sfc/view/SFCViewGeometry.h"
#include "platform/datamodel/sfc/SFCElemMap.h"

struct tagSFCPageMetrics {
  tagSFCRect page;      // the drawing area inside the margins
  int nLineHeight = 1;  // one header line of the printing font
};

struct tagSFCPrintPage {
  tagSFCRect rect;  // the chart part it shows
  int nCol = 0;     // its place in the grid of pages
  int nRow = 0;
  bool operator==(const tagSFCPrintPage&) const = default;
};

struct tagSFCPagination {
  int nHeaderLinesPerPage = 1;
  int nLineHeight = 1;
  int nHeaderRestHeight = 0;  // the header's part of the page it ends on, in whole cells
  int nHeaderLines = 0;
  int nHeaderPages = 0;       // pages that hold header lines only
  tagSFCRect body;            // the page without its footer line
  std::map<int, tagSFCPrintPage> pages;  // 1-based page number to chart part
  int nLastPage = 0;
};

// `grid` is the shown grid at zoom 100; every page takes at least one
// header line, one row and one column.
tagSFCPagination g_fSFCPaginate(const tagSFCPageMetrics& metrics, int headerLineCount, const tagSFCGrid& grid,
                                const CSFCElemMap& chart);

// What one printed page holds.
struct tagSFCPageContent {
  int nFirstLine = 0;  // header lines first .. last - 1
  int nLastLine = 0;
  bool bChart = false;  // a chart part follows the header lines
  tagSFCRect rect;      // that part
  wxPoint origin;       // the chart point drawn at the body's top left corner
};
tagSFCPageContent g_fSFCPageContent(const tagSFCPagination& pagination, int page);

// How a ladder program is spread over printed pages, as a pure function of
// page metrics: header pages with the project lines and the local variable
// lines first, then bands of rows, each split into horizontal parts when
// wider than the paper. Every page moves on by at least one line or row.
#pragma once
#include <vector>

#include "editors/ld/view/LDGridGeometry.h"

struct tagPageInfo {
  int nStartRow = 0;
  int nPart = 0;             // 0 leftmost, 1, 2 ... to its right
  bool bContinued = false;   // starts one row above its band for the vertical links
  bool operator==(const tagPageInfo&) const = default;
};

// What pagination needs of one ladder row.
struct tagLDPrintRow {
  int nRightmostCol = -1;          // last covered column, block comments excluded
  bool bRightmostIsVLine = false;  // that column was set by a vertical line
  int nCommentWidth = 0;           // printer pixels of "/*" + comment + "*/", 0 without
  bool bLinksDown = false;         // a vertical line or downward link in the row
};

struct tagLDPageMetrics {
  int nAreaTop = 0;      // printer pixels
  int nAreaBottom = 0;
  int nAreaWidth = 0;
  int nLineHeight = 1;   // printing font
  double dScale = 1.0;   // printer pixels per document unit
  tagLDGrid grid;        // document units
  int nProjectLines = 4; // project name, program name, author, blank
};

struct tagLDPagination {
  std::vector<int> headerStarts;   // first local-variable line of each header page
  std::vector<tagPageInfo> pages;  // ladder pages
  bool bSharesLastHeader = false;  // the first band sits on the last header page
  int nSharedTop = 0;              // where it starts there (printer pixels)
  int nLastPage = 0;               // 1-based number of the last page
  int HeaderPageCount() const { return static_cast<int>(headerStarts.size()); }
};

// `rows` holds rows 0 .. the highest element row.
tagLDPagination g_fLDPaginate(const tagLDPageMetrics& metrics, int headerLineCount,
                              const std::vector<tagLDPrintRow>& rows);

// Rows a band of `startRow` holds on its page (its last page: to the end).
int g_fLDRowsOnPage(const tagLDPagination& pagination, std::size_t pageIndex, int rowCount);

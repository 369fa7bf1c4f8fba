// A table on paper: the page lines of TablePrint.h drawn in font 5 of the
// shared drawing items, inside the page setup's margins, with the page
// number centred at the foot.
#pragma once
#include <wx/cmndata.h>
#include <wx/print.h>

#include <vector>

#include "tables/base/TablePrint.h"

class CTableView;

class CTablePrintout : public wxPrintout {
 public:
  // `widths`: printed width of every column in characters.
  CTablePrintout(const CTableView& table, const wxString& title, const std::vector<int>& widths,
                 wxString projectLine, wxString programLine,
                 const wxPageSetupDialogData& setup);

  void OnPreparePrinting() override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool HasPage(int page) override { return page >= 1 && page <= m_pages.pageCount; }
  bool OnPrintPage(int page) override;

 private:
  void PrepareDC();

  // The table's lines as they were when printing was asked for: a preview
  // may outlive the table's window.
  std::vector<wxString> m_rowLines;
  wxString m_projectLine, m_programLine;
  wxPoint m_marginTopLeftMM, m_marginBottomRightMM;
  tagTablePages m_pages;
  wxRect m_area;  // inside the margins, in printer pixels
  int m_lineHeight = 1;
};

// File > Print and Print Preview of a table (a preview frame owned by the
// top window of `parent`).
void g_fPrintTable(const CTableView& table, wxWindow* parent, bool preview, const wxString& title,
                   const std::vector<int>& widths, const wxString& projectLine,
                   const wxString& programLine);

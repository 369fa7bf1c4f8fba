// Program text on paper, inside the page setup's margins, with a rule and
// the page number ("Page %d") centred below the text area. The data block
// prints its header and its lines cut to the page width; an IL program
// prints its header and local variables, then the text as the editor
// control lays it out, starting under the last of those lines.
#pragma once
#include <wx/cmndata.h>
#include <wx/print.h>
#include <wx/weakref.h>

#include <vector>

#include "editors/text/logic/TextPrintLayout.h"

class wxStyledTextCtrl;

class CTextPrintout : public wxPrintout {
 public:
  CTextPrintout(const wxString& title, std::vector<wxString> extraLines, const wxPageSetupDialogData& setup);

  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool HasPage(int page) override { return page >= 1 && page <= m_pageCount; }
  int GetPageCount() const { return m_pageCount; }

 protected:
  // Text area, DC scale and line height for the current DC; false without a DC.
  bool PrepareArea();
  void DrawFooter(int page);
  void DrawLines(int first, int end, int top);

  std::vector<wxString> m_lines;
  wxRect m_area;  // inside the margins, in printer pixels
  int m_lineHeight = 1;
  int m_pageCount = 1;

 private:
  wxPoint m_marginTopLeftMM, m_marginBottomRightMM;
};

// The data block: header lines, then the text's lines, a fixed number a page.
class CDBPrintout : public CTextPrintout {
 public:
  CDBPrintout(const wxString& title, std::vector<wxString> header, wxString text,
              const wxPageSetupDialogData& setup);
  void OnPreparePrinting() override;
  bool OnPrintPage(int page) override;

 private:
  size_t m_headerCount;
  wxString m_text;
  int m_linesPerPage = 1;
};

// An IL program: the extra lines on their pages, then the control's text.
class CILPrintout : public CTextPrintout {
 public:
  CILPrintout(const wxString& title, std::vector<wxString> extraLines, wxStyledTextCtrl* editor,
              const wxPageSetupDialogData& setup);
  void OnPreparePrinting() override;
  bool OnPrintPage(int page) override;

 private:
  // Lays the text out from `start` on text page `textPage` (1: under the extra lines).
  int FormatPage(int textPage, int start, bool draw);

  // A preview may outlive the editor's window: then no text is printed.
  wxWeakRef<wxStyledTextCtrl> m_editor;
  int m_textLength = 0;
  tagExtraLinesLayout m_extra;
  std::vector<int> m_textStarts;
};

#include "mainframe/ChildNotebook.h"

bool CChildNotebook::SetPageText(size_t page, const wxString& text) {
  if (page >= m_tabs.GetPageCount()) return false;
  wxAuiNotebookPage& info = m_tabs.GetPage(page);
  info.caption = text;
  // The tab control that shows the page keeps a copy of its caption.
  wxAuiTabCtrl* tabs = nullptr;
  int at = 0;
  if (FindTab(info.window, &tabs, &at)) {
    tabs->GetPage(at).caption = text;
    tabs->Refresh();
  }
  return true;
}

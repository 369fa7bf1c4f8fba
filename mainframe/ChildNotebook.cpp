#include "mainframe/ChildNotebook.h"

#include <wx/dcclient.h>

CChildNotebook::CChildNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxAuiNotebook(parent, id, pos, size, style) {
  // The docking manager inside the notebook would draw its tab frame's
  // background and border again, all of it under the page.
  m_mgr.Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
    // While pages come and go the selection may name one that is gone.
    const int selected = GetSelection();
    const wxWindow* page =
        selected >= 0 && static_cast<size_t>(selected) < GetPageCount() ? GetPage(selected) : nullptr;
    if (page && page->IsShown() && page->GetRect().Contains(GetUpdateRegion().GetBox())) {
      wxPaintDC dc(this);
      return;
    }
    event.Skip();
  });
}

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

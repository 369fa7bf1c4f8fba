/*
 * Rebuilds a page whenever its parent book selects it, by listening to the book's page-changed
 * event for as long as the page lives.
 */
#include "sysblock/sheet/commmodules/CanOpenPage.h"

#include <wx/bookctrl.h>

CCanOpenPage::CCanOpenPage(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  if (auto* book = dynamic_cast<wxBookCtrlBase*>(parent))
    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &CCanOpenPage::OnPageChanged, this);
}

// The book may still send events while the sheet takes the page down.
CCanOpenPage::~CCanOpenPage() {
  if (auto* book = dynamic_cast<wxBookCtrlBase*>(GetParent()))
    book->Unbind(wxEVT_BOOKCTRL_PAGE_CHANGED, &CCanOpenPage::OnPageChanged, this);
}

void CCanOpenPage::OnPageChanged(wxBookCtrlEvent& event) {
  // Skipped so that the book's other handlers, sibling pages' included, still get the event.
  event.Skip();
  auto* book = dynamic_cast<wxBookCtrlBase*>(GetParent());
  if (book && event.GetSelection() != wxNOT_FOUND && book->GetPage(event.GetSelection()) == this) Activate();
}

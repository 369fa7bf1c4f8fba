/*
 * Shows a single resource string as the page's whole content, so there are no controls to exchange
 * values with.
 */
#include "sysblock/sheet/PendingPage.h"

#include "sysblock/sheet/PageControls.h"

CPendingPage::CPendingPage(wxWindow* parent, int messageId) : CSysBlockPageWindow(parent) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, CResString(messageId)), 0, wxALL, 16);
  SetSizer(column);
}

/*
 * Shows a single button that runs the modal network sheet. The sheet's two panels work directly on
 * the same CEthernetLogic as this page, so the page has no values of its own to show or take.
 */
#include "sysblock/sheet/EthernetPage.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "netlink/dialogs/NetWorkSetupDlg.h"
#include "sysblock/sheet/EthernetNetworkPages.h"

namespace {
constexpr int kSocketConfiguration = 63841;
}

CSocketSettingPage::CSocketSettingPage(wxWindow* parent, CEthernetLogic& logic)
    : CSysBlockPageWindow(parent), m_logic(logic) {
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, CResString(65440));
  auto* button = new wxButton(group->GetStaticBox(), kEthernetConfig, CResString(65441));
  button->Enable(logic.CanEdit());
  button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenNetworkSheet(); });
  group->Add(button, 0, wxALL, 12);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(group, 0, wxEXPAND | wxALL, 12);
  SetSizer(column);
}

void CSocketSettingPage::OpenNetworkSheet() {
  // Checked again because this method is public and can be called without the button.
  if (!m_logic.CanEdit()) return;
  NetWorkSetupDlg sheet(this, CResString(kSocketConfiguration), false);
  // Each panel is created as a child of the book, which then owns it; the layout is finished after
  // both are added.
  sheet.AddPage(new NetWorkSetUp(sheet.GetBookCtrl(), m_logic), CResString(65442));
  sheet.AddPage(new RemoteNetWork(sheet.GetBookCtrl(), m_logic), CResString(65443));
  sheet.FinishLayout();
  g_fUserInteraction().RunModal(sheet);
}

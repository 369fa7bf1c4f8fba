/*
 * Runs a property sheet whose OK asks the pages, in tab order, to apply their values, and closes
 * only when none refuses. Nothing here undoes the pages that were applied before a refusal.
 */
#include "netlink/dialogs/NetWorkSetupDlg.h"

#include <wx/bookctrl.h>
#include <wx/button.h>

#include "app/common/ResString.h"
#include "app/common/EndDialog.h"

NetWorkSetupDlg::NetWorkSetupDlg(wxWindow* parent, const wxString& caption, bool monitoring)
    : m_bMonitoring(monitoring) {
  // Create also builds the book control, so GetBookCtrl() can be the parent of pages once the
  // constructor has returned.
  Create(parent, wxID_ANY, caption);
}

void NetWorkSetupDlg::AddPage(wxWindow* page, const wxString& title) { GetBookCtrl()->AddPage(page, title); }

void NetWorkSetupDlg::FinishLayout(int firstPage) {
  // The buttons must exist before FindWindow can look them up.
  CreateButtons(wxOK | wxCANCEL);
  if (auto* ok = FindWindow(wxID_OK)) {
    static_cast<wxButton*>(ok)->SetLabel(CResString(64400));
    ok->Enable(!m_bMonitoring);
  }
  if (auto* cancel = FindWindow(wxID_CANCEL)) static_cast<wxButton*>(cancel)->SetLabel(CResString(64401));
  Bind(wxEVT_BUTTON, &NetWorkSetupDlg::OnOk, this, wxID_OK);
  if (firstPage >= 0 && static_cast<size_t>(firstPage) < GetBookCtrl()->GetPageCount())
    GetBookCtrl()->SetSelection(firstPage);
  LayoutDialog();
}

void NetWorkSetupDlg::OnOk(wxCommandEvent&) {
  if (m_bMonitoring) return;
  for (size_t i = 0; i < GetBookCtrl()->GetPageCount(); ++i) {
    auto* page = dynamic_cast<INetworkSheetPage*>(GetBookCtrl()->GetPage(i));
    // A page without INetworkSheetPage gives null in the cast and is passed over.
    if (page && !page->ApplyPage()) {
      GetBookCtrl()->SetSelection(i);
      return;
    }
  }
  g_fEndDialog(*this, wxID_OK);
}

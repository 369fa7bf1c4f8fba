/*
 * Builds the three-page CANopen sheet over one logic object that the pages share, and turns OK
 * into a sequence of checks. OK checks the network page, takes the symbol page's first register,
 * stores the network page's values and only then asks the logic to confirm. A refusal at any of
 * these steps leaves the sheet open, and the caller's modified callback runs only once all have
 * passed.
 */
#include "sysblock/sheet/commmodules/CanOpenSheetDlg.h"

#include <wx/bookctrl.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/base/MessageBoxTypes.h"
#include "sysblock/sheet/commmodules/CanOpenNetworkPage.h"
#include "sysblock/sheet/commmodules/CanOpenMappingPage.h"
#include "sysblock/sheet/commmodules/CanOpenSymbolPage.h"

namespace {
constexpr int kCanOpenOkText = 63006;
constexpr int kCanOpenCancelText = 63218;
constexpr int kCanOpenHelpText = 63839;
constexpr int kCanOpenNoHelp = 64201;
constexpr int kCanOpenNetworkTitle = 65750;
constexpr int kCanOpenPageTitles[2] = {65751, 65752};  // Mapping, Symbol
}  // namespace

CCanOpenSheetDlg::CCanOpenSheetDlg(wxWindow* parent, CCommCanOpen& module, canopen::EdsCatalogue& catalogue,
                                   std::function<void()> markModified, const tagSysBlockModel& model,
                                   const wxString& descriptionFolder)
    : m_logic(module, catalogue, model, descriptionFolder), m_markModified(std::move(markModified)) {
  Create(parent, wxID_ANY, CResString(kCanOpenSheetCaption), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  CreateButtons(wxOK | wxCANCEL | wxHELP);
  wxBookCtrlBase* book = GetBookCtrl();
  // The order of the AddPage calls has to match kNetworkPage (0) and kSymbolPage (2), which OnOK
  // passes to SetSelection.
  m_networkPage = new CCanOpenNetworkPage(book, m_logic);
  book->AddPage(m_networkPage, CResString(kCanOpenNetworkTitle));
  m_mappingPage = new CCanOpenMappingPage(book, m_logic);
  book->AddPage(m_mappingPage, CResString(kCanOpenPageTitles[0]));
  m_symbolPage = new CCanOpenSymbolPage(book, m_logic);
  book->AddPage(m_symbolPage, CResString(kCanOpenPageTitles[1]));
  if (wxWindow* ok = FindWindow(wxID_OK)) ok->SetLabel(CResString(kCanOpenOkText));
  if (wxWindow* cancel = FindWindow(wxID_CANCEL)) cancel->SetLabel(CResString(kCanOpenCancelText));
  if (wxWindow* help = FindWindow(wxID_HELP)) help->SetLabel(CResString(kCanOpenHelpText));
  // OnOK does not skip the event, so the dialog's default OK handling cannot close the sheet after
  // a refusal.
  Bind(wxEVT_BUTTON, &CCanOpenSheetDlg::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { g_fMessageBox(CResString(kCanOpenNoHelp), MB_ICONINFORMATION, this); },
       wxID_HELP);
  SetMinClientSize(FromDIP(wxSize(520, 320)));
  LayoutDialog();
}

void CCanOpenSheetDlg::OnOK(wxCommandEvent&) {
  if (const PageCheck refusal = m_networkPage->Check()) {
    GetBookCtrl()->SetSelection(kNetworkPage);
    m_networkPage->ShowRefusal(*refusal);
    return;
  }
  // TakeFirstD has already shown its own message when it returns false.
  if (!m_symbolPage->TakeFirstD()) return;
  m_networkPage->Commit();
  // 0 means accepted; another value is a row counted from 1, which SelectRow takes as it is.
  if (const int row = m_logic.Confirm(); row != 0) {
    g_fMessageBox(CResString(kMsgPdoAddressFault), MB_ICONWARNING, this);
    GetBookCtrl()->SetSelection(kSymbolPage);
    m_symbolPage->SelectRow(row);
    return;
  }
  if (m_markModified) m_markModified();
  if (IsModal()) EndModal(wxID_OK);
}

/*
 * Connects the pages to the shared step frame, forwarding its save and show calls to the page at
 * the given index. All pages and the outline editor work on the same configuration, so each sees
 * what the earlier ones stored.
 */
#include "wizards/pto/PTOWizardFrame.h"

#include "wizards/common/WizardMessages.h"
#include "wizards/pto/PTOOutlineDlg.h"
#include "wizards/pto/PTOTexts.h"

CPTOWizardDlg::CPTOWizardDlg(wxWindow* parent, tagPTOConfigData* config,
                             const tagGuideInputData* input)
    : CWizardStepFrame(parent, g_fPTOText(10007)), m_pConfig(config) {
  // The array order must match the PAGE_ constants, since AfterSavePage identifies the first page
  // by its index.
  CPageBase* pages[] = {new CInputSpeedTimePage(PageArea(), input),
                        new CAssignElemAddrPage(PageArea(), input),
                        new CSubProgramPage(PageArea(), input), new CEndPage(PageArea())};
  const int ids[] = {17001, 17016, 17012, 17013};
  for (int i = 0; i < 4; ++i) {
    pages[i]->SetConfig(config);
    AddPage(pages[i], ids[i]);
  }
  Start();
}

bool CPTOWizardDlg::SavePage(int index) { return Page(index)->SavePage(m_pConfig); }

// The editor opens after the speeds are saved because it checks steps against them. Cancelling it
// returns false.
bool CPTOWizardDlg::AfterSavePage(int index) {
  if (index != PAGE_SPEED) return true;
  CPTOOutLineDefDlg outline(this, m_pConfig);
  return g_fRunWizardModal(outline) == wxID_OK;
}

void CPTOWizardDlg::ShowPageWindow(int index, bool show) { Page(index)->OnShowPage(show); }

wxString CPTOWizardDlg::FinishText() const { return g_fPTOText(1); }
wxString CPTOWizardDlg::NextText() const { return g_fPTOText(2); }
wxString CPTOWizardDlg::PreviousText() const { return g_fPTOText(10009); }
wxString CPTOWizardDlg::CancelText() const { return g_fPTOText(10010); }
wxString CPTOWizardDlg::CancelQuestion() const { return g_fPTOText(3); }

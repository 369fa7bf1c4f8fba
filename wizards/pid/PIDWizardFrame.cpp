/*
 * Assembles the PID wizard by giving the shared step frame seven pages and the wording of its
 * buttons. The constructor hands every page the same configuration record, and the frame then
 * calls back through the overrides to show a page or to save it into that record. The pages do the
 * checking; this class only forwards.
 */
#include "wizards/pid/PIDWizardFrame.h"

#include "wizards/pid/PIDTexts.h"

CPidWizardDlg::CPidWizardDlg(wxWindow* parent, tagPIDConfigData* config,
                             const tagGuideInputData* input)
    : CWizardStepFrame(parent, g_fPIDText(10029)), m_pConfig(config) {
  const auto lo = static_cast<uint32_t>(input ? input->m_nDAddrMin : 0);
  const auto hi = static_cast<uint32_t>(input ? input->m_nDAddrMax : 0);
  wxWindow* area = PageArea();
  // The order must match PAGE_ADDRESS to PAGE_END in the header and the ids below: index 4 is
  // CParameterPage, PAGE_PARAMETER and id 17011.
  CPageBase* pages[] = {new CSelectAddrPage(area, lo, hi), new CAddrValuePage(area),
                        new CActPage(area),                new CActValuePage(area),
                        new CParameterPage(area),          new CChildProgNamePage(area, input),
                        new CEndPage(area)};
  const int ids[] = {17001, 17016, 101, 17015, 17011, 17012, 17013};
  for (int i = 0; i < 7; ++i) {
    pages[i]->SetConfig(config);
    AddPage(pages[i], ids[i]);
  }
  // Comes last, when all seven pages are in. Virtual calls made by the base now reach this class's
  // overrides, which they would not do from the base's own constructor.
  Start();
}

// Returns the page's own verdict; on false the wizard stays on that page.
bool CPidWizardDlg::SavePage(int index) { return Page(index)->SavePage(m_pConfig); }
void CPidWizardDlg::ShowPageWindow(int index, bool show) { Page(index)->OnShowPage(show); }

wxString CPidWizardDlg::FinishText() const { return g_fPIDText(1); }
wxString CPidWizardDlg::NextText() const { return g_fPIDText(2); }
wxString CPidWizardDlg::PreviousText() const { return g_fPIDText(10030); }
wxString CPidWizardDlg::CancelText() const { return g_fPIDText(10031); }
wxString CPidWizardDlg::CancelQuestion() const { return g_fPIDText(3); }

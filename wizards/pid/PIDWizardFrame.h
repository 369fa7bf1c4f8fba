// The PID wizard's frame: its seven pages stepped through by the shared frame.
#pragma once
#include "platform/datamodel/wizard/WizardRecords.h"
#include "wizards/common/WizardStepFrame.h"
#include "wizards/pid/PIDPages.h"

class CPidWizardDlg : public CWizardStepFrame {
 public:
  // Indices into the page array of the constructor; a new page needs its place in both.
  enum { PAGE_ADDRESS, PAGE_VALUE, PAGE_ACTION, PAGE_ALARM, PAGE_PARAMETER, PAGE_NAMES, PAGE_END };

  CPidWizardDlg(wxWindow* parent, tagPIDConfigData* config, const tagGuideInputData* input);
  // The cast is unchecked and holds because the constructor adds only CPageBase pages.
  CPageBase* Page(int index) const { return static_cast<CPageBase*>(GetPage(index)); }

 protected:
  bool SavePage(int index) override;
  void ShowPageWindow(int index, bool show) override;
  wxString FinishText() const override;
  wxString NextText() const override;
  wxString PreviousText() const override;
  wxString CancelText() const override;
  wxString CancelQuestion() const override;

 private:
  // Not owned: the caller's record, which must outlive the dialog because pages are saved into it
  // as the user moves on.
  tagPIDConfigData* m_pConfig;
};

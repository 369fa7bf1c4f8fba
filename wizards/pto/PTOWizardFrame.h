// The pulse-train wizard's frame: its four pages stepped through by the
// shared frame, and the motion outline editor when the first page is left.
#pragma once
#include "platform/datamodel/wizard/WizardRecords.h"
#include "wizards/common/WizardStepFrame.h"
#include "wizards/pto/PTOPages.h"

class CPTOWizardDlg : public CWizardStepFrame {
 public:
  enum { PAGE_SPEED, PAGE_ADDRESS, PAGE_NAMES, PAGE_END };

  CPTOWizardDlg(wxWindow* parent, tagPTOConfigData* config, const tagGuideInputData* input);
  CPageBase* Page(int index) const { return static_cast<CPageBase*>(GetPage(index)); }

 protected:
  bool SavePage(int index) override;
  bool AfterSavePage(int index) override;
  void ShowPageWindow(int index, bool show) override;
  wxString FinishText() const override;
  wxString NextText() const override;
  wxString PreviousText() const override;
  wxString CancelText() const override;
  wxString CancelQuestion() const override;

 private:
  tagPTOConfigData* m_pConfig;
};

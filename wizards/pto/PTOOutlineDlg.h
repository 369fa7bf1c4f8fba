// The motion outline editor: the envelope's steps one at a time, checked
// against the motor limits, with the speed profile drawn beside them. It
// edits a copy and writes the steps back only on OK.
#pragma once
#include <wx/dialog.h>

#include "wizards/pto/PTOOutline.h"

class wxButton;
class wxDC;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

// Draws the profile of `lines` on `dc` over a client area of `size`:
// white ground, the axes and the minimum-speed line, the texts, the steps.
void g_fDrawPTOOutline(wxDC& dc, const wxSize& size,
                       const std::vector<tagPTOOutlineLine>& lines, uint32_t minSpeed);

class CPTOOutLineDefDlg : public wxDialog {
 public:
  CPTOOutLineDefDlg(wxWindow* parent, tagPTOConfigData* config);

  // Shows step n (-1: none) in the fields and enables the buttons.
  void ShowStep(int n);
  // The buttons as the user presses them.
  void OnNewStep();
  bool OnUpdateStep();
  void OnDeleteStep();
  void OnLastStep();
  void OnNextStep();
  void OnOK();
  void OnCancel();

  const CPTOOutline& Outline() const { return m_outline; }
  wxTextCtrl* m_speed;     // 9024
  wxTextCtrl* m_distance;  // 9013
  wxTextCtrl* m_total;     // 9014
  wxStaticText* m_step;    // 9016
  wxPanel* m_picture;      // 9006

 private:
  bool Refused(const tagWizardRefusal& refusal);
  bool FieldsValid();
  uint32_t Speed() const;
  uint32_t Distance() const;

  tagPTOConfigData* m_pConfig;
  CPTOOutline m_outline;
};

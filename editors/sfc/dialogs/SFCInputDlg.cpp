/*
 * Builds the element dialog and moves texts between its controls and CSFCInputLogic, which makes
 * the decisions. The constructor lets the logic propose a step and fills the controls from it; Run
 * then either warns and gives up or shows the dialog. OK leads through PressOK, which hands the
 * entered texts to the logic before asking it whether to close. The spin button only writes a
 * number into the step edit, whose own change handler makes a step text of it.
 */
#include "editors/sfc/dialogs/SFCInputDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/common/ButtonTexts.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "editors/sfc/dialogs/SFCEditCtrl.h"
#include "platform/compiler/SFCStringHelper.h"

namespace {
constexpr int IDS_STEPS_USED_UP = 62690;
constexpr int IDS_MODIFY_ELEMENT = 62691;
constexpr int IDS_ADD_ELEMENT = 62692;
constexpr int IDS_STEP_LABEL = 65970;
constexpr int IDS_DESCRIPTION_LABEL = 65971;
constexpr int kStepLabelId = 1224;
constexpr int kDescriptionLabelId = 1225;
}  // namespace

CSFCInputDlg::CSFCInputDlg(const tagSFCInputContext& context, int kind, int mode, const wxString& step,
                           const wxString& comment, wxWindow* parent)
    : wxDialog(parent, wxID_ANY,
               CResString(mode == CSFCInputLogic::MODE_MODIFY ? IDS_MODIFY_ELEMENT : IDS_ADD_ELEMENT)),
      m_logic(context, kind, mode, step, comment) {
  auto* box = new wxStaticBoxSizer(wxVERTICAL, this);
  auto* fields = new wxFlexGridSizer(2, 6, 6);
  fields->AddGrowableCol(1);
  fields->Add(new wxStaticText(box->GetStaticBox(), kStepLabelId, CResString(IDS_STEP_LABEL)), 0,
              wxALIGN_CENTER_VERTICAL);
  auto* stepRow = new wxBoxSizer(wxHORIZONTAL);
  // The mode of the edit is the element kind here, not the add or modify mode of the dialog.
  m_pStepEdit = new CSFCEditCtrl(box->GetStaticBox(), kStepEditId, kind, context.showSymbols);
  m_pSpin = new wxSpinButton(box->GetStaticBox(), kSpinId, wxDefaultPosition, wxDefaultSize,
                             wxSP_VERTICAL | wxSP_ARROW_KEYS);
  stepRow->Add(m_pStepEdit, 1, wxALIGN_CENTER_VERTICAL);
  stepRow->Add(m_pSpin, 0, wxEXPAND);
  fields->Add(stepRow, 1, wxEXPAND);
  fields->Add(new wxStaticText(box->GetStaticBox(), kDescriptionLabelId, CResString(IDS_DESCRIPTION_LABEL)));
  m_pDescription = new wxTextCtrl(box->GetStaticBox(), kDescriptionId, comment, wxDefaultPosition,
                                  wxSize(240, 70), wxTE_MULTILINE);
  fields->Add(m_pDescription, 1, wxEXPAND);
  box->Add(fields, 1, wxALL | wxEXPAND, 6);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  auto* ok = new wxButton(this, wxID_OK, g_fButtonText(wxID_OK));
  buttons->Add(ok, 0, wxBOTTOM, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, g_fButtonText(wxID_CANCEL)));
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(box, 1, wxALL | wxEXPAND, 8);
  top->Add(buttons, 0, wxTOP | wxRIGHT, 14);
  SetSizerAndFit(top);
  ok->SetDefault();
  SetEscapeId(wxID_CANCEL);
  // The handler does not skip the event, so wxDialog's own closing on wxID_OK does not run and
  // PressOK alone decides whether the dialog ends.
  ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressOK(); });
  m_pSpin->Bind(wxEVT_SPIN, &CSFCInputDlg::OnSpin, this);

  m_bProposed = m_logic.ProposeStep();
  if (m_logic.HasSpin()) {
    int lowest = 0, highest = 0;
    m_logic.GetSpinRange(lowest, highest);
    m_pSpin->SetRange(lowest, highest);
    m_pSpin->SetValue(m_logic.GetSpinPosition());
  } else {
    m_pSpin->Disable();
  }
  // ChangeValue raises no text event, so the opening text is shown as the logic holds it: the
  // empty text of a new reset stays empty instead of turning into "S".
  m_pStepEdit->ChangeValue(m_logic.GetStepText());
  m_pStepEdit->SetMaxLength(kMaxSFCTextLength);
  // A disabled description keeps what it was given, cut to its limit.
  if (!m_logic.HasEditableComment()) {
    m_pDescription->ChangeValue(comment.Left(kSFCDialogBlockNameLimit));
    m_pDescription->Disable();
  }
  m_pStepEdit->SetFocus();
  m_pStepEdit->SelectAll();
}

int CSFCInputDlg::Run() {
  // The proposal was made in the constructor. This dialog has not been shown yet, so the warning
  // belongs to the parent window.
  if (!m_bProposed) {
    g_fMessageBox(CResString(IDS_STEPS_USED_UP), MB_ICONWARNING, GetParent());
    return wxID_CANCEL;
  }
  return g_fUserInteraction().RunModal(*this);
}

void CSFCInputDlg::ReadControls() { m_logic.SetEntered(m_pStepEdit->GetValue(), m_pDescription->GetValue()); }

int CSFCInputDlg::PressOK() {
  ReadControls();
  wxString warning;
  int code = 0;
  switch (m_logic.GetCloseAction(warning)) {
    case CSFCInputLogic::CLOSE_OK: code = wxID_OK; break;
    case CSFCInputLogic::CLOSE_CANCEL: code = wxID_CANCEL; break;
    case CSFCInputLogic::CLOSE_STAY:
      g_fMessageBox(warning, MB_ICONWARNING, this);
      // The logic may hold another text than was typed, S7 for S007 or a symbol name for its
      // address, so the edit is set to what was really checked.
      m_pStepEdit->ChangeValue(m_logic.GetStepText());
      return 0;
  }
  SetReturnCode(code);
  // EndModal is valid only while the dialog runs modally; when PressOK is called without that, the
  // return code set above is the only trace.
  if (IsModal()) EndModal(code);
  return code;
}

// SetValue, unlike ChangeValue, raises the text event that CSFCEditCtrl::OnText waits for:
// position 12 is written as "12" and ends up as "S12".
void CSFCInputDlg::OnSpin(wxSpinEvent& event) {
  // The spin writes the number; the edit turns it into a step text.
  m_pStepEdit->SetValue(wxString::Format("%d", event.GetPosition()));
}

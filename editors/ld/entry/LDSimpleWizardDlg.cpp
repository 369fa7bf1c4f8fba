/*
 * Lets the user pick an element name and a number, joins them to the mnemonic as one instruction
 * line and hands that line over for checking and placing. The constructor fills the name list from
 * the instruction's operand mask, SelectName adapts the number field and spin to the chosen name,
 * and TryAccept builds the line on OK. The text field holds the number that is used; the spin only
 * helps to change it.
 */
#include "editors/ld/entry/LDSimpleWizardDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "editors/ld/entry/InstructionPlacement.h"
#include "editors/ld/entry/MultiBaseSpin.h"
#include "editors/ld/entry/OperandText.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "editors/ld/entry/EntryTexts.h"

namespace {
}  // namespace

CLDSimpleWizardDlg::CLDSimpleWizardDlg(const wxString& mnemonic, int elementKind, CLDDoc* doc,
                                       IInstructionQueryer* queryer, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString()),
      m_strMnemonic(mnemonic),
      m_nKind(elementKind),
      m_doc(doc) {
  m_names = new wxChoice(this, kNameListId);
  m_number = new wxTextCtrl(this, kNumberId, "0");
  m_spin = new CMultiBaseSpin(this, kSpinId, m_number);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_names, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
  row->Add(m_number, 1, wxTOP | wxBOTTOM | wxLEFT | wxALIGN_CENTER_VERTICAL, 4);
  row->Add(m_spin, 0, wxTOP | wxBOTTOM | wxRIGHT | wxEXPAND, 4);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(row, 0, wxEXPAND | wxALL, 8);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);

  if (queryer) {
    std::vector<uint32_t> masks, indexMasks;
    queryer->GetOperandTypes("//INSTRUCTION_DESC/INSTRUCTION/" + mnemonic + "/operand", &masks,
                             &indexMasks);
    // Only the first operand's mask counts here. Without a queryer or an operand the list stays
    // empty, and TryAccept then answers false.
    if (!masks.empty()) m_names->Set(g_fSimpleElementNames(masks[0], elementKind));
  }
  // Called directly because setting a wxChoice selection from code raises no event.
  if (m_names->GetCount() > 0) SelectName(0);
  m_names->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { SelectName(m_names->GetSelection()); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (TryAccept() && IsModal()) EndModal(wxID_OK);
  }, wxID_OK);
}

void CLDSimpleWizardDlg::SelectName(int index) {
  if (index < 0 || index >= static_cast<int>(m_names->GetCount())) return;
  m_names->SetSelection(index);
  const wxString name = m_names->GetString(index);
  if (name == "Dx.y") {
    // This form takes a number with a dot, such as 0.0, which the digits filter would reject, and
    // the spin counts whole numbers only, so both are put out of use.
    m_number->SetValidator(wxDefaultValidator);
    m_number->ChangeValue("0.0");
    m_spin->Hide();
    m_spin->Disable();
  } else {
    m_number->SetValidator(wxTextValidator(wxFILTER_DIGITS));
    m_number->ChangeValue("0");
    m_spin->Show();
    m_spin->Enable();
    int low = 0, high = 0, radix = 10;
    if (IHardwareQueryer* hardware = g_fLDHardwareQueryer();
        hardware && hardware->GetElemRange(name, &low, &high, &radix)) {
      // The base must be set before the range, because SetElemRange converts the limits by it: in
      // base 8 a high limit of 63 is held as 77.
      m_spin->SetBase(radix);
      m_spin->SetElemRange(low, high);
    }
    m_spin->SetValue(0);
  }
  Layout();
}

bool CLDSimpleWizardDlg::TryAccept() {
  const int index = m_names->GetSelection();
  if (index == wxNOT_FOUND || !m_doc) return false;
  // With mnemonic LD, the name M and number 5 give "LD M5", while Dx.y and 3.2 give "LD D3.2".
  const wxString line =
      m_strMnemonic + " " + g_fSimpleElementText(m_names->GetString(index), m_number->GetValue());
  return g_fCheckAndPlace(*m_doc, line, PLACE_AT_CURSOR, -1, IDS_SETTING_ERROR, this);
}

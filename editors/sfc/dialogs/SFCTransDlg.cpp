/*
 * Shows a transition's text in a small multi-line edit and keeps it within kTextLimit characters.
 * The limit is applied when the dialog opens, after each change event and again when the caller
 * reads the text.
 */
#include "editors/sfc/dialogs/SFCTransDlg.h"

#include <wx/button.h>

#include <algorithm>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/common/ButtonTexts.h"
#include "app/common/ResString.h"

namespace {
constexpr int IDS_TRANSITION_CAPTION = 65972;
}

CSFCTransDlg::CSFCTransDlg(const wxString& text, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(IDS_TRANSITION_CAPTION)) {
  m_pEdit = new wxTextCtrl(this, kTextId, wxEmptyString, wxDefaultPosition, wxSize(220, 70),
                           wxTE_MULTILINE);
  m_pEdit->ChangeValue(text.Left(kTextLimit));
  // A multi-line edit has no length limit of its own here: longer text is cut.
  m_pEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
    event.Skip();
    if (m_pEdit->GetValue().length() <= kTextLimit) return;
    const long caret = m_pEdit->GetInsertionPoint();
    // ChangeValue raises no event, so the handler does not call itself. It also moves the caret,
    // which is therefore saved before and put back: with 45 characters and the caret at 45, both
    // end at 40.
    m_pEdit->ChangeValue(m_pEdit->GetValue().Left(kTextLimit));
    m_pEdit->SetInsertionPoint(std::min<long>(caret, kTextLimit));
  });
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  auto* ok = new wxButton(this, wxID_OK, g_fButtonText(wxID_OK));
  buttons->Add(ok, 0, wxBOTTOM, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, g_fButtonText(wxID_CANCEL)));
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(m_pEdit, 1, wxALL | wxEXPAND, 8);
  top->Add(buttons, 0, wxTOP | wxRIGHT, 8);
  SetSizerAndFit(top);
  ok->SetDefault();
  SetEscapeId(wxID_CANCEL);
  m_pEdit->SetFocus();
}

// Cut here as well, because a text set through ChangeValue raises no event and passes the handler
// by.
wxString CSFCTransDlg::GetText() const { return m_pEdit->GetValue().Left(kTextLimit); }

/*
 * Edits one line of text: SetText fills both the stored text and the field, and TryAccept copies
 * the field back when OK is pressed. Until then GetText returns what SetText put in, whatever has
 * been typed.
 */
#include "editors/ld/entry/LDBlockCommDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/common/FocusOnOpen.h"
#include "app/common/ResString.h"
#include "editors/ld/entry/InstructionPlacement.h"

namespace {
constexpr int IDS_EMPTY_BLOCK_COMMENT = 62263;
constexpr int IDS_BLOCK_COMMENT_TITLE = 63258;
}  // namespace

CLDBlockCommDlg::CLDBlockCommDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(IDS_BLOCK_COMMENT_TITLE)) {
  m_field = new wxTextCtrl(this, kTextId, wxString(), wxDefaultPosition, FromDIP(wxSize(320, -1)));
  m_field->SetMaxLength(kMaxLength);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(m_field, 0, wxEXPAND | wxALL, 8);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
  // The event isn't skipped, so the dialog's default OK handling doesn't run and a refused text
  // keeps it open. EndModal is valid only while the dialog runs modally.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (TryAccept() && IsModal()) EndModal(wxID_OK);
  }, wxID_OK);
  g_fFocusOnOpen(*this, m_field);
}

void CLDBlockCommDlg::SetText(const wxString& text) {
  m_strText = text;
  m_field->ChangeValue(m_strText);
}

bool CLDBlockCommDlg::TryAccept() {
  m_strText = m_field->GetValue();
  if (m_strText.empty()) {
    g_fWarnEntry(IDS_EMPTY_BLOCK_COMMENT, this);
    m_field->SetFocus();
    return false;
  }
  return true;
}

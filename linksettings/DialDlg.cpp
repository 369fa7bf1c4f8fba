/*
 * Asks for a phone number, starting from the one handed in, and closes with OK only once the
 * trimmed text passes g_fPhoneNumberRefusal. Until then, and after Cancel, GetPhoneNumber still
 * returns the starting number.
 */
#include "linksettings/DialDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/EndDialog.h"
#include "linksettings/logic/ModemFlow.h"

CDialDlg::CDialDlg(const wxString& number, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(64621)), m_number(number) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, CResString(64622)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_edit = new wxTextCtrl(this, wxID_ANY, number, wxDefaultPosition, wxSize(GetCharWidth() * 28, -1));
  row->Add(m_edit, 1);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(row, 0, wxEXPAND | wxALL, 12);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    const wxString number = g_fTrimPhoneNumber(m_edit->GetValue());
    // A refusal is the string id of the message to show, and 0 means accepted. After a refusal the
    // dialog stays open and m_number is unchanged.
    if (const int refusal = g_fPhoneNumberRefusal(number)) {
      g_fMessageBox(CResString(refusal), MB_ICONWARNING, this);
      m_edit->SetFocus();
      return;
    }
    m_number = number;
    g_fEndDialog(*this, wxID_OK);
  }, wxID_OK);
  CentreOnParent();
}

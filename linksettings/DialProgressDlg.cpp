/*
 * Shows what the modem flow tells it and passes the user's answers back. The flow writes through
 * the IDialProgressView setters, while OK, Cancel and the close box call its OnDialogOK and
 * OnDialogCancel. The window does not hide itself; that is left to the flow. Until SetFlow has
 * been called, those events do nothing.
 */
#include "linksettings/DialProgressDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/common/ResString.h"

CDialProcessDlg::CDialProcessDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, CResString(64621)) {
  // A fixed width with no autoresize keeps the lines from changing size with each message.
  const wxSize line(GetCharWidth() * 44, -1);
  m_message1 = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, line, wxST_NO_AUTORESIZE);
  m_message2 = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, line, wxST_NO_AUTORESIZE);
  m_ok = new wxButton(this, wxID_OK, CResString(63006));
  m_cancel = new wxButton(this, wxID_CANCEL, CResString(63218));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(m_ok, 0, wxRIGHT, 8);
  buttons->Add(m_cancel);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_message1, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 14);
  sizer->Add(m_message2, 0, wxEXPAND | wxALL, 14);
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  // Enter and Escape arrive as these buttons' ids, hidden or not.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { if (m_flow) m_flow->OnDialogOK(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { if (m_flow) m_flow->OnDialogCancel(); }, wxID_CANCEL);
  // The event is not skipped, so the default close handling does not run and the flow decides what
  // happens to the window.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { if (m_flow) m_flow->OnDialogCancel(); });
}

void CDialProcessDlg::SetMessage1(const wxString& text) { m_message1->SetLabel(text); }
void CDialProcessDlg::SetMessage2(const wxString& text) { m_message2->SetLabel(text); }

void CDialProcessDlg::SetOKText(const wxString& text) {
  m_ok->SetLabel(text);
  Fit();
}

// A greyed OK is still shown: with show true and enableOk false, IsOKShown returns true, and
// Cancel takes string 63217 instead of 63218.
void CDialProcessDlg::ShowButtons(bool show, bool enableOk) {
  m_cancel->Show(show);
  m_cancel->SetLabel(CResString(enableOk ? 63218 : 63217));
  m_ok->Enable(enableOk);
  m_ok->Show(show);
  // The window grows or shrinks with its button row.
  Fit();
}

bool CDialProcessDlg::IsOKShown() const { return m_ok->IsShown(); }
bool CDialProcessDlg::IsCancelShown() const { return m_cancel->IsShown(); }
wxString CDialProcessDlg::GetOKText() const { return m_ok->GetLabel(); }

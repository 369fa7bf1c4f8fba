/*
 * Shows six text fields for a controller clock and sends their content, or the computer's local
 * time, to the controller. Both buttons end in Write, which checks the values, writes them and
 * closes the dialog; the typed path first goes through Read. The fields are kept in the order of
 * EnumClockField from CLOCK_YEAR on, and the labels, Show, Read and the focus on a refused field
 * rely on that order.
 */
#include "online/ClockDlg.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/base/MessageBoxTypes.h"
#include "app/common/EndDialog.h"

CSetZRDTimeDlg::CSetZRDTimeDlg(const tagClockValues& values, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(65217)) {
  auto* grid = new wxFlexGridSizer(6, 6, 8);
  for (int i = 0; i < 6; ++i) {
    grid->Add(new wxStaticText(this, wxID_ANY, CResString(65220 + i)), 0, wxALIGN_CENTER_VERTICAL);
    // Index 0 is the year, so it gets the wider box and four characters; the other five take two.
    m_fields[i] = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(GetCharWidth() * (i ? 6 : 9), -1));
    m_fields[i]->SetMaxLength(i ? 2 : 4);
    grid->Add(m_fields[i]);
  }
  auto* setTime = new wxButton(this, wxID_ANY, CResString(65218));
  auto* setComputer = new wxButton(this, wxID_ANY, CResString(65219));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(setTime, 0, wxRIGHT, 8);
  buttons->Add(setComputer, 0, wxRIGHT, 8);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_CANCEL, CResString(64404)));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxALL, 10);
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  SetEscapeId(wxID_CANCEL);
  Show(values);
  setTime->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TrySetTime(); });
  setComputer->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TrySetComputerTime(); });
}

void CSetZRDTimeDlg::Show(const tagClockValues& v) {
  const int values[6] = {v.nYear, v.nMonth, v.nDay, v.nHour, v.nMinute, v.nSecond};
  for (int i = 0; i < 6; ++i) m_fields[i]->ChangeValue(wxString::Format("%d", values[i]));
}

void CSetZRDTimeDlg::SetField(EnumClockField field, const wxString& text) {
  // CLOCK_YEAR is 1, so subtracting it turns a field into its index: CLOCK_DAY (3) gives 2.
  if (field != CLOCK_NONE) m_fields[field - CLOCK_YEAR]->ChangeValue(text);
}

// Stops at the first field that is not a number. Earlier targets are already filled by then, so
// the values may be used only after true.
bool CSetZRDTimeDlg::Read(tagClockValues* v) {
  int* targets[6] = {&v->nYear, &v->nMonth, &v->nDay, &v->nHour, &v->nMinute, &v->nSecond};
  for (int i = 0; i < 6; ++i) {
    long n = 0;
    // This bound only keeps the cast to int lossless; calendar ranges are left to g_fCheckClock in
    // Write.
    if (!m_fields[i]->GetValue().Strip(wxString::both).ToLong(&n) || n < -1000000 || n > 1000000) {
      g_fMessageBox(CResString(63150), MB_ICONWARNING, this);
      m_fields[i]->SetFocus();
      m_fields[i]->SelectAll();
      return false;
    }
    *targets[i] = static_cast<int>(n);
  }
  return true;
}

bool CSetZRDTimeDlg::Write(const tagClockValues& values) {
  const tagClockRefusal refusal = g_fCheckClock(values);
  if (refusal.messageId) {
    g_fMessageBox(CResString(refusal.messageId), MB_ICONWARNING, this);
    // A refusal with a message must also name a field, because CLOCK_NONE would give index -1.
    wxTextCtrl* field = m_fields[refusal.field - CLOCK_YEAR];
    field->SetFocus();
    field->SelectAll();
    return false;
  }
  wxBusyCursor busy;
  // Any result but 1 leaves the dialog open with its values, so the user can try again.
  if (g_fWriteControllerClock(values) != 1) return false;
  g_fEndDialog(*this, wxID_OK);
  return true;
}

bool CSetZRDTimeDlg::TrySetTime() {
  tagClockValues values;
  return Read(&values) && Write(values);
}

bool CSetZRDTimeDlg::TrySetComputerTime() {
  const wxDateTime now = wxDateTime::Now();
  tagClockValues values;
  values.nYear = now.GetYear();
  // wxDateTime counts months from 0, the controller check from 1: January is 0 and becomes 1.
  values.nMonth = now.GetMonth() + 1;
  values.nDay = now.GetDay();
  values.nHour = now.GetHour();
  values.nMinute = now.GetMinute();
  values.nSecond = now.GetSecond();
  // Shown before writing, so that a refusal marks a field holding the value that was refused.
  Show(values);
  return Write(values);
}

/*
 * Sets the COM port and baud of the programming-port link. The constructor builds the controls and
 * preselects what g_fProgramPortStart returns for the record. OnOK hands the port name, the radio
 * index and the check box to CProgramPortSetting, which switches the red status line on and off
 * through a callback. The dialog ends with OK only when Apply succeeds, and *changed records the
 * outcome for the caller.
 */
#include "linksettings/ProgramPortDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/common/ResString.h"
#include "app/common/EndDialog.h"
#include "linksettings/PortCombo.h"
#include "linksettings/logic/ProgramPortSetting.h"

CCommSettingDlg::CCommSettingDlg(tagSerialInfo* record, int* changed, wxWindow* parent,
                                 wxEvtHandler* statusWindow, bool monitoring)
    : wxDialog(parent, wxID_ANY, CResString(64600)),
      m_record(record),
      m_changed(changed),
      m_statusWindow(statusWindow) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* portRow = new wxBoxSizer(wxHORIZONTAL);
  portRow->Add(new wxStaticText(this, wxID_ANY, CResString(64601)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_ports = new CBitmapCombo(this);
  portRow->Add(m_ports, 1);
  sizer->Add(portRow, 0, wxEXPAND | wxALL, 10);
  auto* baudBox = new wxStaticBoxSizer(wxHORIZONTAL, this, CResString(64602));
  // The position here is the index that ChosenRadio returns and nBaudRadio selects, so the order
  // matters: 1 is 19200.
  const char* labels[] = {"9600", "19200", "115200"};
  for (int i = 0; i < 3; ++i) {
    // Only the first button carries wxRB_GROUP, which makes the three exclude one another.
    m_bauds[i] = new wxRadioButton(baudBox->GetStaticBox(), wxID_ANY, labels[i], wxDefaultPosition,
                                   wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    baudBox->Add(m_bauds[i], 0, wxALL, 6);
  }
  sizer->Add(baudBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  m_bothPorts = new wxCheckBox(this, wxID_ANY, CResString(64603));
  m_bothPorts->SetValue(true);
  sizer->Add(m_bothPorts, 0, wxALL, 10);
  // The line keeps its room while empty, so showing it moves nothing.
  m_status = new wxStaticText(this, wxID_ANY, CResString(155), wxDefaultPosition, wxDefaultSize,
                              wxST_NO_AUTORESIZE);
  m_status->SetForegroundColour(wxColour(255, 0, 0));
  sizer->Add(m_status, 0, wxLEFT | wxRIGHT, 10);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  // Emptied only after the fit, which needed the text in place to measure the line.
  m_status->SetLabel("");

  // Refill has to run first, because nPortIndex is a position in the list it returns.
  const tagProgramPortStart start = g_fProgramPortStart(m_ports->Refill(), *record);
  if (start.nPortIndex >= 0) m_ports->SetSelection(start.nPortIndex);
  // wxRadioButton groups always have one set: clear them all when none applies.
  for (int i = 0; i < 3; ++i) m_bauds[i]->SetValue(i == start.nBaudRadio);
  // While monitoring, the dialog can be viewed but not confirmed.
  if (monitoring) FindWindow(wxID_OK)->Disable();
  Bind(wxEVT_BUTTON, &CCommSettingDlg::OnOK, this, wxID_OK);
  CentreOnParent();
}

// Gives -1 when no radio is set, which happens if the starting baud matched none and the user has
// not picked one.
int CCommSettingDlg::ChosenRadio() const {
  for (int i = 0; i < 3; ++i)
    if (m_bauds[i]->GetValue()) return i;
  return -1;
}

void CCommSettingDlg::OnOK(wxCommandEvent&) {
  CProgramPortSetting setting(m_statusWindow, [this](bool shown) {
    m_status->SetLabel(shown ? wxString(CResString(155)) : wxString());
    // Repaints at once instead of waiting for a later paint event, so the line can change while
    // Apply is still running.
    Update();
  });
  if (!setting.Apply(m_ports->ChosenPort(), ChosenRadio(), m_bothPorts->GetValue(), m_record)) {
    *m_changed = 0;
    // The dialog stays open with its entries, so the user can change them and try again.
    return;
  }
  *m_changed = 1;
  g_fEndDialog(*this, wxID_OK);
}

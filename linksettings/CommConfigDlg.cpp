/*
 * Lets the user pick one of two serial protocols and opens the matching settings dialog, either
 * from the button beside each radio or from OK. ShowChoice keeps radios, buttons and note in step
 * with one choice, which m_radio remembers for OK. Each settings dialog edits a copy of its
 * record. Only when it ends with OK and reports a change are the copy and the choice written to
 * the caller's objects, the connection state posted and this dialog closed; otherwise this dialog
 * stays open.
 */
#include "linksettings/CommConfigDlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/common/ResString.h"
#include "app/common/EndDialog.h"
#include "app/common/UserInteraction.h"
#include "linksettings/ModbusDlg.h"
#include "linksettings/ProgramPortDlg.h"
#include "linksettings/logic/CommConfigChoice.h"
#include "linksettings/logic/LinkStatusPost.h"

CCommConfig::CCommConfig(tagSerialInfo* serial, tagModbusSerialInfo* modbus, int* choice, wxWindow* parent,
                         wxEvtHandler* statusWindow, bool monitoring, bool programPortOnPort0)
    : wxDialog(parent, wxID_ANY, CResString(64604)),
      m_serial(serial),
      m_modbus(modbus),
      m_choice(choice),
      m_statusWindow(statusWindow),
      m_monitoring(monitoring),
      m_programPortOnPort0(programPortOnPort0) {
  auto* grid = new wxFlexGridSizer(2, 8, 16);
  m_programPort = new wxRadioButton(this, wxID_ANY, CResString(64605), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_programPortButton = new wxButton(this, wxID_ANY, CResString(64607));
  m_modbusRadio = new wxRadioButton(this, wxID_ANY, CResString(64606));
  m_modbusButton = new wxButton(this, wxID_ANY, CResString(64608));
  grid->Add(m_programPort, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_programPortButton, 0, wxEXPAND);
  grid->Add(m_modbusRadio, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_modbusButton, 0, wxEXPAND);
  m_note = new wxStaticText(this, wxID_ANY, "");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxALL, 12);
  sizer->Add(m_note, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  // Any stored choice other than 1 shows as the programming port. This runs before SetSizerAndFit
  // so that the wrapped note counts in the fitted size.
  ShowChoice(*choice == 1 ? 1 : 0);
  SetSizerAndFit(sizer);

  m_programPort->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ShowChoice(0); });
  m_modbusRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ShowChoice(1); });
  m_programPortButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnProgramPortSetting(); });
  m_modbusButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnModbusSetting(); });
  // The event is not skipped, so wxDialog's own OK handling does not close the window; only a
  // successful setting does.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_radio == 1 ? OnModbusSetting() : OnProgramPortSetting(); },
       wxID_OK);
  CentreOnParent();
}

void CCommConfig::ShowChoice(int choice) {
  const tagCommConfigView view = g_fCommConfigView(choice, m_programPortOnPort0);
  m_radio = view.bModbusChosen ? 1 : 0;
  m_programPort->SetValue(!view.bModbusChosen);
  m_modbusRadio->SetValue(view.bModbusChosen);
  m_programPort->Enable(view.bProgramPortRadioEnabled);
  m_programPortButton->Enable(view.bProgramPortButtonEnabled);
  m_modbusButton->Enable(view.bModbusButtonEnabled);
  m_note->SetLabel(CResString(view.nNoteId));
  // Wrap puts line breaks into the current label, so it has to follow each SetLabel.
  m_note->Wrap(GetCharWidth() * 50);
  Layout();
}

void CCommConfig::OnProgramPortSetting() {
  tagSerialInfo copy = *m_serial;
  int changed = 0;
  CCommSettingDlg dialog(&copy, &changed, this, m_statusWindow, m_monitoring);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK || changed != 1) return;
  *m_choice = 0;
  *m_serial = copy;
  // The dialog closes whether or not this open succeeds; the posted state tells the main window
  // which it was.
  g_fOpenSetProgramPort(*m_serial, m_statusWindow);
  g_fEndDialog(*this, wxID_OK);
}

void CCommConfig::OnModbusSetting() {
  tagModbusSerialInfo copy = *m_modbus;
  int changed = 0;
  CCommModbusConfig dialog(&copy, &changed, this, m_monitoring, m_programPortOnPort0);
  // The Modbus dialog also ends with OK after a failed port test, so the return code alone is not
  // enough: changed is then 0.
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK || changed != 1) return;
  *m_choice = 1;
  *m_modbus = copy;
  // The port test closes the port again after a success, so the state to post is unconnected.
  g_fPostConnectState(m_statusWindow, false);
  g_fEndDialog(*this, wxID_OK);
}

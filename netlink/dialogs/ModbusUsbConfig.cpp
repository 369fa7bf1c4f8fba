/*
 * Lists the USB device paths found when the dialog opens and hands back the chosen one. The
 * constructor fills m_paths and the choice control in the same order, so the row selected at OK
 * indexes m_paths directly. OnOk ends the dialog itself in both outcomes and writes m_strDevice
 * only when a device was chosen.
 */
#include "netlink/dialogs/ModbusUsbConfig.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/EndDialog.h"
#include "platform/link/UsbTransport.h"

ModbusUsbConfig::ModbusUsbConfig(wxWindow* parent, bool monitoring)
    : wxDialog(parent, wxID_ANY, CResString(65410)) {
  m_devices = new wxChoice(this, kDeviceList);
  for (const wxString& path : g_fListUsbDevices()) {
    m_paths.push_back(path);
    m_devices->Append(path);
  }
  // With no device the control stays without a selection, and OnOk then gets wxNOT_FOUND.
  if (!m_paths.empty()) m_devices->SetSelection(0);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, CResString(65411)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  row->Add(m_devices, 1, wxEXPAND);
  auto* buttons = new wxStdDialogButtonSizer;
  auto* ok = new wxButton(this, wxID_OK, CResString(64400));
  buttons->AddButton(ok);
  buttons->AddButton(new wxButton(this, wxID_CANCEL, CResString(64401)));
  buttons->Realize();
  ok->Enable(!monitoring);
  ok->Bind(wxEVT_BUTTON, &ModbusUsbConfig::OnOk, this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(row, 0, wxEXPAND | wxALL, 12);
  column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(column);
  SetMinSize(wxSize(420, -1));
  Fit();
}

void ModbusUsbConfig::OnOk(wxCommandEvent&) {
  const int selected = m_devices->GetSelection();
  // wxNOT_FOUND is -1, so it has to be ruled out before the value serves as an index.
  if (selected == wxNOT_FOUND || selected >= static_cast<int>(m_paths.size())) {
    g_fMessageBox(CResString(65412), MB_ICONWARNING, this);
    g_fEndDialog(*this, wxID_CANCEL);
    return;
  }
  m_strDevice = m_paths[selected];
  g_fEndDialog(*this, wxID_OK);
}

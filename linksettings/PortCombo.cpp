/*
 * Keeps the drop-down entries and m_ports in the same order, so that a selection index is valid
 * for both. Refill reads the ports again and restores the choice by name, because positions may
 * shift.
 */
#include "linksettings/PortCombo.h"

#include "app/common/IconBundle.h"
#include "platform/link/Communicater.h"

CBitmapCombo::CBitmapCombo(wxWindow* parent)
    : wxBitmapComboBox(parent, wxID_ANY, "", wxDefaultPosition, wxSize(parent->GetCharWidth() * 36, -1), 0,
                       nullptr, wxCB_READONLY) {
  Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& e) {
    Refill();
    e.Skip();
  });
}

const std::vector<wxString>& CBitmapCombo::Refill() {
  // Read before m_ports is overwritten and the selection cleared. If the list was COM3, COM4 with
  // COM4 chosen and COM3 disappears, COM4 is selected again at index 0.
  const wxString chosen = ChosenPort();
  CCommunicater::GetCommPort(m_ports);
  Clear();
  const wxBitmapBundle picture = g_fIconBundle("serial-port");
  for (const wxString& port : m_ports) Append(port, picture);
  for (std::size_t i = 0; i < m_ports.size(); ++i)
    if (m_ports[i] == chosen) SetSelection(static_cast<int>(i));
  return m_ports;
}

wxString CBitmapCombo::ChosenPort() const {
  const int i = GetSelection();
  return i >= 0 && i < static_cast<int>(m_ports.size()) ? m_ports[i] : wxString();
}

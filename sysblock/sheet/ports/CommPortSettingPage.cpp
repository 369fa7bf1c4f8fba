/*
 * Builds a group of protocol radios and settings buttons for each shown port and keeps them in
 * step with the page logic. A click on a radio goes through Pick to the logic, and ShowValues then
 * redraws the ports from it, so the enabled state of the controls is decided in one place. A
 * settings button opens a modal dialog on the protocol block that the logic hands out, and the
 * dialog writes into that block itself. The page keeps no values of its own besides the control
 * pointers.
 */
#include "sysblock/sheet/ports/CommPortSettingPage.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "sysblock/sheet/ports/FreePortDlg.h"
#include "sysblock/sheet/ports/ModbusDlg.h"
#include "sysblock/sheet/ports/VostbusDlg.h"

namespace {
// These tables are indexed by port first and must keep the order of kRadioIds and kButtonIds,
// because the same indexes go on to the logic.
constexpr int kGroupTexts[3] = {65100, 65101, 65102};
constexpr int kRadioTexts[3][4] = {{65103, 65104, 65105, 65106}, {65107, 65104, 65108, 65106}, {65107, 65104, 65108, 65106}};
// Port 2's bus button carries the bus's other name.
constexpr int kButtonTexts[3][3] = {{65109, 65110, 65111}, {65109, 65110, 65111}, {65109, 65110, 65112}};
}  // namespace

CCommPortSettingPage::CCommPortSettingPage(wxWindow* parent, CCommPortLogic& logic)
    : CSysBlockPageWindow(parent), m_logic(logic) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (int port = 0; port < CCommPortLogic::kShownPorts; ++port) {
    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, CResString(kGroupTexts[port]));
    wxWindow* box = group->GetStaticBox();
    // A port may show no protocol chosen (no such port, an unknown code), which
    // a radio group cannot: a hidden first radio stands for "none".
    m_none[port] = new wxRadioButton(box, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    // Hidden, it still belongs to the group that its wxRB_GROUP style starts, so setting it clears
    // the four visible radios that follow.
    m_none[port]->Hide();
    // Two columns: protocols 0 and 1 form the upper row, 2 and 3 the lower one.
    auto* radios = new wxGridSizer(2, 4, 24);
    for (int protocol = 0; protocol < 4; ++protocol) {
      auto* radio = new wxRadioButton(box, kRadioIds[port][protocol], CResString(kRadioTexts[port][protocol]));
      // The port and protocol are captured by value, as the loop variables are gone when the click
      // arrives.
      radio->Bind(wxEVT_RADIOBUTTON, [this, port, protocol](wxCommandEvent&) { Pick(port, protocol); });
      m_radios[port][protocol] = radio;
      radios->Add(radio);
    }
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    for (int button = 0; button < 3; ++button) {
      auto* settings = new wxButton(box, kButtonIds[port][button], CResString(kButtonTexts[port][button]));
      settings->Bind(wxEVT_BUTTON, [this, port, button](wxCommandEvent&) { OpenSettings(port, button); });
      m_buttons[port][button] = settings;
      buttons->Add(settings, 0, wxEXPAND | wxBOTTOM, 4);
    }
    group->Add(radios, 1, wxALIGN_CENTER_VERTICAL | wxALL, 8);
    group->Add(buttons, 0, wxALL, 8);
    column->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
  }
  column->AddSpacer(12);
  SetSizer(column);
}

void CCommPortSettingPage::ShowValues() {
  for (int port = 0; port < CCommPortLogic::kShownPorts; ++port) {
    // A negative selection means that no protocol is chosen and picks the hidden radio. Otherwise
    // it is an index into the port's four radios, so it must stay within 0 to 3.
    const int selection = m_logic.Selection(port);
    (selection >= 0 ? m_radios[port][selection] : m_none[port])->SetValue(true);
    for (int protocol = 0; protocol < 4; ++protocol) m_radios[port][protocol]->Enable(m_logic.RadioEnabled(port, protocol));
    for (int button = 0; button < 3; ++button) m_buttons[port][button]->Enable(m_logic.ButtonEnabled(port, button));
  }
}

void CCommPortSettingPage::Pick(int port, int protocol) {
  m_logic.Select(port, protocol);
  // A choice can change which buttons apply, so the state is read back from the logic. Setting a
  // radio from code sends no event, so this does not lead back into Pick.
  ShowValues();
}

void CCommPortSettingPage::OpenSettings(int port, int button) {
  // OpenSettings is public and can be called without a click, so a disabled button's dialog is
  // refused here as well.
  if (!m_logic.ButtonEnabled(port, button)) return;
  const tagModCharacter& caps = m_logic.Caps();
  // The free-port and Modbus dialogs take this mode with the capabilities; the bus dialog takes
  // the port number itself.
  const int mode = CCommPortLogic::DialogMode(port);
  switch (button) {
    case PORT_BUTTON_FREE: {
      CFreePortDlg dialog(nullptr, caps, mode, m_logic.Block(port, PORT_PROTOCOL_FREE));
      // The dialog's result is not needed: its OK handler has already written the block by the
      // time RunModal returns.
      g_fUserInteraction().RunModal(dialog);
      break;
    }
    case PORT_BUTTON_MODBUS: {
      CModbusDlg dialog(nullptr, caps, mode, m_logic.Block(port, PORT_PROTOCOL_MODBUS));
      g_fUserInteraction().RunModal(dialog);
      break;
    }
    default: {
      CVostbusDlg dialog(m_logic.Block(port, PORT_PROTOCOL_BUS), port, nullptr);
      g_fUserInteraction().RunModal(dialog);
      break;
    }
  }
}

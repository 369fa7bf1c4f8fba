/*
 * Builds two dialogs that hold back their edits until OK. The first chooses one of three protocols
 * through a settings object, whose copy is also what the nested free-port and Modbus dialogs work
 * on; its OK handler applies that object to the module. The second edits two numbers and tries
 * them on a local copy of the module, which replaces the real one only if the check passes.
 */
#include "sysblock/sheet/commmodules/ModuleDialogs.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "sysblock/sheet/ports/FreePortDlg.h"
#include "sysblock/sheet/ports/ModbusDlg.h"
#include "sysblock/sheet/ports/ProtocolDialogParts.h"

namespace {
constexpr int k485Caption = 65741;
constexpr int kProtocolTexts[3] = {65742, 65743, 65744};
constexpr int kFreePortSettingsText = 65745;
constexpr int kModbusSettingsText = 65746;
constexpr int kProfibusCaption = 65747;
constexpr int kModuleIdLabel = 65748;
constexpr int kBFMStartLabel = 65749;
// The free-port and Modbus dialogs' mode for the 485 module.
constexpr int k485DialogMode = 2;

}  // namespace

// `caps` is kept by reference and handed on to the nested dialogs, so it must outlive this dialog.
CComm485Dlg::CComm485Dlg(wxWindow* parent, const tagModCharacter& caps, CCommSerial& module)
    : wxDialog(parent, wxID_ANY, CResString(k485Caption)), m_caps(caps), m_settings(module) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(2, 12, 24);
  // An unknown protocol code shows no radio chosen: a hidden first radio stands for it.
  m_hidden = new wxRadioButton(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_hidden->Hide();
  const int ids[3] = {kNone, kFreePort, kModbus};
  // The loop index is at once the position in `ids`, in the caption table and in m_radios, and the
  // value given to Select. The order of all of these has to stay the same.
  for (int i = 0; i < 3; ++i) {
    m_radios[i] = new wxRadioButton(this, ids[i], CResString(kProtocolTexts[i]));
    m_radios[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
      m_settings.Select(i);
      ShowSelection();
    });
  }
  m_freePortButton = new wxButton(this, kFreePortSettings, CResString(kFreePortSettingsText));
  m_modbusButton = new wxButton(this, kModbusSettings, CResString(kModbusSettingsText));
  grid->Add(m_radios[0], 0, wxALIGN_CENTER_VERTICAL);
  // The first protocol has no settings button. This empty cell fills its second column; without it
  // the free-port radio would move up beside the first radio and every later cell would shift.
  grid->AddSpacer(0);
  grid->Add(m_radios[1], 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_freePortButton, 0, wxEXPAND);
  grid->Add(m_radios[2], 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_modbusButton, 0, wxEXPAND);
  column->Add(grid, 0, wxALL, 16);
  column->Add(g_fOkCancelRow(*this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(column);

  m_freePortButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    CFreePortDlg dialog(this, m_caps, k485DialogMode, m_settings.Copy().m_freePort);
    g_fUserInteraction().RunModal(dialog);
  });
  m_modbusButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    CModbusDlg dialog(this, m_caps, k485DialogMode, m_settings.Copy().m_modbus);
    g_fUserInteraction().RunModal(dialog);
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_settings.Apply();
    // There is no check in this dialog, so it always reports that nothing was refused.
    g_fEndUnlessRefused(*this, std::nullopt);
  }, wxID_OK);
  ShowSelection();
}

void CComm485Dlg::ShowSelection() {
  // A negative selection stands for an unknown code and must not be used as an index, hence the
  // hidden radio. The buttons follow the same settings object, so this runs after each choice.
  const int selection = m_settings.Selection();
  (selection >= 0 ? m_radios[selection] : m_hidden)->SetValue(true);
  m_freePortButton->Enable(m_settings.FreePortButtonEnabled());
  m_modbusButton->Enable(m_settings.ModbusButtonEnabled());
}

// The module is held by reference until OK writes to it, so it must outlive the dialog.
CProfiBusComm::CProfiBusComm(wxWindow* parent, CCommProfibus& module, int lowestD, int highestD)
    : wxDialog(parent, wxID_ANY, CResString(kProfibusCaption)), m_module(module), m_lowestD(lowestD),
      m_highestD(highestD) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(2, 10, 12);
  m_id = g_fRangeField(this, kProfibusIdEditId, 0, kProfibusHighestId);
  m_bfmStart = g_fRangeField(this, kProfibusBFMEditId, 0, 65535);
  g_fShowFieldNumber(m_id, FieldNumber(module.m_nModalId));
  g_fShowFieldNumber(m_bfmStart, FieldNumber(module.m_nBFMStart));
  grid->Add(new wxStaticText(this, wxID_ANY, CResString(kModuleIdLabel)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_id);
  grid->Add(new wxStaticText(this, wxID_ANY, CResString(kBFMStartLabel)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_bfmStart);
  column->Add(grid, 0, wxALL, 16);
  column->Add(g_fOkCancelRow(*this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(column);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    const FieldNumber id = g_fFieldNumber(m_id);
    const FieldNumber start = g_fFieldNumber(m_bfmStart);
    // Text that is no number is refused like a number out of range.
    CCommProfibus trial = m_module;
    // Both fields start at 0, so -1 cannot be mistaken for an entered number. An unreadable id
    // with a start of 100 is passed on as -1 and 100.
    const PageCheck refusal = g_fApplyProfibusSettings(trial, id ? static_cast<long>(*id) : -1,
                                                       start ? static_cast<long>(*start) : -1, m_lowestD, m_highestD);
    // Assigning the whole trial at once means that a refusal leaves both of the module's values as
    // they were, even if one of them was acceptable.
    if (!refusal) m_module = trial;
    g_fEndUnlessRefused(*this, refusal);
  }, wxID_OK);
}

/*
 * Edits three integers owned by the caller: a transmission type, an inhibit time and an event
 * timer. The logic object receives their values at construction and decides which type is chosen
 * and which fields are enabled; each click on a type goes to it, and ShowState brings the controls
 * in line. OnOK passes the field values to the logic's check and copies the results through the
 * caller's pointers only after it succeeds.
 */
#include "sysblock/sheet/commmodules/PdoDlg.h"

#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>

#include "app/common/CommonRoutines.h"
#include "app/common/EndDialog.h"
#include "app/common/ResString.h"
#include "platform/base/MessageBoxTypes.h"
#include "sysblock/logic/PageRefusalText.h"

namespace {
constexpr int kPdoDlgTitle = 65802;
constexpr int kPdoTypeGroup = 65811;
constexpr int kPdoTypeTexts[4] = {65812, 65813, 65814, 65815};
constexpr int kPdoTypeIds[4] = {1145, 1444, 1445, 1256};
constexpr int kPdoCycleText = 65816;
constexpr int kPdoPropertiesGroup = 65817;
constexpr int kPdoInhibitText = 65818;
constexpr int kPdoInhibitUnit = 65819;
constexpr int kPdoEventText = 65820;
constexpr int kPdoEventUnit = 65821;
constexpr int kPdoCycleLabelId = 1449;
}  // namespace

// All three pointers are read here and written in OnOK, so they must not be null and their targets
// must outlive the dialog.
CCanOpenPDODlg::CCanOpenPDODlg(wxWindow* parent, int* transType, int* inhibitTime, int* eventTimer, int accessMask)
    : wxDialog(parent, wxID_ANY, CResString(kPdoDlgTitle)),
      m_logic(*transType, *inhibitTime, *eventTimer, accessMask),
      m_transType(transType),
      m_inhibitTime(inhibitTime),
      m_eventTimer(eventTimer) {
  auto* types = new wxStaticBoxSizer(wxVERTICAL, this, CResString(kPdoTypeGroup));
  // Only the first radio carries wxRB_GROUP; the other three and the hidden one created after them
  // join its group.
  for (int i = 0; i < 4; ++i) {
    m_radios[i] = new wxRadioButton(types->GetStaticBox(), kPdoTypeIds[i], CResString(kPdoTypeTexts[i]),
                                    wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    m_radios[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
      m_logic.Choose(i);
      ShowState();
    });
  }
  // A hidden member of the group: chosen, it shows no type chosen, as for a
  // stored type the dialog does not offer.
  m_noType = new wxRadioButton(types->GetStaticBox(), wxID_ANY, wxString());
  m_noType->Hide();
  // The count may show a stored type outside 1..240 until one is chosen;
  // OK checks the range.
  m_count = new wxSpinCtrl(types->GetStaticBox(), kPdoCountSpinId, wxEmptyString, wxDefaultPosition,
                           wxDefaultSize, wxSP_ARROW_KEYS, 0, 255, m_logic.Count());
  m_countLabel = new wxStaticText(types->GetStaticBox(), kPdoCycleLabelId, CResString(kPdoCycleText));
  for (int i = 0; i < 4; ++i) {
    types->Add(m_radios[i], 0, wxALL, 4);
    // The sizer places items in the order they are added, so the count goes in right after the
    // second radio, the type it belongs to, indented beneath it.
    if (i == 1) {
      auto* count = new wxBoxSizer(wxHORIZONTAL);
      count->Add(m_count, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 24);
      count->Add(m_countLabel, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 6);
      types->Add(count, 0, wxBOTTOM, 4);
    }
  }
  auto* properties = new wxStaticBoxSizer(wxVERTICAL, this, CResString(kPdoPropertiesGroup));
  auto* fields = new wxFlexGridSizer(3, 4, 6);
  wxWindow* box = properties->GetStaticBox();
  m_inhibit = new wxSpinCtrl(box, kPdoInhibitSpinId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxSP_ARROW_KEYS, 0, 65535, m_logic.InhibitTime());
  m_event = new wxSpinCtrl(box, kPdoEventSpinId, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                           0, 65535, m_logic.EventTimer());
  fields->Add(new wxStaticText(box, wxID_ANY, CResString(kPdoInhibitText)), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(m_inhibit);
  fields->Add(new wxStaticText(box, wxID_ANY, CResString(kPdoInhibitUnit)), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(new wxStaticText(box, wxID_ANY, CResString(kPdoEventText)), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(m_event);
  fields->Add(new wxStaticText(box, wxID_ANY, CResString(kPdoEventUnit)), 0, wxALIGN_CENTER_VERTICAL);
  properties->Add(fields, 0, wxALL, 6);

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(types, 0, wxEXPAND | wxALL, 10);
  top->Add(properties, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
  // This handler does not skip the event, so it takes the place of wxDialog's own OK handling,
  // which would close the dialog without the check in OnOK.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  ShowState();
}

// Runs once at the end of construction and after every choice. Setting a radio from code sends no
// event, so it does not lead back into Choose.
void CCanOpenPDODlg::ShowState() {
  if (m_logic.Choice() == CPdoDialogLogic::kNoType) m_noType->SetValue(true);
  for (int i = 0; i < 4; ++i) {
    if (m_logic.Choice() == i) m_radios[i]->SetValue(true);
    m_radios[i]->Enable(m_logic.TypesEnabled());
  }
  m_count->Enable(m_logic.CountEnabled());
  m_countLabel->Enable(m_logic.CountEnabled());
  m_inhibit->Enable(m_logic.InhibitEnabled());
  // A disabled field is set to 0, and that 0 is what OnOK reads. The old number is not kept: with
  // 50 entered, choosing a type that disables the field and then one that enables it again leaves
  // 0.
  if (!m_logic.InhibitEnabled()) m_inhibit->SetValue(0);
  m_event->Enable(m_logic.EventEnabled());
  // The event timer is cleared in the same way, independently of the inhibit time.
  if (!m_logic.EventEnabled()) m_event->SetValue(0);
}

void CCanOpenPDODlg::OnOK() {
  // A set result means refusal. The return below comes before any write, so the caller's three
  // values change together or not at all.
  if (const PageCheck refusal = m_logic.Accept(m_count->GetValue(), m_inhibit->GetValue(), m_event->GetValue())) {
    g_fMessageBox(g_fPageRefusalText(*refusal), MB_ICONWARNING, this);
    // The focus moves after the message box has closed, to the control whose window id the refusal
    // names; if there is no such control, it stays put.
    if (wxWindow* field = FindWindow(refusal->focusId)) field->SetFocus();
    return;
  }
  *m_transType = m_logic.TransType();
  *m_inhibitTime = m_logic.InhibitTime();
  *m_eventTimer = m_logic.EventTimer();
  // The dialog ends only after the writes above, so a caller that sees wxID_OK finds the new
  // values in place.
  g_fEndDialog(*this, wxID_OK);
}

/*
 * Builds a dialog from a layout description and serves as the go-between for its controls and the
 * logic object. Text fields, their labels and the choice lists are stored in maps under their
 * control ids, the same ids the logic uses for texts, selections and enabled states. Each user
 * action follows one path: TakeTexts hands all field texts to the logic, the logic acts, and
 * ShowAll writes its state back to the controls. Taking the texts must come first, because ShowAll
 * overwrites any field that differs from the logic.
 */
#include "sysblock/sheet/modules/ModuleDialog.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/common/CommonRoutines.h"
#include "app/common/IconBundle.h"
#include "app/common/ResString.h"
#include "platform/base/MessageBoxTypes.h"
#include "sysblock/logic/PageRefusalText.h"
#include "sysblock/logic/modules/ModuleTexts.h"

namespace {
constexpr int kLastChannelTip = 62885;
constexpr int kNextChannelTip = 62886;
}  // namespace

// The logic is held by reference and used by every handler, so it must outlive the dialog.
CModuleDialog::CModuleDialog(wxWindow* parent, CModuleDialogLogic& logic)
    : wxDialog(parent, wxID_ANY, logic.Title()), m_logic(logic) {
  const tagModuleDialogLayout& layout = m_logic.Layout();
  auto* column = new wxBoxSizer(wxVERTICAL);

  auto* module = new wxStaticBoxSizer(wxVERTICAL, this, CResString(kTextModuleGroup));
  wxSizer* moduleGrid = BuildFields(module->GetStaticBox(), layout.moduleFields);
  // A list id of 0 means that the module has no such list.
  if (layout.speedListId) BuildChoice(module->GetStaticBox(), moduleGrid, layout.speedListId, layout.speedLabelId);
  module->Add(moduleGrid, 0, wxALL, 4);
  column->Add(module, 0, wxEXPAND | wxALL, 8);

  auto* groups = new wxBoxSizer(wxHORIZONTAL);
  for (int g = 0; g < static_cast<int>(layout.groups.size()); ++g) BuildGroup(groups, g);
  column->Add(groups, 1, wxEXPAND | wxLEFT | wxRIGHT, 4);

  wxStdDialogButtonSizer* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
  column->Add(buttons, 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(column);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (!TryAccept()) return;
    // EndModal is valid only for a dialog shown modally. Otherwise just the return code is set and
    // the window stays open.
    if (IsModal())
      EndModal(wxID_OK);
    else
      SetReturnCode(wxID_OK);
  }, wxID_OK);

  // The controls exist by now, so ShowAll can fill them with what Init prepared. List entries and
  // changed captions arrive only then, after the first fit, which is why the dialog is laid out
  // and fitted again.
  const PageCheck failure = m_logic.Init();
  ShowAll();
  Layout();
  Fit();
  if (failure) ShowRefusal(*failure);
}

wxSizer* CModuleDialog::BuildFields(wxWindow* parent, const std::vector<tagModuleDialogField>& fields) {
  auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 4)));
  for (const tagModuleDialogField& field : fields) {
    auto* label = new wxStaticText(parent, wxID_ANY, CResString(field.labelId));
    auto* text = new wxTextCtrl(parent, field.id);
    text->SetMaxLength(field.maxLength);
    // The width is measured from a sample of a sign and six digits, then enlarged by the control's
    // own borders. It is independent of the length limit set above.
    text->SetInitialSize(text->GetSizeFromTextSize(text->GetTextExtent("-000000").x));
    grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(text, 0);
    m_fields[field.id] = text;
    m_fieldLabels[field.id] = label;
  }
  return grid;
}

wxChoice* CModuleDialog::BuildChoice(wxWindow* parent, wxSizer* grid, int id, int labelId) {
  grid->Add(new wxStaticText(parent, wxID_ANY, CResString(labelId)), 0, wxALIGN_CENTER_VERTICAL);
  auto* choice = new wxChoice(parent, id);
  grid->Add(choice, 0, wxEXPAND);
  m_choices[id] = choice;
  // The list starts empty and gets its entries from ShowAll. A selection may change other fields,
  // so the typed texts are handed over before Select and everything is redrawn after it.
  choice->Bind(wxEVT_CHOICE, [this, id, choice](wxCommandEvent&) {
    TakeTexts();
    m_logic.Select(id, choice->GetSelection());
    ShowAll();
  });
  return choice;
}

void CModuleDialog::BuildGroup(wxSizer* row, int group) {
  const tagChannelGroupLayout& layout = m_logic.Layout().groups[group];
  auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, CResString(layout.titleId));
  wxWindow* box = frame->GetStaticBox();

  auto* navigation = new wxBoxSizer(wxHORIZONTAL);
  auto* prev = new wxBitmapButton(box, layout.prevId, g_fIconBundle("channel-previous"));
  // Sized for the channel's name with room for two more digits.
  auto* label = new wxStaticText(box, layout.labelId, m_logic.ChannelLabel(group) + "00", wxDefaultPosition,
                                 wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  auto* next = new wxBitmapButton(box, layout.nextId, g_fIconBundle("channel-next"));
  prev->SetToolTip(CResString(kLastChannelTip));
  next->SetToolTip(CResString(kNextChannelTip));
  navigation->Add(prev, 0);
  navigation->Add(label, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 8);
  navigation->Add(next, 0);
  frame->Add(navigation, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);
  // Each button passes itself and its opposite, so that Step can move the focus when the pressed
  // one becomes disabled.
  prev->Bind(wxEVT_BUTTON, [this, group, prev, next](wxCommandEvent&) { Step(group, -1, prev, next); });
  next->Bind(wxEVT_BUTTON, [this, group, prev, next](wxCommandEvent&) { Step(group, +1, next, prev); });

  auto* fields = new wxFlexGridSizer(2, FromDIP(wxSize(8, 4)));
  // The mode list is optional and has its own grid above the fields; an id of 0 leaves that grid
  // empty.
  if (layout.modeListId) BuildChoice(box, fields, layout.modeListId, kTextMode);
  wxSizer* rest = BuildFields(box, layout.fields);
  frame->Add(fields, 0, wxLEFT | wxRIGHT | wxTOP, 4);
  frame->Add(rest, 0, wxALL, 4);
  row->Add(frame, 1, wxEXPAND | wxALL, 4);
}

void CModuleDialog::TakeTexts() {
  for (const auto& [id, field] : m_fields) m_logic.SetText(id, field->GetValue());
}

void CModuleDialog::ShowAll() {
  for (const auto& [id, field] : m_fields) {
    // Writing only on a difference keeps the caret and selection of an unchanged field.
    // ChangeValue, unlike SetValue, sends no text event.
    if (field->GetValue() != m_logic.Text(id)) field->ChangeValue(m_logic.Text(id));
    field->Enable(m_logic.IsEnabled(id));
    const wxString caption = m_logic.LabelOverride(id);
    // An empty override leaves the caption as it is.
    if (!caption.empty()) m_fieldLabels[id]->SetLabel(caption);
  }
  for (const auto& [id, choice] : m_choices) {
    const wxArrayString& entries = m_logic.Choices(id);
    // Set replaces the entries and drops the selection, so it runs only when the lists differ, and
    // the selection is restored after it.
    if (choice->GetStrings() != entries) choice->Set(entries);
    choice->SetSelection(m_logic.Selection(id));
    choice->Enable(m_logic.IsEnabled(id));
  }
  const auto& groups = m_logic.Layout().groups;
  for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
    // The channel labels and step buttons are not in the maps, so they are looked up by window id.
    if (wxWindow* label = FindWindow(groups[g].labelId)) {
      label->SetLabel(m_logic.ChannelLabel(g));
      label->Enable(m_logic.IsEnabled(groups[g].labelId));
    }
    if (wxWindow* prev = FindWindow(groups[g].prevId)) prev->Enable(m_logic.CanStep(g, -1));
    if (wxWindow* next = FindWindow(groups[g].nextId)) next->Enable(m_logic.CanStep(g, +1));
  }
}

void CModuleDialog::Step(int group, int direction, wxWindow* pressed, wxWindow* other) {
  PageCheck refusal;
  {
    // The inner block ends the busy cursor before a message can appear. The pause blocks the
    // window for the number of milliseconds the logic asks for.
    wxBusyCursor wait;
    if (m_logic.ChannelPauseMs() > 0) wxMilliSleep(m_logic.ChannelPauseMs());
    // The fields still show the channel being left, so their texts must reach the logic before it
    // steps; ShowAll then replaces them.
    TakeTexts();
    refusal = m_logic.Step(group, direction);
    ShowAll();
  }
  if (refusal) return ShowRefusal(*refusal);
  // ShowAll may have disabled the pressed button, for example Next when CanStep(g, +1) has turned
  // false. The focus then goes to Previous, unless that is disabled too.
  if (!pressed->IsEnabled() && other->IsEnabled()) other->SetFocus();
}

bool CModuleDialog::TryAccept() {
  TakeTexts();
  const PageCheck refusal = m_logic.Ok();
  // The controls are refreshed on refusal as well, and before ShowRefusal, so that its focus and
  // text selection come last.
  ShowAll();
  if (!refusal) return true;
  ShowRefusal(*refusal);
  return false;
}

void CModuleDialog::ShowRefusal(const tagPageRefusal& refusal) {
  // An id of 0 names no control. An id that is not a text field, such as a list's, brings up the
  // message without moving the focus.
  if (refusal.focusId)
    if (auto it = m_fields.find(refusal.focusId); it != m_fields.end()) {
      it->second->SetFocus();
      // With the whole text selected, the next typed character replaces the refused entry.
      it->second->SelectAll();
    }
  g_fMessageBox(g_fPageRefusalText(refusal), MB_ICONWARNING, this);
}

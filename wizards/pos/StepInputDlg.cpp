/*
 * Builds the page's controls and carries text between them and the CStepInput object m_logic,
 * which holds the segment and decides what each command does. Each command first runs TakeFields,
 * so the logic works on what is on screen, and FieldsChanged copies the logic's fields and
 * counters back. The page is also the logic's IStepInputUser: while a command runs, the logic can
 * call back into Warn, the questions, FieldsChanged and DrawPath. A handler that skipped
 * TakeFields would work on stale text.
 */
#include "wizards/pos/StepInputDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "controls/pathgraph/PathGraphCtrl.h"
#include "wizards/pos/CorrectionDialogs.h"
#include "wizards/pos/POSGuide.h"
#include "wizards/pos/POSTexts.h"

namespace {
constexpr int kDeleteButton = 1072;
constexpr int kDisplayButton = 1013;
// Sets the order of the number fields on the page and in m_fields, through which TakeFields and
// FieldsChanged reach them.
const int kFieldOrder[] = {STEP_INIT_SPEED, STEP_MAX_SPEED, STEP_END_X,   STEP_END_Y,
                           STEP_POINT_X,    STEP_POINT_Y,   STEP_ACC_TIME};
}  // namespace

CStepInputDlg::CStepInputDlg(wxWindow* parent, tagPOSConfigData* config, bool modify)
    : CPageBase(parent, config, modify), m_logic(config, this) {
  auto* grid = new wxFlexGridSizer(2, 5, 8);
  auto label = [&](const wxString& text) {
    grid->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL);
  };
  label(g_fPOSText(10115));
  m_type = new wxChoice(this, 1026);
  // The position in the list is the type less one: index 0 is type 1 (line), 1 is type 2 and 2 is
  // type 3. TakeFields and FieldsChanged convert by this rule, so the order must not change.
  for (int id : {30, 28, 29}) m_type->Append(g_fPOSText(id));
  grid->Add(m_type, 0, wxEXPAND);
  label(g_fPOSText(10116));
  m_centreMode = new wxChoice(this, 1028);
  // Index 0 must stay "centre given" and index 1 "pass-through point given", because the index is
  // used directly as centreMode.
  m_centreMode->Append(g_fPOSText(35));
  m_centreMode->Append(g_fPOSText(34));
  grid->Add(m_centreMode, 0, wxEXPAND);
  for (int id : kFieldOrder) {
    label(g_fStepFieldCaption(id));
    auto* field = new wxTextCtrl(this, id, "", wxDefaultPosition, FromDIP(wxSize(110, -1)));
    m_fields.emplace_back(id, field);
    grid->Add(field, 0, wxEXPAND);
  }
  label(g_fPOSText(10124));
  m_current = new wxStaticText(this, 1023, "1");
  grid->Add(m_current, 0, wxALIGN_CENTER_VERTICAL);
  label(g_fPOSText(10125));
  m_total = new wxStaticText(this, 1040, "1");
  grid->Add(m_total, 0, wxALIGN_CENTER_VERTICAL);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kDeleteButton, g_fPOSText(10126)), 0, wxRIGHT, 8);
  buttons->Add(new wxButton(this, kDisplayButton, g_fPOSText(10127)));
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(grid, 0, wxALL, 6);
  left->Add(buttons, 0, wxALL, 6);
  m_graph = new CPathGraphCtrl(this, 1039, FromDIP(wxSize(360, 300)));
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(left, 0, wxEXPAND);
  sizer->Add(m_graph, 1, wxEXPAND | wxALL, 6);
  SetSizer(sizer);

  m_type->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { EnableForType(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TakeFields(); m_logic.Delete(); }, kDeleteButton);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TakeFields(); m_logic.Display(); }, kDisplayButton);
  // Must come last, since it writes to the controls created above.
  FieldsChanged();
}

wxTextCtrl* CStepInputDlg::Field(int id) const {
  for (const auto& [fieldId, field] : m_fields)
    if (fieldId == id) return field;
  return nullptr;
}

void CStepInputDlg::TakeFields() {
  m_logic.fields.type = m_type->GetSelection() + 1;
  m_logic.fields.centreMode = m_centreMode->GetSelection() == 1 ? 1 : 0;
  for (const auto& [id, field] : m_fields) m_logic.fields.Text(id) = field->GetValue();
}

void CStepInputDlg::Enter() {
  m_logic.Enter();
  FieldsChanged();
}

// The fields are written back even when the check refuses the segment, because the logic may have
// changed them on the way, for example by a correction.
void CStepInputDlg::Next() {
  TakeFields();
  m_logic.MoveNext();
  FieldsChanged();
}

bool CStepInputDlg::Previous(bool* wasFirst) {
  TakeFields();
  const bool done = m_logic.MovePrevious(wasFirst);
  FieldsChanged();
  return done;
}

bool CStepInputDlg::Finish() {
  TakeFields();
  return m_logic.FinishInput();
}

void CStepInputDlg::FieldsChanged() {
  m_type->SetSelection(m_logic.fields.type - 1);
  m_centreMode->SetSelection(m_logic.fields.centreMode);
  // ChangeValue sends no text event, unlike SetValue, so refilling the page does not look like
  // typing.
  for (const auto& [id, field] : m_fields) field->ChangeValue(m_logic.fields.Text(id));
  m_current->SetLabel(wxString::Format("%d", m_logic.Current()));
  m_total->SetLabel(wxString::Format("%d", m_logic.Total()));
  EnableForType();
}

// Lines use maximum speed and acceleration time, arcs use the centre mode and point. A disabled
// field keeps its text, and TakeFields still copies it.
void CStepInputDlg::EnableForType() {
  const bool line = m_type->GetSelection() <= 0;
  Field(STEP_MAX_SPEED)->Enable(line);
  Field(STEP_ACC_TIME)->Enable(line);
  m_centreMode->Enable(!line);
  Field(STEP_POINT_X)->Enable(!line);
  Field(STEP_POINT_Y)->Enable(!line);
}

void CStepInputDlg::Warn(const wxString& text, int field) {
  g_fPOSWarn(text, this);
  // With field 0, or an id that has no text field here, only the message is shown and the focus
  // stays put.
  if (wxTextCtrl* edit = field ? Field(field) : nullptr) {
    edit->SetFocus();
    edit->SelectAll();
  }
}

int CStepInputDlg::ChooseCorrection(const wxString& text) {
  CDlgMsg dialog(this, text);
  // Leaving the dialog without OK means "input again", so the logic gets -1 and not a point index.
  if (g_fRunPOSModal(dialog) != wxID_OK) return -1;
  return dialog.GetChoice();
}

int CStepInputDlg::AskYesNoCancel(const wxString& text) {
  const int answer = g_fPOSAsk(text, wxYES_NO | wxCANCEL, this);
  // The message box answers with wxYES or wxNO, while the interface promises wxID_ values.
  // Anything other than yes or no counts as cancel.
  return answer == wxYES ? wxID_YES : answer == wxNO ? wxID_NO : wxID_CANCEL;
}

bool CStepInputDlg::AskOkCancel(const wxString& text) {
  return g_fPOSAsk(text, wxOK | wxCANCEL, this) == wxOK;
}

// The graph receives bare pointers, so each of the seven vectors must hold at least count entries.
void CStepInputDlg::DrawPath(const std::vector<int>* a, int count, int current) {
  m_graph->DrawGraph(a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(),
                     a[5].data(), a[6].data(), count, current, true);
}

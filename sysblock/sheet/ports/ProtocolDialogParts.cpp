/*
 * Supplies the building blocks of the port protocol dialogs: text lists, number fields, the serial
 * line group, the button rows and the handling of OK and F1. Number fields travel as optional
 * values, so a text that is no number stays distinct from 0 on its way to the check. The line
 * group shows and reads its four lists as one form. A dialog's OK handler passes its check result
 * to g_fEndUnlessRefused, which either closes the dialog or points at the refused control.
 */
#include "sysblock/sheet/ports/ProtocolDialogParts.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

#include "app/common/ButtonTexts.h"
#include "app/common/CommonRoutines.h"
#include "app/common/EndDialog.h"
#include "app/common/ResString.h"
#include "platform/base/WholeNumberText.h"
#include "sysblock/logic/PageRefusalText.h"

namespace {
constexpr int kLineGroup = 65114;
constexpr int kBaudLabel = 65115, kParityLabel = 65116, kDataBitsLabel = 65117, kStopBitsLabel = 65118;
constexpr int kParityTexts[3] = {65127, 65128, 65129};
constexpr int kDefaultValue = 65126;
constexpr int kNotAvailable = 64201;
}  // namespace

wxChoice* g_fTextChoice(wxWindow* parent, int id, const std::vector<wxString>& texts) {
  auto* choice = new wxChoice(parent, id);
  for (const wxString& text : texts) choice->Append(text);
  return choice;
}

wxSpinCtrl* g_fRangeField(wxWindow* parent, int id, long low, long high) {
  auto* field = new wxSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                               static_cast<int>(low), static_cast<int>(high), static_cast<int>(low));
  // The field is made wide enough for five digits but never narrower than its own best size, so a
  // small range does not give a cramped field.
  const wxSize digits = field->GetSizeFromTextSize(field->GetTextExtent("65535").x);
  field->SetInitialSize(wxSize(std::max(digits.x, field->GetBestSize().x), -1));
  return field;
}

FieldNumber g_fFieldNumber(const wxSpinCtrl* field) {
  // The raw text is parsed because GetValue would return a number within the range even for a text
  // that is not one, and the check would then miss it.
  if (std::optional<int> value = g_fWholeNumber(field->GetTextValue().utf8_string())) return *value;
  return std::nullopt;
}

void g_fShowFieldNumber(wxSpinCtrl* field, const FieldNumber& value) {
  // With no number there is nothing to show, and what the user typed stays visible.
  if (!value) return;
  // A stored value beyond the arrows' range widens it, so it shows as it is
  // and OK refuses it rather than writing the range's end unseen.
  const int v = static_cast<int>(*value);
  // In a field from 1 to 10, a stored 40 widens the range to 1 to 40, and a stored 0 widens it to
  // 0 to 10. Without this, SetValue would be held to the old range.
  if (v < field->GetMin() || v > field->GetMax())
    field->SetRange(std::min(v, field->GetMin()), std::max(v, field->GetMax()));
  field->SetValue(v);
}

CSerialLineControls::CSerialLineControls(wxWindow* parent, const Ids& ids, const std::vector<wxString>& bauds) {
  m_group = new wxStaticBoxSizer(wxVERTICAL, parent, CResString(kLineGroup));
  wxWindow* box = m_group->GetStaticBox();
  m_baud = g_fTextChoice(box, ids.baud, bauds);
  m_parity = g_fTextChoice(box, ids.parity, {CResString(kParityTexts[0]), CResString(kParityTexts[1]),
                                             CResString(kParityTexts[2])});
  m_dataBits = g_fTextChoice(box, ids.dataBits, {"8", "7"});
  // The user cannot change the data bits, but Show still sets the list and Read still returns its
  // index.
  m_dataBits->Disable();
  m_stopBits = g_fTextChoice(box, ids.stopBits, {"1", "2"});
  // Four columns hold two label and list pairs, so baud rate and parity share the first row, data
  // bits and stop bits the second.
  auto* grid = new wxFlexGridSizer(4, 8, 12);
  const std::pair<int, wxChoice*> rows[] = {
      {kBaudLabel, m_baud}, {kParityLabel, m_parity}, {kDataBitsLabel, m_dataBits}, {kStopBitsLabel, m_stopBits}};
  for (const auto& [label, choice] : rows) {
    grid->Add(new wxStaticText(box, wxID_ANY, CResString(label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(choice, 0, wxEXPAND);
  }
  // Columns 1 and 3 hold the lists, so extra width goes to them and not to the labels.
  grid->AddGrowableCol(1);
  grid->AddGrowableCol(3);
  m_group->Add(grid, 0, wxEXPAND | wxALL, 8);
}

void CSerialLineControls::Show(const tagLineForm& form) {
  m_baud->SetStringSelection(form.strBaud);
  // An empty baud text means no choice and clears the list explicitly. Read gives an empty text
  // back for it, so the state survives a round trip.
  if (form.strBaud.empty()) m_baud->SetSelection(wxNOT_FOUND);
  m_parity->SetSelection(form.nParity);
  m_dataBits->SetSelection(form.nDataBits);
  m_stopBits->SetSelection(form.nStopBits);
}

tagLineForm CSerialLineControls::Read() const {
  tagLineForm form;
  form.strBaud = m_baud->GetStringSelection();
  form.nParity = m_parity->GetSelection();
  form.nDataBits = m_dataBits->GetSelection();
  form.nStopBits = m_stopBits->GetSelection();
  return form;
}

wxSizer* g_fProtocolButtons(wxDialog& dialog, int defaultId) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxButton(&dialog, defaultId, CResString(kDefaultValue)), 0, wxRIGHT, 24);
  // The proportion of 1 gives this part the remaining width, and its stretch spacer then pushes OK
  // and Cancel to the right edge.
  row->Add(g_fOkCancelRow(dialog), 1);
  return row;
}

wxSizer* g_fOkCancelRow(wxDialog& dialog) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->AddStretchSpacer();
  auto* ok = new wxButton(&dialog, wxID_OK, g_fButtonText(wxID_OK));
  ok->SetDefault();
  row->Add(ok, 0, wxRIGHT, 8);
  row->Add(new wxButton(&dialog, wxID_CANCEL, g_fButtonText(wxID_CANCEL)));
  return row;
}

void g_fEndUnlessRefused(wxDialog& dialog, const PageCheck& refusal) {
  // An empty check result means the values were accepted.
  if (!refusal) {
    g_fEndDialog(dialog, wxID_OK);
    return;
  }
  // An id of 0 stands for a refusal without a control. The message is shown in that case too, and
  // also when no window has the id.
  if (wxWindow* control = refusal->focusId ? dialog.FindWindow(refusal->focusId) : nullptr) {
    control->SetFocus();
    // The pair -1, -1 selects the whole text, so typing replaces the refused value.
    if (auto* field = dynamic_cast<wxSpinCtrl*>(control)) field->SetSelection(-1, -1);
  }
  g_fMessageBox(g_fPageRefusalText(*refusal), MB_ICONWARNING, &dialog);
}

void g_fBindProtocolHelp(wxDialog& dialog) {
  // The dialog is captured by reference, which holds because the handlers are bound to that dialog
  // and go away with it.
  auto say = [&dialog] { g_fMessageBox(CResString(kNotAvailable), MB_ICONINFORMATION, &dialog); };
  dialog.Bind(wxEVT_HELP, [say](wxHelpEvent&) { say(); });
  // The character hook sees the key before the focused control does. Keys other than plain F1 must
  // be skipped, or typing, Tab and Escape would stop working in the dialog.
  dialog.Bind(wxEVT_CHAR_HOOK, [say](wxKeyEvent& key) {
    if (key.GetKeyCode() == WXK_F1 && !key.HasModifiers()) say();
    else key.Skip();
  });
}

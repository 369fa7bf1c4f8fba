/*
 * Edits one free-port protocol block through a form structure that stands between the controls and
 * the block. The constructor loads the block into a form and shows it, and Default Value shows
 * another form without touching the block. OK reads the controls back into a form and lets the
 * settings object check and store it. The four optional items share one index order (start, end,
 * inter-character, inter-frame) in each array here.
 */
#include "sysblock/sheet/ports/FreePortDlg.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/common/ResString.h"

namespace {
constexpr int kFreePortCaption = 65113;
constexpr int kValidLabelText = 65119, kLowByte = 65120, kHighLowBytes = 65121;
// Same order as m_boxes and m_fields: start, end, inter-character, inter-frame.
constexpr int kBoxTexts[4] = {65122, 65123, 65124, 65125};
constexpr int kFreePortMilliseconds = 64574;
}  // namespace

// m_settings has to be declared before m_line in the class, because members are built in
// declaration order and m_line asks it for the baud rates.
CFreePortDlg::CFreePortDlg(wxWindow* parent, const tagModCharacter& caps, int mode, tagProtocolBlock& block)
    : wxDialog(parent, wxID_ANY, CResString(kFreePortCaption)),
      m_settings(caps, mode),
      m_block(block),
      m_line(this, {kBaud, kParity, kDataBits, kStopBits}, m_settings.BaudTexts()) {
  m_validLabel = new wxStaticText(this, kValidLabel, CResString(kValidLabelText));
  m_validBytes = g_fTextChoice(this, kValidBytes, {CResString(kLowByte), CResString(kHighLowBytes)});
  auto* valid = new wxBoxSizer(wxHORIZONTAL);
  valid->Add(m_validLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  valid->Add(m_validBytes);
  // A hidden list is still filled by ShowForm and read by ReadForm, so the value passes through
  // unchanged when the user cannot see it.
  m_validLabel->Show(m_settings.ShowsValidBytes());
  m_validBytes->Show(m_settings.ShowsValidBytes());

  const int boxIds[4] = {kStartBox, kEndBox, kInterCharBox, kInterFrameBox};
  const int fieldIds[4] = {CFreePortSettings::kStartEdit, CFreePortSettings::kEndEdit,
                           CFreePortSettings::kInterCharEdit, CFreePortSettings::kInterFrameEdit};
  const long highs[4] = {CFreePortSettings::kCharacterMax, CFreePortSettings::kCharacterMax,
                         CFreePortSettings::kTimeoutMax, CFreePortSettings::kTimeoutMax};
  auto* items = new wxFlexGridSizer(3, 8, 12);
  for (int i = 0; i < 4; ++i) {
    m_boxes[i] = new wxCheckBox(this, boxIds[i], CResString(kBoxTexts[i]));
    m_fields[i] = g_fRangeField(this, fieldIds[i], 0, highs[i]);
    items->Add(m_boxes[i], 0, wxALIGN_CENTER_VERTICAL);
    items->Add(m_fields[i]);
    // Items 2 and 3 are times and get the unit. The first two get an empty text, as the sizer
    // fills three cells per row and would otherwise shift the next row's controls.
    items->Add(new wxStaticText(this, wxID_ANY, i >= 2 ? CResString(kFreePortMilliseconds) : wxString()), 0, wxALIGN_CENTER_VERTICAL);
    m_boxes[i]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EnableFields(); });
  }

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_line.Group(), 0, wxEXPAND | wxALL, 12);
  column->Add(valid, 0, wxLEFT | wxRIGHT, 20);
  column->Add(items, 0, wxALL, 12);
  column->Add(g_fProtocolButtons(*this, kDefault), 0, wxEXPAND | wxALL, 12);
  SetSizerAndFit(column);

  ShowForm(m_settings.Load(m_block));
  // This changes just the controls; the block keeps its values until OK, and Cancel still drops
  // the defaults.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowForm(m_settings.Defaults()); }, kDefault);
  Bind(wxEVT_BUTTON, &CFreePortDlg::OnOK, this, wxID_OK);
  g_fBindProtocolHelp(*this);
}

void CFreePortDlg::ShowForm(const tagFreePortForm& form) {
  m_line.Show(form.line);
  m_validBytes->SetSelection(form.nValidBytes);
  const bool on[4] = {form.bStart, form.bEnd, form.bInterChar, form.bInterFrame};
  const FieldNumber* values[4] = {&form.start, &form.end, &form.interChar, &form.interFrame};
  for (int i = 0; i < 4; ++i) {
    m_boxes[i]->SetValue(on[i]);
    g_fShowFieldNumber(m_fields[i], *values[i]);
  }
  // Setting a check box from code sends no event, so the fields must be brought in line with the
  // boxes here.
  EnableFields();
}

void CFreePortDlg::EnableFields() {
  // An unticked item's field is disabled but keeps its number, which comes back into use when the
  // box is ticked again.
  for (int i = 0; i < 4; ++i) m_fields[i]->Enable(m_boxes[i]->GetValue());
}

tagFreePortForm CFreePortDlg::ReadForm() const {
  tagFreePortForm form;
  form.line = m_line.Read();
  form.nValidBytes = m_validBytes->GetSelection();
  form.bStart = m_boxes[0]->GetValue();
  form.bEnd = m_boxes[1]->GetValue();
  form.bInterChar = m_boxes[2]->GetValue();
  form.bInterFrame = m_boxes[3]->GetValue();
  // Fields are read whether or not their box is ticked; the flags above tell Apply which items are
  // on. A text that is no number arrives as an empty value.
  form.start = g_fFieldNumber(m_fields[0]);
  form.end = g_fFieldNumber(m_fields[1]);
  form.interChar = g_fFieldNumber(m_fields[2]);
  form.interFrame = g_fFieldNumber(m_fields[3]);
  return form;
}

void CFreePortDlg::OnOK(wxCommandEvent&) { g_fEndUnlessRefused(*this, m_settings.Apply(ReadForm(), m_block)); }

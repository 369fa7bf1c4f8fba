#include "editors/ld/entry/LDManualInputDlg.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "editors/ld/LDDoc.h"
#include "editors/ld/entry/AutoSuggestPopup.h"
#include "editors/ld/entry/InstructionPlacement.h"
#include "editors/ld/entry/InstructionSuggestions.h"
#include "platform/query/IInstructionQueryer.h"

namespace {
constexpr int IDS_INPUT_INSTRUCTION = 63096;
constexpr int IDS_VERIFY_FAILED = 63097;
}  // namespace

CLDManualInputDlg::CLDManualInputDlg(wxWindow* view, CLDDoc* doc)
    : wxPanel(view, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE), m_doc(doc) {
  Hide();
  m_edit = new wxTextCtrl(this, kEditId, wxString(), wxDefaultPosition, wxDefaultSize,
                          wxTE_PROCESS_ENTER | wxBORDER_NONE);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_edit, 1, wxEXPAND);
  SetSizer(sizer);
  m_popup = new CAutoSuggestDialog(this, [this] { TakeChosenLine(); });
  // Changes the box makes itself go through ChangeValue and raise no event:
  // only the user's changes refilter.
  m_edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnTextChanged(); });
  m_edit->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { Confirm(); });
  m_edit->Bind(wxEVT_KEY_DOWN, &CLDManualInputDlg::OnKeyDown, this);
  // A line picked with the mouse may leave the keyboard in the list.
  m_popup->GetList()->Bind(wxEVT_KEY_DOWN, &CLDManualInputDlg::OnKeyDown, this);
  // The toolkit selects the whole text when the field takes the focus, and
  // the next key would replace it: keep the caret where it is instead.
  m_edit->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    CallAfter([this] { KeepCaretWithoutSelection(); });
  });
}

void CLDManualInputDlg::KeepCaretWithoutSelection() {
  const long caret = m_edit->GetInsertionPoint();
  m_edit->SetSelection(caret, caret);
  m_edit->ShowPosition(caret);
}

std::vector<NewCommand> CLDManualInputDlg::Commands() const {
  std::vector<NewCommand> commands;
  if (IInstructionQueryer* queryer = g_fLDInstructionQueryer()) queryer->GetAllCommands(&commands);
  return commands;
}

void CLDManualInputDlg::Open(int mode, int elementKind, const wxRect& cell, const wxString& text) {
  m_nMode = mode;
  m_nElementKind = elementKind;
  m_source = g_fBuildSuggestionSource(Commands());
  m_popup->ResetContent();
  m_popup->Hide();
  SetSize(cell);
  Show();
  Layout();
  m_edit->ChangeValue(text);
  m_edit->SetFocus();
  m_edit->SetInsertionPointEnd();
  KeepCaretWithoutSelection();
  // An insertion lists what matches its text (all for an empty one) at once;
  // an element's own text opens no list until the user changes it.
  if (mode == MODE_INSERT) OnTextChanged();
}

void CLDManualInputDlg::Close() {
  m_popup->Hide();
  Hide();
  if (m_onClosed) m_onClosed();
}

void CLDManualInputDlg::PlacePopup() {
  m_popup->Position(ClientToScreen(wxPoint(0, GetClientSize().y)), wxSize(0, 0));
  if (!m_popup->IsShown()) m_popup->Show();
}

void CLDManualInputDlg::OnTextChanged() {
  // Shown even when nothing matches: the list tells the user so.
  PlacePopup();
  const wxString typed = m_edit->GetValue();
  m_popup->SetLines(g_fFilterSuggestions(m_source, typed));
  if (m_popup->GetCount() == 1) m_popup->InsertLines(1, g_fBuildParameterHints(Commands(), typed));
}

void CLDManualInputDlg::TakeName(const wxString& line) {
  const wxString name = g_fSuggestionName(line);
  if (name.empty() || !g_fIsInstructionName(Commands(), name)) return;
  m_edit->ChangeValue(name);
  m_edit->SetInsertionPointEnd();
  m_edit->ShowPosition(m_edit->GetLastPosition());
}

void CLDManualInputDlg::MoveSelection(bool up) {
  if (up)
    m_popup->SelectPrevious();
  else
    m_popup->SelectNext();
  TakeName(m_popup->GetSelectedText());
}

void CLDManualInputDlg::TakeChosenLine() {
  TakeName(m_popup->GetSelectedText());
  // The click on the list is over by then: the keys go on into the line.
  CallAfter([this] {
    if (IsOpen()) m_edit->SetFocus();
  });
}

void CLDManualInputDlg::OnKeyDown(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_UP:
    case WXK_NUMPAD_UP: MoveSelection(true); break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: MoveSelection(false); break;
    case WXK_ESCAPE: Cancel(); break;
    default: event.Skip();
  }
}

bool CLDManualInputDlg::Confirm() {
  const wxString text = m_edit->GetValue();
  bool placed = false;
  if (text.empty()) {
    g_fWarnEntry(IDS_INPUT_INSTRUCTION, this);
  } else if (!g_fLDLineChecker()) {
    g_fWarnEntry(IDS_VERIFY_FAILED, this);
  } else if (m_doc) {
    placed = g_fCheckAndPlace(*m_doc, text,
                              m_nMode == MODE_MODIFY ? MODIFY_AT_CURSOR : PLACE_AT_CURSOR,
                              m_nElementKind, IDS_VERIFY_FAILED, this);
  }
  // On any failure the text stays for the user to mend.
  if (placed)
    Close();
  else if (IsShown())
    m_edit->SetFocus();
  return placed;
}

void CLDManualInputDlg::Cancel() { Close(); }

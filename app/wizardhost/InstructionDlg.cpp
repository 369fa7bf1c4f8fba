/*
 * Lists the wizard names it is given and hands back the one the user picks. A click, or Select
 * called from code, ends in OnSelect, which rewrites the read-only text. The Next button and a
 * double click both end in TryNext, which copies the choice out of the list and closes the dialog.
 * Until that succeeds the list control alone holds the selection, and GetSelectedWizard returns an
 * empty string.
 */
#include "app/wizardhost/InstructionDlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/common/CommonRoutines.h"
#include "app/common/EndDialog.h"
#include "app/common/FocusOnOpen.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"

namespace {
constexpr int kCaption = 65880;
constexpr int kExplanation = 65881;
constexpr int kListExplanation = 65882;
constexpr int kNext = 65883;
constexpr int kCancel = 64401;
constexpr int kSelectWizard = 62722;
constexpr int kSelectedWizard = 62791;
}  // namespace

CInstructionDlg::CInstructionDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(kCaption)) {
  auto* frame = new wxStaticBoxSizer(wxVERTICAL, this);
  auto* explanation = new wxStaticText(frame->GetStaticBox(), wxID_ANY, CResString(kExplanation));
  explanation->Wrap(GetCharWidth() * 60);
  auto* listExplanation =
      new wxStaticText(frame->GetStaticBox(), wxID_ANY, CResString(kListExplanation));
  listExplanation->Wrap(GetCharWidth() * 60);
  // The control sorts its entries, so a list index is not an index into the vector given to
  // SetWizardList. That is why the other methods read the name back from the control.
  m_list = new wxListBox(frame->GetStaticBox(), ID_LIST, wxDefaultPosition,
                         wxSize(GetCharWidth() * 24, GetCharHeight() * 10), 0, nullptr,
                         wxLB_SINGLE | wxLB_SORT | wxLB_NEEDED_SB);
  m_text = new wxTextCtrl(frame->GetStaticBox(), ID_TEXT, "", wxDefaultPosition,
                          wxSize(GetCharWidth() * 26, -1), wxTE_READONLY | wxTE_MULTILINE);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_list, 1, wxEXPAND | wxRIGHT, 12);
  row->Add(m_text, 0, wxALIGN_CENTER_VERTICAL);
  frame->Add(explanation, 0, wxALL, 8);
  frame->Add(listExplanation, 0, wxLEFT | wxRIGHT, 8);
  frame->Add(row, 1, wxEXPAND | wxALL, 8);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* next = new wxButton(this, ID_NEXT, CResString(kNext));
  next->SetDefault();
  buttons->AddStretchSpacer();
  buttons->Add(next, 0, wxRIGHT, 8);
  buttons->Add(new wxButton(this, wxID_CANCEL, CResString(kCancel)));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(frame, 1, wxEXPAND | wxALL, 10);
  sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(sizer);

  m_list->Bind(wxEVT_LISTBOX, &CInstructionDlg::OnSelect, this);
  m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { TryNext(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryNext(); }, ID_NEXT);
  g_fFocusOnOpen(*this, m_list);
}

void CInstructionDlg::SetWizardList(const std::vector<wxString>* names) {
  // Null keeps the names and list entries of an earlier call. Otherwise the pointer is kept but
  // read at once by Fill, so later changes to the vector show only after another call.
  if (!names) return;
  m_names = names;
  Fill();
}

void CInstructionDlg::Fill() {
  m_list->Clear();
  for (const wxString& name : *m_names) m_list->Append(name);
}

bool CInstructionDlg::Select(const wxString& name) {
  // The second argument makes the match case-sensitive.
  const int index = m_list->FindString(name, true);
  if (index == wxNOT_FOUND) return false;
  m_list->SetSelection(index);
  // SetSelection sends no event of its own, so the handler is called directly to bring the text up
  // to date.
  wxCommandEvent event(wxEVT_LISTBOX, ID_LIST);
  OnSelect(event);
  return true;
}

void CInstructionDlg::OnSelect(wxCommandEvent&) {
  const int index = m_list->GetSelection();
  if (index == wxNOT_FOUND) return m_text->Clear();
  wxString text = CResString(kSelectedWizard);
  // The name is put in by plain replacement, not by formatting, so a percent sign in it has no
  // effect.
  text.Replace("%s", m_list->GetString(index));
  m_text->ChangeValue(text);
}

wxString CInstructionDlg::GetDescription() const { return m_text->GetValue(); }

bool CInstructionDlg::TryNext() {
  const int index = m_list->GetSelection();
  if (index == wxNOT_FOUND) {
    g_fMessageBox(CResString(kSelectWizard), MB_ICONWARNING, this);
    // A refused Next also drops any earlier choice, so a stale name cannot be read afterwards.
    m_chosen.clear();
    return false;
  }
  // Stored before the dialog ends, because the caller reads it once the dialog has closed.
  m_chosen = m_list->GetString(index);
  g_fEndDialog(*this, wxID_OK);
  return true;
}

/*
 * Wraps a list box in a popup window and passes selection work on to it. The owner fills the list,
 * moves the selection through SelectPrevious and SelectNext, and reads the line with
 * GetSelectedText; the callback reports picks made in the list itself.
 */
#include "editors/ld/entry/AutoSuggestPopup.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

#include "editors/ld/entry/InstructionSuggestions.h"

CAutoSuggestDialog::CAutoSuggestDialog(wxWindow* parent, std::function<void()> chosen)
    : wxPopupWindow(parent, wxBORDER_SIMPLE) {
  m_list = new wxListBox(this, kListId, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                         wxLB_SINGLE | wxLB_NEEDED_SB | wxLB_HSCROLL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_list, 1, wxEXPAND);
  SetSizer(sizer);
  SetSize(FromDIP(wxSize(420, 160)));
  // The callback is copied into the handler and may be empty. SetSelection sends no wxEVT_LISTBOX,
  // so moving the selection from code does not run it.
  m_list->Bind(wxEVT_LISTBOX, [chosen](wxCommandEvent&) {
    if (chosen) chosen();
  });
}

void CAutoSuggestDialog::SetLines(const wxArrayString& lines) {
  m_list->Set(lines);
}

void CAutoSuggestDialog::InsertLines(int index, const wxArrayString& lines) {
  if (!lines.empty()) m_list->Insert(lines, index);
}

void CAutoSuggestDialog::ResetContent() { m_list->Clear(); }
int CAutoSuggestDialog::GetCount() const { return static_cast<int>(m_list->GetCount()); }
void CAutoSuggestDialog::SetCurSel(int index) { m_list->SetSelection(index); }
int CAutoSuggestDialog::GetCurSel() const { return m_list->GetSelection(); }

void CAutoSuggestDialog::SelectPrevious() {
  if (GetCount() > 0) SetCurSel(g_fPreviousSelection(GetCurSel(), GetCount()));
}

void CAutoSuggestDialog::SelectNext() {
  // The selection wraps round: after index 4 of 5 lines comes 0. An empty list is left alone.
  if (GetCount() > 0) SetCurSel(g_fNextSelection(GetCurSel(), GetCount()));
}

wxString CAutoSuggestDialog::GetSelectedText() const {
  const int at = GetCurSel();
  // Without a selection the index is wxNOT_FOUND, which GetString must not be given.
  return at == wxNOT_FOUND ? wxString() : m_list->GetString(at);
}

wxArrayString CAutoSuggestDialog::GetLines() const { return m_list->GetStrings(); }

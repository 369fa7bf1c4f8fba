/*
 * Runs a wizard as one dialog whose pages share a single area, with one visible at a time. Pages
 * are added first, then Start sizes the area and shows page 0; from there the buttons move
 * m_nCurrent through ShowPage. Moving on validates and saves the page, moving back only validates
 * it. All endings pass through Finish, which works for modal and modeless use.
 */
#include "wizards/common/WizardStepFrame.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "wizards/common/WizardMessages.h"

CWizardStepFrame::CWizardStepFrame(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  m_area = new wxPanel(this, 17010);
  m_area->SetSizer(new wxBoxSizer(wxVERTICAL));
  m_previous = new wxButton(this, ID_PREVIOUS, wxString());
  m_next = new wxButton(this, wxID_OK, wxString());
  m_cancel = new wxButton(this, wxID_CANCEL, wxString());
  // There is nothing before the first page; OnNext enables the button after the first step
  // forward.
  m_previous->Disable();
  m_next->SetDefault();
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  for (wxButton* b : {m_previous, m_next, m_cancel}) buttons->Add(b, 0, wxLEFT, 8);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_area, 1, wxEXPAND | wxALL, 6);
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizer(sizer);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNext(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrevious(); }, ID_PREVIOUS);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
  // Escape asks as Cancel does (the dialog would otherwise just close).
  SetEscapeId(wxID_NONE);
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    if (e.GetKeyCode() == WXK_ESCAPE) OnCancel(); else e.Skip();
  });
}

// Pages appear in the order they are added, and m_pageIds runs parallel to m_pages. Each starts
// hidden so that only ShowPageWindow makes it visible.
void CWizardStepFrame::AddPage(wxWindow* page, int dialogId) {
  m_pages.push_back(page);
  m_pageIds.push_back(dialogId);
  m_area->GetSizer()->Add(page, 1, wxEXPAND);
  page->Hide();
}

// Call it once the pages are added: the button texts, the size and the first page depend on them.
// With fewer than two pages the next button reads as the finish button from the start.
void CWizardStepFrame::Start() {
  m_previous->SetLabel(PreviousText());
  m_cancel->SetLabel(CancelText());
  m_next->SetLabel(m_pages.size() < 2 ? FinishText() : NextText());
  // The page area takes the size of the largest page.
  wxSize largest;
  // Width and height grow separately: pages of 300x200 and 250x260 give an area of 300x260, so
  // changing pages does not resize the dialog.
  for (wxWindow* page : m_pages) largest.IncTo(page->GetBestSize());
  m_area->SetMinSize(largest);
  if (!m_pages.empty()) ShowPage(0);
  Fit();
  SetMinSize(GetSize());
}

wxButton* CWizardStepFrame::GetButton(int id) const {
  return id == ID_PREVIOUS ? m_previous : id == wxID_OK ? m_next : id == wxID_CANCEL ? m_cancel
                                                                                       : nullptr;
}

void CWizardStepFrame::ShowPageWindow(int index, bool show) { m_pages[index]->Show(show); }

// Returns false and changes nothing if `n` is out of range or the current page fails validation. A
// negative m_nCurrent means that no page is shown yet, so the first call has nothing to validate.
bool CWizardStepFrame::ShowPage(int n) {
  if (n < 0 || n >= GetPageCount()) return false;
  if (m_nCurrent >= 0) {
    if (!m_pages[m_nCurrent]->Validate()) return false;
    ShowPageWindow(m_nCurrent, false);
  }
  m_nCurrent = n;
  ShowPageWindow(n, true);
  m_area->Layout();
  return true;
}

// Each step may refuse and so keep the page: validation, then SavePage, then AfterSavePage, which
// can rely on the saved values. On the last page the dialog ends at once with wxID_OK, without any
// of these steps.
void CWizardStepFrame::OnNext() {
  if (m_nCurrent < 0) return;
  if (m_nCurrent == GetPageCount() - 1) return Finish(wxID_OK);
  if (!m_pages[m_nCurrent]->Validate()) return;
  if (!SavePage(m_nCurrent)) return;
  if (!AfterSavePage(m_nCurrent)) return;
  if (!ShowPage(m_nCurrent + 1)) return;
  if (m_nCurrent == GetPageCount() - 1) m_next->SetLabel(FinishText());
  m_previous->Enable();
}

void CWizardStepFrame::OnPrevious() {
  if (m_nCurrent > 0) {
    // Noted before ShowPage changes m_nCurrent; the label goes back to the next text only when the
    // last page was really left.
    const bool last = m_nCurrent == GetPageCount() - 1;
    if (ShowPage(m_nCurrent - 1) && last) m_next->SetLabel(NextText());
  }
  if (m_nCurrent <= 0) m_previous->Disable();
}

void CWizardStepFrame::OnCancel() {
  // The button, the close box and Escape all come here, so none of them ends the wizard without
  // the question.
  if (g_fWizardAsk(CancelQuestion(), this)) Finish(wxID_CANCEL);
}

void CWizardStepFrame::Finish(int code) {
  // EndModal is allowed only in a modal run. Otherwise the code is stored and the window hidden,
  // not destroyed, so the result can still be read.
  if (IsModal()) {
    EndModal(code);
  } else {
    SetReturnCode(code);
    Hide();
  }
}

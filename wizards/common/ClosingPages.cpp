/*
 * Builds and fills a summary page and decides whether a name page may be left. g_fAddSummaryList
 * returns the list box that g_fShowSummary later refills, while g_fSaveNames acts on a check
 * result worked out beforehand.
 */
#include "wizards/common/ClosingPages.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "wizards/common/WizardMessages.h"
#include "wizards/common/WizardRules.h"

wxListBox* g_fAddSummaryList(wxWindow* page, const wxString& caption) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(page, wxID_ANY, caption), 0, wxALL, 10);
  auto* list = new wxListBox(page, 17049);
  sizer->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  page->SetSizer(sizer);
  return list;
}

void g_fShowSummary(wxListBox* list, const wxString& first, const wxString& second) {
  list->Clear();
  list->Append(first);
  list->Append(second);
}

// Both names are stored or neither: after a refusal the outputs keep their former values.
bool g_fSaveNames(wxWindow* page, const tagWizardRefusal& refusal, const wxTextCtrl* setName,
                  const wxTextCtrl* exeName, wxString* setOut, wxString* exeOut) {
  if (!refusal.Accepted()) {
    g_fShowRefusal(page, refusal);
    return false;
  }
  *setOut = setName->GetValue();
  *exeOut = exeName->GetValue();
  return true;
}

/*
 * Lays out a page with a caption above a list box that takes the remaining space, and replaces the
 * list's content with two lines whenever it is shown anew.
 */
#include "wizards/common/SummaryList.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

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

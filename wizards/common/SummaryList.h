// The last page of a wizard: a caption and the list of the subprograms it
// will generate.
#pragma once
#include <wx/string.h>

class wxListBox;
class wxWindow;

// Lays out `caption` above a list box 17049 on `page` and returns the list.
wxListBox* g_fAddSummaryList(wxWindow* page, const wxString& caption);
// Fills the list with the two lines anew.
void g_fShowSummary(wxListBox* list, const wxString& first, const wxString& second);

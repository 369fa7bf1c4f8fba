// The two pages every wizard ends with: the names of its two subprograms,
// and the list of what it will generate.
#pragma once
#include <wx/string.h>

class wxListBox;
class wxTextCtrl;
class wxWindow;
struct tagWizardRefusal;

// The name page's leaving: a refusal is shown (focus on its field) and keeps
// the page; else both names are stored.
bool g_fSaveNames(wxWindow* page, const tagWizardRefusal& refusal, const wxTextCtrl* setName,
                  const wxTextCtrl* exeName, wxString* setOut, wxString* exeOut);

// Lays out `caption` above a list box 17049 on `page` and returns the list.
wxListBox* g_fAddSummaryList(wxWindow* page, const wxString& caption);
// Fills the list with the two lines anew.
void g_fShowSummary(wxListBox* list, const wxString& first, const wxString& second);

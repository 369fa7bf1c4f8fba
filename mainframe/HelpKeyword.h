// Help on an instruction: the keyword is cleaned to what an instruction name
// can hold and looked up in the program's help book.
#pragma once
#include <wx/string.h>

#include <functional>

// "LD<>" gives "LD": comparison signs go, and so does every character that
// no instruction name has (letters, digits and "_" stay).
wxString g_fHelpKeyword(const wxString& text);

// Opens the help book at `helpFile` on `keyword` (its contents when the
// keyword is empty).
using HelpOpener = std::function<void(const wxString& helpFile, const wxString& keyword)>;

// Replaces the opener (tests read what is asked); an empty one restores the
// real one, a help controller of the toolkit, never a shell.
void g_fSetHelpOpener(HelpOpener opener);
void g_fOpenHelp(const wxString& helpFile, const wxString& keyword);

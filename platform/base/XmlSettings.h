// The program's built-in XML settings texts, by numeric id (291: the data
// block editor's colouring; 292: the keyword list of the instruction language).
#pragma once
#include <wx/string.h>

// Copies the text of setting `id` into `text`. False when there is no such setting.
bool g_fGetXMLSetting(int id, wxString& text);

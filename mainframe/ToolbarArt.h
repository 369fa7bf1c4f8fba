// Toolbar images: the toolkit's stock art where a command has a stock
// meaning, otherwise a small drawn badge in a colour of the command's group.
#pragma once
#include <wx/bitmap.h>
#include <wx/string.h>

#include <map>

class CResourceModule;

wxBitmap g_fToolbarBitmap(int commandId, const wxString& label);
// The label of every command on a menu of the module ("&" and the
// accelerator text removed).
std::map<int, wxString> g_fCommandLabels(const CResourceModule& module);

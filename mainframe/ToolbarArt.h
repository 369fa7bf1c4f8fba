// Toolbar images and tooltips: the desktop theme's images for the standard
// actions, the program's own drawings for the controller, ladder, chart and
// pane commands.
#pragma once
#include <wx/bmpbndl.h>
#include <wx/string.h>

#include <map>

class CResourceModule;

// Drawn only when first shown.
wxBitmapBundle g_fToolbarBitmap(int commandId);
// The label of every command on a menu of the module, without its mnemonic
// ("&", or "(&X)" in Chinese) and accelerator text.
std::map<int, wxString> g_fCommandLabels(const CResourceModule& module);
// The tooltip of a toolbar button: the command's menu label, or else its own
// text (the string with the command's id), without a trailing "...".
wxString g_fToolTipText(int commandId, const std::map<int, wxString>& menuLabels);

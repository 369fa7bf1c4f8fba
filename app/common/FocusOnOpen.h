// The field a dialog's user types into first takes the focus when the dialog
// opens. Left alone, the toolkit gives it to the default button, and the
// first keys typed went nowhere.
#pragma once
#include <wx/dialog.h>

inline void g_fFocusOnOpen(wxDialog& dialog, wxWindow* field) {
  dialog.Bind(wxEVT_INIT_DIALOG, [field](wxInitDialogEvent& event) {
    event.Skip();
    field->SetFocus();
  });
}

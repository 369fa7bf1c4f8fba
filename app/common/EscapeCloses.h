// Esc closes a dialog that has no Cancel button as Cancel. The toolkit only
// presses a Cancel (or OK) button that exists, so without one Esc did nothing
// and the dialog could only be left with the mouse.
#pragma once
#include <wx/dialog.h>

#include "app/common/EndDialog.h"

inline void g_fCloseOnEscape(wxDialog& dialog) {
  dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& key) {
    if (key.GetKeyCode() == WXK_ESCAPE && !key.HasModifiers()) {
      g_fEndDialog(dialog, wxID_CANCEL);
      return;
    }
    key.Skip();
  });
}

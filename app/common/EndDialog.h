// Ends a dialog as the toolkit's own buttons do: a modal one leaves its loop,
// one shown without a loop (or run by a test's script) just hides.
#pragma once
#include <wx/dialog.h>

inline void g_fEndDialog(wxDialog& dialog, int code) {
  if (dialog.IsModal()) {
    dialog.EndModal(code);
  } else {
    dialog.SetReturnCode(code);
    dialog.Hide();
  }
}

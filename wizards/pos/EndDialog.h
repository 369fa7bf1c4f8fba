// Ends a wizard dialog as its buttons do: a modal one leaves its loop, one
// shown without a loop (or driven by a test) just hides.
#pragma once
#include <wx/dialog.h>

inline void g_fEndPOSDialog(wxDialog& dialog, int code) {
  if (dialog.IsModal()) {
    dialog.EndModal(code);
  } else {
    dialog.SetReturnCode(code);
    dialog.Hide();
  }
}

// Ends a dialog with a code; a dialog driven without a modal loop (tests)
// keeps the code for its caller.
#pragma once
#include <wx/dialog.h>

inline void g_fEndDialog(wxDialog& dialog, int code) {
  dialog.SetReturnCode(code);
  if (dialog.IsModal()) dialog.EndModal(code);
}

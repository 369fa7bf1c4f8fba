// Test support: runs a dialog modally, presses one key in it as the keyboard
// would reach it (the dialog's key hook), and gives back how it ended, or
// kStillOpen when the key left it open.
#pragma once
#include <wx/dialog.h>

constexpr int kStillOpen = -12345;

inline int g_fPressKeyInDialog(wxDialog& dialog, int keyCode) {
  dialog.CallAfter([&dialog, keyCode] {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = keyCode;
    key.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(key);
    if (dialog.IsModal()) dialog.EndModal(kStillOpen);
  });
  return dialog.ShowModal();
}

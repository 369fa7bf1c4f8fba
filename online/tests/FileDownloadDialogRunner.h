// Runs a file download dialog the way its modal loop would, until it ends,
// for tests whose scripted interaction service hands them the dialog.
#pragma once
#include <wx/evtloop.h>

#include "online/FileDownloadDlg.h"

inline int g_fRunDownloadDialogToItsEnd(FileDownloadDialog& dialog) {
  wxEventLoop loop;
  dialog.Bind(wxEVT_SHOW, [&loop](wxShowEvent& event) {
    if (!event.IsShown() && loop.IsRunning()) loop.Exit();
    event.Skip();
  });
  dialog.Show();
  dialog.StartTransfer();
  if (dialog.IsShown()) loop.Run();
  return dialog.GetReturnCode();
}

// The main window's status bar. The toolkit's bar repaints the whole window
// at once whenever a pane's text changes (meant for a text shown before a
// long wait); the cursor pane changes with every key, so that forced paint
// would double the cost of each edit. Here a changed pane is only marked for
// the next frame.
#pragma once
#include <wx/statusbr.h>

class CFrameStatusBar : public wxStatusBar {
 public:
  CFrameStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
      : wxStatusBar(parent, id, style, name) {}

 protected:
  void DoUpdateStatusText(int number) override;
};

// The notebook of the program windows. Its tab texts change with every
// save and with the first edit after one (the "*" of an unsaved unit); the
// toolkit's notebook then repaints the whole main window at once and waits
// for the display, before the next frame paints it again. Here the new text
// is drawn with the next frame. A repaint inside the shown page (a chart's
// monitoring tick) leaves the notebook's own drawing, all under the page,
// as it is.
#pragma once
#include <wx/aui/auibook.h>

class CChildNotebook : public wxAuiNotebook {
 public:
  CChildNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
  bool SetPageText(size_t page, const wxString& text) override;
};

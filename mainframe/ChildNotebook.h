// The notebook of the program windows. Its tab texts change with every
// save and with the first edit after one (the "*" of an unsaved unit); the
// toolkit's notebook then repaints the whole main window at once and waits
// for the display, before the next frame paints it again. Here the new text
// is drawn with the next frame.
#pragma once
#include <wx/aui/auibook.h>

class CChildNotebook : public wxAuiNotebook {
 public:
  using wxAuiNotebook::wxAuiNotebook;
  bool SetPageText(size_t page, const wxString& text) override;
};

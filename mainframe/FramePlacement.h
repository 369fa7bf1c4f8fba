// Where the main window was and how large, kept across runs as one text
// ("x,y,width,height,maximized") beside the pane layout.
#pragma once
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

struct tagFramePlacement {
  wxRect rect;  // the window's normal (not maximized) place and size
  bool maximized = false;
};

wxString g_fFormatFramePlacement(const tagFramePlacement& placement);

// The placement a stored text gives, to be used on displays with the given
// work areas: false for a damaged text, a size below the frame's smallest
// or above any display's, or a title bar on none of them (a display that is
// gone), so the window keeps its default place.
bool g_fParseFramePlacement(const wxString& text, const std::vector<wxRect>& displays,
                            tagFramePlacement* placement);

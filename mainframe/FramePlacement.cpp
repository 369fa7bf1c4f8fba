/*
 * Turns the window's place into five comma-separated numbers and back. Reading refuses whatever
 * would leave the window too small, too large or out of reach, and fills the result only after the
 * last check has passed.
 */
#include "mainframe/FramePlacement.h"

#include <wx/tokenzr.h>

#include <algorithm>

namespace {
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;
// How much of the title bar must lie on a display for the user to reach it.
constexpr int kTitleGrip = 40;
}  // namespace

wxString g_fFormatFramePlacement(const tagFramePlacement& p) {
  return wxString::Format("%d,%d,%d,%d,%d", p.rect.x, p.rect.y, p.rect.width, p.rect.height,
                          p.maximized ? 1 : 0);
}

bool g_fParseFramePlacement(const wxString& text, const std::vector<wxRect>& displays,
                            tagFramePlacement* placement) {
  // Empty fields are kept, so "1,,3,4,0" has five fields and is refused at the number conversion.
  const wxArrayString fields = wxStringTokenize(text, ",", wxTOKEN_RET_EMPTY_ALL);
  if (fields.size() != 5) return false;
  long v[5];
  for (std::size_t i = 0; i < 5; ++i)
    if (!fields[i].ToLong(&v[i]) || v[i] < -100000 || v[i] > 100000) return false;
  if (v[4] != 0 && v[4] != 1) return false;
  const wxRect rect(v[0], v[1], v[2], v[3]);
  if (rect.width < kMinWidth || rect.height < kMinHeight) return false;
  int widest = 0, highest = 0;
  bool reachable = false;
  const wxRect title(rect.x, rect.y, rect.width, kTitleGrip);
  for (const wxRect& display : displays) {
    widest = std::max(widest, display.width);
    highest = std::max(highest, display.height);
    const wxRect shared = title.Intersect(display);
    // At x -700 and 720 wide, 20 pixels of the title lie on a display starting at 0: refused. At x
    // -680 it is 40 and enough.
    if (shared.width >= kTitleGrip && shared.height > 0) reachable = true;
  }
  if (!reachable || rect.width > widest || rect.height > highest) return false;
  placement->rect = rect;
  placement->maximized = v[4] == 1;
  return true;
}

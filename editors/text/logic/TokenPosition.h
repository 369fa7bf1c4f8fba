// A place in a line remembered by the token it stands in, so that it can be
// found again after the line was rewritten into its normal layout (the
// separators change, the tokens do not). Tokens are runs of characters other
// than tab, line feed, space and comma. Columns count characters.
#pragma once
#include <wx/string.h>

constexpr int kTokenLineStart = -1;
constexpr int kTokenLineEnd = 0xFFFF;

struct tagTokenPosition {
  int nToken = kTokenLineStart;  // index from 0, or one of the two marks above
  int nFromStart = 0;            // characters from the token's start to the place
  int nToEnd = 0;                // characters from the place to the token's end
};

// A place on a separator belongs to the token before it when searching
// downward and to the token after it when searching upward.
tagTokenPosition g_fGetTokenPosition(const wxString& line, int column, bool downward);
// The column of a remembered place: the token's start plus its start offset
// (downward) or the token's end minus its end offset (upward).
int g_fRestoreTokenPosition(const wxString& line, const tagTokenPosition& position,
                            bool downward);

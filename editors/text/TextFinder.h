// Find, replace and go to line in a program text control. A search moves
// the caret from line to line, and a line the caret leaves is rewritten into
// its normal layout, so the point where the search started is remembered by
// its token (TokenPosition.h) and found again after each rewrite. A search
// wraps once around the text and ends at the first match of its round.
#pragma once
#include <wx/string.h>

#include "editors/text/logic/TokenPosition.h"

class CZRDTextCtrl;

struct tagFindOptions {
  wxString strFind;
  wxString strReplace;
  bool bDown = true;
  bool bMatchCase = false;
  bool bWholeWord = false;
};

class CTextFinder {
 public:
  explicit CTextFinder(CZRDTextCtrl* ctrl) : m_ctrl(ctrl) {}

  // The next request starts a new round.
  void SetFirstSearch() { m_firstSearch = true; }
  bool IsFirstSearch() const { return m_firstSearch; }

  // Selects the next match; false when the round is over (nothing is shown).
  bool FindNext(const tagFindOptions& options);
  // Replaces the selected match (searching one first when none is
  // selected), then selects the next match.
  void ReplaceSelected(const tagFindOptions& options);
  // Replaces every match once, as one undo step; the number replaced.
  int ReplaceAll(const tagFindOptions& options);

 private:
  bool SearchStep(const tagFindOptions& options);
  int Search(const wxString& text, int from, int to, int flags);
  bool SelectionIsMatch(const tagFindOptions& options) const;
  void NotFound() { m_firstSearch = true; }
  int RestoreAnchor(bool downward);
  tagTokenPosition PositionAt(int pos, bool downward, int* line) const;
  int RestorePosition(int line, const tagTokenPosition& position, bool downward) const;

  CZRDTextCtrl* m_ctrl;
  bool m_firstSearch = true;
  int m_anchor = 0;
};

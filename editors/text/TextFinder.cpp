/*
 * Runs find and replace as a chain of steps, with one match selected at a time. SearchStep
 * continues from the control's current selection, so the callers place the caret before they ask
 * for the next match. The state is split: the finder holds the anchor's byte position, while
 * g_round holds its line and token, the phase and the wrap flag. When a step finds nothing, the
 * callers use NotFound, and the next SearchStep then opens a new round.
 */
#include "editors/text/TextFinder.h"

#include <wx/utils.h>

#include "editors/text/ZRDTextCtrl.h"

namespace {

// One search runs at a time in the program; its round is shared by the views.
enum { PHASE_FIRST = 1, PHASE_ON_START_LINE = 2, PHASE_LEFT_START = 4 };
struct tagSearchRound {
  int nPhase = 0;
  bool bWrapped = false;
  int nStartLine = 0;
  int nAnchorLine = 0;
  tagTokenPosition anchorToken;
};
tagSearchRound g_round;

}  // namespace

tagTokenPosition CTextFinder::PositionAt(int pos, bool downward, int* line) const {
  *line = m_ctrl->LineFromPosition(pos);
  const int start = m_ctrl->PositionFromLine(*line);
  // Columns count characters: the line's bytes up to `pos`.
  const int column = static_cast<int>(m_ctrl->GetTextRange(start, pos).length());
  return g_fGetTokenPosition(m_ctrl->GetLineText(*line), column, downward);
}

// Turns a line and token back into a byte position. A line past the last one gives the end of the
// text. Otherwise the restored column, counted in characters, is converted to UTF-8 bytes: column
// 2 in "éa" is byte 3 of the line.
int CTextFinder::RestorePosition(int line, const tagTokenPosition& position, bool downward) const {
  if (line >= m_ctrl->GetLineCount()) return m_ctrl->GetLength();
  const wxString text = m_ctrl->GetLineText(line);
  const int column = g_fRestoreTokenPosition(text, position, downward);
  return m_ctrl->PositionFromLine(line) +
         static_cast<int>(text.Left(column).utf8_str().length());
}

int CTextFinder::RestoreAnchor(bool downward) {
  m_anchor = RestorePosition(g_round.nAnchorLine, g_round.anchorToken, downward);
  // Before the wrap the token is read again from the line as it now stands, so the next restore
  // starts from current text; after the wrap the stored token is kept.
  if (!g_round.bWrapped) g_round.anchorToken = PositionAt(m_anchor, downward, &g_round.nAnchorLine);
  return m_anchor;
}

// A `to` below `from` makes the control search backwards, which is how upward steps work.
// NoteCaretLine may rewrite the line just left and so shift the match, which is why the result is
// read from the selection and not from the target.
int CTextFinder::Search(const wxString& text, int from, int to, int flags) {
  m_ctrl->SetTargetStart(from);
  m_ctrl->SetTargetEnd(to);
  m_ctrl->SetSearchFlags(flags);
  if (m_ctrl->SearchInTarget(text) < 0) return -1;
  m_ctrl->SetSelection(m_ctrl->GetTargetStart(), m_ctrl->GetTargetEnd());
  m_ctrl->NoteCaretLine();
  return m_ctrl->GetSelectionStart();
}

bool CTextFinder::SearchStep(const tagFindOptions& o) {
  const bool down = o.bDown;
  const int selStart = m_ctrl->GetSelectionStart();
  const int selEnd = m_ctrl->GetSelectionEnd();
  if (m_firstSearch) {
    m_firstSearch = false;
    g_round = tagSearchRound();
    g_round.nPhase = PHASE_FIRST;
    m_anchor = down ? selStart : selEnd;
    g_round.nStartLine = m_ctrl->LineFromPosition(m_anchor);
  } else {
    // The round's starting line is checked once the caret is seen on another line. This comes
    // before RestoreAnchor because the rewrite can move the anchor.
    if ((g_round.nPhase & PHASE_ON_START_LINE) && m_ctrl->GetCurrentLine() != g_round.nStartLine) {
      g_round.nPhase = PHASE_LEFT_START;
      m_ctrl->CheckLine(g_round.nStartLine, false);
    }
    RestoreAnchor(g_round.bWrapped != down);
  }
  const int flags = (o.bMatchCase ? wxSTC_FIND_MATCHCASE : 0) | (o.bWholeWord ? wxSTC_FIND_WHOLEWORD : 0);
  // Searching resumes after (downward) or before (upward) the selection.
  const int from = down ? m_ctrl->GetSelectionEnd() : m_ctrl->GetSelectionStart();
  // After the wrap only the stretch up to the anchor is left, and running out of it ends the
  // round.
  if (g_round.bWrapped) {
    if (Search(o.strFind, from, m_anchor, flags) >= 0) return true;
    g_round.bWrapped = false;
    return false;
  }
  bool found = Search(o.strFind, from, down ? m_ctrl->GetLength() : 0, flags) >= 0;
  if (!found) {
    g_round.bWrapped = true;
    // Without a match so far, the anchor is still the original caret. Widening it to the edge of
    // its line lets the second pass find a match that straddles the caret.
    if (g_round.nPhase & PHASE_FIRST) {
      const int line = m_ctrl->LineFromPosition(m_anchor);
      m_anchor = down ? m_ctrl->GetLineEndPosition(line) : m_ctrl->PositionFromLine(line);
    }
    found = Search(o.strFind, down ? 0 : m_ctrl->GetLength(), m_anchor, flags) >= 0;
    if (!found) {
      g_round.bWrapped = false;
      return false;
    }
  }
  if (!(g_round.nPhase & PHASE_FIRST)) return true;
  // The first match of the round: the round ends here.
  m_anchor = down ? m_ctrl->GetSelectionStart() : m_ctrl->GetSelectionEnd();
  g_round.anchorToken = PositionAt(m_anchor, down, &g_round.nAnchorLine);
  if (m_ctrl->GetCurrentLine() == g_round.nStartLine) {
    g_round.nPhase = PHASE_ON_START_LINE;
  } else {
    g_round.nPhase = PHASE_LEFT_START;
    m_ctrl->CheckLine(g_round.nStartLine, false);
    RestoreAnchor(g_round.bWrapped != down);
  }
  return true;
}

bool CTextFinder::FindNext(const tagFindOptions& options) {
  wxBusyCursor wait;
  if (SearchStep(options)) return true;
  NotFound();
  return false;
}

bool CTextFinder::SelectionIsMatch(const tagFindOptions& o) const {
  const wxString selected = m_ctrl->GetSelectedText();
  return selected.length() == o.strFind.length() && selected.IsSameAs(o.strFind, o.bMatchCase);
}

void CTextFinder::ReplaceSelected(const tagFindOptions& o) {
  if (!SelectionIsMatch(o) && !SearchStep(o)) {
    NotFound();
    return;
  }
  int line = 0;
  tagTokenPosition before;
  if (!o.bDown) before = PositionAt(m_ctrl->GetSelectionStart(), false, &line);
  m_ctrl->ReplaceSelectionChecked(o.strReplace);
  // Upward, the next search starts before the replaced text.
  if (!o.bDown) m_ctrl->SetEmptySelection(RestorePosition(line, before, true));
  if (!SearchStep(o)) NotFound();
}

int CTextFinder::ReplaceAll(const tagFindOptions& o) {
  m_firstSearch = true;
  wxBusyCursor wait;
  if (!SelectionIsMatch(o) && !SearchStep(o)) {
    NotFound();
    return 0;
  }
  int count = 0;
  // With tracking off, the control records the line of each change for TakeChangedLine. The undo
  // group joins the replacements with the line rewrites that follow them.
  m_ctrl->HideSelection(true);
  m_ctrl->SetTracking(false);
  m_ctrl->BeginUndoAction();
  do {
    // The place after (downward) or before (upward) the match, by its token,
    // so the inserted text is not searched again.
    const bool restoreDown = !o.bDown;
    int line = 0;
    const tagTokenPosition after = PositionAt(
        o.bDown ? m_ctrl->GetSelectionEnd() : m_ctrl->GetSelectionStart(), restoreDown, &line);
    // Drops any line recorded earlier, so the one taken after the replacement belongs to it.
    m_ctrl->TakeChangedLine();
    m_ctrl->ReplaceSelection(o.strReplace);
    const int changed = m_ctrl->TakeChangedLine();
    if (changed >= 0) m_ctrl->CheckLine(changed, false);
    ++count;
    m_ctrl->SetEmptySelection(RestorePosition(line, after, restoreDown));
  } while (SearchStep(o));
  m_ctrl->EndUndoAction();
  m_ctrl->SetTracking(true);
  NotFound();
  m_ctrl->HideSelection(false);
  return count;
}

/*
 * A text control that checks, reformats and colours a program line by line. When the caret leaves
 * a line, NoteCaretLine passes it to CheckLine, which marks it as an error or rewrites it through
 * VerifyLine and FormatLine. Paste, undo and replace turn m_tracking off so that OnModified
 * records the changed lines, which are then checked. The control's own rewrites run under
 * CQuietEdits and do not come back as edits. Styling moves the control's styled end, so code that
 * restyles single lines saves that position and puts it back.
 */
#include "editors/text/ZRDTextCtrl.h"

#include <wx/fontenum.h>

#include <algorithm>

#include "app/common/ResString.h"
#include "platform/compiler/CheckResult.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {

// Insertions and deletions keep bookmarks, margin and change records up to date; the notice before
// an insertion lets typing be split into undo steps.
constexpr int kModMask = wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT | wxSTC_MOD_BEFOREINSERT;
constexpr int kUndoRedo = wxSTC_PERFORMED_UNDO | wxSTC_PERFORMED_REDO;

// Bytes of one character in UTF-8, the control's positions.
int Utf8Length(wxUniChar c) {
  // For example 1 byte for 'a', 2 for 'é' and 3 for '€'.
  const auto v = c.GetValue();
  return v < 0x80 ? 1 : v < 0x800 ? 2 : v < 0x10000 ? 3 : 4;
}

bool ShowLineNumbers() {
  int on = 0;
  CResourceCenter::m_pSimpleDatas->Read("bLineNumber", &on);
  return on != 0;
}

// Stops the control's modification notifications for a scope.
class CQuietEdits {
 public:
  // The old mask is kept rather than assumed, so scopes can nest: a line rewrite inside
  // PasteChecked's scope puts back 0, and the outer scope puts back the real mask.
  explicit CQuietEdits(wxStyledTextCtrl* ctrl) : m_ctrl(ctrl), m_mask(ctrl->GetModEventMask()) {
    ctrl->SetModEventMask(0);
  }
  ~CQuietEdits() { m_ctrl->SetModEventMask(m_mask); }

 private:
  wxStyledTextCtrl* m_ctrl;
  int m_mask;
};

}  // namespace

// Uses the face named in the resources if it is installed, otherwise the face of the system's
// teletype family.
wxString g_fProgramTextFaceName() {
  constexpr int IDS_FONT_FACE = 63108;
  const wxString face = CResString(IDS_FONT_FACE);
  if (wxFontEnumerator::IsValidFacename(face)) return face;
  return wxFont(wxFontInfo(9).Family(wxFONTFAMILY_TELETYPE)).GetFaceName();
}

// 999 gives 3 and 1000 gives 4; zero and negative numbers give 1.
int g_fDecimalDigits(int n) {
  int digits = 1;
  while (n >= 10) n /= 10, ++digits;
  return digits;
}

CZRDTextCtrl::CZRDTextCtrl(wxWindow* parent) : wxStyledTextCtrl(parent, wxID_ANY) {
  SetCodePage(wxSTC_CP_UTF8);
  // With the container lexer the control asks for styles through an event, which OnStyleNeeded
  // answers.
  SetLexer(wxSTC_LEX_CONTAINER);
  UsePopUp(wxSTC_POPUP_NEVER);
  SetEOLMode(wxSTC_EOL_LF);
  SetTabWidth(8);
  SetCaretWidth(2);
  SetSelBackground(true, wxColour(0, 255, 143));
  SetModEventMask(kModMask);
  SetMouseDwellTime(500);
  Bind(wxEVT_STC_STYLENEEDED, &CZRDTextCtrl::OnStyleNeeded, this);
  Bind(wxEVT_STC_UPDATEUI, &CZRDTextCtrl::OnUpdateUI, this);
  Bind(wxEVT_STC_MODIFIED, &CZRDTextCtrl::OnModified, this);
  Bind(wxEVT_STC_SAVEPOINTLEFT, &CZRDTextCtrl::OnSavePoint, this);
  Bind(wxEVT_STC_SAVEPOINTREACHED, &CZRDTextCtrl::OnSavePoint, this);
  Bind(wxEVT_STC_DWELLSTART, &CZRDTextCtrl::OnDwellStart, this);
  Bind(wxEVT_STC_DWELLEND, &CZRDTextCtrl::OnDwellEnd, this);
  Bind(wxEVT_KEY_DOWN, &CZRDTextCtrl::OnKeyDown, this);
}

CZRDTextCtrl::~CZRDTextCtrl() = default;

void CZRDTextCtrl::InitialiseEditor() {
  // Keys the program uses for its own commands.
  for (int key : {int('Q'), int('W'), int('E'), int('R'), int('D'), int('J'), int('K'), int('B'), 0x03, 0x13})
    CmdKeyClear(key, wxSTC_KEYMOD_CTRL);
  SetupStyles();
  MarkerDefine(kBookmarkMarker, wxSTC_MARK_ROUNDRECT, wxColour(0, 255, 255), wxColour(0, 255, 255));
  MarkerDefine(kErrorMarker, wxSTC_MARK_BACKGROUND);
  // Comes after the styles, because the margin's width is measured in the line number style.
  UpdateLineNumberMargin();
}

// False when the control refuses the marker, as it does for a line that does not exist. The list
// is not searched for a duplicate, so a caller tests the line for a bookmark first, as
// ToggleBookmark does.
bool CZRDTextCtrl::AddLineMarker(int line, int marker) {
  if (MarkerAdd(line, marker) == -1) return false;
  if (marker == kBookmarkMarker) {
    m_bookmarks.push_back(line);
    RecomputeMarkersChanged();
  }
  return true;
}

void CZRDTextCtrl::DeleteLineMarker(int line, int marker) {
  MarkerDelete(line, marker);
  if (marker != kBookmarkMarker) return;
  const auto it = std::find(m_bookmarks.begin(), m_bookmarks.end(), line);
  if (it != m_bookmarks.end()) m_bookmarks.erase(it);
  RecomputeMarkersChanged();
}

void CZRDTextCtrl::DeleteAllLineMarkers(int marker) {
  MarkerDeleteAll(marker);
  m_bookmarks.clear();
  RecomputeMarkersChanged();
}

int CZRDTextCtrl::GetErrorMark(int line) const {
  // The toolkit's marker and range reads are not const.
  auto* self = const_cast<CZRDTextCtrl*>(this);
  return (self->MarkerGet(line) & kErrorMask) ? kLineMarked : kLineClean;
}

// The control stacks equal markers on a line and deletes them one at a time. Adding only to an
// unmarked line keeps one copy, so a single delete clears it.
void CZRDTextCtrl::SetErrorMark(int line, int mark) {
  const bool marked = (MarkerGet(line) & kErrorMask) != 0;
  if (mark == kLineClean && marked) MarkerDelete(line, kErrorMarker);
  if (mark == kLineMarked && !marked) MarkerAdd(line, kErrorMarker);
}

// Reads the bookmarks back from the control, which moves them with their lines; the stored line
// numbers would otherwise be out of date after lines are inserted or removed.
void CZRDTextCtrl::RebuildBookmarkList() {
  m_bookmarks.clear();
  for (int line = MarkerNext(0, kBookmarkMask); line >= 0; line = MarkerNext(line + 1, kBookmarkMask))
    m_bookmarks.push_back(line);
  RecomputeMarkersChanged();
}

// Compares the two lists without regard to order. Saved 3 and 7 against 7 and 3 is no change;
// against 3 and 8 the sizes agree, but 7 is missing, so it is one.
void CZRDTextCtrl::RecomputeMarkersChanged() {
  m_markersChanged = m_bookmarks.size() != m_savedBookmarks.size();
  for (int line : m_savedBookmarks)
    if (std::find(m_bookmarks.begin(), m_bookmarks.end(), line) == m_bookmarks.end())
      m_markersChanged = true;
}

void CZRDTextCtrl::SetMarkerSavePoint(bool modified) {
  if (modified) return;
  m_savedBookmarks = m_bookmarks;
  m_markersChanged = false;
}

// Passing false makes the present text and bookmarks the saved state. Passing true only sets a
// flag, which keeps the control modified even if undo returns to the save point.
void CZRDTextCtrl::SetModifyState(bool modified) {
  if (!modified) SetSavePoint();
  SetMarkerSavePoint(modified);
  m_ownerModified = modified;
}

bool CZRDTextCtrl::CountsAsModified() const {
  return m_ownerModified || GetModify() || m_markersChanged;
}

void CZRDTextCtrl::SetTextQuietly(const wxString& text) {
  CQuietEdits quiet(this);
  const bool readOnly = GetReadOnly();
  // A read-only control ignores SetText, so the lock is lifted for the call and then restored.
  SetReadOnly(false);
  SetText(text);
  SetReadOnly(readOnly);
}

void CZRDTextCtrl::SetEditReadOnly(bool readOnly) {
  SetReadOnly(readOnly);
  SetCaretWidth(readOnly ? 0 : 2);
}

wxString CZRDTextCtrl::GetLineText(int line) const {
  auto* self = const_cast<CZRDTextCtrl*>(this);
  return self->GetTextRange(self->PositionFromLine(line), self->GetLineEndPosition(line));
}

// Checks one line and, unless `checkOnly` is set, rewrites it in its normal layout. A blank line,
// or any line while checking is locked, passes with its mark left as it is. A line that fails
// VerifyLine is marked and keeps its text.
bool CZRDTextCtrl::CheckLine(int line, bool checkOnly) {
  if (IsCheckingLocked()) return true;
  wxString text = GetLineText(line);
  if (text.find_first_not_of(" \t") == wxString::npos) return true;
  wxString error;
  tagCheckResult result;
  if (!VerifyLine(text, error, result)) {
    SetErrorMark(line, kLineMarked);
    return false;
  }
  SetErrorMark(line, kLineClean);
  if (checkOnly) return true;
  wxString formatted = text;
  if (!FormatLine(formatted, result)) return false;
  // An unchanged line is not replaced, which would add an empty step to the undo history.
  if (formatted != text) ReplaceLineText(line, formatted);
  return true;
}

// The rewrite is hidden from OnModified, so it neither counts as a user edit nor overwrites the
// recorded changed lines. It still goes into the undo history.
void CZRDTextCtrl::ReplaceLineText(int line, const wxString& text) {
  CQuietEdits quiet(this);
  SetTargetStart(PositionFromLine(line));
  SetTargetEnd(GetLineEndPosition(line));
  ReplaceTarget(text);
}

void CZRDTextCtrl::RestyleLine(int line, int mode) {
  if (mode == kStyleByMark) mode = GetErrorMark(line) == kLineMarked ? 2 : 1;
  StyleLineText(line, mode);
}

// Colours the text of one line without its line end. ColouriseLine gives one style per character,
// but the control counts bytes, so "aé" in one style becomes a single run of 3 bytes. Characters
// beyond the end of `styles` get style 0.
void CZRDTextCtrl::StyleLineText(int line, int mode) {
  const wxString text = GetLineText(line);
  const int start = PositionFromLine(line);
  StartStyling(start);
  if (text.empty()) return;
  std::vector<unsigned char> styles;
  ColouriseLine(text, mode, styles);
  // Runs of one style, counted in bytes.
  size_t i = 0;
  while (i < text.length()) {
    const unsigned char style = i < styles.size() ? styles[i] : 0;
    int bytes = 0;
    size_t j = i;
    for (; j < text.length() && (j < styles.size() ? styles[j] : 0) == style; ++j)
      bytes += Utf8Length(text[j]);
    SetStyling(bytes, style);
    i = j;
  }
}

void CZRDTextCtrl::ColouriseLine(const wxString& text, int, std::vector<unsigned char>& styles) {
  styles.assign(text.length(), 0);
}

bool CZRDTextCtrl::VerifyLine(const wxString&, wxString&, tagCheckResult&) { return true; }

// Returning false makes CheckLine leave the text alone, so a class that does not override this
// never has its lines rewritten.
bool CZRDTextCtrl::FormatLine(wxString&, const tagCheckResult&) { return false; }

void CZRDTextCtrl::OnStyleNeeded(wxStyledTextEvent& event) {
  int first = LineFromPosition(GetEndStyled());
  const int last = LineFromPosition(event.GetPosition());
  // Nothing carries from line to line, so lines far above the screen can wait.
  constexpr int kSkipAbove = 200;
  const int top = DocLineFromVisible(GetFirstVisibleLine());
  if (top - first > kSkipAbove && last >= top) {
    const int skipEnd = top - 1;
    StartStyling(PositionFromLine(first));
    SetStyling(PositionFromLine(skipEnd) - PositionFromLine(first), 0);
    m_plainRanges.emplace_back(first, skipEnd);
    first = skipEnd;
  }
  const int caret = GetCurrentLine();
  const int lineCount = GetLineCount();
  for (int line = first; line <= last; ++line) {
    StyleLineText(line, line == caret ? 0 : GetErrorMark(line));
    if (line + 1 < lineCount) {
      // The line-end bytes get a style too, so the styled end reaches the start of the next line.
      const int end = GetLineEndPosition(line);
      StartStyling(end);
      SetStyling(PositionFromLine(line + 1) - end, 0);
    }
  }
}

void CZRDTextCtrl::StyleSkippedLinesInView() {
  if (m_plainRanges.empty()) return;
  const int top = DocLineFromVisible(GetFirstVisibleLine());
  const int bottom = top + LinesOnScreen() + 1;
  const int endStyled = GetEndStyled();
  std::vector<std::pair<int, int>> kept;
  for (const auto& [first, end] : m_plainRanges) {
    const int from = std::max(first, top), to = std::min(end, bottom);
    if (from >= to) {
      kept.emplace_back(first, end);
      continue;
    }
    for (int line = from; line < to; ++line) RestyleLine(line, line == GetCurrentLine() ? 0 : kStyleByMark);
    if (first < from) kept.emplace_back(first, from);
    if (to < end) kept.emplace_back(to, end);
  }
  m_plainRanges.swap(kept);
  // Colouring lines in the middle has moved the styled end; it goes back to where it was, but not
  // past the end of the text.
  StartStyling(std::min(endStyled, GetLength()));
}

void CZRDTextCtrl::OnUpdateUI(wxStyledTextEvent& event) {
  event.Skip();
  // The control sends this while it paints: changing the text or other
  // windows then would paint inside a paint, so the work waits for the loop.
  if (m_updatePending) return;
  m_updatePending = true;
  CallAfter([this] {
    m_updatePending = false;
    StyleSkippedLinesInView();
    NoteCaretLine();
    const int line = GetCurrentLine();
    if (onCaretMoved) onCaretMoved(line, GetCurrentPos() - PositionFromLine(line));
  });
}

// Detects that the caret is on another line. The first call, or a remembered line that no longer
// exists, only stores the present line, as there is no old line to check. Searches call this
// directly and do not wait for the deferred update.
void CZRDTextCtrl::NoteCaretLine() {
  const int line = GetCurrentLine();
  if (m_caretLine == -1 || m_caretLine >= GetLineCount()) {
    m_caretLine = line;
    return;
  }
  if (line == m_caretLine) return;
  const int old = m_caretLine;
  m_caretLine = line;  // before the check: a rewrite may raise another update
  OnCaretLineChanged(line, old);
  // The check-only rule after an undo or redo covers one change of line; from here on rewriting is
  // allowed again.
  m_userEdit = true;
}

void CZRDTextCtrl::OnCaretLineChanged(int newLine, int oldLine) {
  const bool noSelection = GetAnchor() == GetCurrentPos();
  // The column is kept because rewriting an earlier line shifts all positions after it. The caret
  // returns to the same column of its line, or to the line's end if that is nearer.
  const int column = GetCurrentPos() - PositionFromLine(newLine);
  const int endStyled = GetEndStyled();
  // If the last change was an undo or redo, the line is only checked: rewriting it would be a new
  // edit and would discard the steps that can still be redone.
  CheckLine(oldLine, !m_userEdit);
  const int pos = std::min(PositionFromLine(newLine) + column, GetLineEndPosition(newLine));
  if (noSelection) SetEmptySelection(pos);
  else SetCurrentPos(pos);
  RestyleLine(oldLine, kStyleByMark);
  RestyleLine(newLine, 0);
  StartStyling(std::min(endStyled, GetLength()));
}

void CZRDTextCtrl::OnModified(wxStyledTextEvent& event) {
  const int type = event.GetModificationType();
  const int added = event.GetLinesAdded();
  if (type & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT)) {
    m_userEdit = (type & kUndoRedo) == 0;
    // The control styles again from the change on; what lay below it is gone.
    const int changed = LineFromPosition(event.GetPosition());
    std::erase_if(m_plainRanges, [changed](const auto& r) { return r.first >= changed; });
    for (auto& range : m_plainRanges) range.second = std::min(range.second, changed);
    // Markers move with their lines: the list follows whenever lines come or go.
    if (added != 0) RebuildBookmarkList();
    if (!m_tracking) {
      m_changedFirst = LineFromPosition(event.GetPosition());
      if (added > 0) m_changedEnd = m_changedFirst + added;
      if (type & kUndoRedo) {
        int& end = m_undoLines[m_changedFirst];
        end = std::max(end, m_changedEnd);
        m_changedFirst = m_changedEnd = -1;
      }
    }
    // The margin is measured again only when the number of digits changes, for example on reaching
    // 999 lines, where the count plus one is 1000.
    if (added != 0 && ShowLineNumbers() &&
        g_fDecimalDigits(GetLineCount() + 1) != m_marginDigits)
      UpdateLineNumberMargin();
  }
  // Acting before the insertion puts the break in the undo history in front of the typed
  // character.
  if ((type & wxSTC_MOD_BEFOREINSERT) && (type & wxSTC_PERFORMED_USER) && m_tracking) {
    const wxString text = event.GetText();
    if (!text.empty()) OnTypedChar(text[0]);
  }
}

void CZRDTextCtrl::OnKeyDown(wxKeyEvent& event) {
  // The control's own paste, undo and redo keys would check no line: they
  // run the commands of the Edit menu instead.
  const int key = event.GetKeyCode();
  const int modifiers = event.GetModifiers();
  if ((key == 'V' && modifiers == wxMOD_CONTROL) || (key == WXK_INSERT && modifiers == wxMOD_SHIFT)) {
    PasteChecked();
  } else if ((key == 'Z' && modifiers == wxMOD_CONTROL) || (key == WXK_BACK && modifiers == wxMOD_ALT)) {
    UndoChecked();
  } else if ((key == 'Y' && modifiers == wxMOD_CONTROL) ||
             (key == 'Z' && modifiers == (wxMOD_CONTROL | wxMOD_SHIFT))) {
    RedoChecked();
  } else {
    event.Skip();
  }
}

// Splits typing into undo steps at word borders; an empty undo action stops the control from
// joining what follows to what came before. Typing "ab  cd" breaks at the first space and at 'c',
// giving three steps, while each tab or line break starts a step of its own.
void CZRDTextCtrl::OnTypedChar(wxUniChar c) {
  auto endGroup = [this] {
    BeginUndoAction();
    EndUndoAction();
  };
  if (c == '\t' || c == '\n') {
    endGroup();
    m_typingState = 2;
  } else if (c == ' ') {
    if (m_typingState != 1) {
      endGroup();
      m_typingState = 1;
    }
  } else {
    if (m_typingState == 1) endGroup();
    m_typingState = 2;
  }
}

void CZRDTextCtrl::OnSavePoint(wxStyledTextEvent& event) {
  event.Skip();
  if (onModifiedStateChanged) onModifiedStateChanged();
}

void CZRDTextCtrl::OnDwellStart(wxStyledTextEvent& event) {
  const int pos = event.GetPosition();
  if (pos < 0) return;
  const int line = LineFromPosition(pos);
  if (GetErrorMark(line) != kLineMarked) return;
  // The mark stores no message, so the line is verified again to get the text for the tip.
  wxString error;
  tagCheckResult result;
  if (!VerifyLine(GetLineText(line), error, result)) CallTipShow(pos, error);
}

void CZRDTextCtrl::OnDwellEnd(wxStyledTextEvent&) { CallTipCancel(); }

void CZRDTextCtrl::GoToLineSelected(int line) {
  GotoLine(line);
  SelectWholeLine(line);
}

void CZRDTextCtrl::SelectWholeLine(int line) {
  // Anchor at the end, caret at the start (the toolkit's SetSelection orders them).
  SetAnchor(GetLineEndPosition(line));
  SetCurrentPos(PositionFromLine(line));
}

// The closing GotoLine puts the caret at the start of the line and drops any selection.
void CZRDTextCtrl::ToggleBookmark() {
  const int line = GetCurrentLine();
  if (MarkerGet(line) & kBookmarkMask) DeleteLineMarker(line, kBookmarkMarker);
  else AddLineMarker(line, kBookmarkMarker);
  GotoLine(line);
}

// Searches from the line after the caret and does not wrap: below the last bookmark the caret
// stays where it is.
void CZRDTextCtrl::NextBookmark() {
  const int line = MarkerNext(GetCurrentLine() + 1, kBookmarkMask);
  if (line >= 0) GoToLineSelected(line);
}

void CZRDTextCtrl::PreviousBookmark() {
  const int from = GetCurrentLine() - 1;
  if (from < 0) return;
  const int line = MarkerPrevious(from, kBookmarkMask);
  if (line >= 0) GoToLineSelected(line);
}

void CZRDTextCtrl::ClearAllBookmarks() { DeleteAllLineMarkers(kBookmarkMarker); }

void CZRDTextCtrl::PasteChecked() {
  wxBusyCursor wait;
  m_tracking = false;
  // The paste and the rewrites of its lines form one undo step.
  BeginUndoAction();
  m_changedFirst = m_changedEnd = -1;
  PasteClipboard();
  {
    CQuietEdits quiet(this);
    // A paste without line breaks leaves the end at -1 and checks nothing here. The line the caret
    // ends on is checked when the caret leaves it.
    for (int line = m_changedFirst; line >= 0 && line < m_changedEnd; ++line) CheckLine(line, false);
  }
  EndUndoAction();
  m_tracking = true;
}

void CZRDTextCtrl::UndoChecked() { RunHistoryStep(false); }

void CZRDTextCtrl::RedoChecked() { RunHistoryStep(true); }

// Undoes or redoes one step, then checks and recolours the lines it touched. Lines are only
// checked, not rewritten, so the remaining history stays usable.
void CZRDTextCtrl::RunHistoryStep(bool redo) {
  m_undoLines.clear();
  m_tracking = false;
  m_changedFirst = m_changedEnd = -1;
  if (redo) Redo();
  else Undo();
  // Styling resumes from where the step left it (it moved back to the change).
  const int endStyled = GetEndStyled();
  for (const auto& [first, end] : m_undoLines) {
    // A change that added no lines was stored with end 0 and stands for its first line alone.
    const int last = end <= 0 ? first + 1 : end;
    for (int line = first; line < last && line < GetLineCount(); ++line) {
      CheckLine(line, true);
      RestyleLine(line, kStyleByMark);
    }
  }
  StartStyling(std::min(endStyled, GetLength()));
  m_tracking = true;
  m_undoLines.clear();
}

// Replaces the selection and at once checks the line where the change was recorded, instead of
// waiting for the caret to leave it.
void CZRDTextCtrl::ReplaceSelectionChecked(const wxString& text) {
  m_tracking = false;
  m_changedFirst = -1;
  ReplaceSelection(text);
  const int line = TakeChangedLine();
  if (line >= 0) CheckLine(line, false);
  m_tracking = true;
}

// Reading also clears the record, so a second call returns -1 until another change is made with
// tracking off.
int CZRDTextCtrl::TakeChangedLine() {
  const int line = m_changedFirst;
  m_changedFirst = m_changedEnd = -1;
  return line;
}

void CZRDTextCtrl::UpdateLineNumberMargin() {
  m_marginDigits = g_fDecimalDigits(GetLineCount() + 1);
  if (!ShowLineNumbers()) {
    SetMarginWidth(0, 0);
    return;
  }
  SetMarginType(0, wxSTC_MARGIN_NUMBER);
  // One digit more than needed serves as spacing: 99 lines give 100, so 3 digits and a width of
  // four nines.
  SetMarginWidth(0, TextWidth(wxSTC_STYLE_LINENUMBER, "9") * (m_marginDigits + 1));
}

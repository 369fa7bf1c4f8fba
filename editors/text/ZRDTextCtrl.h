// The program text editor control: Scintilla with a container lexer, two
// markers (0 bookmark, 1 error mark), and line checking. A line is checked
// and rewritten into its normal layout when the caret leaves it; pastes,
// undo and redo check the lines they touched. Bookmark changes count as
// changes of the document. The language (colouring, checking, layout) comes
// from a subclass.
#pragma once
#include <wx/stc/stc.h>

#include <functional>
#include <map>
#include <vector>

struct tagCheckResult;

constexpr int kBookmarkMarker = 0;
constexpr int kErrorMarker = 1;
constexpr int kBookmarkMask = 1;
constexpr int kErrorMask = 2;
// Error marks of CZRDTextCtrl::GetErrorMark / SetErrorMark.
constexpr int kLineClean = 1;
constexpr int kLineMarked = 2;
// Line modes of RestyleLine: -1 takes the line's mark.
constexpr int kStyleByMark = -1;

class CZRDTextCtrl : public wxStyledTextCtrl {
 public:
  explicit CZRDTextCtrl(wxWindow* parent);
  ~CZRDTextCtrl() override;

  // Called once the subclass is built: key bindings, styles, markers.
  void InitialiseEditor();

  // Markers. Bookmark changes are compared with the list at the save point.
  bool AddLineMarker(int line, int marker);
  void DeleteLineMarker(int line, int marker);
  void DeleteAllLineMarkers(int marker);
  int GetErrorMark(int line) const;
  void SetErrorMark(int line, int mark);
  void RebuildBookmarkList();
  void SetMarkerSavePoint(bool modified);
  // False: the text and the bookmarks are at their save point.
  void SetModifyState(bool modified);
  bool CountsAsModified() const;
  bool AreMarkersChanged() const { return m_markersChanged; }

  // Sets the whole text without modification notifications.
  void SetTextQuietly(const wxString& text);
  // Read-only with a hidden caret.
  void SetEditReadOnly(bool readOnly);

  // The line's text without its line end.
  wxString GetLineText(int line) const;
  // Checks the line (blank lines pass untouched); unless `checkOnly`, a line
  // that passes is rewritten into its normal layout. Sets or clears the mark.
  bool CheckLine(int line, bool checkOnly);
  void RestyleLine(int line, int mode);
  // The caret to the line, the line selected (caret at its start).
  void GoToLineSelected(int line);
  void SelectWholeLine(int line);

  // Commands.
  void ToggleBookmark();
  void NextBookmark();
  void PreviousBookmark();
  void ClearAllBookmarks();
  void PasteChecked();
  void UndoChecked();
  void RedoChecked();
  void UpdateLineNumberMargin();
  // Lines far above the screen get the plain style at once when the control
  // asks for styles down to a distant place (a jump); they are coloured when
  // they come into view (at each update notification).
  void StyleSkippedLinesInView();

  // Runs the caret-leaving-a-line check at once (after a programmatic move)
  // instead of at the next update notification.
  void NoteCaretLine();

  // Replacement of the selection with the touched line checked and rewritten
  // (find and replace); true when a line was recorded.
  void ReplaceSelectionChecked(const wxString& text);
  // While a replace-all runs: tracking off, lines are checked by the caller.
  void SetTracking(bool on) { m_tracking = on; }
  int TakeChangedLine();

  // The owner hears of save point changes (title) and caret moves (status pane).
  std::function<void()> onModifiedStateChanged;
  std::function<void(int line, int column)> onCaretMoved;

 protected:
  // The language. Styles are one per character of the line.
  virtual void ColouriseLine(const wxString& text, int mode, std::vector<unsigned char>& styles);
  virtual bool VerifyLine(const wxString& text, wxString& error, tagCheckResult& result);
  virtual bool FormatLine(wxString& text, const tagCheckResult& result);
  virtual void SetupStyles() {}
  // True while the document is locked (monitoring): lines are neither
  // checked nor rewritten.
  virtual bool IsCheckingLocked() { return false; }
  // The clipboard's text into the selection (PasteChecked's insertion).
  virtual void PasteClipboard() { Paste(); }
  virtual void OnCaretLineChanged(int newLine, int oldLine);
  void OnTypedChar(wxUniChar c);

 private:
  void OnStyleNeeded(wxStyledTextEvent& event);
  void OnUpdateUI(wxStyledTextEvent& event);
  void OnModified(wxStyledTextEvent& event);
  void OnSavePoint(wxStyledTextEvent& event);
  void OnDwellStart(wxStyledTextEvent& event);
  void OnDwellEnd(wxStyledTextEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void StyleLineText(int line, int mode);
  void RecomputeMarkersChanged();
  void ReplaceLineText(int line, const wxString& text);
  // Undo or redo, then the lines it touched are checked (never rewritten).
  void RunHistoryStep(bool redo);

  // Bookmarked lines now and at the save point.
  std::vector<int> m_bookmarks;
  std::vector<int> m_savedBookmarks;
  bool m_markersChanged = false;
  bool m_ownerModified = false;

  int m_typingState = 0;  // 0 none yet, 1 after a space, 2 inside a word
  bool m_userEdit = true;
  bool m_tracking = true;
  int m_caretLine = -1;
  int m_changedFirst = -1;
  int m_changedEnd = -1;
  std::map<int, int> m_undoLines;
  std::vector<std::pair<int, int>> m_plainRanges;  // [first, end) lines styled plain
  int m_marginDigits = 0;
  bool m_updatePending = false;
};

// The program's list face (string 63108) where it is installed; elsewhere
// the system's fixed-width face, so columns still line up.
wxString g_fProgramTextFaceName();

// Number of decimal digits of n (1 for 0).
int g_fDecimalDigits(int n);

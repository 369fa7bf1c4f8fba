// The one find, replace and go-to sheet of every editor. It never searches:
// it checks and collects a request, keeps its texts and options in the
// settings store, and sends WM_FIND_REQUEST (EnumFindRequest) to its notify
// window, the main frame, which passes it to the active view. The object
// lives as long as the frame; its window exists between Show and closing.
#pragma once
#include <wx/string.h>

#include "app/find/FindRequestRules.h"

class CFindSheetWindow;
class wxEvtHandler;
class wxWindow;

// What a page shows and keeps while the sheet object exists.
struct tagFindPageValues {
  wxString strFind;
  wxString strReplace;  // Replace page only
  bool bMatchCase = false;
  bool bWholeWord = false;
  bool bDown = true;
};

class CFindReplaceDlg {
 public:
  explicit CFindReplaceDlg(wxEvtHandler* notify);
  ~CFindReplaceDlg();
  CFindReplaceDlg(const CFindReplaceDlg&) = delete;
  CFindReplaceDlg& operator=(const CFindReplaceDlg&) = delete;

  // Reads the saved texts and options; the pages open with them.
  void Initialize();

  // Makes the window on first use (at its saved place, kept on screen),
  // shows it on `page` and gives it the focus.
  void Show(int page, wxWindow* parent);
  bool HasWindow() const { return m_window != nullptr; }
  CFindSheetWindow* GetWindow() const { return m_window; }
  // Saves the window's place and closes it.
  void DestroyWindow();

  // Takes the active page's values, stores them and notifies.
  void SendFindRequest(int request);

  wxString GetFindString() const { return m_find; }
  wxString GetReplaceString() const { return m_replace; }
  bool MatchCase() const { return m_matchCase; }
  bool MatchWholeWord() const { return m_wholeWord; }
  bool SearchDown() const { return m_down; }
  bool IsFirstSearch() const { return m_firstSearch; }
  void SetFirstSearch(bool first) { m_firstSearch = first; }
  // False while the active document is locked against editing.
  void EnableReplace(bool enabled);
  bool IsReplaceEnabled() const { return m_replaceEnabled; }

  tagFindPageValues& FindPage() { return m_findPage; }
  tagFindPageValues& ReplacePage() { return m_replacePage; }
  wxString& GotoLine() { return m_gotoLine; }

  // Called by the window.
  void OnWindowGone() { m_window = nullptr; }
  void OnWindowHidden() { m_firstSearch = true; }
  int GetActivePage() const;

 private:
  wxEvtHandler* m_notify;
  CFindSheetWindow* m_window = nullptr;
  wxString m_replace;
  wxString m_find;
  bool m_matchCase = false;
  bool m_wholeWord = false;
  bool m_down = true;
  bool m_replaceEnabled = true;
  bool m_firstSearch = true;
  tagFindPageValues m_findPage;
  tagFindPageValues m_replacePage;
  wxString m_gotoLine;
};

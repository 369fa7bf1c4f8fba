/*
 * Gives the views of text programs their common behaviour around one editor control. The
 * constructor binds the commands, but they do nothing until AttachEditor has stored the control,
 * built the finder and installed the callbacks. Commands and find sheet requests then run towards
 * the control or the finder, while caret and modification callbacks run back to the status pane
 * and the document title. The insert/overwrite state belongs to the document host; the view copies
 * it into the control whenever it may have changed. Printing, language keys and the menu itself
 * are left to subclasses.
 */
#include "editors/text/TextBaseView.h"

#include <wx/menu.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/docbase/MDIDocBase.h"
#include "app/find/FindReplaceDlg.h"
#include "app/find/FindRequestRules.h"
#include "app/find/FindSheetWindow.h"
#include "editors/text/ZRDTextCtrl.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
// Commands of the view.
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_EDIT_CLEAR = 57632;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_FIND = 57636;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_REPLACE = 57641;
constexpr int ID_EDIT_SELECT_ALL = 57642;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_REDO = 57644;
constexpr int ID_EDIT_GOTO = 32866;
constexpr int ID_BOOKMARK_PREVIOUS = 32916;
constexpr int ID_BOOKMARK_TOGGLE = 32918;
constexpr int ID_BOOKMARK_NEXT = 32919;
constexpr int ID_BOOKMARK_CLEAR_ALL = 32990;
constexpr int ID_LINE_NUMBERS = 33055;
constexpr int ID_TOGGLE_OVERWRITE = 33098;
// Names a status pane and is not a command, so it is not in kViewCommands. The pane's format
// string below has the same number.
constexpr int ID_INDICATOR_POSITION = 59139;
constexpr int ID_INDICATOR_OVR = 59140;

constexpr int IDS_ROW_COLUMN = 59139;     // "Row: %4d, Col: %4d"
constexpr int IDS_LINE_RANGE = 62270;     // "exceeds the valid line no. range "

// Each id listed here is bound to both OnCommand and OnUpdateCommand. A new case in either switch
// also needs its id in this list, or the event does not reach it.
constexpr int kViewCommands[] = {
    ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_CLEAR, ID_EDIT_COPY, ID_EDIT_CUT,
    ID_EDIT_FIND, ID_EDIT_PASTE, ID_EDIT_REPLACE, ID_EDIT_SELECT_ALL, ID_EDIT_UNDO,
    ID_EDIT_REDO, ID_EDIT_GOTO, ID_BOOKMARK_PREVIOUS, ID_BOOKMARK_TOGGLE, ID_BOOKMARK_NEXT,
    ID_BOOKMARK_CLEAR_ALL, ID_LINE_NUMBERS, ID_TOGGLE_OVERWRITE, ID_INDICATOR_OVR};
}  // namespace

CTextBaseView::CTextBaseView() {
  for (int id : kViewCommands) {
    Bind(wxEVT_MENU, &CTextBaseView::OnCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &CTextBaseView::OnUpdateCommand, this, id);
  }
  Bind(EVT_WINDOW_MESSAGE, &CTextBaseView::OnFindRequest, this, WM_FIND_REQUEST);
}

CTextBaseView::~CTextBaseView() {
  // The control may outlive the view until the window is deleted.
  if (m_textCtrl) {
    // Both callbacks capture this view, so a later caret move would call into a destroyed object.
    // The events bound in AttachEditor need no such step: wxWidgets drops a binding when its
    // handler object is destroyed.
    m_textCtrl->onCaretMoved = nullptr;
    m_textCtrl->onModifiedStateChanged = nullptr;
  }
}

void CTextBaseView::AttachEditor(CZRDTextCtrl* editor) {
  m_textCtrl = editor;
  // The finder is built for this one control, so it is replaced together with m_textCtrl.
  m_finder = std::make_unique<CTextFinder>(editor);
  editor->onModifiedStateChanged = [this] { UpdateDocumentTitle(); };
  editor->onCaretMoved = [this](int, int) { ShowCaretPosition(); };
  editor->Bind(wxEVT_CONTEXT_MENU, &CTextBaseView::OnContextMenu, this);
  editor->Bind(wxEVT_KEY_DOWN, &CTextBaseView::OnKeyDown, this);
  // Insert reaches the frame's one insert/overwrite state (OnKeyDown).
  editor->CmdKeyClear(WXK_INSERT, 0);
  SyncOverwrite();
}

void CTextBaseView::UpdateDocumentTitle() {
  if (auto* doc = dynamic_cast<CMDIDocBase*>(GetDocument())) doc->UpdateModifiedTitle();
}

// The line is counted from 0, and one outside the text is ignored. The other three arguments are
// not used.
void CTextBaseView::GoToPosition(int a, int, int, int) {
  if (!m_textCtrl || a < 0 || a >= m_textCtrl->GetLineCount()) return;
  m_textCtrl->GoToLineSelected(a);
  m_textCtrl->SetFocus();
}

void CTextBaseView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  CWorkspaceView::OnActivateView(activate, activeView, deactiveView);
  if (!activate || !m_textCtrl) return;
  // The line-number setting and the overwrite mode are shared between views and may have changed
  // while another one was active, so both are brought up to date here.
  m_textCtrl->UpdateLineNumberMargin();
  SyncOverwrite();
  ShowCaretPosition();
}

void CTextBaseView::SyncOverwrite() {
  if (m_textCtrl) m_textCtrl->SetOvertype(g_fDocumentHost().IsOverwriteMode() != 0);
}

// Row and column are shown from 1. The column counts bytes from the line start, so a caret right
// after a single two-byte UTF-8 character at the start of a line shows column 3. Without a control
// the text is empty.
wxString CTextBaseView::GetCaretPaneText() const {
  if (!m_textCtrl) return wxString();
  const int line = m_textCtrl->GetCurrentLine();
  const int column = m_textCtrl->GetCurrentPos() - m_textCtrl->PositionFromLine(line);
  return wxString::Format(CResString(IDS_ROW_COLUMN), line + 1, column + 1);
}

void CTextBaseView::ShowCaretPosition() {
  g_fDocumentHost().SetStatusPaneText(ID_INDICATOR_POSITION, GetCaretPaneText());
}

// Runs before the control handles the key. Overtype is first set from the host's mode and may then
// be switched off for this key at a line end; the next key press sets it again. Keys used neither
// here nor by the language are skipped, which lets the control type them.
void CTextBaseView::OnKeyDown(wxKeyEvent& event) {
  // The frame may have switched the mode (its status pane): typing follows it.
  SyncOverwrite();
  // The control makes every character typed in overtype mode an undo step of
  // its own; at a line end there is nothing to overwrite, so the key inserts
  // and typing there keeps its word-sized undo steps.
  if (m_textCtrl && m_textCtrl->GetOvertype() && m_textCtrl->GetSelectionEmpty() &&
      event.GetKeyCode() != WXK_RETURN &&
      m_textCtrl->GetCurrentPos() == m_textCtrl->GetLineEndPosition(m_textCtrl->GetCurrentLine()))
    m_textCtrl->SetOvertype(false);
  // Only the bare key toggles the mode; Insert with a modifier goes on to the control. The event
  // is not skipped, so the key ends here.
  if (event.GetKeyCode() == WXK_INSERT && event.GetModifiers() == wxMOD_NONE) {
    g_fDocumentHost().ToggleOverwriteMode();
    SyncOverwrite();
    return;
  }
  if (HandleLanguageKey(event)) return;
  event.Skip();
}

void CTextBaseView::OnCommand(wxCommandEvent& event) {
  if (!m_textCtrl) return;
  IDocumentHost& host = g_fDocumentHost();
  switch (event.GetId()) {
    case ID_EDIT_FIND:
    case ID_EDIT_REPLACE:
      m_finder->SetFirstSearch();
      host.ShowFindReplace(event.GetId() == ID_EDIT_FIND ? FIND_PAGE_FIND : FIND_PAGE_REPLACE);
      break;
    case ID_EDIT_GOTO:
      host.ShowFindReplace(FIND_PAGE_GOTO);
      break;
    case ID_EDIT_PASTE: m_textCtrl->PasteChecked(); break;
    case ID_EDIT_UNDO: m_textCtrl->UndoChecked(); break;
    case ID_EDIT_REDO: m_textCtrl->RedoChecked(); break;
    case ID_EDIT_CUT: m_textCtrl->Cut(); break;
    case ID_EDIT_COPY: m_textCtrl->Copy(); break;
    case ID_EDIT_CLEAR: m_textCtrl->Clear(); break;
    case ID_EDIT_SELECT_ALL: m_textCtrl->SelectAll(); break;
    case ID_LINE_NUMBERS: {
      int on = 0;
      CResourceCenter::m_pSimpleDatas->Read("bLineNumber", &on);
      // Any non-zero value counts as on and becomes 0, while 0 becomes 1. The margin of this view
      // is updated at once, that of other text views when they are activated.
      CResourceCenter::m_pSimpleDatas->Write("bLineNumber", on ? 0 : 1);
      m_textCtrl->UpdateLineNumberMargin();
      break;
    }
    case ID_BOOKMARK_TOGGLE:
      m_textCtrl->ToggleBookmark();
      // Markers change neither the text nor Scintilla's save point, so the title is refreshed
      // explicitly.
      UpdateDocumentTitle();
      break;
    case ID_BOOKMARK_CLEAR_ALL:
      m_textCtrl->ClearAllBookmarks();
      UpdateDocumentTitle();
      break;
    case ID_BOOKMARK_NEXT: m_textCtrl->NextBookmark(); break;
    case ID_BOOKMARK_PREVIOUS: m_textCtrl->PreviousBookmark(); break;
    case ID_TOGGLE_OVERWRITE:
    case ID_INDICATOR_OVR:
      host.ToggleOverwriteMode();
      SyncOverwrite();
      break;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
      // Asked again here, so that a command arriving while the enabled state is out of date does
      // nothing.
      if (CanPrint()) PrintText(event.GetId() == ID_FILE_PRINT_PREVIEW);
      break;
    default:
      event.Skip();
  }
}

void CTextBaseView::OnUpdateCommand(wxUpdateUIEvent& event) {
  if (!m_textCtrl) return;
  // False for a protected text, which disables bookmarks, clearing, copying, cutting, pasting,
  // selecting all, undo and redo. The line-number command stays enabled, as it does not touch the
  // text.
  const bool plain = !IsTextProtected();
  switch (event.GetId()) {
    case ID_BOOKMARK_PREVIOUS:
    case ID_BOOKMARK_TOGGLE:
    case ID_BOOKMARK_NEXT:
    case ID_BOOKMARK_CLEAR_ALL:
    case ID_EDIT_CLEAR:
      event.Enable(plain);
      break;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
      event.Enable(CanPrint());
      break;
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
      event.Enable(plain && m_textCtrl->GetSelectionStart() != m_textCtrl->GetSelectionEnd());
      break;
    case ID_EDIT_PASTE: event.Enable(plain && m_textCtrl->CanPaste()); break;
    case ID_EDIT_SELECT_ALL: event.Enable(plain && m_textCtrl->GetLength() > 0); break;
    case ID_EDIT_UNDO: event.Enable(plain && m_textCtrl->CanUndo()); break;
    case ID_EDIT_REDO: event.Enable(plain && m_textCtrl->CanRedo()); break;
    case ID_LINE_NUMBERS: {
      int on = 0;
      CResourceCenter::m_pSimpleDatas->Read("bLineNumber", &on);
      event.Enable(true);
      event.Check(on != 0);
      break;
    }
    default:
      event.Skip();  // the frame's rules
  }
}

void CTextBaseView::OnContextMenu(wxContextMenuEvent& event) {
  if (!m_textCtrl) return;
  wxPoint at = event.GetPosition();
  // A menu opened from the keyboard has no position and appears at the caret; a mouse position
  // comes in screen coordinates and is converted to the control's.
  at = at == wxDefaultPosition ? m_textCtrl->PointFromPosition(m_textCtrl->GetCurrentPos())
                               : m_textCtrl->ScreenToClient(at);
  // The caret has to move before BuildContextMenu runs, because a subclass may build the menu from
  // the caret line. An existing selection is kept, so that copy and cut still apply to it.
  if (m_textCtrl->GetSelectionStart() == m_textCtrl->GetSelectionEnd()) {
    const int pos = m_textCtrl->PositionFromPoint(at);
    if (pos >= 0) m_textCtrl->SetEmptySelection(pos);
  }
  std::unique_ptr<wxMenu> menu(BuildContextMenu());
  if (!menu) return;
  // The menu's commands go to the frame's routing like the menu bar's.
  wxWindow* top = wxGetTopLevelParent(m_textCtrl);
  wxWindow* owner = top ? top : m_textCtrl;
  // PopupMenu expects coordinates of the window it is called on, hence the way through the screen.
  // It returns after the menu has closed, so the menu can be deleted on leaving.
  owner->PopupMenu(menu.get(), owner->ScreenToClient(m_textCtrl->ClientToScreen(at)));
}

void CTextBaseView::OnFindRequest(CWindowMessageEvent& event) { HandleFindRequest(event.GetWParam()); }

// The sheet moves off a match it covers: above it when there is room, else below.
void CTextBaseView::MoveSheetOffSelection(wxWindow* sheet) {
  if (!sheet || !m_textCtrl || m_textCtrl->GetSelectionStart() == m_textCtrl->GetSelectionEnd()) return;
  const wxPoint at =
      m_textCtrl->ClientToScreen(m_textCtrl->PointFromPosition(m_textCtrl->GetSelectionStart()));
  const wxRect rect = sheet->GetScreenRect();
  if (!rect.Contains(at)) return;
  const int screenHeight = wxGetDisplaySize().y;
  // With a sheet 300 high and a match at y 500, the top goes to 500 - 20 - 300 = 180 and the
  // bottom ends 20 above the match. At y 200 there is no room above, so on a screen 1080 high the
  // top goes to 240. If neither place fits, the sheet stays.
  if (rect.height < at.y) sheet->Move(rect.x, at.y - 20 - rect.height);
  else if (at.y + rect.height < screenHeight) sheet->Move(rect.x, at.y + 40);
}

// The options are read from the sheet for each request, so edits made there between two searches
// take effect. Without a control or an open sheet the request is dropped.
void CTextBaseView::HandleFindRequest(int request) {
  CFindReplaceDlg* sheet = g_fDocumentHost().GetFindReplaceDlg();
  if (!m_textCtrl || !sheet || !sheet->HasWindow()) return;
  tagFindOptions options;
  options.strFind = sheet->GetFindString();
  options.strReplace = sheet->GetReplaceString();
  options.bDown = sheet->SearchDown();
  options.bMatchCase = sheet->MatchCase();
  options.bWholeWord = sheet->MatchWholeWord();
  if (sheet->IsFirstSearch()) m_finder->SetFirstSearch();
  wxWindow* owner = g_fDocumentHost().GetMainWindow();
  switch (request) {
    case 0:
      if (m_finder->FindNext(options)) MoveSheetOffSelection(sheet->GetWindow());
      break;
    case 1:
      // Replacing changes the text, so while monitoring it is allowed only in online editing.
      // Replace all below keeps the same rule.
      if (!g_fDocumentHost().IsMonitoring() || g_fDocumentHost().IsOnlineEditing()) {
        m_finder->ReplaceSelected(options);
        MoveSheetOffSelection(sheet->GetWindow());
      }
      break;
    case 2: {
      long line = 0;
      // The line number is typed into the find field and counts from 1. In a text of 20 lines, 20
      // passes because 19 is not above 19, and 21 is refused; so are 0, an empty field and
      // anything that is not a number.
      if (!options.strFind.ToLong(&line) || line < 1 || line - 1 > m_textCtrl->GetLineCount() - 1) {
        g_fMessageBox(CResString(IDS_LINE_RANGE), MB_OK, owner);
        break;
      }
      m_textCtrl->GoToLineSelected(static_cast<int>(line - 1));
      m_textCtrl->NoteCaretLine();
      break;
    }
    case 3: {
      if (g_fDocumentHost().IsMonitoring() && !g_fDocumentHost().IsOnlineEditing()) break;
      const int count = m_finder->ReplaceAll(options);
      // The message appears only when something was replaced.
      if (count > 0) {
        g_fMessageBox(g_fReplaceCountText(count), MB_ICONWARNING, m_textCtrl);
      }
      break;
    }
    default:
      break;
  }
}

#include "editors/text/ILView.h"

#include <wx/menu.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/find/FindReplaceDlg.h"
#include "app/find/FindSheetWindow.h"
#include "app/services/AppServices.h"
#include "app/services/EditorContextMenu.h"
#include "editors/text/ILTextCtrl.h"
#include "editors/text/logic/ILLineFormat.h"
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
constexpr int ID_INDICATOR_POSITION = 59139;
constexpr int ID_INDICATOR_OVR = 59140;
constexpr int IDR_IL_CONTEXT = 264;
constexpr int IDR_IL_CONTEXT_MONITORING = 305;

constexpr int IDS_ROW_COLUMN = 59139;     // "Row: %4d, Col: %4d"
constexpr int IDS_LINE_RANGE = 62270;     // "exceeds the valid line no. range "
constexpr int IDS_REPLACED_COUNT = 62272; // "Replace completed, total %d items replaced"

constexpr int kViewCommands[] = {
    ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_CLEAR, ID_EDIT_COPY, ID_EDIT_CUT,
    ID_EDIT_FIND, ID_EDIT_PASTE, ID_EDIT_REPLACE, ID_EDIT_SELECT_ALL, ID_EDIT_UNDO,
    ID_EDIT_REDO, ID_EDIT_GOTO, ID_BOOKMARK_PREVIOUS, ID_BOOKMARK_TOGGLE, ID_BOOKMARK_NEXT,
    ID_BOOKMARK_CLEAR_ALL, ID_LINE_NUMBERS, ID_TOGGLE_OVERWRITE, ID_INDICATOR_OVR};
}  // namespace

CILView::CILView() {
  for (int id : kViewCommands) {
    Bind(wxEVT_MENU, &CILView::OnCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &CILView::OnUpdateCommand, this, id);
  }
  Bind(EVT_WINDOW_MESSAGE, &CILView::OnFindRequest, this, WM_FIND_REQUEST);
  Bind(wxEVT_MENU, [this](wxCommandEvent& e) { AddCaretLineToMonitorTable(e.GetId()); },
       kMonitorMenuFirstCommand, kMonitorMenuFirstCommand + kMonitorMenuEntries - 1);
}

void CILView::AddCaretLineToMonitorTable(int command) {
  CAppServices* services = g_fDocumentHost().GetServices();
  if (!m_editor || !services) return;
  std::map<wxString, tagLineElement> elements;
  if (m_editor->CollectLineOperands(m_editor->GetLineText(m_editor->GetCurrentLine()), &elements) <= 0)
    return;
  for (const auto& [name, element] : elements)
    services->AddToMonitorTable(command, element.strName, element.nDataType);
}

CILView::~CILView() {
  if (CILDoc* doc = GetILDoc()) doc->AttachEditor(nullptr, nullptr);
  // The control may outlive the view until the window is deleted.
  if (m_editor) {
    m_editor->onCaretMoved = nullptr;
    m_editor->onModifiedStateChanged = nullptr;
    m_editor->SetDocument(nullptr);
  }
}

CILDoc* CILView::GetILDoc() const { return dynamic_cast<CILDoc*>(GetDocument()); }

wxWindow* CILView::CreateEditor(wxWindow* parent) {
  CILDoc* doc = GetILDoc();
  m_editor = new CILTextCtrl(parent, doc);
  m_finder = std::make_unique<CTextFinder>(m_editor);
  if (doc) doc->AttachEditor(m_editor, this);
  m_editor->onModifiedStateChanged = [this] {
    if (CILDoc* d = GetILDoc()) d->UpdateModifiedTitle();
  };
  m_editor->onCaretMoved = [this](int, int) { ShowCaretPosition(); };
  m_editor->Bind(wxEVT_CONTEXT_MENU, &CILView::OnContextMenu, this);
  m_editor->Bind(wxEVT_KEY_DOWN, &CILView::OnKeyDown, this);
  // Insert reaches the frame's one insert/overwrite state (OnKeyDown).
  m_editor->CmdKeyClear(WXK_INSERT, 0);
  SyncOverwrite();
  return m_editor;
}

void CILView::GoToPosition(int a, int, int, int) {
  if (!m_editor || a < 0 || a >= m_editor->GetLineCount()) return;
  m_editor->GoToLineSelected(a);
  m_editor->SetFocus();
}

void CILView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  CWorkspaceView::OnActivateView(activate, activeView, deactiveView);
  if (!activate || !m_editor) return;
  m_editor->UpdateLineNumberMargin();
  SyncOverwrite();
  ShowCaretPosition();
}

bool CILView::CanDropAt(const wxPoint& screenPoint) {
  if (!m_editor) return false;
  const wxPoint client = m_editor->ScreenToClient(screenPoint);
  if (!wxRect(m_editor->GetClientSize()).Contains(client)) return false;
  if (wxWindow::FindFocus() != m_editor) m_editor->SetFocus();
  m_editor->PlaceCaretAt(client);
  return true;
}

void CILView::SyncOverwrite() {
  if (m_editor) m_editor->SetOvertype(g_fDocumentHost().IsOverwriteMode() != 0);
}

wxString CILView::GetCaretPaneText() const {
  if (!m_editor) return wxString();
  const int line = m_editor->GetCurrentLine();
  const int column = m_editor->GetCurrentPos() - m_editor->PositionFromLine(line);
  return wxString::Format(CResString(IDS_ROW_COLUMN), line + 1, column + 1);
}

void CILView::ShowCaretPosition() {
  g_fDocumentHost().SetStatusPaneText(ID_INDICATOR_POSITION, GetCaretPaneText());
}

void CILView::OnKeyDown(wxKeyEvent& event) {
  // The frame may have switched the mode (its status pane): typing follows it.
  SyncOverwrite();
  // The control makes every character typed in overtype mode an undo step of
  // its own; at a line end there is nothing to overwrite, so the key inserts
  // and typing there keeps its word-sized undo steps.
  if (m_editor && m_editor->GetOvertype() && m_editor->GetSelectionEmpty() &&
      m_editor->GetCurrentPos() == m_editor->GetLineEndPosition(m_editor->GetCurrentLine()))
    m_editor->SetOvertype(false);
  if (event.GetKeyCode() == WXK_INSERT && event.GetModifiers() == wxMOD_NONE) {
    g_fDocumentHost().ToggleOverwriteMode();
    SyncOverwrite();
    return;
  }
  if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE && m_editor) {
    // Help on the instruction of the caret line.
    const wxString keyword = g_fILHelpKeyword(m_editor->GetLineText(m_editor->GetCurrentLine()));
    if (!keyword.empty()) {
      g_fDocumentHost().ShowHelpKeyword(keyword);
      return;
    }
  }
  event.Skip();
}

void CILView::OnCommand(wxCommandEvent& event) {
  if (!m_editor) return;
  CILDoc* doc = GetILDoc();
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
    case ID_EDIT_PASTE: m_editor->PasteChecked(); break;
    case ID_EDIT_UNDO: m_editor->UndoChecked(); break;
    case ID_EDIT_REDO: m_editor->RedoChecked(); break;
    case ID_EDIT_CUT: m_editor->Cut(); break;
    case ID_EDIT_COPY: m_editor->Copy(); break;
    case ID_EDIT_CLEAR: m_editor->Clear(); break;
    case ID_EDIT_SELECT_ALL: m_editor->SelectAll(); break;
    case ID_LINE_NUMBERS: {
      int on = 0;
      CResourceCenter::m_pSimpleDatas->Read("bLineNumber", &on);
      CResourceCenter::m_pSimpleDatas->Write("bLineNumber", on ? 0 : 1);
      m_editor->UpdateLineNumberMargin();
      break;
    }
    case ID_BOOKMARK_TOGGLE:
      m_editor->ToggleBookmark();
      if (doc) doc->UpdateModifiedTitle();
      break;
    case ID_BOOKMARK_CLEAR_ALL:
      m_editor->ClearAllBookmarks();
      if (doc) doc->UpdateModifiedTitle();
      break;
    case ID_BOOKMARK_NEXT: m_editor->NextBookmark(); break;
    case ID_BOOKMARK_PREVIOUS: m_editor->PreviousBookmark(); break;
    case ID_TOGGLE_OVERWRITE:
    case ID_INDICATOR_OVR:
      host.ToggleOverwriteMode();
      SyncOverwrite();
      break;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
      break;  // printing of program text is not there yet
    default:
      event.Skip();
  }
}

void CILView::OnUpdateCommand(wxUpdateUIEvent& event) {
  if (!m_editor) return;
  CILDoc* doc = GetILDoc();
  const bool plain = !(doc && doc->IsEncrypted());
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
      event.Enable(false);
      break;
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
      event.Enable(plain && m_editor->GetSelectionStart() != m_editor->GetSelectionEnd());
      break;
    case ID_EDIT_PASTE: event.Enable(plain && m_editor->CanPaste()); break;
    case ID_EDIT_SELECT_ALL: event.Enable(plain && m_editor->GetLength() > 0); break;
    case ID_EDIT_UNDO: event.Enable(plain && m_editor->CanUndo()); break;
    case ID_EDIT_REDO: event.Enable(plain && m_editor->CanRedo()); break;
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

int CILView::GetContextMenuId() const {
  return g_fDocumentHost().IsMonitoring() ? IDR_IL_CONTEXT_MONITORING : IDR_IL_CONTEXT;
}

void CILView::OnContextMenu(wxContextMenuEvent& event) {
  if (!m_editor) return;
  wxPoint at = event.GetPosition();
  at = at == wxDefaultPosition ? m_editor->PointFromPosition(m_editor->GetCurrentPos())
                               : m_editor->ScreenToClient(at);
  if (m_editor->GetSelectionStart() == m_editor->GetSelectionEnd()) m_editor->PlaceCaretAt(at);
  std::unique_ptr<wxMenu> menu(BuildContextMenu());
  if (!menu) return;
  // The menu's commands go to the frame's routing like the menu bar's.
  wxWindow* top = wxGetTopLevelParent(m_editor);
  (top ? top : m_editor)->PopupMenu(menu.get(), (top ? top : m_editor)->ScreenToClient(m_editor->ClientToScreen(at)));
}

wxMenu* CILView::BuildContextMenu() {
  const bool monitoring = GetContextMenuId() == IDR_IL_CONTEXT_MONITORING && m_editor;
  return g_fBuildEditorContextMenu(GetContextMenuId(),
                                   monitoring ? g_fDocumentHost().GetServices() : nullptr,
                                   monitoring && m_editor->CaretLineHasOperands());
}

void CILView::OnFindRequest(CWindowMessageEvent& event) { HandleFindRequest(event.GetWParam()); }

// The sheet moves off a match it covers: above it when there is room, else below.
void CILView::MoveSheetOffSelection(wxWindow* sheet) {
  if (!sheet || !m_editor || m_editor->GetSelectionStart() == m_editor->GetSelectionEnd()) return;
  const wxPoint at =
      m_editor->ClientToScreen(m_editor->PointFromPosition(m_editor->GetSelectionStart()));
  const wxRect rect = sheet->GetScreenRect();
  if (!rect.Contains(at)) return;
  const int screenHeight = wxGetDisplaySize().y;
  if (rect.height < at.y) sheet->Move(rect.x, at.y - 20 - rect.height);
  else if (at.y + rect.height < screenHeight) sheet->Move(rect.x, at.y + 40);
}

void CILView::HandleFindRequest(int request) {
  CFindReplaceDlg* sheet = g_fDocumentHost().GetFindReplaceDlg();
  if (!m_editor || !sheet || !sheet->HasWindow()) return;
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
      if (!g_fDocumentHost().IsMonitoring() || g_fDocumentHost().IsOnlineEditing()) {
        m_finder->ReplaceSelected(options);
        MoveSheetOffSelection(sheet->GetWindow());
      }
      break;
    case 2: {
      long line = 0;
      if (!options.strFind.ToLong(&line) || line < 1 || line - 1 > m_editor->GetLineCount() - 1) {
        g_fMessageBox(CResString(IDS_LINE_RANGE), MB_OK, owner);
        break;
      }
      m_editor->GoToLineSelected(static_cast<int>(line - 1));
      m_editor->NoteCaretLine();
      break;
    }
    case 3: {
      if (g_fDocumentHost().IsMonitoring() && !g_fDocumentHost().IsOnlineEditing()) break;
      const int count = m_finder->ReplaceAll(options);
      if (count > 0) {
        wxString text = CResString(IDS_REPLACED_COUNT);
        text.Replace("%d", wxString::Format("%d", count));
        g_fMessageBox(text, MB_ICONWARNING, m_editor);
      }
      break;
    }
    default:
      break;
  }
}

/*
 * Checks, lays out and colours data-block lines, and filters what is typed or pasted into the
 * control. The constructor sets up the markers and binds three handlers: one fits each insertion
 * before it enters the text, one takes over plain Enter, one clears error marks on emptied lines.
 * The overridden hooks supply the verifier, the layout and the styles, while the lock is asked
 * from the document.
 */
#include "editors/text/DBTextCtrl.h"

#include <wx/clipbrd.h>

#include "app/docbase/MDIDocBase.h"
#include "app/services/AppServices.h"
#include "editors/text/logic/ILLineFormat.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"

namespace {
enum EnumDBStyle { DBSTYLE_TEXT = 0, DBSTYLE_COMMENT = 1, DBSTYLE_ERROR = 2 };
constexpr int kMarkerMargin = 1;

// Red sits in the high byte: 0xFF8000 gives red 255, green 128, blue 0.
wxColour FromRgb(unsigned long rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
}  // namespace

CDBTextCtrl::CDBTextCtrl(wxWindow* parent, CMDIDocBase* doc, const tagDBEditorSettings& settings)
    : CZRDTextCtrl(parent), m_doc(doc), m_settings(settings) {
  // Pasted line ends are taken as they come: "\r\n" becomes one line end
  // (OnInsertCheck), a lone "\r" stays.
  SetPasteConvertEndings(false);
  // The insert-check bit is added to the mask, keeping the events already asked for. It is needed
  // because ChangeInsertion works only while an insertion is being checked.
  SetModEventMask(GetModEventMask() | wxSTC_MOD_INSERTCHECK);
  SetWordChars(g_fWordCharsFromDelimiters(m_settings.strWordDelimiters));
  InitialiseEditor();
  MarkerDefine(kErrorMarker, wxSTC_MARK_CHARACTER + '!', *wxRED, *wxWHITE);
  SetMarginType(kMarkerMargin, wxSTC_MARGIN_SYMBOL);
  SetMarginMask(kMarkerMargin, kBookmarkMask | kErrorMask);
  SetMarginWidth(kMarkerMargin, 16);
  Bind(wxEVT_STC_MODIFIED, &CDBTextCtrl::OnInsertCheck, this);
  Bind(wxEVT_KEY_DOWN, &CDBTextCtrl::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &CDBTextCtrl::OnKeyUp, this);
}

void CDBTextCtrl::SetupStyles() {
  StyleSetForeground(wxSTC_STYLE_DEFAULT, *wxBLACK);
  StyleSetBackground(wxSTC_STYLE_DEFAULT, *wxWHITE);
  StyleSetSize(wxSTC_STYLE_DEFAULT, 9);
  StyleSetFaceName(wxSTC_STYLE_DEFAULT, g_fProgramTextFaceName());
  // Copies the default style over the other styles, so it must follow the default settings and
  // precede the comment and error colours, which it would wipe out.
  StyleClearAll();
  StyleSetForeground(DBSTYLE_COMMENT, FromRgb(m_settings.commentRgb));
  StyleSetForeground(DBSTYLE_ERROR, *wxWHITE);
  StyleSetBackground(DBSTYLE_ERROR, wxColour(0xDD, 0x00, 0x6F));
  StyleSetEOLFilled(DBSTYLE_ERROR, true);
}

// Fills one style per character. Mode 2 paints the whole line as an error, its comment included.
// Otherwise, with "//" as the comment start, "DW 1 // x" gets the comment style from index 5 to
// its end.
void CDBTextCtrl::ColouriseLine(const wxString& text, int mode, std::vector<unsigned char>& styles) {
  if (mode == 2) {
    styles.assign(text.length(), DBSTYLE_ERROR);
    return;
  }
  styles.assign(text.length(), DBSTYLE_TEXT);
  // An empty comment start would be found at index 0 and turn each line into a comment, so it
  // counts as not found.
  const size_t comment = m_settings.strCommentStart.empty() ? wxString::npos : text.find(m_settings.strCommentStart);
  if (comment != wxString::npos) std::fill(styles.begin() + comment, styles.end(), DBSTYLE_COMMENT);
}

bool CDBTextCtrl::IsCheckingLocked() { return m_doc && m_doc->IsEditLocked(); }

// An empty line passes, and so does any line when no verifier is available; `result` is then left
// as it came in. `error` is set only on a refusal.
bool CDBTextCtrl::VerifyLine(const wxString& text, wxString& error, tagCheckResult& result) {
  if (text.empty()) return true;
  CAppServices* services = g_fDocumentHost().GetServices();
  ICompileExecuter* verifier = services ? services->GetDBVerifier() : nullptr;
  if (!verifier) return true;
  if (verifier->Verify(text, &result, 0)) return true;
  error = g_fCheckMessagesText(result);
  return false;
}

bool CDBTextCtrl::FormatLine(wxString& text, const tagCheckResult& result) {
  // Nothing was read from the line (no verifier): it stays as typed.
  if (result.GetOperandCount() == 0 && result.strComment.empty()) return false;
  text = g_fFormatDBLine(result);
  return true;
}

wxString CDBTextCtrl::GetLineErrorText(const wxString& line) {
  wxString error;
  tagCheckResult result;
  VerifyLine(line, error, result);
  return error;
}

void CDBTextCtrl::PasteClipboard() {
  // The inner block releases the clipboard before the text is inserted, as the insertion runs
  // event handlers.
  wxTextDataObject data;
  {
    wxClipboardLocker lock;
    if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || !wxTheClipboard->GetData(data)) return;
  }
  ReplaceSelection(data.GetText());
}

void CDBTextCtrl::OnInsertCheck(wxStyledTextEvent& event) {
  event.Skip();
  if (!(event.GetModificationType() & wxSTC_MOD_INSERTCHECK)) return;
  const wxString text = event.GetText();
  const int pos = event.GetPosition();
  const int line = LineFromPosition(pos);
  // Positions are byte offsets, but the lengths handed on count characters. Inserting after 4
  // characters of a 10-character line gives before 4 and after 6.
  const int before = static_cast<int>(GetTextRange(PositionFromLine(line), pos).length());
  const int after = static_cast<int>(GetTextRange(pos, GetLineEndPosition(line)).length());
  const wxString fitted = g_fFitInsertion(text, before, after);
  // ChangeInsertion wants the length in UTF-8 bytes, not characters: "é" counts as 2.
  if (fitted != text) ChangeInsertion(static_cast<int>(fitted.utf8_str().length()), fitted);
}

void CDBTextCtrl::OnKeyDown(wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_RETURN || event.GetModifiers() != wxMOD_NONE || GetReadOnly()) {
    event.Skip();
    return;
  }
  // The break and the rewrite of the line it ends are one undo step.
  BeginUndoAction();
  const int line = GetCurrentLine();
  if (!GetOvertype()) {
    NewLine();
  } else if (line + 1 < GetLineCount()) {
    // Enter in overwrite mode overwrites no line end: it goes to the next
    // line's start, and on the last line appends a line.
    GotoPos(PositionFromLine(line + 1));
  } else {
    GotoPos(GetLength());
    NewLine();
  }
  NoteCaretLine();
  EndUndoAction();
}

void CDBTextCtrl::OnKeyUp(wxKeyEvent& event) {
  event.Skip();
  const wxString text = GetLineText(GetCurrentLine());
  // A line emptied by deleting, or left with a single tab, loses its error mark here without a
  // verifier run.
  if (text.empty() || text == "\t") SetErrorMark(GetCurrentLine(), kLineClean);
}

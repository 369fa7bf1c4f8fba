/*
 * Filters the keys of the step edit and rewrites its text after a change, with both rules taken
 * from the functions of SFCInputRules. A key passes OnChar first; the change it causes then
 * reaches OnText, which may put an S in front and must restore the selection itself.
 */
#include "editors/sfc/dialogs/SFCEditCtrl.h"

#include "editors/sfc/dialogs/SFCInputRules.h"

CSFCEditCtrl::CSFCEditCtrl(wxWindow* parent, int id, int mode, bool showSymbols)
    : wxTextCtrl(parent, id), m_nMode(mode), m_bShowSymbols(showSymbols) {
  Bind(wxEVT_CHAR, &CSFCEditCtrl::OnChar, this);
  Bind(wxEVT_TEXT, &CSFCEditCtrl::OnText, this);
}

void CSFCEditCtrl::OnChar(wxKeyEvent& event) {
  const int unicode = event.GetUnicodeKey();
  // Keys without a character (arrows, Delete, Home) always pass.
  if (unicode == WXK_NONE || event.GetKeyCode() == WXK_BACK || event.GetKeyCode() == WXK_DELETE ||
      event.GetKeyCode() == WXK_TAB || event.GetKeyCode() == WXK_RETURN || event.ControlDown()) {
    event.Skip();
    return;
  }
  if (g_fSFCEditAcceptsChar(m_nMode, m_bShowSymbols, unicode)) event.Skip();
}

void CSFCEditCtrl::OnText(wxCommandEvent& event) {
  event.Skip();
  wxString text = GetValue();
  int shift = 0;
  if (!g_fSFCEditApplyChange(m_nMode, text, shift)) return;
  // Read before ChangeValue, which moves the caret.
  long from = 0, to = 0;
  GetSelection(&from, &to);
  const long length = static_cast<long>(GetValue().length());
  // The rewrite raises no change event of its own, so the rule does not re-enter.
  ChangeValue(text);
  if (length == 0) {
    SetInsertionPointEnd();
    return;
  }
  // Typing 2 into an empty edit gives S2, and the caret moves from 1 to 2; an end at 0 stays
  // before the S.
  if (from > 0) from += shift;
  if (to > 0) to += shift;
  SetSelection(from, to);
  ShowPosition(to);
}

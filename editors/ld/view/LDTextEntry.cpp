/*
 * Enter closes the entry only when the callback takes the line; a refused line stays open for
 * correction.
 */
#include "editors/ld/view/LDTextEntry.h"

CLDTextEntry::CLDTextEntry(wxWindow* parent, const wxString& text, AcceptFn accept, CloseFn close)
    : wxTextCtrl(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER),
      m_accept(std::move(accept)),
      m_close(std::move(close)) {
  Bind(wxEVT_CHAR_HOOK, &CLDTextEntry::OnKey, this);
  Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { Commit(); });
}

bool CLDTextEntry::Commit() {
  if (!m_accept(GetValue())) return false;
  m_close();
  return true;
}

void CLDTextEntry::OnKey(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_ESCAPE) {
    m_close();
    return;
  }
  // Skipped keys travel on to the text control; without this nothing could be typed.
  event.Skip();
}

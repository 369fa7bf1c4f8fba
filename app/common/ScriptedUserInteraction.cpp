/*
 * Records each question, then answers it from the front of a queue, falling back to a default when
 * the queue is empty. Message boxes and dialogs have separate queues, so their relative order is
 * not checked.
 */
#include "app/common/ScriptedUserInteraction.h"

#include <wx/dialog.h>

#include "platform/base/MessageBoxTypes.h"

ScriptedUserInteraction::ScriptedUserInteraction() { g_fSetUserInteraction(this); }

ScriptedUserInteraction::~ScriptedUserInteraction() { g_fSetUserInteraction(nullptr); }

int ScriptedUserInteraction::DefaultAnswer(long style) {
  const long type = style & MB_TYPEMASK;
  const long def = style & MB_DEFMASK;
  switch (type) {
    case MB_OKCANCEL: return def == MB_DEFBUTTON2 ? IDCANCEL : IDOK;
    case MB_YESNO: return def == MB_DEFBUTTON2 ? IDNO : IDYES;
    case MB_YESNOCANCEL:
      return def == MB_DEFBUTTON3 ? IDCANCEL : def == MB_DEFBUTTON2 ? IDNO : IDYES;
    default: return IDOK;
  }
}

int ScriptedUserInteraction::MessageBox(const wxString& text, const wxString& caption, long style,
                                        wxWindow*) {
  m_messages.push_back({text, caption, style});
  // The hook gets a copy, because a further message box opened inside it may move the stored ones.
  // Such a nested box also takes the front answer first.
  if (m_whileAsking) m_whileAsking(Message(m_messages.back()));
  if (m_answers.empty()) return DefaultAnswer(style);
  const int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

int ScriptedUserInteraction::RunModal(wxDialog& dialog) {
  m_dialogTitles.push_back(dialog.GetTitle());
  if (m_dialogs.empty()) return wxID_CANCEL;
  // Taken off the queue before it runs, so a script that opens another dialog gets the next
  // script, not itself.
  DialogScript script = std::move(m_dialogs.front());
  m_dialogs.pop_front();
  return script(dialog);
}

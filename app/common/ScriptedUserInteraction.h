// A user-interaction service that answers from a script: tests queue the
// answers (message-box results, or functions that fill a dialog and return its
// end code) and read back every question that was asked.
#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "app/common/UserInteraction.h"

class ScriptedUserInteraction : public IUserInteraction {
 public:
  struct Message {
    wxString text;
    wxString caption;
    long style;
  };
  using DialogScript = std::function<int(wxDialog&)>;

  // Installs itself for its lifetime.
  ScriptedUserInteraction();
  ~ScriptedUserInteraction() override;

  void QueueAnswer(int answer) { m_answers.push_back(answer); }
  void QueueDialog(DialogScript script) { m_dialogs.push_back(std::move(script)); }
  // Runs while each message box is up, as the user would look at the
  // program behind it (a real box also runs the event loop meanwhile).
  void SetWhileAsking(std::function<void(const Message&)> hook) { m_whileAsking = std::move(hook); }

  // Without a queued answer a message box is answered with its default button.
  int MessageBox(const wxString& text, const wxString& caption, long style,
                 wxWindow* owner) override;
  // Without a queued script a dialog is cancelled.
  int RunModal(wxDialog& dialog) override;

  const std::vector<Message>& Messages() const { return m_messages; }
  const std::vector<wxString>& DialogTitles() const { return m_dialogTitles; }
  bool AllAnswersUsed() const { return m_answers.empty() && m_dialogs.empty(); }

  // The answer a real box gives when the user just presses Enter.
  static int DefaultAnswer(long style);

 private:
  std::deque<int> m_answers;
  std::deque<DialogScript> m_dialogs;
  std::vector<Message> m_messages;
  std::vector<wxString> m_dialogTitles;
  std::function<void(const Message&)> m_whileAsking;
};

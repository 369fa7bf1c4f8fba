// A question with Yes, No and Yes to All (the ladder paste asks it for each
// element that cannot be pasted).
#pragma once
#include <wx/dialog.h>

class CQueryDlg : public wxDialog {
 public:
  enum EnumAnswer { ANSWER_NONE = -1, ANSWER_YES = 0, ANSWER_NO = 1, ANSWER_YES_TO_ALL = 2 };
  static constexpr int kYesToAllId = 1053;
  static constexpr int kMessageId = 1390;

  CQueryDlg(const wxString& caption, const wxString& message, wxWindow* parent = nullptr);
  const wxString& GetMessage() const { return m_strMessage; }
  int GetAnswer() const { return m_nAnswer; }
  // What the buttons do; tests call them as the user's click.
  void AnswerYes();
  void AnswerNo();
  void AnswerYesToAll();

  // Shows the question through the user-interaction service; an unanswered
  // question counts as No.
  static EnumAnswer Ask(const wxString& caption, const wxString& message, wxWindow* parent);

 private:
  wxString m_strMessage;
  int m_nAnswer = ANSWER_NONE;
};

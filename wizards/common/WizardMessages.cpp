#include "wizards/common/WizardMessages.h"

#include <wx/dialog.h>
#include <wx/msgdlg.h>

namespace {
constexpr const char* kCaption = "Varnix Vuvovovir";

WizardMessageSink& MessageSink() {
  static WizardMessageSink sink;
  return sink;
}
WizardQuestionSink& QuestionSink() {
  static WizardQuestionSink sink;
  return sink;
}
WizardModalRunner& ModalRunner() {
  static WizardModalRunner runner;
  return runner;
}
}  // namespace

void g_fSetWizardMessageSink(WizardMessageSink sink) { MessageSink() = std::move(sink); }
void g_fSetWizardQuestionSink(WizardQuestionSink sink) { QuestionSink() = std::move(sink); }
void g_fSetWizardModalRunner(WizardModalRunner runner) { ModalRunner() = std::move(runner); }

void g_fWizardMessage(const wxString& text, bool warning, wxWindow* parent) {
  if (MessageSink()) return MessageSink()(text, warning, parent);
  wxMessageBox(text, kCaption, wxOK | (warning ? wxICON_EXCLAMATION : wxICON_INFORMATION), parent);
}

bool g_fWizardAsk(const wxString& text, wxWindow* parent) {
  if (QuestionSink()) return QuestionSink()(text, parent);
  return wxMessageBox(text, kCaption, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, parent) == wxYES;
}

int g_fRunWizardModal(wxDialog& dialog) {
  return ModalRunner() ? ModalRunner()(dialog) : dialog.ShowModal();
}

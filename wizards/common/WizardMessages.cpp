/*
 * Routes a wizard's messages, questions and modal runs either to an installed function or to the
 * real dialogs. The three functions are kept in static holders, and an empty holder means the real
 * dialog. g_fShowRefusal builds on g_fWizardMessage, so refusals reach an installed sink as well.
 */
#include "wizards/common/WizardMessages.h"

#include <wx/dialog.h>
#include <wx/msgdlg.h>

#include "platform/base/ProcessEntries.h"
#include "wizards/common/WizardRules.h"

namespace {
constexpr const char* kCaption = "Varnix Vuvovovir";

// A static inside the function is created on first use, so a sink can be set at any time, even
// during static initialisation.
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
// The buttons speak the interface language, not the desktop's.
bool Chinese() { return g_fProcessInterfaceLanguage() != 1033; }
}  // namespace

// Passing an empty function brings the message box back.
void g_fSetWizardMessageSink(WizardMessageSink sink) { MessageSink() = std::move(sink); }
void g_fSetWizardQuestionSink(WizardQuestionSink sink) { QuestionSink() = std::move(sink); }
void g_fSetWizardModalRunner(WizardModalRunner runner) { ModalRunner() = std::move(runner); }

void g_fWizardMessage(const wxString& text, bool warning, wxWindow* parent) {
  if (MessageSink()) return MessageSink()(text, warning, parent);
  wxMessageDialog box(parent, text, kCaption,
                      wxOK | (warning ? wxICON_EXCLAMATION : wxICON_INFORMATION));
  // Every language id other than 1033 gets the Chinese label.
  box.SetOKLabel(Chinese() ? wxString::FromUTF8("确定") : wxString("OK"));
  box.ShowModal();
}

bool g_fWizardAsk(const wxString& text, wxWindow* parent) {
  if (QuestionSink()) return QuestionSink()(text, parent);
  wxMessageDialog box(parent, text, kCaption, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
  if (Chinese()) box.SetYesNoLabels(wxString::FromUTF8("是(&Y)"), wxString::FromUTF8("否(&N)"));
  else box.SetYesNoLabels("&Yes", "&No");
  // Anything but a clear Yes counts as No.
  return box.ShowModal() == wxID_YES;
}

int g_fRunWizardModal(wxDialog& dialog) {
  return ModalRunner() ? ModalRunner()(dialog) : dialog.ShowModal();
}

void g_fShowRefusal(wxWindow* page, const tagWizardRefusal& refusal) {
  g_fWizardMessage(refusal.text, refusal.warning, page);
  // The focus is set after the message, once the box is gone. A control id not found in the page
  // leaves the focus where it is.
  if (wxWindow* field = page->FindWindow(refusal.focus)) field->SetFocus();
}

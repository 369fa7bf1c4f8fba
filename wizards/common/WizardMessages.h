// How a wizard plug-in talks to the user: its warnings and information,
// its Yes/No questions and its modal runs. Each plug-in module carries its
// own copy; tests install their own sinks instead of the message boxes.
#pragma once
#include <wx/string.h>

#include <functional>

class wxDialog;
class wxWindow;
struct tagWizardRefusal;

using WizardMessageSink = std::function<void(const wxString& text, bool warning, wxWindow* parent)>;
using WizardQuestionSink = std::function<bool(const wxString& text, wxWindow* parent)>;
using WizardModalRunner = std::function<int(wxDialog& dialog)>;

void g_fSetWizardMessageSink(WizardMessageSink sink);
void g_fSetWizardQuestionSink(WizardQuestionSink sink);
void g_fSetWizardModalRunner(WizardModalRunner runner);

// A message box with the program's caption and the warning or information icon.
void g_fWizardMessage(const wxString& text, bool warning, wxWindow* parent);
// A Yes/No question, No as default; true for Yes.
bool g_fWizardAsk(const wxString& text, wxWindow* parent);
// Runs `dialog` modally (or through the installed runner); its end code.
int g_fRunWizardModal(wxDialog& dialog);
// Shows a refusal with its icon and puts the focus on its control in `page`.
void g_fShowRefusal(wxWindow* page, const tagWizardRefusal& refusal);

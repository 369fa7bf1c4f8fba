// Every question the program puts to the user goes through one service: the
// program installs the real one (toolkit message boxes and modal dialogs),
// tests install ScriptedUserInteraction and answer in advance. So every flow
// that asks the user runs headless in tests.
#pragma once
#include <wx/string.h>

class wxDialog;
class wxWindow;

class IUserInteraction {
 public:
  virtual ~IUserInteraction() = default;
  // Shows a message box. `style` uses the MB_* values of
  // platform/base/MessageBoxTypes.h; the result is IDOK, IDCANCEL, IDYES or IDNO.
  virtual int MessageBox(const wxString& text, const wxString& caption, long style,
                         wxWindow* owner) = 0;
  // Runs a dialog modally and returns its end code (wxID_OK, wxID_CANCEL, ...).
  virtual int RunModal(wxDialog& dialog) = 0;
};

// The service in use: the real one unless another was installed.
IUserInteraction& g_fUserInteraction();
// Installs a service (not owned); null restores the real one.
void g_fSetUserInteraction(IUserInteraction* service);

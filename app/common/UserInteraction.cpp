/*
 * Routes questions either to an installed service or to a built-in one that shows real boxes and
 * dialogs. The choice is made anew at each g_fUserInteraction call, so a replacement takes effect
 * from the next call on.
 */
#include "app/common/UserInteraction.h"

#include <wx/dialog.h>

#include "app/common/ButtonTexts.h"
#include "app/common/MessageBoxDialog.h"
#include "platform/base/MessageBoxTypes.h"

namespace {

// Anything but yes, no and cancel, wxID_OK included, becomes IDOK.
int FromToolkitAnswer(int answer) {
  switch (answer) {
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    case wxID_CANCEL: return IDCANCEL;
    default: return IDOK;
  }
}

class ToolkitUserInteraction : public IUserInteraction {
 public:
  int MessageBox(const wxString& text, const wxString& caption, long style,
                 wxWindow* owner) override {
    CMessageBoxDialog box(owner, text, caption, style);
    return FromToolkitAnswer(box.ShowModal());
  }
  int RunModal(wxDialog& dialog) override {
    g_fApplyButtonTexts(&dialog);
    return dialog.ShowModal();
  }
};

IUserInteraction* g_installed = nullptr;
}  // namespace

IUserInteraction& g_fUserInteraction() {
  static ToolkitUserInteraction toolkit;
  return g_installed ? *g_installed : toolkit;
}

// The bare pointer is kept, so a service must be uninstalled before it is destroyed.
void g_fSetUserInteraction(IUserInteraction* service) { g_installed = service; }

// The power-budget checker program: one modal dialog, then the program ends.
#include <wx/app.h>
#include <wx/msgdlg.h>

#include "tools/powerbudget/DorvikDlg.h"
#include "tools/powerbudget/DorvikLanguage.h"
#include "tools/powerbudget/DorvikResources.h"
#include "tools/powerbudget/DorvikTexts.h"

namespace {
class CDorvikApp : public wxApp {
 public:
  bool OnInit() override {
    g_fApplyStoredLanguage();
    CDorvikDlg dialog(nullptr, g_fLoadModuleData(), [](const wxString& text) {
      wxMessageBox(text, kDorvikMessageCaption, wxOK | wxICON_WARNING);
    });
    dialog.ShowModal();
    return false;
  }
};
}  // namespace

wxIMPLEMENT_APP(CDorvikApp);
